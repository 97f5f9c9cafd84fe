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

} // namespace kitchen::Frostwick
