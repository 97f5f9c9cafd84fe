#pragma once

#include "painting/pixels/canvas.h"

/// The bitmap brush and thick lines. They clip to the canvas and allocate nothing.
///
/// A `patternSource` is read as if it had the present pattern's size, starting over where it runs out.
namespace kitchen::Frostwick::Brushcraft::Tools::BitmapBrushesTools {

/// A disc of radius `size`, by the rules of the vector discs.
void DrawPatternCircle(int x, int y, std::span<const Rgba> patternSource, int size, Canvas& paintEngine);

/// Stamps the brush's texels that are not clear, in the colour that `brushMode` picks. It needs a lock mask to
/// exist, even while `useLockArea` is off.
void DrawCustomBrush2(int px, int py, Canvas& paintEngine);
/// A row of those stamps, a little over half of `brushSize` apart.
void DrawLineWithBrush(Point start, Point end, Canvas& paintEngine);

/// A line `size` pixels wide, between its ends but without them. It overwrites whatever is there, locked or black.
void DrawLineBrush(Point start, Point end, int size, bool isPattern, std::span<const Rgba> patternSource,
                   Canvas& paintEngine);

} // namespace kitchen::Frostwick::Brushcraft::Tools::BitmapBrushesTools
