#pragma once

#include "painting/pixels/canvas.h"

namespace kitchen::Frostwick::Brushcraft::Tools {

/// The pieces that a finger's line is made of, as it is painted and as it is replayed. Its core is `brushSize` wide
/// on either side, and its edge `edgeSize` more; a plain line paints both in the paint colour.
struct LinePen {
    Canvas& canvas;
    bool patterned;
    int edgeSize;

    void coreDisc(Point at) const;
    void coreLine(Point from, Point to) const;
    /// A plain line's is no bigger than its core disc.
    void edgeDisc(Point at) const;
    void edgeLine(Point from, Point to) const;

    void begin(Point at) const;
    /// Carries the line on from `old` to `now`. The new edge covers some of the core before it, back to `older`,
    /// so that is painted again.
    void extend(Point older, Point old, Point now) const;
    void finish(Point old, Point now) const;
};

/// A disc or a rectangle, in the pattern or the paint colour. Other sources of colour paint nothing.
void stampVector(Point at, VectorBrush shape, BrushProperties source, Canvas& canvas);

/// Calls a stamp or a fill at the pixel that holds `point`.
inline void applyAt(Point point, void (*tool)(int x, int y, Canvas&), Canvas& canvas) {
    const glm::ivec2 pixel = pixelAt(point);
    tool(pixel.x, pixel.y, canvas);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools
