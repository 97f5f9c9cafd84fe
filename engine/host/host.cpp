/*
 * Joins the method and its arguments with single spaces: "show" with true and 3 gives "show true
 * 3".
 */
#include "engine/host/host.h"

#include <fmt/core.h>

namespace kitchen {

std::string describeCall(std::string_view method, const std::vector<HostValue>& arguments) {
    std::string text(method);
    for (const HostValue& argument : arguments)
        std::visit([&](const auto& value) { text += fmt::format(" {}", value); }, argument);
    return text;
}

} // namespace kitchen
