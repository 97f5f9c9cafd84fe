/*
 * Builds the skeleton that scenes share: a canvas with its layers, the pointing hand for hints and
 * a touch blocker. beginScene creates the nodes, enters the menu manager, the tutorial, the
 * blocker and the game in the stage's shared Services, and returns the nodes as a SceneFrame. A
 * layout then fills the layers and calls addHint for the places to point at. Children are added
 * from back to front, so the order of the calls decides what covers what.
 */
#include "framework/widgets/scene_frame.h"

#include "baked/art/ui/effects.h"

namespace kitchen {
namespace {

Tutorial& addHand(Node& canvas) {
    namespace effects = art::ui::effects;
    Node& pointer = canvas.addChild({.name = "Tutorial"});
    Node& holder = pointer.addChild({.name = "Holder", .alpha = 0});
    Node& ripple = holder.addChild({.name = "Ripple", .art = effects::ripple, .alpha = 0});
    Node& hand = holder.addChild({.name = "Hand", .art = effects::hand});

    auto& tutorial = pointer.add<Tutorial>();
    tutorial.animTutorialHolder = holder.add<Animator>()
                                      .state("Hidden")
                                      .state("ShowTutorial", {{keys::alpha(holder, {{0, 0}, {0.18f, 1}})}})
                                      .state("HideTutorial", {{keys::alpha(holder, {{0, 0.6f}, {0.09f, 0}})}});
    constexpr Vec2 raised{14, -20};
    // The hand rests at (14, -20) and presses at the holder's origin. In the looping tap it
    // arrives at 0.15 and is back at 0.45, and the ripple is gone by 0.5, so each round starts
    // from the same pose.
    tutorial.animTutorial =
        hand.add<Animator>()
            .state("default", {{keys::position(hand, {{0, raised}}), keys::scale(hand, {{0, 1.1f}}),
                                keys::alpha(ripple, {{0, 0}})}})
            .state("pointerDown", {{keys::position(hand, {{0, raised}, {0.25f, {0, 0}}}),
                                    keys::scale(hand, {{0, 1.1f}, {0.25f, 0.92f}}),
                                    keys::scale(ripple, {{0.2f, 0.2f}, {0.5f, 0.8f, Ease::Back}}),
                                    keys::alpha(ripple, {{0.2f, 0}, {0.3f, 1}})}})
            .state("pointerTap", {.tracks = {keys::position(hand, {{0, raised}, {0.15f, {0, 0}}, {0.45f, raised}}),
                                             keys::scale(hand, {{0, 1.1f}, {0.15f, 0.9f}, {0.45f, 1.1f}}),
                                             keys::scale(ripple, {{0.12f, 0.2f}, {0.5f, 1.3f, Ease::Out}}),
                                             keys::alpha(ripple, {{0.1f, 0}, {0.18f, 1}, {0.5f, 0}})},
                                  .loop = true});
    return tutorial;
}

} // namespace

Node& marker(Node& parent, Vec2 at, std::string name) { return parent.addChild({.name = std::move(name), .at = at}); }

Node& layer(Node& parent, std::string name) {
    return parent.addChild({.name = std::move(name), .anchor = anchor::fill});
}

void SceneFrame::addHint(Node& from, Node& to) const {
    // Both lists grow together, so one index finds the start and the end of the same hint.
    tutorial.tutStartPos.push_back(from);
    tutorial.tutEndPos.push_back(to);
}

SceneFrame beginScene(Node& root, const SceneDef& def) {
    Node& canvas = layer(root, "Canvas");
    Node& background = canvas.addChild({.name = "Background", .art = def.background});
    Node& play = layer(canvas, "Play");
    Node& activeItems = canvas.addChild({.name = "ActiveItemHolder"});
    Node& menus = layer(canvas, "Menus");
    Tutorial& tutorial = addHand(canvas);
    Node& popUps = layer(canvas, "PopUps");
    Node& blockAll = canvas.addChild({.name = "BlockAll", .anchor = anchor::fill, .touchable = true});
    // As the last child it lies over the other layers, so it would swallow their touches if it
    // caught them from the start.
    blockAll.catchesTouches = false;

    auto& services = root.stage().shared<Services>();
    services.game = def.game;
    services.transitionGame = def.transitions.value_or(def.game);
    services.blocker = blockAll.add<BlockClicks>();
    services.menus = canvas.add<MenuManager>();
    services.tutorial = tutorial;
    // The fields are filled by position, and many are plain Node references, so two swapped
    // arguments would still compile.
    return {root.stage().camera(), canvas, background, play, activeItems, menus, popUps, *services.menus, tutorial};
}

} // namespace kitchen
