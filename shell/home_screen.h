#pragma once

#include "shell/scene_controller.h"

namespace kitchen {

/// What the hub, the chooser and the games' home screens have in common.
class HomeScreen : public SceneController {
public:
    Ref<Node> PupUpMoreGames;

    void ButtonMoreGamesClicked();
    /// Empties the slushy game's flavour containers.
    void ButtonResetClicked();
    void ExitGame() { stage().quit(); }

protected:
    /// Asks for the scene after `delay`. The first such wait to end stops the others, so the first tap wins.
    Sequence leaveAfter(float delay, std::string_view scene);
};

} // namespace kitchen
