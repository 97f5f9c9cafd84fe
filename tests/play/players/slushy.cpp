/*
 * Plays the slushy game's scenes, from choosing flavours to drinking. An act makes one attempt and
 * returns early when the scene is not ready, since the runner calls it again. Progress is read
 * afresh from the scene's controllers; what they do not tell, such as swipes already made, is
 * remembered in the goal. Several acts return with the finger still down and rely on the runner to
 * lift it.
 */
#include "games/slushy/blender/dish_script.h"
#include "games/slushy/blender/mix_slush_scene.h"
#include "games/slushy/decoration/slush_decoration_scene.h"
#include "games/slushy/drink/drink_slush_scene.h"
#include "games/slushy/flavors/select_flavor_scene.h"
#include "games/slushy/ice/make_ice_scene.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

using namespace Frostwick;

/// Fills each half of the cup from another container.
class FlavorPlayer final : public Player {
public:
    using Player::Player;

    // The first step in either half just swipes to a flavour, because the insert succeeds once per
    // half. Later steps hold the handle down to pour. With a maxFillQuantity of 100, a fill of 49
    // still belongs to the first flavour and 50 to the second.
    void act() override {
        const auto& slider = *controller<SelectFlavorScene>().SlushSlider;
        const auto& cup = controller<FillCup>();
        if (!slider.bEnableMove || !slider.activeHandle) return;
        const int half = cup.maxFillQuantity / 2;
        const bool lowerHalf = cup.fillQuantity < half;
        if (goal.done.insert(lowerHalf ? "first flavour" : "second flavour").second) return swipeOn(slider);

        // The scene moves on during this wait, so the handle is checked again before it is
        // pressed.
        app.run(0.5f);
        if (!slider.activeHandle || !finger.press(slider.activeHandle->node())) return;
        // The first flavour stops at the half mark to leave room for the second, which pours until
        // bAddSlushy goes false.
        app.runUntil([&] { return !cup.bAddSlushy || (lowerHalf && cup.fillQuantity >= half); });
    }

private:
    void swipeOn(const SlushyFlavorsSlider& slider) {
        // Swipes go left up to flavour 5 and right above it, which keeps the slider away from the
        // nearer end of its row.
        const float side = slider.selectedFlavor > 5 ? -1 : 1;
        // The upper bound of range is exclusive, as its use for indexes elsewhere shows, so this
        // makes one to four swipes.
        for (int swipes = dice.range(1, 5); swipes > 0; --swipes) {
            finger.press({side * 1.3f, 2});
            finger.moveTo({-side * 1.3f, 2});
            app.run(0.4f);
            finger.lift();
        }
    }
};

// Chooses a mould in phase 1, then drags whichever item the scene has enabled.
class IcePlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<MakeIceScene>();
        if (scene.phase == 1) return choose(scene);
        // The pitcher goes first while there is one. The mould's own item is looked up only if a
        // mould is selected, so item may be null here.
        const Ref<DragItem> item =
            scene.PitcherDragItem || !scene.SelectedMold ? scene.PitcherDragItem : scene.SelectedMold->find<DragItem>();
        if (!item || item->bMovingBack || item->ItemNo != DragItem::OneItemEnabledNo(stage)) return;
        // Entries of TargetPoint may be empty, so the first one that is set becomes the drop
        // point.
        const auto target = std::ranges::find_if(item->TargetPoint, [](Ref<Node> point) { return bool(point); });
        finger.drag(item->node(), item->TestPoint, (*target)->worldPosition());
    }

private:
    // Holds the scroll button for a moment, lets the row settle, then takes a random mould from
    // the whole row, scrolling to it if need be.
    void choose(const MakeIceScene& scene) {
        if (finger.press(scene.ButtonScrollNext)) app.run(0.3f);
        finger.lift();
        app.run(1);
        const Node& row = *scene.shelf->scrollRect->content;
        finger.scrollToAndTap(row.child(dice.range(0, row.childCount())).findChild("Mold"));
    }
};

// Drags dishes until the blender's handle is enabled, then cranks it.
class BlenderPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const BlenderHandle& handle = *controller<MixSlushScene>().blenderHandle;
        if (handle.enabled()) return crank(handle);
        const auto dishes = stage.sceneRoot().findAllBelow<DishScript>();
        // A dish that may not be dragged costs one step; the next step draws again.
        const Ref<DishScript> dish = dishes[size_t(dice.range(0, int(dishes.size())))];
        if (dish->mayDrag()) finger.drag(dish->node(), dish->TestPoint, dish->SnapPosition->worldPosition());
    }

private:
    void crank(const BlenderHandle& handle) {
        app.run(0.8f);
        const Vec2 axle = handle.node().worldPosition();
        constexpr float reach = 0.7f;
        finger.press(axle + heading(90) * reach);
        // Goes from 90 degrees down in steps of 6, at most 315 moves or a little over five turns.
        // Each move lasts one frame, so cranking ends soon after the handle is disabled.
        for (float angle = 90; handle.enabled() && angle > -1800; angle -= 6)
            finger.moveTo(axle + heading(angle) * reach, frameSeconds);
    }
};

class SlushDecorationPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<SlushDecorationScene>();
        if (scene.bStraw) return placeStraw(*scene.straw);
        // The scene's own counter decides the page: 0 to 3 stamps mean page 0, 4 to 7 page 1, and
        // 8 end the stamping.
        const int stamps = scene.stamper->decCounter;
        if (stamps >= 2 * stampsPerPage) return void(finger.tap("ButtonNext"));

        if (const int page = stamps / stampsPerPage; page != scene.activeMenu) {
            if (finger.tap(fmt::format("ButtonSet{}", page))) app.run(1.6f);
            return;
        }
        const Node& row = *scene.decorationsMenu->scrollRect->content;
        if (!finger.scrollToAndTap(row.child(dice.range(0, row.childCount())))) return;
        // Both areas are in the cup collider's local coordinates. Each point is turned into canvas
        // units and then divided into the world units that tap expects.
        for (const Rect part : {Rect{-110, 300, 220, 60}, Rect{-110, -180, 220, 400}})
            finger.tap(scene.CupCollider2D->toCanvas()(dice.inside(part)) / canvasPerWorld);
    }

private:
    static constexpr int stampsPerPage = 4;

    void placeStraw(const Straw& tool) {
        if (!tool.bEnabled) return;
        if (tool.bStarwInCup) return void(finger.tap("ButtonNext"));
        const Node& straw = *tool.straws[size_t(dice.range(0, int(tool.straws.size())))];
        constexpr Vec2 head{0, 0.8f};
        finger.press(straw.worldPosition() + head);
        // The grip is 0.8 above the straw's position, and the finger ends 1.8 above the target:
        // the same 0.8 plus 1 of height. It stays down through the wait below.
        finger.moveTo(tool.TargetPoint->worldPosition() + head + Vec2{0, 1}, 0.7f);
        app.run(1.5f);
    }
};

/// Drinks the slushy twice over.
class DrinkPlayer final : public Player {
public:
    using Player::Player;

    // Without this the runner would close the pop-up before act could answer it.
    bool usesPopUp(std::string_view name) const override { return name == "PopUpReply"; }

    void act() override {
        const auto& scene = controller<DrinkSlushScene>();
        if (scene.PopUpReply->active()) {
            app.run(0.6f);
            // The first pop-up is answered with a replay. On the second, tapOnce refuses, and the
            // goal is reached.
            goal.reachedEnd = !tapOnce("ButtonReplay");
            return;
        }
        finger.press(scene.CupImage->node().worldPosition());
        app.run(2);
    }

    void leave() override {
        if (!finger.tap("ButtonNext")) Player::leave();
    }
};

} // namespace

std::vector<Casting> slushyPlayers() {
    return {cast<FlavorPlayer>("SelectFlavor1", Game::Frostwick), cast<IcePlayer>("MakeIce1", Game::Frostwick),
            cast<BlenderPlayer>("MixSlush1", Game::Frostwick),
            cast<SlushDecorationPlayer>("SlushDecoration1", Game::Frostwick),
            cast<DrinkPlayer>("DrinkSlush1", Game::Frostwick)};
}

} // namespace kitchen::test
