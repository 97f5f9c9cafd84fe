#pragma once

// Private to the fills: the one procedure behind all nine.

#include "painting/pixels/canvas.h"

namespace kitchen::Frostwick::Brushcraft::Tools {

/// All that tells one fill from another.
struct FillRule {
    std::string_view logText;
    /// Whose colours it reads.
    enum class Source { FromCanvas, FromMask } source;
    /// What the seed must be while `canDrawOnBlack` is off.
    enum class Seed { NotBlack, NotClear, Clear } seed;
    /// When the paint colour must differ from the seed's.
    enum class Fresh { Never, Always, UnlessPattern } fresh;
    /// How each channel must compare with the seed's; "OrPaint" lets it match the paint colour's instead.
    /// `NotWall` ignores the seed, and takes whatever is neither dark nor painted already.
    enum class Joins { Equal, Near, EqualOrPaint, NearOrPaint, NotWall } joins;
    /// A rule that only paints must refuse the paint colour, which is all that marks where it has been.
    enum class Writes { Paint, Lock, PaintAndLock } writes;
};

void flood(const FillRule& rule, int x, int y, Canvas& canvas);

} // namespace kitchen::Frostwick::Brushcraft::Tools
