#include "baked/art/ui/rooms.h"
#include "baked/art/ui/treats.h"
#include "framework/widgets/widgets.h"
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
    playButton(frame, call(screen, &Screen::btnPlayClick));
    soundButton(frame.menus, {.at = {-cornerInset, -cornerInset}, .anchor = anchor::topRight});
    button(frame.menus, {.name = "ButtonExit",
                         .art = faces::quit,
                         .at = {cornerInset, 96},
                         .anchor = anchor::bottomLeft,
                         .onClick = call(screen, &Screen::ExitGame)});
    return gameLogo(frame.play, {0, 452});
}

void addMoreGamesButton(const SceneFrame& frame, HomeScreen& screen) {
    button(frame.menus, {.name = "ButtonMoreGames",
                         .art = faces::moreGames,
                         .at = {-cornerInset, 96},
                         .anchor = anchor::bottomRight,
                         .onClick = call(screen, &HomeScreen::ButtonMoreGamesClicked)});
    addMoreGames(frame, screen);
}

} // namespace

void Icecream::buildHome(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::ui::rooms::parlour});
    auto& home = frame.camera.add<HomeScene>();
    root.addChild({.name = "Shop"}).add<Shop>();
    root.addChild({.name = "UnlockItems"}).add<UnlockItems>();

    home.psLogo = furnish(frame, home, art::ui::treats::iceCream);
    homeButton(frame, call(home, &HomeScene::btnToFrostwick));
    addMoreGamesButton(frame, home);
    addDailyReward(frame);
}

} // namespace kitchen
