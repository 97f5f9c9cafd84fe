/*
 * Moves a row of recipe panels under the finger and opens the chosen recipe. A drag moves the
 * content directly; on release it coasts in onPhysicsStep() until it slows down, reaches an end or
 * turns a page, and then snaps to the active panel. SelectPanel() ends all this, resets the record
 * and loads the recipe's first scene.
 */
#include "games/icecream/select_ice_cream/carousel.h"

#include "engine/input/pointer_router.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {
namespace {

/// How far the first and the last panel can be pulled past the middle.
constexpr float slack = 0.5f;

std::string_view firstSceneOf(int recipe) {
    switch (recipe) {
    case 0: return "MakePopsicle";
    case 2: return "MakeAndFreezePopsicle";
    case 5: return "CupDecoration";
    default: return "CutFruit";
    }
}

} // namespace

Sequence Carousel::arrive() {
    stage().shared<GameData>().selectedIceCream = ActiveItemNo + 1;
    // Needs at least two panels. `startPos` must be read before the content moves, since restX()
    // counts each panel's place from it.
    itemDistanceX = ItemPanels[1]->worldPosition().x - ItemPanels[0]->worldPosition().x;
    startPos = ContentHolder->worldPosition();
    SetDragThreshold();
    showPosition();
    co_await seconds(0.1f);
    transition().ShowScene();
    requestBanner();
}

void Carousel::SetDragThreshold() {
    // Half a centimetre in pixels: at 254 dots per inch, 0.5 * 254 / 2.54 = 50.
    stage().pointer().dragThreshold = int(dragThresholdCM * stage().screen.dotsPerInch() / inchToCm);
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    if (!b_Enabled) return;
    bSnapToPosition = bInertia = false;
    bDrag = true;
    // Keeps the grip, so the content doesn't jump to the finger.
    diffPos = event.world - ContentHolder->worldPosition();
}

void Carousel::OnDrag(const PointerEvent& event) {
    // Turning a page starts the snap, so one drag turns at most one.
    if (!b_Enabled || !bDrag || bSnapToPosition) return;
    // The place before this move gives OnEndDrag() its speed and holdAtEnds() its direction.
    prevX = x();
    setX(event.world.x - diffPos.x);
    turnPageBeyond(1.5f);
}

void Carousel::OnEndDrag() {
    speedX = (x() - prevX) / frameSeconds;
    // After a page was turned the snap is already running, and coasting would work against it.
    bInertia = !bSnapToPosition;
    bDrag = false;
}

void Carousel::onPhysicsStep() {
    if (!b_Enabled) return;
    if (bInertia && !bDrag) coast();
    if (bInertia || bDrag) holdAtEnds();
    // Closes a share of the remaining gap, 16% in a step of 0.02 s. The snap stays on until the
    // next drag begins.
    if (bSnapToPosition) setX(lerp(x(), restX(), physicsStepSeconds * 8));
    if (bDrag || bInertia || bSnapToPosition) showPosition();
}

void Carousel::coast() {
    prevX = x();
    speedX *= 0.92f;
    if (std::abs(speedX) > 0.3f)
        setX(x() + speedX * physicsStepSeconds);
    else
        snap();
    turnPageBeyond(2);
}

void Carousel::holdAtEnds() {
    const float panelX = ItemPanels[size_t(ActiveItemNo)]->worldPosition().x;
    const bool pastFirst = x() > prevX && !hasPanel(ActiveItemNo - 1) && panelX > slack;
    const bool pastLast = x() < prevX && !hasPanel(ActiveItemNo + 1) && panelX < -slack;
    if (!pastFirst && !pastLast) return;
    // Puts the content back to half a unit from rest, and the snap covers what is left.
    setX(restX() + std::copysign(slack, panelX));
    snap();
}

void Carousel::turnPageBeyond(float reach) {
    // Counted from left of the middle: going back takes less of a pull than going on.
    const float strayed = x() - (restX() - slack);
    // With a reach of 1.5, the page turns on beyond 2 units to the left of rest, but back beyond 1
    // unit to the right.
    if (strayed < -reach) btnNext();
    if (strayed > reach) btnPrevious();
}

void Carousel::turnPage(int by) {
    if (!b_Enabled || !hasPanel(ActiveItemNo + by)) return;
    snap();
    ActiveItemNo += by;
    blocker().SetBlockAll(true);
    start(SetBlockAll(0.4f, false));
    sounds().StopAndPlay_Sound(Sound::ButtonClick2);
}

void Carousel::snap() {
    bInertia = false;
    bSnapToPosition = true;
}

Sequence Carousel::SetBlockAll(float time, bool blockRays) {
    co_await seconds(time);
    blocker().SetBlockAll(blockRays);
}

void Carousel::showPosition() {
    // A panel in the middle has full size, one 1.5 units away 0.85, and one 3 units away 0.7.
    for (Ref<Node> panel : ItemPanels) panel->setScale(lerp(1, 0.7f, std::abs(panel->worldPosition().x) / 3));
    for (const auto& [arrow, by] : {std::pair{Prev, -1}, {Next, 1}}) {
        arrow->interactable = hasPanel(ActiveItemNo + by);
        arrow->node().alpha = arrow->interactable ? 1 : 0.35f;
    }
}

void Carousel::SelectPanel(int panel) {
    // The exchange lets only the first choice through, and drags and physics steps stop with it.
    if (!std::exchange(b_Enabled, false)) return;
    stage().shared<GameData>().gameNo = panel;
    log::debug("Selected ICECREAM:   {}", panel);
    blocker().SetBlockAll(true);
    sounds().Play_ButtonClick();
    start(LoadNext());
}

Sequence Carousel::LoadNext() {
    auto& record = stage().shared<GameData>();
    // Clears what an earlier round left behind; -1 means that nothing is chosen yet. `gameNo` is
    // kept, because firstSceneOf() needs it below.
    record.selectedStickNo = record.selectedChocolateNo = record.selectedJuiceNo = -1;
    record.selectedJuiceCol = white;
    record.iceCreamBallIndex = record.SlicedFruit = {-1, -1, -1};
    record.iceCramBallsServed = 0;
    record.FinishedCupSprite = {};
    record.FinishedIceCreamTex = nullptr;
    co_await seconds(0.3f);
    transition().HideSceneAndLoadNext(firstSceneOf(record.gameNo));
    log::debug("NEXT");
}

} // namespace kitchen::Icecream
