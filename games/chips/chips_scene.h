#pragma once

#include "shell/scene_controller.h"

namespace kitchen::Crunchley {

/// The base of this game's controllers. The scenes form a line, and each ends by offering Next.
class ChipsScene : public SceneController {
public:
    /// Switched on to offer Next; it starts off.
    Ref<Node> animButtonNext;
    /// In the scenes that celebrate.
    Ref<Particles> psLevelCompleted;

    void ButtonNextClicked();
    /// Whether something would spoil behind a pop-up, so that the corner menu must pause the game.
    virtual bool isFrying() const { return false; }

protected:
    using Interstitial = GameSettings::Interstitial;

    explicit ChipsScene(std::string_view nextScene, Interstitial onNext = Interstitial::ExceptOnOppo)
        : nextScene_(nextScene), onNext_(onNext) {}

    /// A second later, celebrates and offers Next; input is blocked meanwhile.
    Sequence LevelCompleted();
    void celebrate();

private:
    std::string_view nextScene_;
    Interstitial onNext_;
};

} // namespace kitchen::Crunchley
