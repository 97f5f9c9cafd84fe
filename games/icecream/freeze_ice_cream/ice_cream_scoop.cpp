/*
 * Lets the player scrape up a ball with the scoop and tip it onto the next slot. Drag events near
 * the bowl's point make the ball grow; once it is full, `bIceCreamBall` is set and coming near the
 * slot starts `PutIceCream`. That takes the scoop out of the player's hand, drops the ball, counts
 * it in the shared `GameData` and prepares the next slot or finishes. `InitStart` must run before
 * the first drag, as it chooses the slot and the place to return to.
 */
#include "games/icecream/freeze_ice_cream/ice_cream_scoop.h"

#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {
namespace {

/// How near the head must come to the bowl's point, and to the slot; world units.
constexpr float testDistance1 = 0.5f, testDistance = 1.5f;
/// Degrees per second, while it tips.
constexpr float turnRate = 100;

} // namespace

void IceCreamScoop::InitStart() {
    StartRotation = node().rotation;
    StartPosition = ScoopP1->worldPosition();
    TestPoint->setScale(0);
    imgIceCreamBall->setEnabled(false);
    bIskoriscen = false;
    TargetPoint2 = TargetPointsIceCream.at(size_t(stage().shared<GameData>().iceCramBallsServed));
}

int IceCreamScoop::slotsLeft() const {
    // A ball on its way counts as put: with three slots, one served and one falling, 1 is left.
    return int(TargetPointsIceCream.size()) - stage().shared<GameData>().iceCramBallsServed - bPutIceCream;
}

void IceCreamScoop::OnBeginDrag(const PointerEvent&) {
    if (bIskoriscen || bMovingBack || bPutIceCream || bDrag) return;
    grab();
    tutorial().StopTutorial();
}

void IceCreamScoop::onFrame() {
    if (bDrag) follow(pointerGoal());
}

void IceCreamScoop::OnDrag(const PointerEvent&) {
    if (bDrag && !bIskoriscen) TestTarget();
}

void IceCreamScoop::OnEndDrag(const PointerEvent&) {
    bTmpDrag = false;
    // While a ball is being put, `bDrag` is false already, so letting go only clears `bTmpDrag`,
    // and `PutIceCream` sends the scoop back afterwards.
    if (std::exchange(bDrag, false)) StartMoveBack();
}

void IceCreamScoop::TestTarget() {
    const Vec2 head = TestPoint->worldPosition();
    if (bIceCreamBall) {
        if (distance(head, TargetPoint2->worldPosition()) < testDistance) start(PutIceCream());
    } else if (distance(head, TargetPoint1->worldPosition()) < testDistance1) {
        if (!imgIceCreamBall->enabled()) start("ShowIceCreamBall", ShowIceCreamBall());
        // From 0.45, steps of 0.05 take about eleven drag events. The cap yields exactly 1, which
        // the comparison below relies on.
        TestPoint->setScale(std::min(TestPoint->scale.x + 0.05f, 1.0f));
        bIceCreamBall = TestPoint->scale.x == 1;
    }
}

Sequence IceCreamScoop::ShowIceCreamBall() {
    tutorial().StopTutorial();
    imgIceCreamBall->setEnabled(true);
    // Undoes the scale that `dropBall` left on the ball.
    imgIceCreamBall->node().setScale(1);
    TestPoint->setScale(0.45f);
    co_await tween(4, [&](float t) { imgIceCreamBall->color = white.withAlpha(clamp01(t)); });
    co_await nextFrame();
    if (stage().shared<GameData>().iceCramBallsServed == 0) tutorial().ShowTutorial(2);
}

Sequence IceCreamScoop::PutIceCream() {
    tutorial().StopTutorial();
    bPutIceCream = true;
    // Stops the following and any further `TestTarget`, which would start a second put; `bTmpDrag`
    // remembers whether the finger still holds on.
    bTmpDrag = std::exchange(bDrag, false);
    co_await endOfFrame();

    const Vec2 snap = ScoopSnapPos->worldPosition();
    const auto tipOver = [&](float t) {
        node().setWorldPosition(lerp(node().worldPosition(), snap, t));
        node().rotation += turnRate * frameTime();
    };
    co_await tween(2, tipOver);
    co_await dropBall();

    tutorial().StopTutorial();
    // Must be cleared before `countBall`, or `slotsLeft` would take the same ball off twice, by
    // the flag and by the count.
    bPutIceCream = false;
    bDrag = bTmpDrag;
    countBall();
    if (!bDrag) StartMoveBack();
}

Sequence IceCreamScoop::dropBall() {
    Node& ball = imgIceCreamBall->node();
    Node& served = TargetPoint2->child(0);
    const Vec2 placeOnScoop = ball.position;
    const float turnOnScoop = ball.rotation;

    ball.setParent(*TargetPoint2);
    // Read after the change of parent, so that both are in the slot's space, where the ball falls
    // to the origin.
    const Vec2 from = ball.position, fromScale = ball.scale;
    const auto fall = [&](float t) {
        ball.position = lerp(from, {}, t);
        // The ball ends at the size of the slot's picture: 120 over a ball of 80 gives a scale of
        // 1.5.
        ball.scale = lerp(fromScale, served.size / ball.size, t);
        node().rotation -= turnRate * frameTime();
    };
    co_await tween(2, fall);

    // The slot's own picture takes over at the same angle, and the scoop's ball goes back hidden
    // to be used again.
    served.setActive(true);
    served.rotation = ball.rotation;
    imgIceCreamBall->setEnabled(false);
    ball.setParent(*TestPoint);
    ball.position = placeOnScoop;
    ball.rotation = turnOnScoop;
    TestPoint->setScale(0);
}

void IceCreamScoop::countBall() {
    GameData& data = stage().shared<GameData>();
    // The old count is the index and is then raised: with one ball served, the flavour goes to
    // index 1 and the count becomes 2.
    data.iceCreamBallIndex.at(size_t(data.iceCramBallsServed++)) = data.SlicedFruit[0] - 1;
    if (slotsLeft() > 0) {
        stage().camera().send("ShowButtonMixIceCream");
        TargetPoint2 = TargetPointsIceCream[size_t(data.iceCramBallsServed)];
        bIceCreamBall = false;
    } else {
        bIskoriscen = true;
        stage().camera().send("MakingIceCreamFinished");
    }
}

void IceCreamScoop::StartMoveBack() {
    if (!bMovingBack) start(MoveBack());
}

Sequence IceCreamScoop::MoveBack() {
    // `OnBeginDrag` refuses the scoop while this is set, so the finger and the tween don't both
    // move it.
    bMovingBack = true;
    const Vec2 from = node().worldPosition();
    const float fromRotation = node().rotation;
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, StartPosition, t));
        node().rotation = lerpAngle(fromRotation, StartRotation, t);
    };
    co_await tween(2, step, Tick::PhysicsStep);
    bMovingBack = false;
}

} // namespace kitchen::Icecream
