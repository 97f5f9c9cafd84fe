#include "games/slushy/decoration/straw.h"

#include "common/motion/flight.h"
#include "engine/physics/physics.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {
namespace {

void showAs(Node& copy, const Node& straw) {
    copy.image().setSprite(straw.image().sprite());
    copy.image().setEnabled(true);
    copy.size = straw.size;
    copy.setWorldRotation(straw.worldRotation());
}

} // namespace

void Straw::onFrame() {
    if (!bEnabled || bIskoriscen || bMovingBack || !menus().activeMenu.empty()) return;
    if (!bDrag && input().pointerWentDown()) pick();
    if (!bDrag) return;
    if (input().pointerWentUp()) {
        bDrag = false;
        start(MoveBack());
    } else {
        follow(pointerGoal());
    }
}

void Straw::pick() {
    // Only the first hit counts, so a straw behind another collider is not taken.
    const auto hits = stage().physics().overlapPoint(input().pointerWorld());
    if (hits.empty() || std::ranges::count(straws, Ref(hits.front()->node())) == 0) return;
    strawOriginal = hits.front()->node();
    // Taking a new straw removes the one in the lid, and Next does nothing until another is in.
    bStarwInCup = false;

    showAs(node(), *strawOriginal);
    node().setWorldPosition(strawOriginal->worldPosition());
    strawOriginal->image().setEnabled(false);
    strawCup->image().setEnabled(false);
    // After the node has been moved, for this marker is its child and would be carried off with
    // it.
    testPoint->setWorldPosition(strawOriginal->child(0).worldPosition());
    grab();
    callEvery("TestTarget", 0, 0.1f, call(*this, &Straw::TestTarget));
    tutorial().StopTutorial();
}

void Straw::TestTarget() {
    // Only the sideways distance counts: the straw may be held at any height over the hole.
    const float across = std::abs(testPoint->worldPosition().x - TargetPoint->worldPosition().x);
    if (across < 0.3f && !bIskoriscen) start(SnapToTarget());
}

Sequence Straw::SnapToTarget() {
    bDrag = false;
    bIskoriscen = true;
    cancelCall("TestTarget");
    const Vec2 from = node().worldPosition();
    // Places the node so that its tip, not its origin, meets the hole. With the node at (2, 5),
    // its tip at (2, 1) and the hole at (2.2, 0), the goal is (2.2, 4).
    const Vec2 to = TargetPoint->worldPosition() - (testPoint->worldPosition() - from);
    // The first half of the second covers the whole way, hence 2 * t. In the second half the
    // carried image is still on just once, so putInLid() runs a single time.
    const auto glideThenStand = [&](float t) {
        if (t < 0.5f) return node().setWorldPosition(lerp(from, to, 2 * t));
        if (node().image().enabled()) putInLid();
        strawCup->setWorldPosition(to);
    };
    co_await tween(1, glideThenStand, Tick::PhysicsStep);

    ButtonNext->setActive(true);
    bStarwInCup = true;
    // Always found, since pick() accepts only members of `straws`.
    stage().shared<GameData>().strawImgIndex = int(std::ranges::find(straws, strawOriginal) - straws.begin());
    strawOriginal->image().setEnabled(true);
    co_await seconds(1.1f);
    bIskoriscen = false;
}

void Straw::putInLid() {
    node().image().setEnabled(false);
    showAs(*strawCup, *strawOriginal);
    animSplashCup->play("splash");
    sounds().Play_Sound(Sound::Straw);
}

Sequence Straw::MoveBack() {
    cancelCall("TestTarget");
    bMovingBack = true;
    co_await nextFrame();
    co_await fly(node(), {.to = strawOriginal->worldPosition(), .rate = 4, .tick = Tick::PhysicsStep});
    // The carried image goes off as the original comes on, so the straw seems never to have
    // changed.
    node().image().setEnabled(false);
    strawOriginal->image().setEnabled(true);
    co_await physicsStep();
    bMovingBack = false;
}

} // namespace kitchen::Frostwick
