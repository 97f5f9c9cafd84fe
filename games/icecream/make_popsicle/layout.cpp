/*
 * Builds the scene where a juice is picked and poured: a mould in the middle of the worktop, a
 * bottle waiting off to the right, and a strip of juices. Much of the action is written here as
 * two clips on the bottle's animator, "Show" and "Fill", which move the mould as well as the
 * bottle. The scene class plays them by name and sets its own waits beside them, so key times and
 * waits have to be changed together.
 */
#include "baked/art/icecream/corners.h"
#include "baked/art/icecream/juice.h"
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/make_popsicle/make_popsicle_scene.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::popsicles;

constexpr float mouldY = -140, mouldAside = -130, worktopY = -444;
// The bottle's origin is a full bottle height above its foot, so this stands the foot on the
// worktop.
constexpr Vec2 bottleRest{230, worktopY + JuiceBottle::height};

/// The mould makes room as the bottle comes, and has the middle to itself again when it has gone.
void addMouldAndBottle(const SceneFrame& frame, MakePopsicleScene& scene) {
    Node& back = frame.play.addChild({.name = "MoldBack", .at = {0, mouldY}});
    groundShadow(back, {0, worktopY - mouldY}, 340);
    back.addChild({.name = "Glass", .art = parts::fruitMouldBack});

    auto [bottle, uncap, fill] =
        addJuiceBottle(frame.play, {.from = 0.85f, .until = 4.2f, .settle = 0.6f, .drop = 600, .width = 32});
    Node& root = bottle.root();
    // Set before the Show clip is made, because that clip takes its first key from this position.
    root.position = bottleRest + Vec2{460, 0};
    Node& shadow = groundShadow(root, {0, -JuiceBottle::height}, 250);
    shadow.setSiblingIndex(0);
    root.add<Button>(call(scene, &MakePopsicleScene::JuiceBottleClicked));
    scene.animJuiceBottle = bottle;

    // Inside is turned by 180 degrees, so the juice's 234 up becomes 234 below the mould's middle,
    // and its top pivot becomes the edge that stays still. Scaled from 0 to 1, it rises from there
    // to 444 - 234 = 210 above the middle.
    Node& mould = frame.play.addChild({.name = "Mold", .at = {0, mouldY}});
    // It is so wide that, as it grows, only its surface is seen to move.
    scene.PopsicleJuice =
        mould.addChild({.name = "Inside", .art = parts::fruitBody, .rotation = 180, .clip = Clipping::HiddenMask})
            .addChild({.name = "PopsicleJuice",
                       .art = solid,
                       .at = {0, 234},
                       .size = Vec2{3000, 444},
                       .pivot = Vec2{0.5f, 1},
                       .active = false})
            .image();
    mould.addChild({.name = "Glass", .art = parts::fruitMould});
    Particles& sparkles = sparkleBurst(mould, {0, 220});

    Clip show{{keys::position(root, {{0, root.position}, {0.7f, bottleRest, Ease::Back}})}};
    constexpr Vec2 pourAt{mouldAside, 240};
    fill.tracks.insert(fill.tracks.end(), uncap.tracks.begin(), uncap.tracks.end());
    // The bottle is held over the mould from 0.8 to 4.4 seconds, which spans the stream's 0.85 to
    // 4.2.
    fill.tracks.push_back(keys::position(root, {{0, bottleRest},
                                                {0.35f, {190, 250}},
                                                {0.8f, pourAt},
                                                {4.4f, pourAt},
                                                {4.9f, {200, 260}},
                                                {5.7f, {700, 300}}}));
    fill.tracks.push_back(keys::alpha(shadow, {{0, 0}}));
    // The glass is two nodes, one behind the bottle and one in front, so both need the same keys
    // or the mould would come apart.
    for (Node* part : {&back, &mould}) {
        show.tracks.push_back(keys::x(*part, {{0, 0}, {0.5f, mouldAside}}));
        fill.tracks.push_back(keys::x(*part, {{5.2f, mouldAside}, {6, 0}}));
    }
    fill.events.push_back({6, call(sparkles, &Particles::play)});
    bottle.animator->state("Show", show).state("Fill", fill);
}

} // namespace

void buildMakePopsicle(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::icecream::corners::juiceBar});
    auto& scene = frame.camera.add<MakePopsicleScene>();

    addMouldAndBottle(frame, scene);
    const ScrollRectSelect& strip = selectionStrip(
        frame, {.name = "JuiceSlider", .choices = {art::icecream::juice::bottles, "Bottle"}}, "JuiceSelected");
    scene.juiceSlider = strip.node();

    frame.addHint(secondSlot(strip));
    frame.addHint(marker(frame.play, bottleRest - Vec2{0, 240}));

    addWayHome(frame, scene);
    scene.buttonNext = nextButton(frame, call(scene, &MakePopsicleScene::ButtonNextClicked));
}

} // namespace kitchen::Icecream
