/*
 * Takes the potatoes from the garden through washing and peeling to the cutting board. The
 * gardener digs until the game's record holds the number wanted, the peeler follows the scene's
 * phase, and the cutter reuses the knife stroke. Each call does one step, and a tool that is busy
 * or moving back is left for a later call.
 */
#include "games/chips/garden/potato_garden_scene.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "shell/state/chips_data.h"
#include "tests/play/cast.h"
#include "tests/play/players/chips_player.h"
#include "tests/play/players/cutting.h"

namespace kitchen::test {
namespace {

using namespace Crunchley;

/// Digs the fewest potatoes on odd seeds, and all of them on even ones.
class Gardener final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

private:
    void work() override {
        const auto& scene = controller<PotatoGardenScene>();
        const int wanted = app.seed % 2 ? PotatoGardenScene::fewestPotatoes : PotatoGardenScene::mostPotatoes;
        // Compares with the record rather than a count of its own, so potatoes dug before an
        // interruption still count.
        if (record<GameData>().potatoesCollected >= wanted) return void(finger.tap(scene.animButtonNext));

        std::vector<Ref<PotatoPlant>> growing;
        for (Ref<PotatoPlant> plant : scene.PotatoPositions) {
            const Ref<Node> potato = plant->potato;
            // A potato that can be picked up goes to the basket before any more digging, and ends
            // the call. Plants without a found potato are gathered meanwhile as places to dig.
            if (potato->active() && potato->get<DragItem>().canBePickedUp())
                return void(finger.drag(potato, potato, stage.get("Basket").worldPosition()));
            if (!plant->bFoundPotato) growing.push_back(plant);
        }
        if (!growing.empty()) dig(scene.Shovel, growing[size_t(dice.range(0, int(growing.size())))]);
    }

    void dig(Ref<ShovelDragScript> shovel, Ref<PotatoPlant> plant) {
        if (shovel->bIskoriscen || shovel->bMovingBack) return;
        if (finger.carry(shovel->node(), shovel->TestPoint, plant->node().worldPosition()))
            app.runUntil([&] { return !shovel->bDrag; }, 6);
    }
};

class Peeler final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

private:
    void work() override {
        const auto& scene = controller<PeelPotatoScene>();
        if (scene.animButtonNext->active()) {
            // Admires the full bowl first.
            app.run(1.2f);
            return void(finger.tap(scene.animButtonNext));
        }
        switch (scene.phase) {
            using enum PeelPotatoScene::Phase;
        case Arriving: break;
        case Hanging:
            for (Ref<Node> potato : scene.BasketPotatoes)
                if (potato && carryToTarget(potato->get<DragItem>())) break;
            break;
        case Washing: rub(scene.waterHose, *scene.animPotatoHolder); break;
        case Drying: rub(scene.airBlower, *scene.animPotatoHolder); break;
        case Peeling:
            if (scene.potatoPeeler) carryToTarget(*scene.potatoPeeler);
            break;
        }
    }

    bool carryToTarget(const DragItem& item) {
        // The item is held so that its TestPoint, not its centre, is brought to the target.
        return item.canBePickedUp() && finger.drag(item.node(), item.TestPoint, item.TargetPoint[0]->worldPosition());
    }

    void rub(Ref<RubbingTool> tool, const Animator& holder) {
        // Waits for the holder's Show animation to end, so that the skin is at rest when its
        // position is read.
        if (!tool || tool->bIskoriscen || holder.currentState() != "Show" || !holder.finished()) return;
        if (!finger.carry(tool->node(), tool->TestPoint, stage.get("PotatoWash/Skin").worldPosition())) return;
        const Vec2 middle = finger.position();
        // The tool is tested before each stroke, because it may finish or go while the finger
        // moves. Strokes are measured from the same middle, so the rubbing does not drift away
        // from the potato.
        for (int stroke = 0; stroke < 8 && tool && !tool->bIskoriscen; ++stroke)
            finger.moveTo(middle + dice.insideUnitCircle(), 0.8f);
    }
};

class PotatoCutter final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

private:
    void work() override {
        // Next comes first, so no further stroke is made once the button can be tapped.
        if (!finger.tap("ButtonNext")) strokeKnife(app, finger);
    }
};

} // namespace

std::vector<Casting> potatoPlayers() {
    return {cast<Gardener>("Garden", Game::Crunchley), cast<Peeler>("PeelPotato", Game::Crunchley),
            cast<PotatoCutter>("CutPotato", Game::Crunchley)};
}

} // namespace kitchen::test
