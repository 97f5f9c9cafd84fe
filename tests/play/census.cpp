#include "tests/play/census.h"

#include <malloc.h>

#include "engine/render/renderer.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

/// The rounds make different choices, and the buffers and the driver's caches that those fill level off slowly.
constexpr size_t heapSlackKilobytes = 256;

} // namespace

void Census::afterFrame() {
    if (app_.stage.clock.frame % 600 == 0) app_.stage.renderer().screenshot();
}

void Census::closeRound(int round, bool last) {
    Stage& stage = app_.stage;
    app_.host.calls.clear();
    app_.soundsPlayed.clear();
    // Long enough for the pictures that were only passing, such as the curtain, to be let go.
    app_.run(6);
    stage.renderer().screenshot();

    // The graphics driver holds on to the buffers of its last few pictures, so the least of several counts.
    Counts now{.heapKilobytes = SIZE_MAX};
    for (int picture = 0; picture < 12; ++picture) {
        stage.renderer().capture({}, {}, {16, 16});
        stage.renderer().finish();
        const struct mallinfo2 heap = mallinfo2();
        now.heapKilobytes = std::min(now.heapKilobytes, (heap.uordblks + heap.hblkhd) / 1024);
    }
    now.textures = stage.renderer().textureCount();
    stage.root().visit([&](const Node& node) { now.objects += 1 + node.components().size(); });
    fmt::print("round {}: {} objects, {} textures, {} kB of heap\n", round, now.objects, now.textures,
               now.heapKilobytes);

    if (round == 2) second_ = now;
    if (last && (now.objects > second_.objects || now.textures > second_.textures ||
                 now.heapKilobytes > second_.heapKilobytes + heapSlackKilobytes))
        throw PlayFailure("the last round ended with more than the second");
}

} // namespace kitchen::test
