#pragma once

#include "common/cutting/slice_bowl.h"
#include "framework/widgets/scene_frame.h"

namespace kitchen {

/// Something that comes apart into slices, from its right end to its left. Canvas units, round its picture's origin.
struct CuttableDef {
    struct Cut {
        float x;
        /// Where the line meets the picture's outline.
        float top, bottom;
    };
    Art whole;
    /// A cut face, seen from the front; it is stretched to each cut's height.
    Art slice;
    /// From right to left.
    std::vector<Cut> cuts;
    /// Of the drops that fly.
    Color juice;
    /// The share of its width that a cut face shows while it is still on the fruit.
    float faceShown = 0.3f;
};

/// Adds the knife, the places and the next hint marker, the stroke. The board is in the background; a fruit lies
/// at `place` and its slices about 330 units below.
CuttingBoard& cuttingBoard(const SceneFrame& frame, Vec2 place);
/// Adds the next of the board's `Fruits`.
void addCuttable(CuttingBoard& board, const CuttableDef& def);
/// Adds the first `count` of `fruitKinds`.
void addFruits(CuttingBoard& board, size_t count);
/// The bowl that the fruits' slices end up in.
SliceBowl& addSliceBowl(CuttingBoard& board);

} // namespace kitchen
