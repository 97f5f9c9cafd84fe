/*
 * Moves the carousel and works the handle of the chosen container. After a drag, coast() lets the
 * carousel run until it is slow or near an end and then picks a container; settle() draws that one
 * into place and makes its handle the active one. Without an active handle HandleDown() and
 * HandleUp() do nothing. Pouring, stopping and leaving for more slush are asked for by messages to
 * the camera.
 */
#include "games/slushy/flavors/slushy_flavors_slider.h"

namespace kitchen::Frostwick {
namespace {
// FillCup makes 25 steps a second, so one unit lasts 7 / 25 = 0.28 s.
constexpr int stepsPerUnit = 7;
}

Sequence SlushyFlavorsSlider::arrive() {
    SetFlavorContainers();
    selectedFlavor = record().selectedFlavor;
    SetSelectedFlavor();
    SetSelectedItem();
    scrollRect->setHorizontalPosition(restingPosition());
    co_await seconds(2);
    bSnapToPlace = true;
}

void SlushyFlavorsSlider::SetSelectedFlavor() {
    if (selectedFlavor == -1) selectedFlavor = itemNo = 2;
}

void SlushyFlavorsSlider::SetFlavorContainers() {
    for (int number = 1; number <= int(containers.size()); ++number) {
        // The layout builds the containers with the empty pictures, so only those with slush need
        // others.
        if (level(number) > 0) dress(number, UnlockContainerGraphis);
        showLevel(number);
    }
}

void SlushyFlavorsSlider::dress(int number, const std::array<Art, 2>& pictures) {
    container(number).Top->setSprite(pictures[0]);
    container(number).Bottom->setSprite(pictures[1]);
}

void SlushyFlavorsSlider::showLevel(int number) {
    // At level 0 the slush lies a whole tank too low and is clipped away; a level of 100 lifts it
    // by 300 units.
    container(number).Slushy->node().position = {0, 3 * float(level(number)) - tankHeight};
}

void SlushyFlavorsSlider::EnableMove(bool enabled) {
    bEnableMove = enabled;
    scrollRect->setEnabled(enabled);
}

void SlushyFlavorsSlider::onFrame() {
    if (!bEnableMove || bDrag) return;
    if (bSnapToPlace)
        settle();
    else if (bInertia)
        coast();
}

void SlushyFlavorsSlider::coast() {
    const float position = scrollRect->horizontalPosition();
    if (std::abs(scrollRect->velocity.x) >= 100 && position > 0.02f && position < 0.98f) return;
    bInertia = false;
    bSnapToPlace = true;
    // If a step is 0.2, position 0.5 gives int(2.5) + 1 = 3. Position 1 would give 6, which the
    // clamp brings back to the last of 5 containers.
    selectedFlavor = itemNo = std::clamp(int(position / horizontalStep()) + 1, 1, int(containers.size()));
    log::debug("scrollRect.velocity.x:{}", scrollRect->velocity.x);
    log::debug("itemNo{}", itemNo);
}

void SlushyFlavorsSlider::settle() {
    // At 60 frames a second this closes about a thirtieth of the gap per frame, so it slows down
    // as it nears and needs a limit. The handle works once the miss is below 0.01, while snapping
    // goes on until it is below 0.001.
    const float position = lerp(scrollRect->horizontalPosition(), restingPosition(), 2 * frameTime());
    scrollRect->setHorizontalPosition(position);
    const float miss = std::abs(position - restingPosition());
    if (miss >= 0.01f) return;
    bSnapToPlace = miss >= 0.001f;
    activeHandle = container(selectedFlavor).HandleBG;
    activeHandle->touchable = true;
}

void SlushyFlavorsSlider::OnBeginDrag(const PointerEvent&) {
    if (!bEnableMove) return;
    // A finger that slides away on the handle has let go of it.
    HandleUp();
    // Cleared only after HandleUp(), which needs the handle to let it spring back.
    activeHandle = {};
    bDrag = true;
    bInertia = bSnapToPlace = false;
}

void SlushyFlavorsSlider::OnEndDrag(const PointerEvent&) {
    if (!bEnableMove) return;
    bDrag = false;
    bInertia = true;
}

void SlushyFlavorsSlider::HandleDown() {
    if (!bEnableMove || !activeHandle) return;
    if (level(selectedFlavor) >= 1) {
        stage().camera().send("StartFillingCup", selectedFlavor - 1);
        activeHandle->node().get<Animator>().crossFade("HandleDown", 0.1f);
        bHandleDown = true;
        return;
    }
    sounds().Stop_Sound(Sound::FillCup);
    sounds().Play_Sound(Sound::EmptyFlavor);
    start(ContainerPulse(container(selectedFlavor).root));
    // Kept in the record before the message goes out: on the child's return arrive() selects this
    // container again, and the refill goes to it.
    record().selectedFlavor = selectedFlavor;
    record().selectedFlavorColor = container(selectedFlavor).Slushy->color;
    stage().camera().send("LoadCutFruitScene");
}

void SlushyFlavorsSlider::HandleUp() {
    // bHandleDown makes a second release harmless: when the container has run dry or a drag has
    // begun, the finger's own release finds it false.
    if (!bEnableMove || !activeHandle || !bHandleDown) return;
    releaseHandle();
    stage().camera().send("StopFillingCup");
}

void SlushyFlavorsSlider::releaseHandle() {
    bHandleDown = false;
    activeHandle->node().get<Animator>().crossFade("HandleUp", 0.1f);
}

void SlushyFlavorsSlider::DecreaseSlushyInContainer() {
    // The count is kept between pours, so short presses add up: 3 steps and later 4 more use one
    // unit.
    if (++step < stepsPerUnit) return;
    step = 0;
    int& left = level(selectedFlavor);
    left = std::max(left - 1, 0);
    if (left == 0) {
        dress(selectedFlavor, LockContainerGraphis);
        stage().camera().send("StopFillingCup");
        // releaseHandle() is enough here, as the message to stop has just been sent.
        if (activeHandle && bHandleDown) releaseHandle();
    }
    showLevel(selectedFlavor);
}

void SlushyFlavorsSlider::FillSlushFlavorFinished() {
    const int number = record().selectedFlavor;
    level(number) = fullLevel;
    record().SetFlavorsContainersList(stage().store);
    // Once this is cleared, another arrival brings the cup at once and doesn't repeat the refill.
    record().bFillFlavor = false;
    container(number).Slushy->node().position = {};
    dress(number, UnlockContainerGraphis);
}

Sequence SlushyFlavorsSlider::ContainerPulse(Ref<Node> pulsing) {
    // Both tweens share the place read here, so the container ends where it began, after rising 30
    // units and growing by a tenth.
    const Vec2 rest = pulsing->position;
    const auto swell = [&](float share) {
        pulsing->setScale(lerp(1, 1.1f, share));
        pulsing->position = lerp(rest, rest + Vec2{0, 30}, share);
    };
    co_await tween(4, swell);
    co_await tween(4, [&](float t) { swell(1 - t); });
}

} // namespace kitchen::Frostwick
