#pragma once

#include <string>
#include <string_view>

namespace kitchen {

/// A baked file, found from the program's own place: in the build folder or where it was installed.
std::string assetPath(std::string_view name);
/// Where this user's saved values belong; empty, with a warning, if that folder cannot be made.
std::string userDataFolder();

} // namespace kitchen
