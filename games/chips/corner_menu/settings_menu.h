#pragma once

#include "games/chips/chips_scene.h"

namespace kitchen::Crunchley {

/// The corner menu: a button that slides out the sound switch, Home and More games. Its pop-ups pause the frying.
/// It starts the scene with input blocked, which the scene's controller lifts.
class SettingsMenu final : public SceneController {
public:
    SettingsMenu() { receive("ButtonHomeYesClicked", &SettingsMenu::ButtonHomeYesClicked); }

    Ref<ChipsScene> scene;
    /// The corner button's two icons.
    Ref<Image> SettingsOpen, SettingsClose;
    Ref<Animator> animSettings;
    Ref<Node> PopUpMoreGames;

    bool isOpen() const { return SettingsClose->enabled(); }

    void ButtonSettingsClicked();
    void ButtonHomeClicked() { open(PopupAreYouSure); }
    void ButtonHomeYesClicked();
    void ButtonHomeNoClicked() { stayInGame(); }
    void ButtonMoreGamesClicked() { open(PopUpMoreGames); }
    void ButtonCloseMoreGamesClicked();
    /// Lets a paused game go on a real second from now. For a pop-up that closes, by whatever road.
    void resumeSoon();

private:
    void onCreate() override { blocker().SetBlockAll(true); }
    void onSceneLeaving() override;
    void open(Ref<Node> popUp);
    Sequence CUnpause();
};

} // namespace kitchen::Crunchley
