#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Frostwick {

/// Has the host remind the child of the game two days after the last start.
class NotificationsManager final : public Component {
public:
    /// `timeOffset` is in seconds.
    void SetNottification(int timeOffset, const std::string& message, int id);
    void CancelNottificationWithID(int id);

private:
    void onStart() override;
};

} // namespace kitchen::Frostwick
