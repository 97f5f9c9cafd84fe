#pragma once

#include "tests/support/test_app.h"

namespace kitchen::test {

/// Counts what the app holds after each round of a repeated route, to catch what piles up.
class Census final {
public:
    explicit Census(TestApp& app) : app_(app) {}

    /// Draws a picture now and then, or there would be no textures to count.
    void afterFrame();
    /// Prints the counts. Throws `PlayFailure` if those of the last round are above those of the second.
    void closeRound(int round, bool last);

private:
    struct Counts {
        size_t objects = 0;
        int textures = 0;
        size_t heapKilobytes = 0;
    };

    TestApp& app_;
    Counts second_;
};

} // namespace kitchen::test
