#pragma once

#include "engine/engine.h"

namespace kitchen {

class DecorationTransform;

/// A sticker. While it is dragged it is a solid body pulled towards the finger, so that solid colliders fence it in;
/// at rest it is a trigger that blocks nothing.
class Decoration final : public Component, public DragHandler {
public:
    /// Set while this is the sticker that the tool has hold of; only then can it be dragged.
    Ref<DecorationTransform> decorationTransform;

    /// Ends a drag.
    void DeactivateDecoration();
    /// Canvas units. The collider keeps in step.
    void setSide(float side);
    bool isToy() const { return node().parent()->name == "ToysHolder"; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// The speed of the pull for each unit of distance, and its limit.
    static constexpr float sens = 10, topSpeed = 10;

    void onFrame() override;
    void setSolid(bool solid);
    void settleUnderTool();

    Vec2 dragOffset{}, destintaion{};
    bool bMove = false;
};

/// Adds a resting sticker named `name`, `side` units wide, with its picture, body and round collider.
Decoration& addDecoration(Node& holder, std::string name, Sprite picture, Vec2 at, float side);

} // namespace kitchen
