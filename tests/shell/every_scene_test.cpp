/*
 * Opens each listed scene except the transitions in a fresh app, so none can lean on another's
 * state, then runs and draws it and expects no logged error.
 */
#include <gmock/gmock.h>

#include "app/scene_list.h"
#include "engine/render/renderer.h"
#include "tests/support/test_app.h"

namespace kitchen::test {
namespace {

TEST(EveryScene, OpensAndDrawsWithNothingHandedToIt) {
    for (const auto& [name, layout] : allScenes()) {
        if (name.starts_with("TransitionScene")) continue;
        TestApp app;
        app.open(name);
        app.run(8);
        app.stage.renderer().screenshot();
        EXPECT_THAT(app.errors, testing::IsEmpty()) << name;
    }
}

} // namespace
} // namespace kitchen::test
