#pragma once

namespace kitchen {

class Display;
class Stage;

/// Plays the stage in the window, sixty frames to the second, until it is asked to quit; then shuts it down.
void runUntilQuit(Stage& stage, Display& display);

} // namespace kitchen
