/*
 * Builds a line from discs at its points and bars between them, in the order `begin`, `extend` for
 * each further point, then `finish`. Later pieces cover earlier ones, so an edge goes down before
 * the core that belongs on top. The pen remembers no points, and its caller must hand back the
 * last ones.
 */
#include "painting/pixels/strokes.h"

#include "painting/pixels/bitmap_brushes_tools.h"
#include "painting/pixels/vector_brushes_tools.h"

namespace kitchen::Frostwick::Brushcraft::Tools {

using BitmapBrushesTools::DrawLineBrush;
using namespace VectorBrushesTools;

void LinePen::coreDisc(Point at) const { applyAt(at, patterned ? DrawPatternCircle : DrawCircle, canvas); }

void LinePen::coreLine(Point from, Point to) const {
    DrawLineBrush(from, to, 2 * canvas.brushSize, patterned, canvas.patternBrushBytes, canvas);
}

void LinePen::edgeDisc(Point at) const {
    if (!patterned) return coreDisc(at);
    const glm::ivec2 pixel = pixelAt(at);
    BitmapBrushesTools::DrawPatternCircle(pixel.x, pixel.y, canvas.customBrushBytes, canvas.brushSize + edgeSize,
                                          canvas);
}

void LinePen::edgeLine(Point from, Point to) const {
    DrawLineBrush(from, to, 2 * (canvas.brushSize + edgeSize), patterned, canvas.customBrushBytes, canvas);
}

void LinePen::begin(Point at) const {
    if (edgeSize > 0) edgeDisc(at);
    coreDisc(at);
}

void LinePen::extend(Point older, Point old, Point now) const {
    if (edgeSize > 0) {
        edgeDisc(now);
        edgeLine(old, now);
        // The new edge may have covered the core behind `old`, so the previous stretch is laid
        // again, edge first.
        edgeLine(older, old);
        coreLine(older, old);
        coreDisc(older);
    }
    coreLine(old, now);
    coreDisc(now);
}

void LinePen::finish(Point old, Point now) const {
    if (edgeSize > 0) {
        edgeDisc(now);
        // The closing edge disc can reach back over `old` when the two points are close.
        coreDisc(old);
    }
    coreDisc(now);
}

void stampVector(Point at, VectorBrush shape, BrushProperties source, Canvas& canvas) {
    const bool round = shape == VectorBrush::Circle;
    if (source == BrushProperties::Pattern) applyAt(at, round ? DrawPatternCircle : DrawPatternRectangle, canvas);
    if (source == BrushProperties::Default) applyAt(at, round ? DrawCircle : DrawRectangle, canvas);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools
