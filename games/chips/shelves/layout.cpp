/*
 * Lays out the shelves scene: the pale outlines on the shelves, the bags waiting at both sides,
 * and the two spots where a pair lands. Each flavour's two bags share the same two target places,
 * so either bag fits either place.
 */
#include "games/chips/corner_menu/layout.h"

#include "baked/art/chips/flavours.h"
#include "baked/art/chips/shop.h"
#include "games/chips/scenes.h"
#include "games/chips/shelves/shelves_scene.h"

namespace kitchen::Crunchley {
namespace {

namespace shop = art::chips::shop;

constexpr float bagScale = 0.62f, counterY = -508;

/// A pale picture of the bag that belongs there. Each flavour has two places side by side, four to a shelf.
Node& addPlace(Node& shelves, const Art& bag, int number) {
    // Number 0 lands at {-267, 422}; number 5 is column 1 of row 1, at {-89, 204}.
    const Vec2 at{(float(number % 4) - 1.5f) * 178, 422 - float(number / 4) * 218};
    shelves.addChild({.name = "Outline", .art = shop::bagPlace, .at = at, .scale = bagScale * 0.94f})
        .addChild({.name = "Ghost", .art = bag, .alpha = 0.38f});
    return marker(shelves, at, "Place");
}

} // namespace

void buildShelves(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Crunchley, .background = shop::shelves});
    auto& scene = frame.camera.add<ShelvesScene>();
    Node& shelves = frame.play.addChild({.name = "Shelves"});
    Node& bags = frame.play.addChild({.name = "Bags"});

    // The inner loop raises the number twice, so it is even here and the flavour takes it and the
    // next. Eight pictures fill the 16 entries of ChipsBags; a ninth would write past the end.
    for (int number = 0; const Art& picture : art::chips::flavours::bags) {
        const std::vector<Ref<Node>> places{addPlace(shelves, picture, number), addPlace(shelves, picture, number + 1)};
        for (float side : {-1.0f, 1.0f}) {
            Node& bag = bags.addChild(
                {.name = "Bag", .art = picture, .at = {side * 640, counterY}, .scale = bagScale, .touchable = true});
            bag.image().touchMargin = 26;
            auto& item = bag.add<DragItem>();
            item.ItemNo = 1;
            item.animationType = DragItem::Arrival::ChipsShelve;
            item.TargetPoint = places;
            item.testDistance = 1.1f;
            // ShowChipsBag enables the bag once its pair has landed.
            item.setEnabled(false);
            scene.ChipsBags[size_t(number++)] = item;
        }
    }
    scene.EndPos = {marker(frame.play, {-92, counterY}, "EndPos"), marker(frame.play, {92, counterY}, "EndPos")};
    frame.addHint(*scene.EndPos[0]);
    scene.psLevelCompleted = celebration(frame.play);
    addCornerButtons(frame, scene);
}

} // namespace kitchen::Crunchley
