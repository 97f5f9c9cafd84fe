#pragma once

#include "shell/scene_controller.h"

namespace kitchen::Icecream {

/// "SelectIceCream": the recipes side by side, to swipe through and choose from. Places are world units.
class Carousel final : public SceneController {
public:
    /// From left to right, evenly spaced on `ContentHolder`, which alone moves.
    std::vector<Ref<Node>> ItemPanels;
    Ref<Node> ContentHolder;
    Ref<Button> Next, Prev;
    /// The panel that is in the middle, or on its way there.
    int ActiveItemNo = 0;

    /// Starts the recipe with that number afresh.
    void SelectPanel(int panel);
    void btnNext() { turnPage(1); }
    void btnPrevious() { turnPage(-1); }
    void ButtonHomeClicked() { leaveFor("SelectScene"); }

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();

private:
    static constexpr float dragThresholdCM = 0.5f, inchToCm = 2.54f;

    void onStart() override { start(arrive()); }
    void onPhysicsStep() override;

    Sequence arrive();
    Sequence LoadNext();
    Sequence SetBlockAll(float time, bool blockRays);
    void SetDragThreshold();

    void coast();
    void holdAtEnds();
    void turnPage(int by);
    /// Turns the page if the content has strayed further than `reach`.
    void turnPageBeyond(float reach);
    void snap();
    /// Scales the panels and switches the arrows.
    void showPosition();

    bool hasPanel(int index) const { return index >= 0 && index < std::ssize(ItemPanels); }
    float restX() const { return startPos.x - itemDistanceX * float(ActiveItemNo); }
    float x() const { return ContentHolder->worldPosition().x; }
    void setX(float x) { ContentHolder->setWorldPosition({x, startPos.y}); }

    /// Cleared for good once a recipe is chosen.
    bool b_Enabled = true;
    bool bDrag = false, bInertia = false, bSnapToPosition = false;
    float speedX = 0, prevX = 0, itemDistanceX = 0;
    Vec2 diffPos{}, startPos{};
};

/// Hands the drags on its node, and on the panels below it, to the carousel.
class SwipeArea final : public Component, public DragHandler {
public:
    explicit SwipeArea(Carousel& carousel) : carousel_(carousel) {}

    void OnBeginDrag(const PointerEvent& event) override { carousel_->OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { carousel_->OnDrag(event); }
    void OnEndDrag(const PointerEvent&) override { carousel_->OnEndDrag(); }

private:
    Ref<Carousel> carousel_;
};

} // namespace kitchen::Icecream
