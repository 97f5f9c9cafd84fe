#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kitchen {

using HostValue = std::variant<bool, int, std::string>;

/// The program that embeds the game and owns its adverts, store accounts, pages and notifications.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a method of the host by name; the result counts only for those that answer. A failure throws.
    virtual bool call(std::string_view method, const std::vector<HostValue>& arguments = {}) = 0;
    virtual void openPage(std::string_view address) = 0;
};

/// "METHOD ARG...", for logs and traces.
std::string describeCall(std::string_view method, const std::vector<HostValue>& arguments);

} // namespace kitchen
