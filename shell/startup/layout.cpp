/*
 * Builds the node trees of the intro, the splash and the passing scene between levels, and the
 * services that outlive the intro. The intro adds those services first, among them one curtain
 * that is kept across scenes and a cover drawn like the splash. Its clip then brings the logo and
 * the treats to where the splash shows them, and its last event starts loading the splash. There
 * the same picture is drawn again, now with a bar that is handed to SplashScene.
 */
#include "baked/art/shell/startup.h"
#include "baked/art/ui/treats.h"
#include "framework/transition/fake_loading.h"
#include "framework/transition/splash_scene.h"
#include "framework/widgets/widgets.h"
#include "shell/home_widgets.h"
#include "shell/host/notifications_manager.h"
#include "shell/scenes.h"

namespace kitchen {
namespace {

namespace startup = art::shell::startup;

constexpr Vec2 logoPlace{0, 330};

/// The four treats in a row, which hop one after another.
std::vector<Ref<Node>> treatParade(Node& parent) {
    std::vector<Ref<Node>> places;
    for (const Art& treat : art::ui::treats::all) {
        // The index is the number of places made so far. The fourth treat has index 3: it stands
        // at x = 276 and hops from 0.45 s to 0.89 s, so even the last hop lands before the 1.1 s
        // loop starts over.
        const float index = float(places.size()), hop = 0.15f * index;
        // The hop moves the picture inside its place, which leaves the place's own height free for
        // the intro to animate at the same time.
        Node& place = marker(parent, {-276 + 184 * index, -90}, "Place");
        Node& picture = place.addChild({.name = "Treat", .art = treat, .scale = 0.7f});
        picture.add<Animator>()
            .state("Hop",
                   {.tracks = {keys::y(picture, {{hop, 0}, {hop + 0.22f, 44, Ease::Out}, {hop + 0.44f, 0, Ease::In}})},
                    .seconds = 1.1f,
                    .loop = true})
            .realTime = true;
        places.push_back(place);
    }
    return places;
}

/// The picture of the splash, which the cover shows too. Returns the bar.
Node& loadingScreen(Node& parent) {
    parent.addChild({.name = "Backdrop", .art = startup::backdrop, .touchable = true});
    parent.addChild({.name = "Logo", .art = startup::logo, .at = logoPlace});
    treatParade(parent);
    Node& trough = parent.addChild({.name = "Trough", .art = startup::barTrough, .at = {0, -380}});
    Node& bar = trough.addChild({.name = "ProgressBar", .art = startup::bar});
    bar.image().fillAmount = 0;
    return bar;
}

Animator& addCurtain(Node& root) {
    constexpr float aside = 760;
    Node& curtain = root.addChild({.name = "TransitionImageC", .active = false});
    Node& left = curtain.addChild({.name = "Left", .art = startup::curtain, .at = {-aside, 0}, .touchable = true});
    left.scale.x = -1;
    Node& right = curtain.addChild({.name = "Right", .art = startup::curtain, .at = {aside, 0}, .touchable = true});
    right.addChild({.name = "Badge", .art = startup::badge});
    curtain.keepAcrossScenes();

    // Offsets are given for the right half and negated for the left: draw(760, 0, 1, ...) brings
    // the halves from 760 and -760 to the middle in one second.
    const auto draw = [&](float from, float to, float time, Ease ease) {
        return std::vector{keys::x(left, {{0, -from}, {time, -to, ease}}),
                           keys::x(right, {{0, from}, {time, to, ease}})};
    };
    // The game is looked up when the event fires, not here, since one curtain serves the
    // transitions of every game.
    const auto opened = [&services = root.stage().shared<Services>()] {
        services.of(services.transitionGame).transition->AnimEventShowSceneAnimFinished();
    };
    Animator& animator = curtain.add<Animator>();
    // A question that stops the time can be asked while the curtain is still on its way.
    animator.realTime = true;
    // Opening passes to Open by itself; the other changes follow bClose. No transition leads to
    // DefaultClosed, so it has to be entered directly, and a cleared bClose then opens the
    // curtain.
    return animator.state("Open", {draw(aside, aside, 0, Ease::Step)})
        .state("Closing", {draw(aside, 0, 1, Ease::Bounce)})
        .state("DefaultClosed", {draw(0, 0, 0, Ease::Step)})
        .state("Opening", {.tracks = draw(0, aside, 0.7f, Ease::In), .events = {{0.7f, opened}}, .next = "Open"})
        .transition({.from = "Open", .to = "Closing", .when = "bClose"})
        .transition({.from = "Opening", .to = "Closing", .when = "bClose", .fade = 0.4f})
        .transition({.from = "Closing", .to = "Opening", .when = "bClose", .is = false})
        .transition({.from = "DefaultClosed", .to = "Opening", .when = "bClose", .is = false});
}

// FakeLoading sits on the holder because the cover below it starts inactive. The bar takes exactly
// the component's own removal time to fill, so the two must keep sharing that constant.
void addCover(Node& root) {
    Node& holder = root.addChild({.name = "FakeLoading"});
    holder.add<FakeLoading>();
    Node& cover = holder.addChild({.name = "Cover", .active = false});
    Node& bar = loadingScreen(cover);
    cover.add<Animator>()
        .state("Fill", {{keys::fill(bar, {{0, 0}, {FakeLoading::fakeLoadingRemovalTimer, 1, Ease::Linear}})}})
        .realTime = true;
}

/// Everything that lives as long as the app is made here, once.
void addServices(Node& root) {
    auto& services = root.stage().shared<Services>();
    // Both callbacks refer to the stage and must not be called after it is gone.
    services.adverts = {.interstitial = [&stage = root.stage()] { AdsManager(stage).SHowIntl(1); },
                        .banner = [&stage = root.stage()](bool native) { AdsManager(stage).requestBanner(native); }};
    for (Game game : allGames) {
        root.addChild({.name = "SoundManager"}).add<SoundManager>(game);
        root.addChild({.name = "LevelTransition"}).add<LevelTransition>(game);
        root.addChild({.name = "EscapeButtonManager"}).add<EscapeButtonManager>(game);
    }
    services.curtain = addCurtain(root);
    addCover(root);
}

} // namespace

void buildIntro(Node& root) {
    addServices(root);
    root.addChild({.name = "Backdrop", .art = startup::backdrop});
    Node& logo = root.addChild({.name = "Logo", .art = startup::logo, .scale = 0.6f});
    Particles& sparkles = sparkleBurst(root, {});

    // The logo has grown by 0.5 s and reached its place by 1.3 s. The treats set off at 1, 1.1,
    // 1.2 and 1.3 s, so the last one lands at 1.8 s, just before the splash is loaded at 1.9 s.
    Clip intro{.tracks = {keys::scale(logo, {{0, 0.6f}, {0.5f, 1, Ease::Back}}),
                          keys::position(logo, {{0.8f, {}}, {1.3f, logoPlace}})},
               .events = {{0.25f, call(sparkles, &Particles::play)},
                          {1.9f, call(logo.add<IntroLoading>(), &IntroLoading::LoadSpashScreen)}}};
    for (float rise = 1; Ref<Node> place : treatParade(root)) {
        // Puts the place out of sight at once and keeps its resting height, so the track below
        // runs from -950 back to -90.
        const float rest = std::exchange(place->position.y, -950.0f);
        intro.tracks.push_back(keys::y(*place, {{rise, place->position.y}, {rise + 0.5f, rest, Ease::Back}}));
        rise += 0.1f;
    }
    logo.add<Animator>().state("Intro", intro);
}

void buildSplash(Node& root) {
    Node& camera = root.stage().camera();
    // The bar is set only after the component exists, so SplashScene's constructor cannot use it.
    camera.add<SplashScene>(Game::Frostwick).progressBar = loadingScreen(root).image();
    camera.add<Frostwick::NotificationsManager>();
}

void buildTransitionScene(Node& root, Game game) {
    root.addChild({.name = "LevelTransition"}).add<LevelTransition>(game);
}

} // namespace kitchen
