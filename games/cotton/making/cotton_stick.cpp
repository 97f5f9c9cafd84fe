/*
 * Moves the stick round the bowl after the finger and grows cotton on it. The drag handlers set
 * flags, and onFrame acts on them: follow moves the stick, then grow adds cotton at the place it
 * has reached. Once the cotton is complete, grow ends dragging for good and starts
 * AddCottonFinished, which hands the stick over to the decorations holder.
 */
#include "games/cotton/making/cotton_stick.h"

#include "games/cotton/making/flavors.h"
#include "shell/state/cotton_data.h"

namespace kitchen::Whirlby {
namespace {

// Per second.
constexpr float addCottonSpeed = 0.075f, mouseFollowSpeed = 10;

// World units.
constexpr Vec2 bowlLow{-1.7f, -3.3f}, bowlHigh{0.9f, -2.5f}, decoratingPlace{0, -2.2f};
// The target's goal is never above -2.5, so this holds growth back just while the stick is still
// on its way down into the bowl.
constexpr float growsBelow = -1.15f;

} // namespace

void CottonStick::StartTutorial() {
    bTutorial = bEnableDrag = true;
    animCottonStick->play("tutorial");
}

void CottonStick::TutorialCottonStickAnimationFinished() {
    bTutorial = false;
    bEnableDrag = true;
    collider().setEnabled(true);
    callAfter("StartTutorial", 9, call(*this, &CottonStick::StartTutorial));
}

void CottonStick::OnBeginDrag(const PointerEvent&) {
    // Touching the stick during the hint ends the hint, and the same touch goes on as a real drag.
    if (std::exchange(bTutorial, false)) {
        collider().setEnabled(true);
        animCottonStick->play("Default");
    }
    cancelCall("StartTutorial");
    if (!bEnableDrag || bDrag || bFinished) return;
    bDrag = true;
    animCottonStick->setBool("AddCotton", true);
}

void CottonStick::OnDrag(const PointerEvent&) {
    if (!bDrag) return;
    bAddCotton = true;
    timeStop = 0;
}

void CottonStick::release() {
    bDrag = bAddCotton = false;
    animCottonStick->setBool("AddCotton", false);
}

void CottonStick::onFrame() {
    if (!bDrag || !bEnableDrag) return;
    follow();
    grow();
    if (stage().shared<GameData>().SelectedFlavor == tuttiFruttiFlavor)
        AddCottonImage->color = {r.advance(), g.advance(), b.advance()};
    timeStop += frameTime();
}

void CottonStick::follow() {
    const Vec2 place = node().worldPosition(), offset = AddCottonTarget->worldPosition() - place;
    // The target is what must stay in the bowl, so the offset is added for the clamp and taken off
    // again. With an offset of (0, -1) and the pointer at (2, -1), the target (2, -2) is clamped
    // to (0.9, -2.5), and the stick's goal is (0.9, -1.5).
    const Vec2 goal = glm::clamp(input().pointerWorld() + offset, bowlLow, bowlHigh) - offset;
    node().setWorldPosition(lerp(place, goal, mouseFollowSpeed * frameTime()));
}

void CottonStick::grow() {
    // A finger that rests for half a second stops the growth; the next OnDrag starts it again.
    if (timeStop > 0.5f) bAddCotton = false;
    const bool growing = bAddCotton && AddCottonTarget->worldPosition().y < growsBelow;
    animCottonStick->setBool("AddCotton", growing);
    if (!growing) return;

    // From 0.3 to 1 takes 0.7 / 0.075, or about 9.3 s of stirring.
    percent += frameTime() * addCottonSpeed;
    if (percent >= 1) {
        bFinished = true;
        bEnableDrag = false;
        release();
        collider().setEnabled(false);
        return start(AddCottonFinished());
    }
    if (percent > 0.35f) CottonShape->node().setActive(true);
    CottonShape->node().setScale(percent);
    AddCottonImage->node().setWorldPosition(AddCottonTarget->worldPosition());
}

float CottonStick::Channel::advance() {
    value += step;
    // Tested after the step, so the value turns at 255 and at 5 and stays within a colour's range.
    if (value > 250) step = -5;
    if (value <= 9) step = 5;
    return float(value) / 255;
}

Sequence CottonStick::AddCottonFinished() {
    animCottonStick->play("AddCottonFinished");
    co_await seconds(0.5f);
    node().setParent(*DecorationsHolder);
    // The back of the holder, so that the bag, the bow and the toys stay in front.
    node().setSiblingIndex(0);
    co_await seconds(0.2f);

    sounds().Play_Sound(Sound::CottonDone);
    // The start is read afresh each frame, so the stick covers most of the way early and then
    // settles.
    co_await tween(3, [&](float t) { node().setWorldPosition(lerp(node().worldPosition(), decoratingPlace, t)); });
    stage().camera().send("AddCottonFinished");
    co_await seconds(4.6f);
    animCottonStick->setEnabled(false);
}

} // namespace kitchen::Whirlby
