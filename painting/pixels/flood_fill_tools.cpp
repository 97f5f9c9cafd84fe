/*
 * Gives one flood procedure nine characters, each a constant rule that says what is read, which
 * seeds may start it, which pixels join and what is written. The pickers at the end turn the
 * canvas's switches into a function pointer with the signature that the fills share, so a caller
 * can choose a fill and then apply it at a point. A seed that its rule refuses ends the call
 * before the lock mask is touched, so the earlier lock area survives.
 */
#include "painting/pixels/flood_fill_tools.h"

#include "painting/pixels/flood.h"

namespace kitchen::Frostwick::Brushcraft::Tools::FloodFillTools {
namespace {

using enum FillRule::Source;
using enum FillRule::Seed;
using enum FillRule::Fresh;
using enum FillRule::Joins;
using enum FillRule::Writes;

// clang-format off
constexpr FillRule
    exact        {"FloodFill",                         FromCanvas, NotBlack, Always,        Equal,        Paint},
    smart        {"FloodFill",                         FromCanvas, NotBlack, UnlessPattern, NotWall,      Paint},
    near         {"FloodFillWithThreshold",            FromCanvas, NotBlack, Always,        Near,         PaintAndLock},
    mask         {"FloodFillMaskOnly",                 FromMask,   NotClear, Never,         Equal,        PaintAndLock},
    nearMask     {"FloodFillMaskOnlyWithThreshold",    FromMask,   Clear,    Always,        Near,         PaintAndLock},
    lockExact    {"LockAreaFill",                      FromCanvas, NotBlack, Never,         EqualOrPaint, Lock},
    lockNear     {"LockMaskFillWithTreshold",          FromCanvas, NotBlack, Never,         NearOrPaint,  Lock},
    lockMask     {"LockAreaFillMaskOnly",              FromMask,   NotBlack, Never,         EqualOrPaint, Lock},
    lockNearMask {"LockAreaFillWithThresholdMaskOnly", FromMask,   NotBlack, Never,         Near,         Lock};
// clang-format on

} // namespace

void FloodFill(int x, int y, Canvas& paintEngine) { flood(exact, x, y, paintEngine); }
// Joins a pixel when red, green or blue reaches `paintThreshold`, unless all three match the
// paint's; alpha has no say. At a threshold of 50, (40, 40, 60) joins and (40, 40, 49) is a wall.
void FloodFillAutoMaskWithThreshold(int x, int y, Canvas& paintEngine) { flood(smart, x, y, paintEngine); }
// Fresh paint may itself be near the seed's colour, so the lock mask has to record which pixels
// are taken.
void FloodFillWithTreshold(int x, int y, Canvas& paintEngine) { flood(near, x, y, paintEngine); }
void FloodFillMaskOnly(int x, int y, Canvas& paintEngine) { flood(mask, x, y, paintEngine); }
void FloodFillMaskOnlyWithThreshold(int x, int y, Canvas& paintEngine) { flood(nearMask, x, y, paintEngine); }
// Channels choose between seed and paint separately: with seed (10, 20, 30, 255) and paint (200,
// 0, 0, 255), a pixel of (200, 20, 0, 255) joins.
void LockAreaFill(int x, int y, Canvas& paintEngine) { flood(lockExact, x, y, paintEngine); }
void LockMaskFillWithThreshold(int x, int y, Canvas& paintEngine) { flood(lockNear, x, y, paintEngine); }
void LockAreaFillMaskOnly(int x, int y, Canvas& paintEngine) { flood(lockMask, x, y, paintEngine); }
void LockAreaFillWithThresholdMaskOnly(int x, int y, Canvas& paintEngine) { flood(lockNearMask, x, y, paintEngine); }

Fill lockFillFor(const Canvas& settings) {
    if (settings.useMaskLayerOnly)
        return settings.useThreshold ? LockAreaFillWithThresholdMaskOnly : LockAreaFillMaskOnly;
    return settings.useThreshold ? LockMaskFillWithThreshold : LockAreaFill;
}

Fill plainFillFor(const Canvas& settings) {
    if (settings.useMaskLayerOnly) return settings.useThreshold ? FloodFillMaskOnlyWithThreshold : FloodFillMaskOnly;
    return settings.useThreshold ? FloodFillWithTreshold : FloodFill;
}

// The smart fill outranks both other switches, so it reads the canvas itself even while
// `useMaskLayerOnly` is on.
Fill paintFillFor(const Canvas& settings) {
    return settings.useSmartFloodFill ? FloodFillAutoMaskWithThreshold : plainFillFor(settings);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools::FloodFillTools
