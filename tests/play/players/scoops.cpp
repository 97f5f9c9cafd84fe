/*
 * Mixes the ice cream and then serves it in scoops. The first player drags in the ingredients as
 * the scene enables them and stirs with two tools in turn, while the second puts the bowl in place
 * and fills the slots one by one. Both read positions and progress from the scene, so a call that
 * comes too early does nothing.
 */
#include "games/icecream/freeze_ice_cream/freeze_ice_cream.h"
#include "games/icecream/mix_fill/mix_fill.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

using namespace Icecream;

class MixFillPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<MixFill>();
        if (finger.tap("ButtonNext")) return;
        if (scene.mixingPhase > 0) return stir(scene);

        // The enabled number is asked for again with each item, so a single pass can add several
        // ingredients if they come in order.
        for (Ref<DragItem> item : stage.sceneRoot().findAllBelow<DragItem>())
            if (item->ItemNo == DragItem::OneItemEnabledNo(stage) && !item->bMovingBack)
                finger.drag(item->node(), item->node(), item->TargetPoint[0]->worldPosition());
        // The dish is tapped only after it has come within 0.2 of its end position.
        if (distance(scene.dishFruit->node().worldPosition(), scene.dishFruit->EndPosition->worldPosition()) < 0.2f &&
            finger.tap(scene.dishFruit->node()))
            app.run(2);
    }

private:
    /// Half of it with each tool.
    void stir(const MixFill& scene) {
        const bool firstHalf = scene.mixingTime < 2;
        // Comparing the two flags swaps the order: with whiskFirst_ set, the whisk has the first
        // half and the hand mixer the second; otherwise it is the other way round.
        const Mixer& tool = stage.get(firstHalf == whiskFirst_ ? "Whisk" : "HandMixer").get<Mixer>();
        const Vec2 middle = (tool.LimitTopLeft->worldPosition() + tool.LimitBotomRight->worldPosition()) / 2.0f;
        if (tool.bMovingBack || !finger.carry(tool.node(), tool.TestPoint, middle)) return;
        const Vec2 grip = finger.position();
        // Swings 0.7 to either side of the grip, and stops early if the mixing phase ends.
        for (int stroke = 0; stroke < 12 && scene.mixingPhase > 0; ++stroke)
            finger.moveTo(grip + Vec2{stroke % 2 ? -0.7f : 0.7f, 0});
    }

    bool whiskFirst_ = dice.chance(0.5f);
};

class FreezeIceCreamPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<FreezeIceCream>();
        const IceCreamScoop& scoop = *scene.iceCreamScoop;
        const DragItem& bowl = *scene.IceCreamBowlHolder;
        // Every ball gets a flavour of its own.
        if (finger.tap("ButtonNext") || (scoop.slotsLeft() > 0 && finger.tap("ButtonMixNewFlawor"))) return;

        if (bowl.enabled() && !bowl.bIskoriscen)
            finger.drag(bowl.node(), bowl.node(), bowl.TargetPoint[0]->worldPosition());
        else if (distance(scoop.node().worldPosition(), scoop.ScoopP1->worldPosition()) < 0.1f && scoop.slotsLeft() > 0)
            serve(scoop);
    }

private:
    void serve(const IceCreamScoop& scoop) {
        const Vec2 heap = scoop.TargetPoint1->worldPosition();
        // Counts back from the end of the list, so slots fill from the front: of three slots, 3
        // left gives the first and 1 left gives the last.
        const Vec2 slot = scoop.TargetPointsIceCream.end()[-scoop.slotsLeft()]->worldPosition();
        if (!finger.carry(scoop.node(), scoop.TestPoint, heap)) return;
        // The finger's distance from the heap is kept and added to later targets, so that the
        // scoop's TestPoint, rather than the finger, arrives there.
        const Vec2 grip = finger.position() - heap;
        for (const float side : {0.3f, -0.3f}) finger.moveTo(grip + heap + Vec2{side, 0}, 0.25f);
        finger.moveTo(grip + slot, 0.8f);
        // Letting go over the slot comes before the wait, which gives the scoop time to react
        // before the next call.
        finger.lift();
        app.run(1.2f);
    }
};

} // namespace

std::vector<Casting> scoopPlayers() {
    return {cast<MixFillPlayer>("MixFill", Game::Icecream),
            cast<FreezeIceCreamPlayer>("FreezeIceCream", Game::Icecream)};
}

} // namespace kitchen::test
