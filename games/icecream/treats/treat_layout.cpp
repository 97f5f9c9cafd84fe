/*
 * Builds the five finished treats on the table line, each with a shadow, a collider over the part
 * to decorate, a holder for decorations, and lists of what is eaten and what remains. They start
 * inactive, and `keepRecipe` picks one by its place in the array. Children added later lie in
 * front, so the stands cover the popsicles and cones, decorations included.
 */
#include "baked/art/icecream/popsicles.h"
#include "framework/widgets/effects.h"
#include "games/icecream/treats/treat.h"

namespace kitchen::Icecream {
namespace {

constexpr float tableY = -346;
/// How far a decoration at the treat's edge sticks out.
constexpr float overhang = 56;

/// `shown` is in the model's space.
Node& addHolder(Node& model, Rect shown) {
    // The holder's scale cancels the model's, and its size makes up for that: at 1.05 the cup's
    // width of 500, grown by 56 / 1.05 on each side, gives 500 * 1.05 + 112 = 637.
    const float zoom = model.scale.x;
    return model.addChild(
        {.name = "DecorationsHolder", .at = shown.centre(), .size = shown.size() * zoom, .scale = 1 / zoom});
}

Treat popsicleTreat(Node& root, bool layered) {
    Node& shadow = groundShadow(root, {0, tableY}, 280);
    const Popsicle popsicle = addPopsicle(root, layered, {0, tableY + 48 + Popsicle::stickEnd});
    Node& stand = root.addChild({.name = "Stand", .art = art::icecream::popsicles::stand, .at = {0, tableY}});
    Node& model = *popsicle.root;
    const float shoulder = layered ? 100 : 134;
    model.add<Collider>(
        Shape::polygon({{-140, -230}, {140, -230}, {shoulder, 130}, {60, 220}, {-60, 220}, {-shoulder, 130}}));
    return {.root = root,
            .model = popsicle,
            .DecorationsHolder = addHolder(model, Rect::around({}, {280, 2 * Popsicle::tip}).grown(overhang)),
            .food = {popsicle.picture->node(), popsicle.Chocolate->node()},
            .tableware = {model.child("Stick"), stand, shadow}};
}

Treat coneTreat(Node& root, int balls) {
    // The stand hides the cone's tip up to here, so the picture ends here too.
    constexpr float standRim = tableY + 156;
    const float scale = balls == 1 ? 1.3f : 1.1f;
    Node& shadow = groundShadow(root, {0, tableY}, 220);
    Serving serving = addServing(root, balls, {}, scale);
    Node& model = *serving.root;
    // Puts the bottom of the box 16 above the table line: for one ball, -330 + 250 * 1.3 = -5.
    model.position.y = tableY + 16 - serving.bounds.y * scale;
    Node& stand = root.addChild({.name = "Stand", .art = art::icecream::servings::stand, .at = {0, tableY}});

    // The stand's rim in the model's space: (-190 + 5) / 1.3, about -142, for one ball. Lower
    // corners are raised to it, so the collider leaves out the hidden tip.
    const float cut = (standRim - model.position.y) / scale;
    for (Vec2& corner : serving.outline.points) corner.y = std::max(corner.y, cut);
    model.add<Collider>(serving.outline);
    const Rect roomy = serving.bounds.grown(overhang / scale);
    Treat treat{.root = root, .model = serving, .food = model.children(), .tableware = {stand, shadow}};
    // Added after `food` was taken from the model's children; otherwise the holder would count as
    // food.
    treat.DecorationsHolder = addHolder(model, Rect::between({roomy.x, cut}, roomy.high()));
    return treat;
}

Treat cupTreat(Node& root) {
    constexpr float scale = 1.05f, lowestOfRim = -28;
    Node& shadow = groundShadow(root, {0, tableY}, 460);
    const Serving serving = addServing(root, 3, {}, scale);
    Node& model = *serving.root;
    model.position.y = tableY - 24 - serving.bounds.y * scale;
    model.add<Collider>(serving.outline);

    const Rect roomy = serving.bounds.grown(overhang / scale);
    Treat treat{.root = root,
                .model = serving,
                .DecorationsHolder = addHolder(model, Rect::between({roomy.x, lowestOfRim}, roomy.high())),
                .tableware = {model.child("CupBack"), serving.CupFront->node(), shadow}};
    for (Ref<Image> ball : serving.balls) treat.food.push_back(ball->node());
    // The holder was added last and so lies in front of the cup; this puts the cup's wall back
    // over the decorations.
    serving.CupFront->node().moveToFront();
    return treat;
}

} // namespace

Treats addTreats(Node& parent) {
    const auto root = [&](const char* name) -> Node& { return parent.addChild({.name = name, .active = false}); };
    return {popsicleTreat(root("FruitPopsicle"), false), popsicleTreat(root("LayeredPopsicle"), true),
            coneTreat(root("OneBall"), 1), coneTreat(root("TwoBalls"), 2), cupTreat(root("Cup"))};
}

} // namespace kitchen::Icecream
