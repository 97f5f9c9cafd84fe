/*
 * Holds what the slushy scenes share: the bar background, the Home button with its question bound
 * to the scene's handlers, and the markers that limit a drag.
 */
#include "games/slushy/bar_layout.h"

#include "baked/art/slushy/bar.h"

namespace kitchen::Frostwick {

SceneFrame beginSlushyScene(Node& root) {
    return beginScene(root, {.game = Game::Frostwick, .background = art::slushy::bar::beachBar});
}

void addWayHome(const SceneFrame& frame, SlushyScene& scene) {
    homeButton(frame, call(scene, &SlushyScene::ButtonHomeClicked));
    scene.PopupAreYouSure = leaveQuestion(frame, call(scene, &SlushyScene::ButtonHomeYesClicked),
                                          call(scene, &SlushyScene::ButtonHomeNoClicked));
}

void limitRise(const SceneFrame& frame, Draggable& item, Vec2 top) {
    // This marker hangs on the item and moves with it, while the ceiling stays fixed in the play
    // area, 3.7 world units up.
    item.TestTopMovementLimit = marker(item.node(), top, "TopLimitMove");
    item.TopMovementLimit = marker(frame.play, {0, 3.7f * canvasPerWorld}, "Ceiling");
}

} // namespace kitchen::Frostwick
