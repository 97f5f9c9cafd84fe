#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace kitchen {

inline constexpr Layers decorationLayer = 1 << 8, decorationTransformLayer = 1 << 9;

/// All that differs between putting stickers on a cup and decorating cotton candy.
struct DecorationRules {
    /// The frame's side as it starts, and as far as it can be scaled; canvas units.
    float startSide, smallestSide, largestSide;
    /// Otherwise the scene sets `bMoveDecoratins` when decorating begins.
    bool picksFromStart;
    bool hasConfirmButton;
    bool logsDelete;
    /// Picking leaves this many of a decoration's siblings in front of it. Toys always come right to the front.
    int siblingsKeptInFront;
    /// The world y that no decoration rises above.
    std::optional<float> ceiling;
    /// Where toys can be dragged; world units. A toy is a decoration whose parent is named "ToysHolder".
    std::optional<Rect> toyArea;
};

inline constexpr DecorationRules cupRules{.startSide = 200,
                                          .smallestSide = 180,
                                          .largestSide = 300,
                                          .picksFromStart = true,
                                          .hasConfirmButton = true,
                                          .logsDelete = true};

inline constexpr DecorationRules cottonRules{.startSide = 170,
                                             .smallestSide = 150,
                                             .largestSide = 230,
                                             .siblingsKeptInFront = 4,
                                             .ceiling = 2.2f,
                                             .toyArea = Rect{-1.6f, -1.1f, 3.2f, 3.3f}};

} // namespace kitchen
