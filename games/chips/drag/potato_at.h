#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace kitchen::Crunchley {

inline constexpr std::string_view potatoTag = "Potato";

/// Lets the tools find a potato within `shape`.
inline void markAsPotato(Node& node, Shape shape) {
    node.tag = potatoTag;
    node.add<Collider>(std::move(shape)).trigger = true;
}

/// The node so marked that lies under a tool's point, or null.
inline Node* potatoAt(const Node& point) {
    for (Ref<Collider> hit : point.stage().physics().overlapPoint(point.worldPosition()))
        if (hit->node().tag == potatoTag) return &hit->node();
    return nullptr;
}

} // namespace kitchen::Crunchley
