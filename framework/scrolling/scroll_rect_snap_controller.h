#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Makes a scroll view show one item at a time: let go, the list glides to the nearest, which is drawn larger than
/// its neighbours. It sits on the content, beside a `GridLayout`; the parent has the `ScrollView`.
class ScrollRectSnapController final : public Component {
public:
    /// Given to the grid where it has none of its own, and otherwise taken from it.
    float cellSizeX = 0, cellSizeY = 0, spacing = 0;
    bool horizontalList = true;
    /// The share of the remaining way that a glide covers each frame.
    float lerpingSpeed = 0.1f;
    float focusedElementScale = 1, unfocusedElementsScale = 0.7f;
    /// Optional. They are greyed out at the ends of the list.
    Ref<Button> backwardButton, forwardButton;

    /// The item in the view, or nearest to it.
    int currentCharacter = 0;

    void BackwardButtonPressed() { step(-1); }
    void ForwardButtonPressed() { step(1); }
    /// Beyond the ends of the list these two change nothing.
    void SetCurrentCharacter() { currentCharacter = itemAtPosition().value_or(currentCharacter); }
    void SetLerpPositionToClosestSnapPoint();
    static void SetButtonActive(Button& button) { setUsable(button, true); }
    static void SetButtonInactive(Button& button) { setUsable(button, false); }

private:
    void onCreate() override;
    void onFrame() override;

    int axis() const { return horizontalList ? 0 : 1; }
    int count() const { return int(listOfCharacters.size()); }
    /// The content's position along the list that centres an item.
    float snapPosition(int item) const;
    std::optional<int> itemAtPosition() const;
    ScrollView& scrollView() const { return node().parent()->get<ScrollView>(); }

    void step(int direction);
    void scaleNeighbours();
    void glide();
    static void setUsable(Ref<Button> button, bool usable);
    Sequence ButtonPressed();

    std::vector<Ref<Node>> listOfCharacters;
    /// Half the way from one item to the next.
    float currentCharCheckTemp = 0;
    Vec2 newLerpPosition{};
    bool lerping = false, holdingRect = false, buttonPressed = false;
};

} // namespace kitchen
