/*
 * Assembles a serving from pictures, with the box and outline by which callers place and decorate
 * it. Children added later lie in front, so the balls cover the cone but sit between the cup's two
 * halves. Each ball shows the first fruit until `showFlavors` is called.
 */
#include "games/icecream/treats/serving_layout.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::servings;

Ref<Image> addBall(Node& root, int number, Vec2 at) {
    Node& slot = root.addChild({.name = fmt::format("p{}", number), .at = at});
    return slot.addChild({.name = fmt::format("IceCreamBall{}", number), .art = ballPictures[0]}).image();
}

/// A shape that is the same on both sides, from its right half, top down.
Shape mirrored(std::vector<Vec2> corners) {
    // The mirrored corners follow from the bottom up, so that the outline closes without crossing
    // itself: (50, 236) comes first and (-50, 236) last. The length is read once, so the added
    // corners are not mirrored again.
    for (size_t i = corners.size(); i-- > 0;) corners.push_back({-corners[i].x, corners[i].y});
    return Shape::polygon(std::move(corners));
}

Serving oneBallCone(Node& root) {
    root.addChild({.name = "Cone", .art = parts::cone, .at = {0, 62}});
    return {.root = root,
            .balls = {addBall(root, 1, {0, 126})},
            .bounds = Rect::around({}, {280, 500}),
            .outline = mirrored({{50, 236}, {112, 176}, {130, 66}, {96, 30}, {14, -238}})};
}

Serving twoBallCone(Node& root) {
    root.addChild({.name = "Cone", .art = parts::dippedCone, .at = {0, -12}});
    return {.root = root,
            .balls = {addBall(root, 1, {0, 52}), addBall(root, 2, {0, 200})},
            .bounds = Rect::around({}, {280, 650}),
            .outline = mirrored({{50, 310}, {112, 250}, {130, 140}, {130, -8}, {96, -44}, {14, -312}})};
}

Serving threeBallCup(Node& root) {
    constexpr Vec2 cup{0, -144};
    root.addChild({.name = "CupBack", .art = parts::cupBack, .at = cup});
    const Ref<Image> top = addBall(root, 1, {0, 174}), right = addBall(root, 2, {106, 44}),
                     left = addBall(root, 3, {-106, 44});
    Node& front = root.addChild({.name = "CupFront", .art = parts::cup, .at = cup, .size = parts::cup.bounds.size()});
    return {.root = root,
            .balls = {left, right, top},
            .CupFront = front.image(),
            .bounds = Rect::around({}, {500, 590}),
            .outline = mirrored({{50, 284}, {112, 224}, {122, 156}, {204, 112}, {234, -10}, {120, -26}})};
}

} // namespace

void Serving::showFlavors(const std::array<int, 3>& fruits) const {
    // Fruits go by the place in `balls`, so in the cup the first belongs to the left ball. A
    // negative value shows picture 0.
    for (size_t i = 0; i < balls.size(); ++i) balls[i]->setSprite(ballPictures.at(size_t(std::max(fruits[i], 0))));
}

Serving addServing(Node& parent, int balls, Vec2 at, float scale) {
    Node& root = parent.addChild({.name = fmt::format("IceCream{}", balls), .at = at, .scale = scale});
    // Any count but 1 or 2 gives the cup.
    return balls == 1 ? oneBallCone(root) : balls == 2 ? twoBallCone(root) : threeBallCup(root);
}

} // namespace kitchen::Icecream
