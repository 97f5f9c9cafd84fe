#pragma once

#include "common/cup/cup_dresser.h"
#include "games/icecream/captures/capture_image.h"
#include "shell/scene_controller.h"

namespace kitchen::Icecream {

/// "CupDecoration": the child dresses the cup that the three balls will go into.
class CupDecorationScene final : public SceneController {
public:
    Ref<CupDresser> dresser;
    Ref<CaptureImage> capture;

    void ButtonReplayClicked() { dresser->undress(); }
    void ButtonNextClicked();
    void ButtonHomeClicked() { leaveFor("SelectScene"); }
    void ButtonHomeYesClicked() { leaveFor("SelectScene"); }
    void ButtonHomeNoClicked() { stayInGame(); }

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence LoadNextScene();
};

} // namespace kitchen::Icecream
