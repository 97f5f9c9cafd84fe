/*
 * Builds the chooser scene: four cards, each a room picture with a treat swaying on it, plus a
 * title and a home button. A tap on a card runs two actions, the SelectScene handler that starts
 * the departure and the treat's hop with its sparkles. The three shop components are added before
 * the cards.
 */
#include "baked/art/shell/chooser.h"
#include "baked/art/ui/treats.h"
#include "framework/widgets/widgets.h"
#include "shell/chooser/select_scene.h"
#include "shell/scenes.h"
#include "shell/state/shop.h"

namespace kitchen::Frostwick {
namespace {

namespace cards = art::shell::chooser;
namespace treats = art::ui::treats;

// One row of the table in buildChooser. The handler is a member pointer, so the same addCard
// serves every game.
struct GameCard {
    const char* name;
    Art room, treat;
    Vec2 at;
    void (SelectScene::*handler)();
};

void addCard(const SceneFrame& frame, SelectScene& chooser, const GameCard& game, float swayTime) {
    Button& card = button(frame.play,
                          {.name = game.name, .art = game.room, .at = game.at, .onClick = call(chooser, game.handler)});
    Node& treat = card.face->addChild({.name = "Treat", .art = game.treat, .at = {0, -4}, .scale = 0.9f});
    Particles& sparkles = sparkleBurst(frame.activeItems, game.at);

    // Sway runs from -3 to 3 degrees and back in twice swayTime, ending where it began so that the
    // loop has no jump. Chosen ends at the height and scale the treat started with, then returns
    // to Sway.
    Animator& animator = treat.add<Animator>();
    animator
        .state("Sway", {.tracks = {keys::rotation(treat, {{0, -3}, {swayTime, 3}, {2 * swayTime, -3}})}, .loop = true})
        .state("Chosen", {.tracks = {keys::y(treat, {{0, -4}, {0.25f, 70, Ease::Out}, {0.8f, -4, Ease::Bounce}}),
                                     keys::scale(treat, {{0, 0.9f}, {0.25f, 1.1f}, {0.8f, 0.9f}})},
                          .events = {{0, call(sparkles, &Particles::play)}},
                          .next = "Sway"});
    // Added beside the handler given above, so one tap does both. The hop lasts 0.8 seconds and
    // fits into the one second that SelectScene waits before leaving.
    card.onClick.add(call(animator, &Animator::play, "Chosen", 0.0f));
}

} // namespace

void buildChooser(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Frostwick, .background = cards::room});
    auto& chooser = frame.camera.add<SelectScene>();
    // Every game is reached through here, so every record is loaded here.
    root.addChild({.name = "Shop"}).add<Shop>();
    root.addChild({.name = "IcecreamShop"}).add<Icecream::Shop>();
    root.addChild({.name = "CottonShop"}).add<Whirlby::Shop>();

    const GameCard games[]{
        {"ButtonIceCream", cards::parlour, treats::iceCream, {-188, 244}, &SelectScene::btnToIceCream},
        {"ButtonJuice", cards::beach, treats::slushy, {188, 244}, &SelectScene::btnToJuice},
        {"ButtonChips", cards::garden, treats::chips, {-188, -326}, &SelectScene::btnToChips},
        {"ButtonCandy", cards::fairground, treats::cottonCandy, {188, -326}, &SelectScene::btnToCandy},
    };
    // The step is added before each use, so the cards get 1.47, 1.64, 1.81 and 1.98 seconds and
    // drift out of step with one another.
    for (float swayTime = 1.3f; const GameCard& game : games) addCard(frame, chooser, game, swayTime += 0.17f);

    label(frame.menus,
          {.text = "Pick a treat!", .at = {30, 586}, .fontSize = 68, .color = rgb(0xD9588A), .title = true});
    homeButton(frame, call(chooser, &SelectScene::btnBack));
}

} // namespace kitchen::Frostwick
