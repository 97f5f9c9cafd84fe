#pragma once

#include "engine/render/texture.h"
#include "engine/scene/stage.h"

namespace kitchen {

/// A second canvas, far off the screen, with a second camera on it: a treat's copy is built there to be captured.
struct CaptureRig {
    Ref<Node> camera2, canvas2;

    /// Adds the two to a scene. The canvas has the screen's size and its origin in the middle.
    static CaptureRig addTo(Node& root);

    /// The camera's whole picture.
    std::shared_ptr<Texture> whole() const;

    struct CutOut {
        /// Takes the rectangle at its own x scale, in both directions.
        bool scaled = false;
        /// Raises the block by the rectangle's y; otherwise it is cut from the middle of the picture.
        bool raised = true;
        /// Makes every pixel solid if its alpha is above 0.1, and clear if not.
        bool hardAlpha = false;
    };
    /// In pixels of the camera's picture, from its lower left.
    struct Block {
        IVec2 corner, size;
    };
    /// A block of the size of `rectangle`, a node on the second canvas, at the screen's pixels per unit.
    Block blockOf(const Node& rectangle, CutOut how) const;
    /// That block's picture.
    std::shared_ptr<Texture> cutOut(const Node& rectangle, CutOut how) const;
};

} // namespace kitchen
