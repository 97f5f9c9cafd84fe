#pragma once

#include "games/chips/drag/homing_draggable.h"
#include "games/chips/garden/potato_plant.h"

namespace kitchen::Crunchley {

/// The shovel: it digs, again and again, wherever its blade is held on a plant.
class ShovelDragScript final : public HomingDraggable {
public:
    /// The tip of the blade.
    Ref<Node> TestPoint;
    /// How near a plant that must come; world units.
    float testDistance = 0.25f;
    /// Has the state "digg".
    Ref<Animator> animator;
    Event onPickedUp;

    /// It stands still for a dig.
    bool bDigging = false;

    /// Sends it home, to stay there until `EnableMoving`.
    void DisableMoving();
    void EnableMoving() { bDigging = bDrag = bIskoriscen = false; }

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void onStart() override { StartPosition = node().worldPosition(); }
    void onFrame() override;

    void TestTarget();
    Sequence TestShovelDigPotato(Ref<PotatoPlant> plant);
};

} // namespace kitchen::Crunchley
