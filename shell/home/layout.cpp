/*
 * Assembles the home screens of the ice-cream, chips and cotton-candy games. Each builder begins
 * the scene, puts its own HomeScene on the camera, and has furnish add the shared parts, wired to
 * that component. The extras differ: more games and the daily gift for ice cream, more games and a
 * rate button for chips, a rate button with a star pop-up for cotton candy.
 */
#include "baked/art/cotton/rooms.h"
#include "baked/art/shell/homes.h"
#include "baked/art/shell/rewards.h"
#include "baked/art/ui/treats.h"
#include "framework/menus/rate.h"
#include "framework/widgets/widgets.h"
#include "shell/home/chips_home.h"
#include "shell/home/cotton_home.h"
#include "shell/home/icecream_home.h"
#include "shell/home_widgets.h"
#include "shell/scenes.h"
#include "shell/state/shop.h"

namespace kitchen {
namespace {

namespace faces = art::ui::buttons;

/// What every game's home screen shows: its treat, the logo, Play, the sound switch and Exit. Returns the sparkles.
template <class Screen>
Particles& furnish(const SceneFrame& frame, Screen& screen, const Art& treat) {
    groundShadow(frame.play, {0, -372}, 220);
    bob(frame.play.addChild({.name = "Treat", .art = treat, .at = {0, -50}, .scale = 1.3f}), 20, 2.4f);
    // btnPlayClick is declared by each game's HomeScene and not by their common base, which is why
    // furnish is a template on the screen's type.
    playButton(frame, call(screen, &Screen::btnPlayClick));
    soundButton(frame.menus, {.at = {-cornerInset, -cornerInset}, .anchor = anchor::topRight});
    button(frame.menus, {.name = "ButtonExit",
                         .art = faces::quit,
                         .at = {cornerInset, 96},
                         .anchor = anchor::bottomLeft,
                         .onClick = call(screen, &Screen::ExitGame)});
    return gameLogo(frame.play, {0, 452});
}

// The button's handler reads the screen's PupUpMoreGames when tapped, and addMoreGames fills that
// field, so the two belong together.
void addMoreGamesButton(const SceneFrame& frame, HomeScreen& screen) {
    button(frame.menus, {.name = "ButtonMoreGames",
                         .art = faces::moreGames,
                         .at = {-cornerInset, 96},
                         .anchor = anchor::bottomRight,
                         .onClick = call(screen, &HomeScreen::ButtonMoreGamesClicked)});
    addMoreGames(frame, screen);
}

Node& rateButton(const SceneFrame& frame, Action onClick) {
    return button(frame.menus, {.name = "ButtonRate",
                                .art = faces::rate,
                                .at = {cornerInset, -cornerInset},
                                .anchor = anchor::topLeft,
                                .onClick = onClick})
        .node();
}

// Builds the pop-up around a Rate component on its root. Each star button reports its own number
// to that component, and the lit pictures are handed over through rate.stars, so the component can
// switch them without looking up nodes.
Node& ratePopUp(const SceneFrame& frame) {
    const auto [root, content] = popUp(frame, "PopUpRate", {.title = "Do you like it?", .size = {720, 520}});
    auto& rate = root.add<Whirlby::Rate>();
    Node& row = content.addChild({.name = "StarsHolder", .at = {0, 70}});
    // Numbers start at 1, and star 3 sits in the middle: star 1 is at 124 * (1 - 3) = -248, star 4
    // at 124.
    for (int number = 1; Ref<Image> & star : rate.stars) {
        const Button& place = button(row, {.name = fmt::format("StarBG{}", number),
                                           .art = art::shell::rewards::star_unlit,
                                           .at = {124 * (number - 3), 0},
                                           .onClick = call(rate, &Whirlby::Rate::RateClicked, number)});
        star = place.face->addChild({.name = "Star", .art = art::shell::rewards::star_lit}).image();
        // The lit star lies over the unlit one and starts switched off, so the row opens with no
        // rating shown.
        star->setEnabled(false);
        ++number;
    }
    button(content,
           {.name = "ButtonNo", .art = faces::no, .at = {0, -100}, .onClick = call(rate, &Whirlby::Rate::NoThanks)});
    return root;
}

} // namespace

void Icecream::buildHome(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::shell::homes::parlour});
    auto& home = frame.camera.add<HomeScene>();
    root.addChild({.name = "Shop"}).add<Shop>();
    root.addChild({.name = "UnlockItems"}).add<UnlockItems>();

    // The component needs these sparkles, because leaving the screen stops them first.
    home.psLogo = furnish(frame, home, art::ui::treats::iceCream);
    homeButton(frame, call(home, &HomeScene::btnToFrostwick));
    addMoreGamesButton(frame, home);
    addDailyReward(frame);
}

void Crunchley::buildHome(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Crunchley, .background = art::shell::homes::factory});
    auto& home = frame.camera.add<HomeScene>();
    furnish(frame, home, art::ui::treats::chips);
    // HomeScene hides this node when the store says the game was already rated, so the reference
    // has to be set. The empty action means that a tap does nothing beyond what the button does
    // itself.
    home.ButtonRate = rateButton(frame, {});
    addMoreGamesButton(frame, home);
}

void Whirlby::buildHome(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Whirlby, .background = art::cotton::rooms::fairground});
    root.addChild({.name = "Shop"}).add<Shop>();
    furnish(frame, frame.camera.add<HomeScene>(), art::ui::treats::cottonCandy);
    // The pop-up is built while the arguments are evaluated, so it exists before the button that
    // refers to it. The sparkles returned by furnish are not kept, as this HomeScene has no use
    // for them.
    rateButton(frame, call(frame.menuManager, &MenuManager::ShowPopUpMenu, Ref<Node>(ratePopUp(frame))));
}

} // namespace kitchen
