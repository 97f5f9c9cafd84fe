#pragma once

#include "shell/scene_controller.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {

/// The base of the slushy game's controllers: the way home, and the praise at a scene's end.
class SlushyScene : public SceneController {
public:
    /// The game's time stands still while the leave-the-game question is open.
    bool homeStopsTime = false;
    /// In the scenes that end with one.
    Ref<Particles> psLevelCompleted;

    void ButtonHomeClicked();
    /// Leaves for the chooser, with an interstitial.
    virtual void ButtonHomeYesClicked();
    void ButtonHomeNoClicked();

protected:
    GameData& record() const { return stage().shared<GameData>(); }
    void leaveForChooser();
    void requestInterstitialOnVivo() const;
    void celebrate();
    /// Ends the controller's sequences and loads the next scene.
    void moveOnTo(std::string_view scene);

private:
    void setTimeScaleAfter(float timeScale, float waitTime);
};

} // namespace kitchen::Frostwick
