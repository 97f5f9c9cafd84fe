/*
 * Builds the nodes of the eating scene and gives the controller its references to them. The
 * controller is added first, because the helpers fill in its fields and bind its methods to the
 * buttons. The movements are laid down here as animator states, and the controller only sets
 * `bShow` or plays a state by name, so the names must agree on both sides. Some durations are tied
 * to the waits in the controller's sequences as well.
 */
#include "baked/art/icecream/eating.h"
#include "baked/art/ui/effects.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/eating/eat_ice_cream.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::eating;

void addEdibleTreats(const SceneFrame& frame, EatIceCream& scene) {
    scene.Icecreams = addTreats(frame.play);
    // One emitter serves all the treats, since `throwCrumbs` moves it to the bite and sets its
    // colour before each burst.
    auto& crumbs = frame.play.addChild({.name = "Crumbs"})
                       .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                                    .burst = 12,
                                                    .area = {80, 80},
                                                    .life = {0.4f, 0.7f},
                                                    .speed = {160, 420},
                                                    .direction = {10, 170},
                                                    .gravity = 1700,
                                                    .scale = {0.4f, 1}});
    for (const Treat& treat : scene.Icecreams) {
        // The parts of the treat are hidden, because the one finished picture takes their place on
        // the tableware.
        for (Ref<Node> part : treat.food) part->setActive(false);
        // `showTreat` finds the picture by this name. It takes the holder's size, from which
        // `CreateTexture` works out the size of the mask.
        Node& picture = treat.DecorationsHolder->addChild({.name = "SC_Tex", .size = treat.DecorationsHolder->size});
        picture.add<Image>();
        picture.add<EdiblePicture>().crumbs = crumbs;
    }
}

/// The clock comes down from the top of the screen, and at the end Replay comes down instead, to below Next.
void addTimer(const SceneFrame& frame, EatIceCream& scene) {
    // Heights relative to the top edge of the screen, where the holder is anchored: 130 is above
    // it and out of sight, -124 is below it and in view.
    constexpr float hidden = 130, shown = -124;
    Node& holder =
        frame.menus.addChild({.name = "TimerAndReplayHolder", .at = {0, hidden}, .anchor = Anchor{{0, 1}, {1, 1}}});
    // "Show" can be entered from any state, so `bShow` brings the holder in from "Away" at first
    // and from "Hide" at the end. "Away" has no tracks and leaves the holder where it was built.
    scene.animTimerAndReplayHolder = holder.add<Animator>()
                                         .state("Away")
                                         .state("Show", {{keys::y(holder, {{0, hidden}, {0.6f, shown, Ease::Back}})}})
                                         .state("Hide", {{keys::y(holder, {{0, shown}, {0.5f, hidden, Ease::In}})}})
                                         .transition({.to = "Show", .when = "bShow"})
                                         .transition({.from = "Show", .to = "Hide", .when = "bShow", .is = false});

    Node& clock = holder.addChild({.name = "Timer", .art = parts::clock});
    // Put on the camera beside the controller, because the timer sends its messages to its own
    // node and the controller receives them there.
    auto& timer = frame.camera.add<GameTimer>();
    const auto digit = [&](float x) -> Node& {
        // The art is only a start; `showDigits` replaces it when the timer starts up.
        return clock.addChild(
            {.name = "Digit", .art = parts::digits[0], .at = {x, 0}, .scale = 0.9f, .tint = rgb(0x7A3E55)});
    };
    Node &tens = digit(-26), &units = digit(26);
    timer.digit1 = tens.image();
    timer.digit2 = units.image();
    timer.digits = parts::digits;
    scene.gameTimer = timer;

    constexpr Color urgent = rgb(0xE5243F);
    // The loop lasts one second, like a tick, and its movement is over after half of it, so the
    // clock shakes once for each second left. The tint has a single key at 0, which turns the
    // digits red at once and keeps them so.
    scene.animTimer = clock.add<Animator>().state("Calm").state(
        "10sec", {.tracks = {keys::rotation(clock, {{0, 0}, {0.08f, 9}, {0.2f, -9}, {0.32f, 6}, {0.45f, 0}}),
                             keys::scale(clock, {{0, 1}, {0.12f, 1.1f}, {0.5f, 1}}), keys::tint(tens, {{0, urgent}}),
                             keys::tint(units, {{0, urgent}})},
                  .seconds = 1,
                  .loop = true});
    // `-shown` cancels the holder's own offset: with the holder at -124 and this at 124 less the
    // two corner distances, Replay ends up exactly those distances below the top of the screen.
    scene.ButtonReplay = button(holder, {.name = "ButtonReplay",
                                         .art = art::ui::buttons::replay,
                                         .at = {-cornerInset, -shown - cornerInset - cornerStep},
                                         .anchor = anchor::topRight,
                                         .onClick = call(scene, &EatIceCream::ButtonReplayClicked),
                                         .active = false})
                             .node();
}

void addTapToEat(const SceneFrame& frame, EatIceCream& scene) {
    constexpr float shown = 170;
    Node& root = frame.menus.addChild({.name = "PopupTapToEat", .at = {0, shown}, .anchor = anchor::bottom});
    poppingButton(
        root,
        {.name = "ButtonTapToEat", .art = parts::eat, .onClick = call(scene, &EatIceCream::ButtonTapToEatClicked)},
        true);
    // The button rises by 24 before it drops below the screen's bottom edge. That takes 0.6 s,
    // which must stay shorter than the second after which `WTapToEeat` switches the node off.
    scene.PopupTapToEat = root.add<Animator>().state("Waiting").state(
        "hide", {{keys::y(root, {{0, shown}, {0.15f, shown + 24}, {0.6f, -160, Ease::In}})}});
}

void addEndMenu(const SceneFrame& frame, EatIceCream& scene) {
    Node& menu = frame.menus.addChild({.name = "EndMenu", .at = {0, 280}, .active = false});
    Node& message = menu.addChild({.name = "EndMessage", .art = parts::endings[0]});
    // "Show" makes the message grow from nothing and passes on to "Sway", whose keys begin and end
    // at 0 so that the loop has no jump.
    menu.add<Animator>()
        .state("Show", {.tracks = {keys::scale(message, {{0, 0}, {0.5f, 1, Ease::Back}})}, .next = "Sway"})
        .state("Sway",
               {.tracks = {keys::rotation(message, {{0, 0}, {0.6f, 3, Ease::Out}, {1.8f, -3}, {2.4f, 0, Ease::In}})},
                .loop = true});
    scene.endMenu = menu;
    scene.imageEndMessage = message.image();
    scene.endMessagesSprtes = parts::endings;
    scene.celebration = celebration(frame.menus);
}

} // namespace

void buildEatIceCream(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = parts::table});
    auto& scene = frame.camera.add<EatIceCream>();

    addEdibleTreats(frame, scene);
    addTimer(frame, scene);
    addTapToEat(frame, scene);
    addEndMenu(frame, scene);

    scene.PopupAreYouSure = leaveQuestion(frame, call(scene, &EatIceCream::ButtonBackYesClicked),
                                          call(scene, &EatIceCream::ButtonBackNoClicked));
    scene.PopUpPause = pausePopUp(frame, call(scene, &EatIceCream::ButtonUnpauseGameClicked));
    // The animators are kept instead of the buttons, since `showEnding` plays their states and
    // reaches the nodes through them.
    scene.animButtonHome = homeButton(frame, call(scene, &EatIceCream::ButtonHomeClicked)).get<Animator>();
    scene.animButtonNext = nextButton(frame, call(scene, &EatIceCream::ButtonNextClicked)).get<Animator>();
}

} // namespace kitchen::Icecream
