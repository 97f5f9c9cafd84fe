/*
 * Builds the eating scene: the cotton on its stick, the wrapping over it, the button that starts
 * the unwrapping and the menu shown at the end. The art set here for bag, bow, stick and
 * background is only a start, since arrive puts in what the child made and hides a bag or bow that
 * was not chosen. The buttons call straight into GamepalyEatCotton.
 */
#include "baked/art/common/bites.h"
#include "baked/art/cotton/sticks.h"
#include "baked/art/cotton/wrapping.h"
#include "baked/art/ui/effects.h"
#include "games/cotton/eating/gamepaly_eat_cotton.h"
#include "games/cotton/scenes.h"
#include "games/cotton/shared_layout.h"

namespace kitchen::Whirlby {
namespace {

namespace faces = art::ui::buttons;
namespace wrapping = art::cotton::wrapping;

/// The bow comes undone and falls; the bag flies off, and takes the toys with it so that they hide no cotton.
void addWrapping(Node& parent, GamepalyEatCotton& eating) {
    Node& root = layer(parent, "Wrapping");
    Node& bag = root.addChild({.name = "CottonBag", .art = wrapping::hearts, .at = cottonPlace});
    Node& bow = root.addChild({.name = "Bow", .art = wrapping::redBow, .at = bowPlace});
    Node& toys = layer(root, "Toys");
    eating.ImageCottonBag = bag.image();
    eating.ImageBow = bow.image();
    eating.toysImage = toys.add<Image>();

    // Moves a node relative to its own height: a dip of 24, then up to 1150 above the start. The
    // bag and the toys use the same times, so they leave as one.
    const auto liftOff = [](Node& node) {
        const float y = node.position.y;
        return keys::y(node, {{0.2f, y}, {0.35f, y - 24}, {0.95f, y + 1150, Ease::In}});
    };
    // The last key is at 0.95 s, just inside the second that Unwrap waits before it switches the
    // whole wrapping off. A longer animation would be cut short unless that wait grows too.
    eating.animCottonWrapping = root.add<Animator>().state("Wrapped").state(
        "unwrap", {{keys::x(bow, {{0.15f, 0}, {0.9f, 380, Ease::Linear}}),
                    keys::y(bow, {{0.15f, bowPlace.y}, {0.35f, bowPlace.y + 70, Ease::Out}, {0.9f, -860, Ease::In}}),
                    keys::rotation(bow, {{0, 0}, {0.15f, 18}, {0.9f, -260, Ease::Linear}}), liftOff(bag), liftOff(toys),
                    keys::stretch(bag, {{0.2f, {1, 1}}, {0.35f, {1.06f, 0.96f}}, {0.8f, {0.92f, 1.08f}}})}});
}

/// The hungry face beckons, and the treat itself can be tapped as well.
Node& addTapToEat(const SceneFrame& frame, const Action& onClick) {
    // The treat area and the button share one action and one root, so Unwrap removes both by
    // switching this node off.
    Node& root = frame.menus.addChild({.name = "TapToEat"});
    root.addChild({.name = "Treat", .at = {0, 40}, .size = Vec2{660, 860}, .touchable = true}).add<Button>(onClick);
    poppingButton(root, {.name = "ButtonTapToEat", .art = wrapping::yum, .at = {248, -520}, .onClick = onClick}, true);
    addTitle(root, "Tap to eat!");
    return root;
}

Node& addEndMenu(const SceneFrame& frame, GamepalyEatCotton& eating) {
    const auto [root, content] = popUp(frame, "EndMenu", {.title = "Yummy!", .size = {640, 720}});
    bob(content.addChild({.name = "Face", .art = wrapping::yum, .at = {0, 100}, .scale = 1.4f}), 14, 1.2f);
    // The side mirrors the stars: the left one sits at -206 and turns by 16, the right one at 206
    // and turns by -16.
    for (const float side : {-1.f, 1.f})
        content.addChild({.name = "Star",
                          .art = art::ui::effects::star,
                          .at = {side * 206, 110},
                          .scale = 1.6f,
                          .rotation = -side * 16});
    answerButtons(
        content, -190,
        {.name = "ButtonEndHome", .art = faces::home, .onClick = call(eating, &GamepalyEatCotton::ButtonHomeClicked)},
        {.name = "ButtonReplay",
         .art = faces::replay,
         .onClick = call(eating, &GamepalyEatCotton::ButtonReplayClicked)});
    // Nothing in the scene's code starts this celebration, so it has to play by itself.
    celebration(root).def.autoPlay = true;
    return root;
}

} // namespace

void buildEating(Node& root) {
    const SceneFrame frame = beginCottonScene(root);
    auto& eating = frame.camera.add<GamepalyEatCotton>();
    eating.BiteTex = art::common::bites::large;
    eating.ImageBackground = frame.background.image();
    eating.ImageStick =
        frame.play.addChild({.name = "Stick", .art = art::cotton::sticks::peppermint, .at = gripPlace}).image();
    // Has no sprite yet; arrive sets it, and switches the image off if no cotton was made.
    eating.cottonImage = layer(frame.play, "Cotton").add<Image>();
    addStand(frame.play);
    addWrapping(frame.play, eating);

    eating.ButtonTapToEat = addTapToEat(frame, call(eating, &GamepalyEatCotton::ButtonTapToEatClicked));
    homeButton(frame, call(eating, &GamepalyEatCotton::ButtonHomeClicked));
    eating.EndMenu = addEndMenu(frame, eating);
}

} // namespace kitchen::Whirlby
