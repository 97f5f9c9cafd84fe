#pragma once

#include <gmock/gmock.h>

#include "tests/support/finger.h"

namespace kitchen::test {

/// A test on a stage with an empty scene. Errors that it does not take out of `app.errors` fail it.
class BlankStage : public testing::Test {
protected:
    ~BlankStage() override { EXPECT_THAT(app.errors, testing::IsEmpty()); }

    /// Builds a scene as a layout does, and loads it.
    void load(Layout layout) {
        layout_ = std::move(layout);
        stage.loadScene("Blank");
        app.frame();
    }
    size_t takeErrors() { return std::exchange(app.errors, {}).size(); }
    Action note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
    TestApp app{{.size = {1050, 1400}, .scenes = {{"Blank", [this](Node& top) { layout_(top); }}}}};
    Stage& stage = app.stage;
    Node& root = stage.sceneRoot();
    Finger finger{app};

private:
    Layout layout_;
};

} // namespace kitchen::test
