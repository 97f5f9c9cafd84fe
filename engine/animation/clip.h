#pragma once

#include <array>
#include <initializer_list>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

namespace kitchen {

/// A value at a time in seconds, and how it is reached from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::Smooth;
};

template <class T>
using Keys = std::initializer_list<Key<T>>;

/// One property of one node over time. It holds its first value before the first key and its last after the last.
struct Track {
    using Value = std::array<float, 4>;

    Ref<Node> target;
    std::vector<Key<Value>> keys;
    /// Empty for a property that cannot be blended.
    Value (*read)(const Node&);
    std::function<void(Node&, const Value&)> write;

    Value at(float time) const;
};

/// `keys::scale(lid, {{0, 0}, {0.4f, 1, Ease::Back}})`. Positions are the node's own, in canvas units.
namespace keys {
Track position(Node& node, Keys<Vec2> keys);
Track x(Node& node, Keys<float> keys);
Track y(Node& node, Keys<float> keys);
Track rotation(Node& node, Keys<float> keys);
Track scale(Node& node, Keys<float> keys);
/// The scale, axis by axis.
Track stretch(Node& node, Keys<Vec2> keys);
Track size(Node& node, Keys<Vec2> keys);
/// The alpha of the node as a group.
Track alpha(Node& node, Keys<float> keys);
Track active(Node& node, Keys<bool> keys);
// These three need an image on the node.
Track tint(Node& node, Keys<Color> keys);
Track fill(Node& node, Keys<float> keys);
Track sprite(Node& node, Keys<Sprite> keys);
} // namespace keys

struct ClipEvent {
    float time;
    Action action;
};

/// What an animator plays in one state.
struct Clip {
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    /// The clip lasts at least this long, and until its last key and its last event.
    float seconds = 0;
    bool loop = false;
    /// The state that follows when this one ends; with none the last pose is left standing.
    std::string next;
};

} // namespace kitchen
