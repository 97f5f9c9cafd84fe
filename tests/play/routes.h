#pragma once

#include "tests/play/player.h"

namespace kitchen::test {

std::vector<std::string> routeNames();
/// What a route plays, in order; empty for an unknown name.
std::vector<Goal> goalsOf(std::string_view route);

} // namespace kitchen::test
