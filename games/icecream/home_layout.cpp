/*
 * Gives a scene its home button and the question behind it, which is built first because the
 * button's call takes it as an argument.
 */
#include "framework/widgets/widgets.h"
#include "games/icecream/icecream_scene.h"

namespace kitchen::Icecream {

void addWayHome(const SceneFrame& frame, IcecreamScene& scene) {
    scene.PopupAreYouSure = leaveQuestion(frame, call(scene, &IcecreamScene::ButtonBackYesClicked),
                                          call(scene, &IcecreamScene::ButtonBackNoClicked));
    homeButton(frame, call(frame.menuManager, &MenuManager::ShowPopUpMenu, scene.PopupAreYouSure));
}

} // namespace kitchen::Icecream
