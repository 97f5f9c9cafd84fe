/*
 * Moves steps between two stacks and repaints them with the engine's own tools. An undo puts the
 * base image back and replays what remains, oldest first, while a redo replays a single step over
 * the present pixels. Each step overwrites the engine's settings, so these are saved before a
 * replay and restored after it, and `doingWork` turns away another undo or redo meanwhile.
 */
#include "painting/undo/paint_undo_manager.h"

#include "painting/pixels/bitmap_brushes_tools.h"
#include "painting/pixels/flood_fill_tools.h"

namespace kitchen::Frostwick::Brushcraft {
namespace {

using namespace Tools;

/// Only a pattern line gets its edge back. Its patterns are not read again: it takes whichever were read last.
void replayLine(std::span<const Point> points, const UStep& step, Canvas& canvas) {
    // A finger whose indices were all dropped arrives here with no points, and `points[0]` needs
    // one.
    if (points.empty()) return;
    const LinePen pen{canvas, step.isPatternLine, step.isPatternLine ? step.lineEgdeSize : 0};
    const bool edged = pen.edgeSize > 0;
    pen.begin(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1], to = points[i];
        if (edged) {
            pen.edgeDisc(to);
            pen.edgeLine(from, to);
        }
        pen.coreLine(from, to);
        // The edge line has just run over the core at `from`, so its disc is painted again.
        if (edged) pen.coreDisc(from);
        pen.coreDisc(to);
    }
}

} // namespace

void PaintUndoManager::onCreate() {
    // An engine assigned beforehand is left as it is, with neither recording nor the controller
    // set here.
    if (paintEngine) return;
    paintEngine = node().find<Brushcraft>();
    if (!paintEngine) return log::error("BCF: PaintUndoManger Cant find paint engine!");
    paintEngine->undoEnabled = true;
    paintEngine->undoController = *this;
}

void PaintUndoManager::AddStep(std::optional<UStep> step) {
    if (!step) return log::debug("BCF: ERROR IN ADDING NEW STEP!");
    // The signed size lets a depth of zero or less drop each step.
    if (std::ssize(steps) < stackDepth) return steps.push_back(std::move(*step));
    stackFull = true;
    log::debug("BCF: StackFull");
}

void PaintUndoManager::ClearSteps() {
    steps.clear();
    redoSteps.clear();
    stackFull = false;
}

void PaintUndoManager::UndoLastStep() {
    if (doingWork || steps.empty() || paintEngine->undoPixels.empty()) return;
    redoSteps.push_back(std::move(steps.back()));
    // The step must be gone before the replay, which paints whatever `steps` holds: of three
    // steps, two are painted again. With none left, the base image alone is uploaded.
    steps.pop_back();
    paintEngine->CopyUndoPixels(paintEngine->pixels);
    UndoRedrawSteps();
}

void PaintUndoManager::RedoLastStep() {
    if (doingWork || redoSteps.empty()) return;
    steps.push_back(std::move(redoSteps.back()));
    redoSteps.pop_back();
    replayAll(std::span(steps).last(1), "Redo STEP EXEC");
}

void PaintUndoManager::replayAll(std::span<const UStep> toReplay, std::string_view logText) {
    Brushcraft& engine = *paintEngine;
    doingWork = true;
    UStep present;
    // A step without coordinates serves as the snapshot, so the same list of settings both saves
    // and restores.
    present.SetStepPropertiesFromEngine(engine);
    for (const UStep& step : toReplay) {
        log::debug("{}", logText);
        // Must come before `replay`, whose tools read their size, colour and switches from the
        // engine and not from the step.
        step.SetPropertiesFromStep(engine);
        replay(step);
    }
    engine.upload();

    // The bytes first: reading a brush sets the size, which may be a vector rectangle's.
    engine.customBrush = present.brushTexture;
    engine.readBrush();
    engine.readPattern(present.patternTexture);
    present.SetPropertiesFromStep(engine);
    doingWork = false;
}

void PaintUndoManager::replay(const UStep& step) {
    Brushcraft& engine = *paintEngine;
    const bool stamps = step.type == UStep::bitmapStamps || step.type == UStep::vectorStamps;
    if (stamps && step.brushMode == BrushProperties::Pattern) engine.readPattern(step.patternTexture);

    switch (step.type) {
    case UStep::bitmapStamps:
        // The step's brush texture is already in the engine, but its bytes still have to be read.
        engine.readBrush();
        if (step.brushMode == BrushProperties::Default) log::debug("DEF MODE");
        for (Point at : step.drawCoordinates) applyAt(at, BitmapBrushesTools::DrawCustomBrush2, engine);
        break;
    case UStep::vectorStamps:
        for (Point at : step.drawCoordinates) stampVector(at, step.vectorBrushType, step.brushMode, engine);
        break;
    case UStep::fills:
        // The step's own mask and threshold switches are in the engine by now, and so help to
        // choose the fill.
        for (Point at : step.drawCoordinates) applyAt(at, FloodFillTools::paintFillFor(engine), engine);
        break;
    case UStep::line: engine.multitouchEnabled ? DrawMultiTouchLine(step) : DrawSingleTouchLine(step);
    }
}

void PaintUndoManager::DrawSingleTouchLine(const UStep& step) { replayLine(step.drawCoordinates, step, *paintEngine); }

void PaintUndoManager::DrawMultiTouchLine(const UStep& step) {
    if (step.lineEgdeSize <= 0) log::debug("DRAW MULTI TOUCH LINE UNDO MANAGER!");
    // Fingers share one list of points, and their indices part them again: 0, 2 and 1, 3 give two
    // lines, not one zigzag. They are painted one finger after another, so a later finger lies on
    // top where lines cross.
    for (const TouchCoordinates& finger : step.touchCoordinates) {
        std::vector<Point> points;
        // As `size_t` a negative index becomes huge, so a single test drops both -1 and indices
        // past the end.
        for (int index : finger.coordinatesIndex)
            if (size_t(index) < step.drawCoordinates.size()) points.push_back(step.drawCoordinates[size_t(index)]);
        replayLine(points, step, *paintEngine);
    }
}

} // namespace kitchen::Frostwick::Brushcraft
