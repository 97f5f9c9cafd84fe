/*
 * Builds the scene in which three moulds on a tray are filled with juice and frozen, round after
 * round, and makes the clips that time it. The bottle's clips drive the filling: their events call
 * the controller, which plays the matching state of each mould. The freezer has to be made before
 * the tray, since the clip that shows off the last popsicle moves it, and the moulds before the
 * capture, which reads their layers.
 */
#include "baked/art/icecream/corners.h"
#include "baked/art/icecream/juice.h"
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/captures/capture_image_popsicle.h"
#include "games/icecream/layered_popsicles/make_and_freeze_popsicle.h"
#include "games/icecream/popsicles/mould_freezer.h"
#include "games/icecream/popsicles/popsicle.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::popsicles;
using Scene = MakeAndFreezePopsicle2;

constexpr Vec2 trayAt{0, -262}, freezerAt{-20, 100};
constexpr float trayScale = 0.9f, trayFoot = 232, mouldScale = 0.76f;
/// In the order of filling. The last, whose popsicle is held up, is the middle one.
constexpr float mouldXs[]{-256, 256, 0};
/// The share of the body's picture, from the tip, that one layer and that two layers fill.
constexpr float oneLayer = 0.34f, twoLayers = 0.66f;
// Seconds within one mould's state. The bottle is in place at 0.5, stays until 1.4 and is up again
// at 1.65. The mould's own clip starts at 0.5 and raises the juice from 0.15 to 1, so from 0.65 to
// 1.5 on this clock.
constexpr PourDef pour{.from = 0.5f, .until = 1.3f, .settle = 0.35f, .drop = 670};

Image& addFilling(Node& popsicle, std::string name, const Art& art, float share) {
    Image& image = popsicle.addChild({.name = std::move(name), .art = art}).image();
    // The picture's own top. In the popsicle, which hangs upside down, that is the bottom on the
    // screen, so juice and frost grow upwards; "MoldBack" isn't turned, and so keeps its upper
    // part.
    image.fillFrom = Image::Side::Top;
    image.fillAmount = share;
    return image;
}

/// The last popsicle is drawn out, turned over and held up.
Clip showingOff(Node& popsicle, Freezer& freezer, Node& rays) {
    constexpr float zoom = trayScale * mouldScale;
    // Turns a place in the play area into the mould's units: the rays are 350 + 262 = 612 above
    // the tray, and 612 / (0.9 * 0.76) is about 895. The mould's own x is left out, so this holds
    // for the one at 0.
    const Vec2 held = (rays.position - trayAt) / zoom;
    // The popsicle rises behind the glass and moves to the front at 0.6 s, before it comes down
    // turning. The back of the mould is drawn whole again, as no juice hides it now, and 1 / zoom
    // undoes the scales of tray and mould.
    return {.tracks = {keys::position(popsicle, {{0, {0, 0}}, {0.6f, {0, 640}}, {1.4f, held}}),
                       keys::rotation(popsicle, {{0.6f, 180}, {1.4f, 360, Ease::Back}}),
                       keys::scale(popsicle, {{0.6f, 1}, {1.4f, 1 / zoom}}),
                       keys::fill(popsicle.parent()->child("MoldBack"), {{0, 1}}), freezerLeaving(freezer, freezerAt.x),
                       keys::active(rays, {{0, false}, {0.9f, true}})},
            .events = {{0.6f, call(popsicle, &Node::moveToFront)},
                       {1.3f, call(sparkleBurst(popsicle, {}), &Particles::play)}}};
}

/// The popsicle is built upright, as it is captured, and hangs upside down in the mould.
Scene::Mould addMould(Node& tray, float x) {
    Node& root = tray.addChild({.name = "Mold", .at = {x, 0}, .scale = mouldScale});
    Node& back = addFilling(root, "MoldBack", parts::layeredMouldBack, 1).node();
    Node& popsicle = root.addChild({.name = "Popsicle", .rotation = 180});
    Node& stick = popsicle.addChild({.name = "StickHolder", .active = false});
    // StickSelected switches the holder on and plays nothing, so the drop is this animator's first
    // state. A y of -900 is above the mould, because the popsicle is turned over.
    stick.add<Animator>().state(
        "Drop", {{keys::y(stick, {{0, -900}, {0.7f, 0, Ease::Bounce}}), keys::alpha(stick, {{0, 0}, {0.15f, 1}})}});
    Scene::Mould mould{.stickHolder = stick};
    mould.shaft = stick.addChild({.name = "Shaft", .art = parts::shaft[0]}).image();
    mould.handle = stick.addChild({.name = "Stick", .art = parts::handles[0], .touchable = true}).image();
    // Filling goes from the last index to the first, so the juice of a later round rises behind
    // the layers that are there already.
    for (size_t i = 0; i < mould.layers.size(); ++i)
        mould.layers[i] = addFilling(popsicle, "Layer", parts::tiers[i], 0);
    Node& frost = addFilling(popsicle, "Frost", parts::layeredFrost, 0).node();
    root.addChild({.name = "Glass", .art = parts::layeredMould, .touchable = true});

    // The back of the mould is drawn only above the juice.
    const auto rising = [&](size_t layer, float from, float to) {
        // The layer fills its own picture from 0 to 1, while the back shrinks by the same rise: in
        // "phase2" it goes from 1 - 0.34 = 0.66 to 1 - 0.66 = 0.34.
        return Clip{{keys::fill(mould.layers[layer]->node(), {{0.15f, 0}, {1, 1, Ease::Linear}}),
                     keys::fill(back, {{0.15f, 1 - from}, {1.1f, 1 - to, Ease::Linear}})}};
    };
    const auto frozen = [&](float share) { return Clip{{keys::fill(frost, {{0, share}})}}; };
    // The controller's table of rounds plays these states by name and pairs them with the layers
    // 2, 1 and 0; change both together.
    mould.animator = root.add<Animator>()
                         .state("Empty")
                         .state("phase1", rising(2, 0, oneLayer))
                         .state("phase1B", frozen(oneLayer))
                         .state("phase2", rising(1, oneLayer, twoLayers))
                         .state("phase2B", frozen(twoLayers))
                         .state("phase3", rising(0, twoLayers, 1))
                         .state("end", frozen(1));
    return mould;
}

void addTray(const SceneFrame& frame, Scene& scene) {
    Node& rays = addRadiance(frame.play, {0, 350});
    Node& tray = frame.play.addChild({.name = "PopsicleHolder", .at = trayAt, .scale = trayScale});
    groundShadow(tray, {0, -trayFoot}, 800);
    for (size_t i = 0; i < std::size(mouldXs); ++i) scene.animPopsicles[i] = addMould(tray, mouldXs[i]);
    tray.addChild({.name = "Tray", .art = parts::tray, .at = {0, 48 - trayFoot}, .touchable = true});
    const Scene::Mould& last = scene.animPopsicles.back();
    last.animator->state("showFrozenPopsicle", showingOff(*last.stickHolder->parent(), *scene.freezer, rays));
    scene.PopsicleHolder = tray;
}

/// "Fill2" brings the bottle in, and leads through a state for each mould to the one that takes it away.
void addBottle(const SceneFrame& frame, Scene& scene) {
    auto [bottle, enter, pouring] = addJuiceBottle(frame.play, pour);
    Node& root = bottle.root();
    constexpr float scale = 0.8f, height = 150;

    // Where the next clip takes the bottle over. It is moved on after each mould, so that the
    // clips join without a jump.
    Vec2 from{-60, 330};
    enter.tracks.push_back(keys::position(root, {{0, {640, 400}}, {0.7f, from, Ease::Out}}));
    enter.tracks.push_back(keys::scale(root, {{0, scale}}));
    enter.next = "Mold1";
    bottle.animator->state("Fill2", enter);

    for (int moldNo = 1; moldNo <= 3; ++moldNo) {
        // Beside the stick, and over the right-hand mould from the left, to stay on the screen.
        const float x = mouldXs[moldNo - 1], side = x > 0 ? -1 : 1;
        // The moulds' x is in the tray's units, hence trayScale. The bottle goes to x = -230.4 +
        // 44 = -186.4, then to 230.4 - 44 = 186.4, mirrored by the negative stretch, and last to
        // 44.
        const Vec2 to{x * trayScale + side * 44, height};
        Clip clip = pouring;
        clip.tracks.push_back(keys::position(
            root, {{0, from}, {pour.from, to}, {pour.until + 0.1f, to}, {pour.until + pour.settle, {to.x, 330}}}));
        clip.tracks.push_back(keys::stretch(root, {{0, {side * scale, scale}}}));
        // The numbers handed over count from 1, and FlavorStartFilling takes 1 off again.
        clip.events.push_back({pour.from, call(scene, &Scene::FlavorStartFilling, moldNo)});
        clip.events.push_back({pour.until + 0.2f, call(scene, &Scene::FlavorEndFilling)});
        clip.next = moldNo < 3 ? fmt::format("Mold{}", moldNo + 1) : "Leave";
        bottle.animator->state(fmt::format("Mold{}", moldNo), clip);
        from = {to.x, 330};
    }
    // The event comes with the last key, when the bottle is back at the side, because
    // AllFlavorsEndFilling switches it off at once.
    bottle.animator->state("Leave", {{keys::position(root, {{0, from}, {0.5f, {640, 400}, Ease::In}})},
                                     {{0.5f, call(scene, &Scene::AllFlavorsEndFilling)}}});
    scene.animJuiceBottle = bottle;
}

void addCapture(Node& root, const Scene::Mould& source) {
    CaptureImagePopsicle& capture = addPopsicleCapture(root);
    // Layers and tiers go in by the same index, so each copy stands for the layer with its own
    // picture.
    capture.SourceFruits.assign(source.layers.begin(), source.layers.end());
    for (const Art& tier : parts::tiers)
        capture.CopyFruits.push_back(capture.SC_ImageRect->addChild({.name = "Layer", .art = tier}).image());
    capture.SC_ImageRect->addChild({.name = "Frost", .art = parts::layeredFrost});
}

} // namespace

void buildMakeAndFreezePopsicle(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::icecream::corners::juiceBar});
    auto& scene = frame.camera.add<Scene>();

    scene.FreezerEndPosition = marker(frame.play, freezerAt, "FreezerEndPosition");
    scene.freezer = addMouldFreezer(frame.play, freezerAt.y);
    scene.FrozenMoldlEndPos =
        marker(frame.play, freezerAt + Vec2{0, freezerShelf + trayFoot * mouldScaleInFreezer}, "FrozenMoldlEndPos");
    // The stream runs behind the juice that is in the moulds.
    addBottle(frame, scene);
    addTray(frame, scene);
    addCapture(root, scene.animPopsicles.back());

    const ScrollRectSelect& juiceStrip = selectionStrip(
        frame, {.name = "JuiceSlider", .choices = {art::icecream::juice::bottles, "Bottle"}}, "JuiceSelected");
    const ScrollRectSelect& stickStrip = selectionStrip(
        frame, {.name = "StickSlider", .choices = {parts::handles, "Stick"}, .color = rgb(0xB99BF0)}, "StickSelected");
    scene.juiceSlider = juiceStrip.node();
    scene.stickSlider = stickStrip.node();
    // The sticks are offered after the first filling, when ShowSticksSlider switches the strip on.
    scene.stickSlider->setActive(false);

    frame.addHint(secondSlot(juiceStrip));
    frame.addHint(secondSlot(stickStrip));
    frame.addHint(marker(frame.play, trayAt), *scene.FrozenMoldlEndPos);

    addWayHome(frame, scene);
    scene.buttonNext = nextButton(frame, call(scene, &Scene::ButtonNextClicked));
}

} // namespace kitchen::Icecream
