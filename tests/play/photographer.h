#pragma once

#include "tests/support/test_app.h"

namespace kitchen::test {

/// Saves numbered screenshots, named by scene: as a scene is uncovered, at a finger's moments, and now and then.
class Photographer final {
public:
    Photographer(TestApp& app, std::string folder);

    void afterFrame();
    /// Takes one, unless the last was just now.
    void noteMoment();
    void shoot();

private:
    TestApp& app_;
    std::string folder_;
    int count_ = 0, sceneSerial_ = 0;
    double lastShot_ = 0;
};

} // namespace kitchen::test
