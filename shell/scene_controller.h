#pragma once

#include "framework/framework.h"
#include "shell/host/ads_manager.h"

namespace kitchen {

/// The base of the component on a scene's camera: what most controllers do in the same way.
class SceneController : public GameComponent {
public:
    /// The leave-the-game question, in the scenes that have one.
    Ref<Node> PopupAreYouSure;

    /// Blocks input, clicks, and leaves for the scene.
    void leaveFor(std::string_view scene);
    /// The question's No: blocks input for half a second, clicks, and closes it.
    void stayInGame();

protected:
    AdsManager ads() const { return AdsManager(stage()); }
    /// The usual banner: native on the OPPO channel, ordinary elsewhere.
    void requestBanner() const { ads().requestBanner(isOppoBuild()); }
    /// Sets the time scale after `waitTime` real seconds.
    Sequence SetTimeScale(float timeScale, float waitTime);
};

} // namespace kitchen
