#include "framework/diagnostics/fps_counter.h"

namespace kitchen {

void FPS_Counter::onFrame() {
    // With time stopped there is nothing to divide by.
    if (frameTime() == 0) return;
    timeleft -= frameTime();
    accum += stage().clock.timeScale / frameTime();
    ++frames;
    if (timeleft > 0) return;

    const float fps = std::exchange(accum, 0) / float(std::exchange(frames, 0));
    Text& FPS_Text = node().get<Text>();
    FPS_Text.text = fmt::format("{:.2f} FPS", fps);
    FPS_Text.color = rgb(fps < 15 ? 0xFF0000 : fps < 25 ? 0xFFFF00 : 0x00FF00);
    timeleft = updateInterval;
}

} // namespace kitchen
