#pragma once

#include "painting/pixels/canvas.h"

/// Fills of the region that is joined to (x, y) side by side. The pixel at (x, y) joins only by way of a neighbour,
/// so a region of one pixel is left alone. A seed off the canvas, or a mask of another size, changes nothing.
namespace kitchen::Frostwick::Brushcraft::Tools::FloodFillTools {

// These paint their region and leave the lock mask alone.
void FloodFill(int x, int y, Canvas& paintEngine);
/// The smart fill: across all colours, up to dark outlines.
void FloodFillAutoMaskWithThreshold(int x, int y, Canvas& paintEngine);

// These paint their region and make it the lock area.
void FloodFillWithTreshold(int x, int y, Canvas& paintEngine);
void FloodFillMaskOnly(int x, int y, Canvas& paintEngine);
void FloodFillMaskOnlyWithThreshold(int x, int y, Canvas& paintEngine);

// These only make it the lock area.
void LockAreaFill(int x, int y, Canvas& paintEngine);
void LockAreaFillMaskOnly(int x, int y, Canvas& paintEngine);
void LockAreaFillWithThresholdMaskOnly(int x, int y, Canvas& paintEngine);
void LockMaskFillWithThreshold(int x, int y, Canvas& paintEngine);

using Fill = void (*)(int x, int y, Canvas& paintEngine);

// The fill that `useThreshold` and `useMaskLayerOnly` ask for.
Fill lockFillFor(const Canvas& settings);
Fill plainFillFor(const Canvas& settings);
/// The smart fill while `useSmartFloodFill` is on, and otherwise the plain one.
Fill paintFillFor(const Canvas& settings);

} // namespace kitchen::Frostwick::Brushcraft::Tools::FloodFillTools
