#pragma once

#include "framework/framework.h"
#include "games/slushy/drag_threshold.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {

/// One of the machine's containers.
struct FlavorContainer {
    Ref<Node> root;
    /// The tap's handle; its node has an animator.
    Ref<Image> HandleBG;
    /// In the flavour's colour. It sinks under a mask to show the level.
    Ref<Image> Slushy;
    Ref<Image> Top, Bottom;
};

/// The row of containers, beside its scroll view: it settles on one, whose handle then pours or asks for a refill.
class SlushyFlavorsSlider final : public GameComponent, public DragHandler {
public:
    static constexpr int fullLevel = 99;
    /// How far a container's slush sinks from full to empty; canvas units.
    static constexpr float tankHeight = 300;

    Ref<ScrollView> scrollRect;
    /// From the left. Container n is in the middle at the scroll position (n - 0.5) / count.
    std::vector<FlavorContainer> containers;
    /// The top and the bottom of an empty container, and of one with slush.
    std::array<Art, 2> LockContainerGraphis, UnlockContainerGraphis;

    /// The container that the row last settled on, from 1.
    int selectedFlavor = -1;
    /// Its handle, while the row is near rest.
    Ref<Image> activeHandle;
    bool bEnableMove = true;

    const FlavorContainer& container(int number) const { return containers.at(size_t(number - 1)); }

    void EnableMove(bool enabled);
    void HandleDown();
    void HandleUp();
    /// Once for each step that the cup fills.
    void DecreaseSlushyInContainer();
    /// The container named in the record has been refilled.
    void FillSlushFlavorFinished();
    /// Lets a finger wander half a centimetre before it drags the row.
    void SetDragThreshold() { setDragThreshold(stage(), dragThresholdCM); }
    void SetSelectedFlavor();
    void SetSelectedItem() { itemNo = selectedFlavor; }

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    static constexpr float dragThresholdCM = 0.5f;

    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    void SetFlavorContainers();
    void coast();
    void settle();
    void releaseHandle();
    Sequence ContainerPulse(Ref<Node> pulsing);
    void dress(int number, const std::array<Art, 2>& pictures);
    void showLevel(int number);

    GameData& record() const { return stage().shared<GameData>(); }
    int& level(int number) const { return record().FlavorsContainersList.at(size_t(number - 1)); }
    float horizontalStep() const { return 1 / float(containers.size()); }
    float restingPosition() const { return (float(itemNo) - 0.5f) * horizontalStep(); }

    /// The container that settling aims at.
    int itemNo = 2;
    /// Fill steps since the level last dropped.
    int step = 0;
    bool bDrag = false, bInertia = false, bSnapToPlace = false, bHandleDown = false;
};

} // namespace kitchen::Frostwick
