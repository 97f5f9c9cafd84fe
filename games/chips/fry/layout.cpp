/*
 * Builds the frying scene's node tree with its animators, buttons and hints, and stores references
 * to them in FryChips, which works them afterwards. Some nodes are handed from one function to the
 * next because another part's animator moves them: the heater glows with the thermometer, the halo
 * follows the gauge, and the gauge leaves as the tray arrives. The order of the calls matters,
 * since later siblings are drawn in front and addTray reads the chips that addBasket has stored.
 * The thermometer and the gauge are built with their animators at speed 0, so they stand still
 * until a speed is set.
 */
#include "games/chips/corner_menu/layout.h"

#include "baked/art/chips/frying.h"
#include "baked/art/chips/rooms.h"
#include "framework/menus/menu.h"
#include "games/chips/fry/fry_chips.h"
#include "games/chips/fry/item_action.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {
namespace {

namespace pictures = art::chips::frying;

/// The floor of the oil tank, which is the top of the fryer's base.
constexpr float tankFloor = -150;
/// The middle of the gauge, and then of the tray.
constexpr float benchY = -566;

// The parts are stacked from back to front: socket, cable with the plug on it, then a second copy
// of the socket picture. The cable's -130 cancels the socket's 130, so the cable starts at height
// 0 in the play area.
void addPlug(const SceneFrame& frame, FryChips& scene) {
    Node& socket = frame.play.addChild({.name = "Socket", .art = pictures::socket, .at = {-326, 130}});
    Node& cable = socket.addChild({.name = "Cable", .art = pictures::cord, .at = {0, -130}});
    Node& plug = cable.addChild({.name = "Plug", .art = pictures::plug, .touchable = true});
    plug.image().touchMargin = 30;
    plug.add<ItemAction>().gamePhaseState = "Plug";
    // In front of the pins, so that they vanish into it.
    socket.addChild({.name = "Cover", .art = pictures::socket});
    // The scene gets the cable and not the plug, because moving the cable carries the plug along.
    // The hint's marker is a child of the plug and so travels with it too.
    scene.Cable = cable;
    frame.addHint(marker(plug, {}));
}

// The basket hangs at 335 and is lowered to -150 + 160 = 10, measured from the tank floor so that
// it follows if the tank is moved. The positions and angles of the chips are relative to the heap
// inside it.
void addBasket(const SceneFrame& frame, FryChips& scene) {
    constexpr float raised = 335, lowered = tankFloor + 160;
    constexpr struct {
        Vec2 at;
        float rotation;
    } lying[]{{{-132, 30}, 24}, {{46, 34}, -10}, {{-46, -50}, -8}, {{124, -44}, 18}};

    // The chips lie in a node of their own between the back and the front of the net. That lets
    // them look enclosed, and lets them jiggle while the net stands still.
    Node& net = frame.play.addChild({.name = "FryerNet", .art = pictures::netBack, .at = {0, raised}});
    Node& heap = net.addChild({.name = "Chips"});
    // The index walks the table in step with scene.chips, so the table needs at least as many
    // entries as there are chips.
    for (size_t i = 0; FryChips::Chip & chip : scene.chips) {
        const auto [at, rotation] = lying[i++];
        // The raw picture is the chip itself: it carries RawChips, and the golden and burned
        // pictures are its children, so they move, turn and scale with it. Golden is the one made
        // touchable here, and it starts switched off.
        Node& raw = heap.addChild({.name = "Chip", .art = pictures::rawChip, .at = at, .rotation = rotation});
        chip = {
            .drag = raw.add<RawChips>(),
            .raw = raw.image(),
            .golden = raw.addChild({.name = "Golden", .art = pictures::goldenChip, .touchable = true, .active = false})
                          .image(),
            .burned = raw.addChild({.name = "Burned", .art = pictures::burnedChip, .active = false}).image(),
        };
        chip.drag->scaleFactor = 1.08f;
        chip.golden->touchMargin = 8;
    }
    net.addChild({.name = "Front", .art = pictures::netFront});
    net.addChild({.name = "Hoist", .art = pictures::hoist, .at = {0, 214}});
    // RawChips::onStart looks this marker up by name, so the name must stay the same in both
    // places.
    marker(frame.play, {0, 620}, "TopMovementLimit");

    // Show ends at the lowered height and runs on into Sizzle, which loops until another state is
    // played. Remove starts from the lowered height, so the net would jump if it were played
    // before Show had finished. Its single rotation key at 0 straightens the heap, which Sizzle
    // may have left tilted by up to 2 degrees.
    scene.animFryerNet =
        net.add<Animator>()
            .state("Waiting")
            .state("Show",
                   {.tracks = {keys::y(net, {{0, raised}, {0.3f, raised + 20}, {1.9f, lowered}})}, .next = "Sizzle"})
            .state("Sizzle", {.tracks = {keys::y(heap, {{0, 0}, {0.3f, 9}, {0.6f, 0}, {0.9f, 7}, {1.2f, 0}}),
                                         keys::rotation(heap, {{0, 0}, {0.3f, 2}, {0.9f, -2}, {1.2f, 0}})},
                              .loop = true})
            // Over within the second after which the chips learn where their home is.
            .state("Remove", {{keys::y(net, {{0, lowered}, {0.8f, raised, Ease::Back}}),
                               keys::y(heap, {{0, 0}, {0.45f, 0}, {0.65f, 26}, {0.9f, 0, Ease::Bounce}}),
                               keys::rotation(heap, {{0, 0}})}})
            .state("Hide", {{keys::y(net, {{0, raised}, {0.2f, raised - 24}, {0.9f, 860, Ease::In}})}});
}

// Makes three strengths of bubbles, each on a node that is switched off and set to play by itself
// once switched on. Speed times life gives the rise: the first kind climbs between 90 * 1.5 = 135
// and 115 * 2 = 230, so from 44 it ends between 179 and 274. The third kind starts near that
// height, at 250, with many short-lived bubbles.
void addBubbles(Node& tank, FryChips& scene) {
    const auto bubbles = [&](float y, float rate, Spread life, Spread speed, Spread scale) -> Particles& {
        return tank.addChild({.name = "Bubbles", .at = {0, y}, .active = false})
            .add<Particles>(ParticlesDef{.art = {pictures::bubble},
                                         .rate = rate,
                                         .area = {420, 20},
                                         .life = life,
                                         .speed = speed,
                                         .direction = {86, 94},
                                         .scale = scale,
                                         .endScale = 1.5f,
                                         .autoPlay = true});
    };
    scene.psFrying1 = bubbles(44, 9, {1.5f, 2}, {90, 115}, {0.25f, 0.45f});
    scene.psFrying2 = bubbles(44, 14, {0.9f, 1.1f}, {180, 215}, {0.4f, 0.8f});
    scene.psFrying3 = bubbles(250, 46, {0.3f, 0.7f}, {30, 130}, {0.4f, 1.1f});
}

// One clip drives both the mercury and the heater's glow, so the two cannot drift apart. The
// heater is at full strength at 0.6, when the mercury has reached 0.1 + 0.9 * 0.6 = 0.64.
void addThermometer(const SceneFrame& frame, FryChips& scene, Node& heater) {
    Node& thermometer =
        frame.play.addChild({.name = "Thermometer", .art = pictures::thermometer, .at = {322, tankFloor}});
    Node& mercury = thermometer.addChild({.name = "Mercury", .art = pictures::mercury});
    mercury.image().fillFrom = Image::Side::Bottom;
    scene.animTemperatureInd =
        thermometer.add<Animator>().state("RiseTemperature", {{keys::fill(mercury, {{0, 0.1f}, {1, 1, Ease::Linear}}),
                                                               keys::alpha(heater, {{0, 0}, {0.6f, 1, Ease::Out}})}});
    // At speed 0 the clip's clock does not advance. Without this the mercury would start to rise
    // as soon as the scene runs.
    scene.animTemperatureInd->speed = 0;
}

/// Returns the halo that rings the switch while the chips are done.
Node& addSwitch(const SceneFrame& frame, FryChips& scene) {
    Button& fryer = button(frame.play, {.name = "ButtonFryer",
                                        .art = pictures::switchOff,
                                        .at = {0, tankFloor - 104},
                                        .onClick = call(scene, &FryChips::ButtonFryerClicked)});
    // The face's own picture is hidden so that its two children can show the state of the switch.
    // Exactly one of them should be active, and Off is the one to begin with.
    fryer.face->image().setEnabled(false);
    scene.ButtonFryer = fryer;
    scene.switchOn = fryer.face->addChild({.name = "On", .art = pictures::switchOn, .active = false});
    scene.switchOff = fryer.face->addChild({.name = "Off", .art = pictures::switchOff});
    frame.addHint(marker(fryer.node(), {}));

    // As a child of the On picture, the halo goes dark with the switch, even while the gauge's
    // clip has it active.
    Node& halo = scene.switchOn->addChild({.name = "Halo", .art = pictures::halo});
    halo.add<Animator>().state(
        "Pulse", {.tracks = {keys::scale(halo, {{0, 0.95f}, {0.3f, 1.15f}, {0.6f, 0.95f}})}, .loop = true});
    return halo;
}

/// A needle crosses three zones, and the face above the zone that it is in grows.
Node& addGauge(const SceneFrame& frame, FryChips& scene, Node& halo) {
    // The clip lasts from 0 to 1, the same scale as the zone borders, so goldenFrom and burnedFrom
    // serve both as places along the gauge and as key times. Changing either constant moves the
    // faces, the swaps and the halo together.
    constexpr float length = 640, golden = FryChips::goldenFrom, burned = FryChips::burnedFrom;
    constexpr float small = 0.55f, big = 0.95f, swap = 0.025f;
    Node& gauge = frame.play.addChild({.name = "Progress", .art = pictures::gauge, .at = {0, benchY}});
    const auto face = [&](const Art& picture, float from, float to) -> Node& {
        // Centres a face over its zone, with the middle of the gauge at x = 0. A zone from 0 to
        // 0.5 would give 640 * (0.5 - 1) / 2 = -160, the middle of the left half.
        return gauge.addChild({.name = "Face", .art = picture, .at = {length * (from + to - 1) / 2, 100}});
    };
    Node &pale = face(pictures::rawFace, 0, golden), &done = face(pictures::doneFace, golden, burned),
         &dark = face(pictures::burnedFace, burned, 1);
    Node& needle = gauge.addChild({.name = "Needle", .art = pictures::needle});

    // The needle must move linearly, or it would no longer cross a border at the key time that
    // stands for it. Each swap of faces begins 0.025 before the border and is complete on it, and
    // the halo is on from golden to burned.
    scene.animProgress = gauge.add<Animator>().state(
        "FryingProgress",
        {{keys::x(needle, {{0, -length / 2}, {1, length / 2, Ease::Linear}}),
          keys::scale(pale, {{golden - swap, big}, {golden, small}}),
          keys::scale(done,
                      {{golden - swap, small}, {golden, 1.2f, Ease::Back}, {burned - swap, 1.2f}, {burned, small}}),
          keys::scale(dark, {{burned - swap, small}, {burned, big, Ease::Back}}),
          keys::active(halo, {{0, false}, {golden, true}, {burned, false}})}});
    // The speed is the share of the gauge crossed in a second: 0.1 would take the needle from -320
    // to 320 in ten seconds.
    scene.animProgress->speed = 0;
    return gauge;
}

/// It waits out of sight, and pushes the gauge away when it comes.
void addTray(const SceneFrame& frame, FryChips& scene, Node& gauge) {
    constexpr float away = 940, restY = benchY + 20;
    Node& tray = frame.play.addChild({.name = "Tray", .art = pictures::tray, .at = {away, restY}, .active = false});
    // The places are children of the tray and so slide in with it. They lie 170 apart from left to
    // right, and the hint below picks one by its index.
    for (float x : {-255.0f, -85.0f, 85.0f, 255.0f}) scene.ChipsEndPos.push_back(marker(tray, {x, 0}, "ChipsEndPos"));
    // The gauge is gone by 0.45 seconds and the tray is in place at 0.7, so the two do not share
    // the middle for long.
    scene.animTray =
        tray.add<Animator>()
            .state("Waiting")
            .state("ShowTray2",
                   {{keys::x(tray, {{0, away}, {0.7f, 0, Ease::Back}}), keys::x(gauge, {{0, 0}, {0.45f, -away}})}})
            .state("EndAnim",
                   {{keys::y(tray, {{0, restY}, {0.35f, restY + 90, Ease::Out}, {1.1f, restY, Ease::Bounce}}),
                     keys::rotation(tray, {{0, 0}, {0.25f, 3}, {0.5f, -2}, {0.75f, 0}})}});
    frame.addHint(marker(scene.chips[2].raw->node(), {}), *scene.ChipsEndPos[1]);
}

// The card starts as one picture, and the scene also gets the set of verdicts to choose from. The
// clip brings the card back to scale 0 at 2.5 seconds, so it vanishes without being switched off.
void addVerdict(const SceneFrame& frame, FryChips& scene) {
    Node& card = frame.play.addChild({.name = "EndMenu", .art = pictures::yummy, .at = {0, 10}, .active = false});
    scene.imageEndMessage = card.image();
    scene.endMessagesSprtes = pictures::verdicts;
    scene.animEndMenu = card.add<Animator>().state(
        "default", {{keys::scale(card, {{0, 0}, {0.4f, 1.1f, Ease::Back}, {2.25f, 1.1f}, {2.5f, 0, Ease::In}}),
                     keys::rotation(card, {{0, -14}, {0.4f, 3}, {0.9f, -2}, {1.4f, 0}})}});
}

void addEndButtons(const SceneFrame& frame, FryChips& scene) {
    SettingsMenu& menu = addCornerButtons(frame, scene);
    // This has to be read before animButtonNext is given the holder further down, or ButtonNext
    // would point to the holder instead of the button.
    scene.ButtonNext = scene.animButtonNext;
    scene.ButtonReplay = replayButton(frame, call(scene, &FryChips::ButtonReplayClicked));
    Node& holder = layer(frame.menus, "EndButtons");
    holder.setActive(false);
    // Both buttons move into a holder that is switched off. Switching the holder on then shows
    // Next alone, and Replay appears once it is activated itself.
    for (Ref<Node> each : {scene.ButtonNext, scene.ButtonReplay}) {
        each->setParent(holder);
        each->setActive(each == scene.ButtonNext);
    }
    scene.animButtonNext = holder;
    frame.addHint(marker(frame.play, {0, 300}), *scene.ButtonReplay);

    scene.PopUpPause = pausePopUp(frame, call(scene, &FryChips::ButtonUnpauseGameClicked));
    // ButtonUnpauseGameClicked does no more than close the pop-up. The game goes on through this
    // hook, and without it closing the pop-up would leave the scene paused.
    scene.PopUpPause->get<Menu>().onClosing.add(call(menu, &SettingsMenu::resumeSoon));
}

} // namespace

void buildFryChips(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Crunchley, .background = art::chips::rooms::fryingRoom});
    auto& scene = frame.camera.add<FryChips>();

    groundShadow(frame.play, {0, tankFloor - 228}, 640);
    addPlug(frame, scene);
    Node& heater = frame.play.addChild({.name = "TankBack", .art = pictures::tankBack, .at = {0, tankFloor}})
                       .addChild({.name = "Heater", .art = pictures::heater});
    // The basket is added after the tank's back and before its front, so the lowered chips sink
    // behind the front. The order of these calls is also the order in which the hints are added.
    addBasket(frame, scene);
    addBubbles(frame.play.addChild({.name = "Tank", .art = pictures::tankFront, .at = {0, tankFloor}}), scene);
    addThermometer(frame, scene, heater);
    frame.play.addChild({.name = "Base", .art = pictures::base, .at = {0, tankFloor}});
    // The innermost call runs first: the switch yields the halo for the gauge, and the gauge is
    // handed to the tray that pushes it away.
    addTray(frame, scene, addGauge(frame, scene, addSwitch(frame, scene)));
    addVerdict(frame, scene);
    scene.psLevelCompleted = celebration(frame.play);
    addEndButtons(frame, scene);
}

} // namespace kitchen::Crunchley
