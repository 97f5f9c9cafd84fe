/*
 * Turns a scrolled strip of items into a pager. onCreate measures the grid and works out half a
 * step, from which the snap positions and their windows are derived. Each frame then reads the
 * pointer, picks either a new snap target or just the nearest item, rescales the items around it,
 * moves a running glide and updates the buttons. A button's step sets the same target and flag as
 * the automatic snap, so both are carried out by glide.
 */
#include "framework/scrolling/scroll_rect_snap_controller.h"

#include "engine/ui/grid_layout.h"

namespace kitchen {

void ScrollRectSnapController::onCreate() {
    auto& grid = node().get<GridLayout>();
    if (grid.cellSize == Vec2{}) grid.cellSize = {cellSizeX, cellSizeY};
    cellSizeX = grid.cellSize.x;
    cellSizeY = grid.cellSize.y;
    if (grid.spacing == Vec2{}) grid.spacing[axis()] = spacing;
    if (grid.spacing[axis()] != 0) spacing = grid.spacing[axis()];
    grid.rows = horizontalList ? 1 : 0;
    grid.columns = 1;

    node().parent()->size = node().size = grid.cellSize;
    scrollView().horizontal = horizontalList;
    scrollView().vertical = !horizontalList;

    listOfCharacters = node().children();
    // Half a step: cells of 100 with spacing 20 give 60. Three items then make a strip of 340,
    // with no spacing after the last.
    currentCharCheckTemp = (grid.cellSize[axis()] + spacing) / 2;
    node().size[axis()] = float(count()) * 2 * currentCharCheckTemp - spacing;
    node().position[axis()] = snapPosition(0);
    for (Ref<Node> item : listOfCharacters)
        item->setScale(item == listOfCharacters[0] ? focusedElementScale : unfocusedElementsScale);
}

float ScrollRectSnapController::snapPosition(int item) const {
    // With three items and a half step of 60, a horizontal list snaps at 120, 0 and -120, a
    // vertical one at -120, 0 and 120.
    return (horizontalList ? 1.0f : -1.0f) * float(count() - 1 - 2 * item) * currentCharCheckTemp;
}

std::optional<int> ScrollRectSnapController::itemAtPosition() const {
    // From the highest position down, since the windows overlap by one unit.
    for (int k = 0; k < count(); ++k) {
        const int item = horizontalList ? k : count() - 1 - k;
        const float off = node().position[axis()] - snapPosition(item);
        if (off > -currentCharCheckTemp - 1 && off <= currentCharCheckTemp) return item;
    }
    return {};
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
    const std::optional<int> item = itemAtPosition();
    if (!item) return;
    currentCharacter = *item;
    newLerpPosition = {};
    newLerpPosition[axis()] = snapPosition(*item);
    lerping = true;
}

void ScrollRectSnapController::onFrame() {
    if (count() == 0) return;
    const Input& input = stage().input;
    if (input.pointerHeld() && !buttonPressed) {
        holdingRect = true;
        // A press during a glide makes the present place the target, so the glide ends at once and
        // the finger takes over.
        newLerpPosition = node().position;
    }
    if (input.pointerWentUp()) holdingRect = false;

    if (!lerping && !holdingRect && std::abs(scrollView().velocity[axis()]) < 100)
        SetLerpPositionToClosestSnapPoint();
    else
        SetCurrentCharacter();
    scaleNeighbours();
    if (lerping) glide();

    // Signed, so that a list pulled beyond an end keeps that end's button grey.
    const auto wayPast = [&](int item) {
        return (horizontalList ? 1.0f : -1.0f) * (snapPosition(item) - node().position[axis()]);
    };
    setUsable(backwardButton, wayPast(0) > spacing / 2);
    setUsable(forwardButton, wayPast(count() - 1) < -spacing / 2);
}

void ScrollRectSnapController::scaleNeighbours() {
    // Scale falls in a straight line with distance: with scales of 1 and 0.7 and a step of 120, an
    // item 60 away gets 0.85.
    const float shrinkPerUnit = (focusedElementScale - unfocusedElementsScale) / std::abs(2 * currentCharCheckTemp);
    for (int item = std::max(currentCharacter - 1, 0); item <= std::min(currentCharacter + 1, count() - 1); ++item) {
        const float away = std::abs(snapPosition(item) - node().position[axis()]);
        listOfCharacters[size_t(item)]->setScale(
            std::max(unfocusedElementsScale, std::abs(away * shrinkPerUnit - focusedElementScale)));
    }
}

void ScrollRectSnapController::glide() {
    node().position = lerp(node().position, newLerpPosition, lerpingSpeed);
    // Covering a share of the remaining way never quite arrives, so the last unit is jumped.
    if (distance(node().position, newLerpPosition) >= 1) return;
    node().position = newLerpPosition;
    scrollView().velocity = {};
    lerping = false;
    // Each frame rescales only the current item and its neighbours; items that a fast scroll left
    // behind are reset here.
    for (int item = 0; item < count(); ++item)
        if (item != currentCharacter) listOfCharacters[size_t(item)]->setScale(unfocusedElementsScale);
}

void ScrollRectSnapController::step(int direction) {
    const int item = currentCharacter + direction;
    if (buttonPressed || item < 0 || item >= count()) return;
    currentCharacter = item;
    newLerpPosition = node().position;
    newLerpPosition[axis()] = snapPosition(item);
    lerping = true;
    start(ButtonPressed());
}

Sequence ScrollRectSnapController::ButtonPressed() {
    // While this is set, further steps are ignored and a held pointer does not replace the glide's
    // target.
    buttonPressed = true;
    co_await seconds(0.4f);
    buttonPressed = false;
}

void ScrollRectSnapController::setUsable(Ref<Button> button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    button->node().alpha = usable ? 1 : 0.3f;
}

} // namespace kitchen
