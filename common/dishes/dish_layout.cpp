#include "common/dishes/dish_layout.h"

#include "framework/widgets/effects.h"

namespace kitchen {
namespace {

constexpr float lipReach = 134, pieceRadius = 24;
/// From the bottom up, so that no two overlap and any first few make a heap.
constexpr Vec2 heap[]{{0, -66},  {-50, -65}, {50, -65}, {-25, -22}, {25, -22}, {-75, -21},
                      {75, -21}, {0, 22},    {-50, 22}, {50, 22},   {-25, 65}, {25, 65}};

Collider& addPiece(Node& holder, int index) {
    Node& piece = holder.addChild({.name = "Piece",
                                   .art = solid,
                                   .at = heap[index],
                                   .size = Vec2(66),
                                   .rotation = float(index * 47 % 80 - 40),
                                   .keepAspect = true});
    piece.add<Body>();
    auto& collider = piece.add<Collider>(Shape::circle(pieceRadius));
    collider.bounce = 0.15f;
    return collider;
}

/// An unseen wall beyond the lip that bends the pieces' flight downwards, so that they hit a narrow mould.
Node& addGuide(Node& root, float side) {
    Node& guide = root.addChild({.name = "Guide", .at = {side * lipReach, 0}, .active = false});
    guide.add<Collider>(Shape::line({{side * 70, 170}, {side * 104, 30}, {side * 112, -50}, {side * 104, -130}}))
        .friction = 0;
    return guide;
}

/// Slowly past the angle at which the pieces roll, and then a shake for the last.
Clip tipping(Node& holder, Node& guide, float side) {
    const float turn = -side;
    return {{keys::rotation(holder, {{0, 0},
                                     {0.6f, 42 * turn},
                                     {1.7f, 88 * turn},
                                     {2.0f, 100 * turn},
                                     {2.2f, 92 * turn},
                                     {2.4f, 102 * turn},
                                     {2.9f, 100 * turn},
                                     {3.7f, 0}}),
             keys::active(guide, {{0, true}, {3.7f, false}})}};
}

} // namespace

Dish addDish(Node& parent, const DishDef& def) {
    Node& root = parent.addChild({.name = def.name, .at = def.at, .scale = def.scale});
    Node& shadow = groundShadow(root, {0, -108}, 190);
    // The dish turns about the lip that it pours over.
    const Vec2 lip{def.side * lipReach, 0};
    Node& holder = root.addChild({.name = "AnimationHolder", .at = lip});
    Node& back = holder.addChild({.name = "DishBack", .art = def.back, .at = -lip});
    Node& pieces = holder.addChild({.name = "Content", .at = -lip});
    Node& front = holder.addChild({.name = "DishFront", .art = def.front, .at = -lip});
    holder.addChild({.name = "Touch", .at = Vec2{0, -14} - lip, .size = Vec2{300, 220}, .touchable = true});

    DishContent content{.DishContentParent = pieces};
    const Clip tip = tipping(holder, addGuide(root, def.side), def.side);
    content.animDish = holder.add<Animator>().state("Rest").state("DishFruit", tip).state("DishIce", tip);
    content.colliderDish = front.add<Collider>(
        Shape::line({{-lipReach, 0}, {-102, -60}, {-58, -92}, {58, -92}, {102, -60}, {lipReach, 0}}));
    for (int i = 0; i < def.pieces; ++i) content.collidersDishContent.push_back(addPiece(pieces, i));
    content.DisableColliders();
    return {root, content, shadow.image(), back.image(), front.image()};
}

} // namespace kitchen
