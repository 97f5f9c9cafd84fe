#pragma once

#include "engine/core/action.h"
#include "engine/host/host.h"

namespace kitchen {

/// Stands in for a phone's host. It logs each call and is always logged in; it shows no adverts, sends no
/// notifications and uses no network.
class DesktopHost final : public Host {
public:
    Action onExit;

    bool call(std::string_view method, const std::vector<HostValue>& arguments) override;
    void openPage(std::string_view address) override;
};

} // namespace kitchen
