/*
 * Plays out what an item does once it has snapped to its target: it pours, settles there or goes
 * into the freezer. The pours share one sequence and differ only by their row in a table. Each of
 * these paths sends its messages through the camera, so the item needs no knowledge of the scene
 * that listens.
 */
#include "games/icecream/drag/drag_item.h"

#include "common/motion/flight.h"

namespace kitchen::Icecream {

struct DragItem::Pour {
    std::string_view kind, state;
    /// Reported when the pour has run for `lead` seconds, and with "End" after it `duration` seconds later.
    std::string_view phase;
    float lead, duration;
};

int& DragItem::OneItemEnabledNo(Stage& stage) {
    struct Turn {
        int itemNo = -1;
    };
    return stage.shared<Turn>().itemNo;
}

Sequence DragItem::actAt(Ref<Node> target) {
    static constexpr Pour pours[]{
        {"Cream", "Cream", "PitcherFillMold", 0.1f, 2.5f},
        {"Milk", "Milk", "Milk", 0, 5},
        {"Sirup", "Sirup", "Sirup", 0, 3},
        {"Flour", "Flour", "Flour", 0, 3.5f},
        {"Sugar", "Flour", "Sugar", 0, 3.5f},
    };
    // A kind without a row, or an item without an animator, goes on to the other branches.
    const Pour* pour = std::ranges::find(pours, animationType, &Pour::kind);
    if (pour != std::end(pours) && animator) {
        co_await pourAt(target, *pour);
    } else if (animationType == "Ingredient") {
        co_await settleOn(target);
    } else if (animationType == "Mold" || animationType == "IceCramBowl") {
        const Vec2 scale(animationType == "Mold" ? 0.28f : 0.5f);
        co_await goIntoFreezer(target, scale);
        stage().camera().offer("CloseFreezer");
    }
}

Sequence DragItem::settleOn(Ref<Node> target) {
    // Set before the first wait, so it already holds while the item is still flying.
    bIskoriscen = true;
    co_await fly(node(), {.to = target->worldPosition(), .rate = 5});
    node().setParent(*target);
    tutorial().StopTutorial();
    // Only an item with this child gets the sound, the tick and the sparkles; others go straight
    // on to the message.
    if (const Ref<Node> check = node().findChild("iconCheck")) {
        sounds().StopAndPlay_Sound(Sound::ActionCompleted);
        check->image().setEnabled(true);
        co_await tween(4, [&](float t) { check->image().color = white.withAlpha(clamp01(t)); });
        if (Node* sparkles = stage().find("psChecked")) {
            sparkles->setWorldPosition(node().worldPosition() + Vec2{0, 1});
            sparkles->get<Particles>().play();
        }
    }
    co_await seconds(0.1f);
    stage().camera().offer("NextPhase", "Ingredient");
}

// `pour` is taken by value, so the sequence keeps its own copy across its waits.
Sequence DragItem::pourAt(Ref<Node> target, Pour pour) {
    bIskoriscen = true;
    co_await glideTo(target);
    animator->setEnabled(true);
    animator->play(pour.state);
    if (pour.lead > 0) co_await seconds(pour.lead);
    // For "Cream", "PitcherFillMold" goes out 0.1 s after the animation starts, and
    // "PitcherFillMoldEnd" 2.5 s after that.
    stage().camera().offer("NextPhase", std::string(pour.phase));
    co_await seconds(pour.duration);
    stage().camera().offer("NextPhase", std::string(pour.phase) + "End");

    // Measured from where the pour has left the item, so it goes 5.5 units to the left of that
    // place.
    const Vec2 away = node().worldPosition() + Vec2{-5.5f, 0};
    co_await fly(node(), {.to = away, .lift = 2, .tick = Tick::PhysicsStep});
    co_await seconds(0.3f);
    node().setActive(false);
}

} // namespace kitchen::Icecream
