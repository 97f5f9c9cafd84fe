#pragma once

#include <functional>
#include <stdexcept>

#include "engine/host/host.h"

namespace kitchen::test {

/// Writes down every call as "METHOD ARG...", and every page as "page ADDRESS". It never quits the game.
class RecordingHost final : public Host {
public:
    std::vector<std::string> calls;
    bool loggedIn = true;
    /// A method that throws.
    std::string failing;
    std::function<void(const std::string&)> onCall;

    bool call(std::string_view method, const std::vector<HostValue>& arguments) override {
        calls.push_back(describeCall(method, arguments));
        if (onCall) onCall(calls.back());
        if (method == failing) throw std::runtime_error("the host failed on " + failing);
        return loggedIn;
    }
    void openPage(std::string_view address) override { call("page", {std::string(address)}); }
};

} // namespace kitchen::test
