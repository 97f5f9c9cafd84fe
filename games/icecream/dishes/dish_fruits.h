#pragma once

#include "common/dishes/dish_content.h"
#include "framework/framework.h"

namespace kitchen::Icecream {

/// A bowl of pieces that pours when its `ItemAction` is tapped, and sends "NextPhase" with "InsertFruitsEnd".
class DishFruits final : public GameComponent {
public:
    DishContent content;
    /// Where it pours.
    Ref<Node> EndPosition;
    /// Takes the poured pieces.
    Ref<Node> EndParent;

    void ChangeSprites(const Sprite& sprite) { content.ChangeSprites(sprite); }
    /// Slides in, and enables the tap target.
    Sequence InsertFruits();
    /// Pours, and slides out again.
    Sequence InsertFruits2();

private:
    void onCreate() override { StartPos = node().worldPosition(); }
    Sequence slide(Vec2 from, Vec2 to);

    Vec2 StartPos{};
};

} // namespace kitchen::Icecream
