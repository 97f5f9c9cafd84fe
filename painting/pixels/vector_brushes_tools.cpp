/*
 * Joins a shape to an ink: discs and blocks take either the paint colour or the pattern, and the
 * line tools repeat one of those stamps along a path. Settings are read from the canvas at each
 * stamp.
 */
#include "painting/pixels/vector_brushes_tools.h"

#include "painting/pixels/raster.h"

namespace kitchen::Frostwick::Brushcraft::Tools::VectorBrushesTools {

void DrawCircle(int x, int y, Canvas& paintEngine) {
    stampDisc(x, y, paintEngine.brushSize, Solid{paintEngine.paintColor}, paintEngine);
}

void DrawPatternCircle(int x, int y, Canvas& paintEngine) {
    stampDisc(x, y, paintEngine.brushSize, Tiles(paintEngine), paintEngine);
}

void DrawRectangle(int px, int py, Canvas& paintEngine) {
    // An even side leans towards the lower coordinates: a width of 4 at column 10 covers columns 8
    // to 11.
    layBlock(px, py, paintEngine.customBrushWidth, paintEngine.customBrushHeight, Solid{paintEngine.paintColor},
             paintEngine);
}

void DrawPatternRectangle(int px, int py, Canvas& paintEngine) {
    paintEngine.trace("DrawPatternRectangle");
    layBlock(px, py, paintEngine.customBrushWidth, paintEngine.customBrushHeight, Tiles(paintEngine), paintEngine);
}

void DrawLine(Point start, Point end, Canvas& paintEngine) {
    // A size of 10 gives a gap of 5, so each sixth pixel is stamped, and a path of five pixels or
    // fewer paints nothing.
    stampAlong(start, end, paintEngine.brushSize / 2, DrawCircle, paintEngine);
}

void DrawLineWithPattern(Point start, Point end, Canvas& paintEngine) {
    stampAlong(start, end, paintEngine.brushSize / 2, DrawPatternCircle, paintEngine);
}

void DrawLineWithVectorBrush(Point start, Point end, Canvas& paintEngine) {
    // The shorter side keeps neighbouring blocks overlapping in either direction.
    const int shorterSide = std::min(paintEngine.customBrushWidth, paintEngine.customBrushHeight);
    stampAlong(start, end, shorterSide / 2, DrawRectangle, paintEngine);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools::VectorBrushesTools
