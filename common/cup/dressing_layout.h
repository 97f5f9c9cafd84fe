#pragma once

#include "common/cup/cup_dresser.h"
#include "engine/physics/collider.h"
#include "framework/widgets/scene_frame.h"

namespace kitchen {

struct CupDef {
    /// Layers round one origin: the mask for all that decorates the cup, and what is drawn over it.
    Art body, outline;
    /// Enlarges the pictures. The nodes are never scaled, since stickers must keep the size of their frame.
    float zoom = 1;
    /// The body only masks, and is not drawn.
    bool seeThrough = false;
};

struct CupLayers {
    /// Masks its children: "CupPattern", then "StickersHolderMask".
    Node& CupMask;
    Image& CupPattern;
    Node &StickersHolderMask, &StickersHolder;
};

/// A plain cup round the parent's origin. A scene has two: the one that is seen, and the copy that is captured.
CupLayers addCupLayers(Node& parent, const CupDef& def);

struct DressingDef {
    const CupLayers &shown, &copy;
    /// Keeps a dragged sticker's rim inside; round the cup's origin.
    Shape fence;
    /// The x of the two buttons.
    float patternsX, stickersX;
};

/// Adds the sticker tool, the two pop-ups, their buttons "ButtonPatterns" and "ButtonStickers", and the hint that
/// points at the first of them.
CupDresser& cupDresser(const SceneFrame& frame, const DressingDef& def);

/// One of the big buttons that stand in a row below the cup.
Node& dressingButton(const SceneFrame& frame, std::string name, Art emblem, float x, Action onClick);

} // namespace kitchen
