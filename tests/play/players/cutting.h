#pragma once

#include "tests/play/player.h"

namespace kitchen::test {

/// Pulls the scene's knife down its line. False if there is nothing to cut just now.
bool strokeKnife(TestApp& app, Finger& finger);

} // namespace kitchen::test
