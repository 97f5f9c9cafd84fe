#pragma once

#include "shell/scene_controller.h"

namespace kitchen {
struct SceneFrame;
}

namespace kitchen::Icecream {

/// The base of the ice-cream game's controllers that are left in the usual way.
class IcecreamScene : public SceneController {
public:
    /// Leaves without asking.
    void ButtonBackClicked() { leaveFor("SelectScene"); }
    void ButtonBackYesClicked() { leaveFor(yesLeadsTo_); }
    void ButtonBackNoClicked() { stayInGame(); }

protected:
    explicit IcecreamScene(std::string_view yesLeadsTo = "HomeScene") : yesLeadsTo_(yesLeadsTo) {}

private:
    std::string_view yesLeadsTo_;
};

/// Home, and the question that it opens.
void addWayHome(const SceneFrame& frame, IcecreamScene& scene);

} // namespace kitchen::Icecream
