#pragma once

#include <limits>

#include "painting/brushcraft.h"

namespace kitchen::Frostwick::Brushcraft {

/// Undo by replay: it keeps no pictures but the engine's base image, and paints the steps that remain over that.
/// Put it on the engine's node, and set the canvas after it has been created.
class PaintUndoManager final : public Component {
public:
    /// Left empty, it is the engine on this node, whose recording is then switched on.
    Ref<Brushcraft> paintEngine;
    /// The newest are at the back. A new step leaves `redoSteps` as it is.
    std::vector<UStep> steps, redoSteps;
    /// Steps beyond this many are dropped, which sets `stackFull`.
    int stackDepth = std::numeric_limits<int>::max();
    bool stackFull = false;
    /// An undo or a redo is running.
    bool doingWork = false;

    void AddStep(std::optional<UStep> step);
    void ClearSteps();
    /// Does nothing without a base image.
    void UndoLastStep();
    /// Paints the step undone last over whatever is there now.
    void RedoLastStep();

private:
    void onCreate() override;

    void UndoRedrawSteps() { replayAll(steps, "UNDO STEP EXEC"); }
    /// Uploads the result, and leaves the engine's settings as they were.
    void replayAll(std::span<const UStep> toReplay, std::string_view logText);
    void replay(const UStep& step);
    void DrawSingleTouchLine(const UStep& step);
    void DrawMultiTouchLine(const UStep& step);
};

} // namespace kitchen::Frostwick::Brushcraft
