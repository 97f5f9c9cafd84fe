#pragma once

#include "painting/pixels/canvas.h"

/// Discs and rectangles, in the paint colour or the pattern. They clip to the canvas and allocate nothing.
namespace kitchen::Frostwick::Brushcraft::Tools::VectorBrushesTools {

// Discs of radius `brushSize`. They heed the lock and blend; one centred on protected black paints nothing.
void DrawCircle(int x, int y, Canvas& paintEngine);
void DrawPatternCircle(int x, int y, Canvas& paintEngine);

// Blocks of the brush's width and height. They overwrite whatever is there, locked or black.
void DrawRectangle(int px, int py, Canvas& paintEngine);
void DrawPatternRectangle(int px, int py, Canvas& paintEngine);

// Rows of discs, pattern discs and rectangles, a little over half a brush apart. The ends get no stamp of their own.
void DrawLine(Point start, Point end, Canvas& paintEngine);
void DrawLineWithPattern(Point start, Point end, Canvas& paintEngine);
void DrawLineWithVectorBrush(Point start, Point end, Canvas& paintEngine);

} // namespace kitchen::Frostwick::Brushcraft::Tools::VectorBrushesTools
