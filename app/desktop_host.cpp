/*
 * Answers the game's host calls on a desktop: each call is logged, "DoExit" runs `onExit`, and the
 * two login questions are the ones that get true.
 */
#include "app/desktop_host.h"

#include "engine/core/log.h"
#include "engine/platform/display.h"

namespace kitchen {

bool DesktopHost::call(std::string_view method, const std::vector<HostValue>& arguments) {
    log::debug("host {}", describeCall(method, arguments));
    if (method == "DoExit") onExit();
    return method == "GetLoginFlag" || method == "GetIsDoLogin";
}

void DesktopHost::openPage(std::string_view address) {
    log::debug("host page \"{}\"", address);
    if (!address.empty()) Display::openInBrowser(std::string(address));
}

} // namespace kitchen
