/*
 * Builds the stick with its cotton, its hint and the stream of floss, and the animator that moves
 * them. The stick is held tilted and reduced over the bowl, so offsets meant for the screen go
 * through alongStick to reach its own space. A flag on the animator switches the gathering loop on
 * and off, while the hint and the finish are states apart from it; the finish leaves the stick
 * upright at full size.
 */
#include "baked/art/cotton/floss.h"
#include "baked/art/cotton/sticks.h"
#include "baked/art/ui/effects.h"
#include "games/cotton/making/layout.h"

namespace kitchen::Whirlby {
namespace {

namespace floss = art::cotton::floss;

// The stick leans over the bowl, and is a little smaller than it will be when it stands.
constexpr float lean = 25, heldScale = 0.8f;
constexpr Vec2 startPlace{170, -150};

/// An offset on the screen, in the leaning stick's own space.
Vec2 alongStick(Vec2 offset) { return Affine::of({}, lean, Vec2(heldScale)).inverse()(offset); }

/// A hand takes a ghost of the stick down to the bowl and stirs.
Clip hint(CottonStick& stick, Node& hand) {
    Node& ghost = stick.HintStick->node();
    // On the screen both points lie 270 below the start and 320 apart, which at a scale of 0.8 is
    // 400 in the stick's own space.
    const Vec2 left = alongStick({-190, -270}), right = alongStick({130, -270});
    return {.tracks = {keys::alpha(ghost, {{0, 0}, {0.4f, 1}, {4, 1}, {4.4f, 0}}),
                       keys::scale(hand, {{0.4f, 1.4f}, {0.7f, 1.15f}}),
                       keys::position(
                           ghost, {{0.9f, {}}, {1.6f, left}, {2.2f, right}, {2.8f, left}, {3.4f, right}, {4, left}})},
            .events = {{4.4f, call(stick, &CottonStick::TutorialCottonStickAnimationFinished)}},
            .next = "Default"};
}

/// The stick straightens and grows, and its cotton wobbles once it has landed.
Clip finish(CottonStick& stick) {
    Node &holder = stick.node(), &cotton = stick.CottonShape->node();
    // Gathering rocks the cotton by up to 4 degrees, so its rotation is set back to 0 before the
    // wobble. That begins at 0.9, just as the growing comes to its end at 1.
    return {{keys::alpha(stick.AddCottonImage->node(), {{0, 1}, {0.25f, 0}}), keys::rotation(cotton, {{0, 0}}),
             keys::rotation(holder, {{0, lean}, {0.7f, 0, Ease::Back}}),
             keys::scale(holder, {{0.4f, heldScale}, {1, 1, Ease::Back}}),
             keys::stretch(cotton, {{0.9f, {1, 1}}, {1.15f, {1.1f, 0.92f}}, {1.45f, {0.95f, 1.06f}}, {1.8f, {1, 1}}})}};
}

} // namespace

void addCottonStick(Node& parent, Gameplay& game) {
    Node& area = parent.addChild({.name = "StickArea"});
    // The stream stands beside the holder, not inside it, so the stick's movements do not carry it
    // along.
    Node& stream = area.addChild({.name = "AddCottonImage", .art = floss::stream, .rotation = -12, .alpha = 0});
    Node& holder =
        area.addChild({.name = "StickHolder", .at = startPlace, .scale = heldScale, .rotation = lean, .active = false});
    auto& stick = holder.add<CottonStick>();
    stick.AddCottonImage = stream.image();

    Node& rod = holder.addChild({.name = "Stick", .art = art::cotton::sticks::peppermint, .touchable = true});
    rod.image().touchMargin = 110;
    rod.add<Animator>().state("Appear", {{keys::scale(rod, {{0, 0}, {0.4f, 1, Ease::Back}})}});
    auto& collider = rod.add<Collider>();
    collider.trigger = true;
    collider.setEnabled(false);
    stick.Stick = rod.image();

    // The holder's origin is the grip, so the cotton is placed by its distance from there. Its
    // picture is changed to the chosen shape by loadMachine.
    Node& cotton =
        addCotton(holder, {.art = floss::cloud, .at = cottonPlace - gripPlace, .touchable = true, .active = false});
    stick.CottonShape = cotton.image();
    // In the area's space this is {170 - 200, -150 + 44} = {-30, -106}, as long as the stick keeps
    // its starting place, lean and scale.
    stick.AddCottonTarget = marker(holder, alongStick({-200, 44}), "AddCottonTarget");

    Node& ghost = holder.addChild(
        {.name = "HintStick", .art = art::cotton::sticks::peppermint, .tint = white.withAlpha(0.7f), .alpha = 0});
    // Turned back by the lean, so that the hand is upright on the tilted ghost.
    Node& hand = ghost.addChild({.name = "Hand", .art = art::ui::effects::hand, .rotation = -lean});
    stick.HintStick = ghost.image();

    // Turning the stream over and over makes it spin.
    const Clip gathering{
        .tracks = {keys::alpha(stream, {{0, 1}}), keys::rotation(cotton, {{0, -4}, {0.3f, 4}, {0.6f, -4}}),
                   keys::stretch(stream, {{0, {1, 1}},
                                          {0.14f, {0.7f, 1.06f}},
                                          {0.15f, {-0.7f, 1.06f}, Ease::Step},
                                          {0.3f, {-1, 1}},
                                          {0.44f, {-0.7f, 1.06f}},
                                          {0.45f, {0.7f, 1.06f}, Ease::Step},
                                          {0.6f, {1, 1}}})},
        .loop = true};
    // The flag moves between Default and AddCotton alone. The hint has no transition of its own
    // and returns to Default when its clip ends.
    stick.animCottonStick =
        holder.add<Animator>()
            .state("Default", {{keys::alpha(stream, {{0, 0}}), keys::alpha(ghost, {{0, 0}})}})
            .state("tutorial", hint(stick, hand))
            .state("AddCotton", gathering)
            .state("AddCottonFinished", finish(stick))
            .transition({.from = "Default", .to = "AddCotton", .when = "AddCotton", .fade = 0.25f})
            .transition({.from = "AddCotton", .to = "Default", .when = "AddCotton", .is = false, .fade = 0.2f});

    game.cottonStick = stick;
    // This must be the last entry: loadMachine finds the stream with back() and counts on the
    // wisps filling the places before it.
    game.CottonImages.push_back(stream.image());
    game.ShapeSprites = floss::shapes;
    game.ShapeSpritesMagic = floss::magicShapes;
}

} // namespace kitchen::Whirlby
