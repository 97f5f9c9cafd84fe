/*
 * Throws bursts of random input at the app to disturb whatever the player is doing. The runner
 * asks once a frame whether a burst is due; a burst runs frames of its own, lifts both fingers and
 * reports back, so that the player's step can be abandoned. One finger is shared with the player,
 * the other is the toddler's own.
 */
#include "tests/play/toddler.h"

namespace kitchen::test {
namespace {
constexpr int burstsPerScene = 5;
}

bool Toddler::maybeBargeIn() {
    // A burst runs frames, whose hook can lead back here; busy_ keeps bursts from nesting.
    if (busy_) return false;
    Stage& stage = app_.stage;
    // Squaring favours short gaps, which land in arrivals, and still leaves long ones for a scene's last steps.
    const auto planNext = [&] { nextBurst_ = stage.clock.realTime + 30 * std::pow(dice_.between(0, 1), 2.0f); };
    if (std::exchange(sceneSerial_, stage.sceneSerial()) != sceneSerial_) planNext();
    if (stage.clock.realTime < nextBurst_) return false;
    // The gap is 30 seconds times a squared draw: 0.5 gives 7.5 seconds, 0.9 gives 24.3.
    planNext();
    // Counts by scene name, so coming back to a scene within a round does not renew its five
    // bursts.
    if (bursts_[stage.sceneName()]++ >= burstsPerScene) return false;

    busy_ = true;
    for (int things = dice_.range(1, 6); things > 0; --things) {
        doOneThing();
        app_.run(dice_.chance(0.5f) ? 0 : dice_.between(0, 0.6f));
    }
    finger_.lift();
    other_.lift();
    busy_ = false;
    return true;
}

void Toddler::doOneThing() {
    Stage& stage = app_.stage;
    // Draws 0 to 11, so default stands for 11 alone and doubled cases are twice as likely.
    switch (dice_.range(0, 12)) {
    case 0: return finger_.tap(anywhere());
    case 1:
    case 2: return finger_.tap(somethingTouchable());
    case 3: {
        const Vec2 place = somethingTouchable();
        finger_.tap(place);
        return finger_.tap(place);
    }
    case 4:
    case 5: finger_.press(somethingTouchable()); return wildDrag(finger_);
    case 6:
        // Carries on with whatever the player is holding.
        if (!finger_.isDown()) finger_.press(anywhere());
        return wildDrag(finger_);
    case 7: other_.press(somethingTouchable()); return wildDrag(other_);
    case 8: return finger_.pressBackKey();
    case 9:
        // A tap shorter than a frame.
        finger_.lift();
        // Both phases are reported with no frame between them, which the finger's own calls could
        // not be relied on to do.
        for (const Vec2 pixel = stage.screen.fromWorld(somethingTouchable());
             auto phase : {Touch::Phase::Began, Touch::Phase::Ended})
            stage.input.report({0, phase, pixel});
        return app_.run(3 * frameSeconds);
    case 10:
        stage.setFocus(false);
        // Unlike the case below, frames go on here without focus.
        app_.run(dice_.between(0, 0.5f));
        return stage.setFocus(true);
    default:
        // No frames run while the app is away.
        stage.setFocus(false);
        stage.setBackground(true);
        stage.setBackground(false);
        stage.setFocus(true);
    }
}

Vec2 Toddler::anywhere() {
    return app_.stage.screen.toWorld(dice_.inside(Rect::between({}, app_.stage.screen.size())));
}

Vec2 Toddler::somethingTouchable() {
    std::vector<Vec2> places;
    app_.stage.sceneRoot().visit([&](const Node& node) {
        const bool answers = node.find<ClickHandler>() || node.find<PressHandler>() || node.find<DragHandler>();
        if (const auto place = answers ? finger_.pointOn(const_cast<Node&>(node)) : std::nullopt)
            places.push_back(*place);
    });
    // An empty list has no index to draw, hence the fallback.
    return places.empty() ? anywhere() : places[size_t(dice_.range(0, int(places.size())))];
}

void Toddler::wildDrag(Finger& finger) {
    for (int legs = dice_.range(1, 4); legs > 0; --legs) {
        // Stretching the point by half can carry the finger past the screen's edge.
        const Vec2 goal = anywhere() * 1.5f;
        finger.moveTo(goal, dice_.between(0.03f, 0.4f));
    }
    // In three of ten drags the finger stays down, for the next thing to carry on with.
    if (dice_.chance(0.7f)) finger.lift();
}

} // namespace kitchen::test
