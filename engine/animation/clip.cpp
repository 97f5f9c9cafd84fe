/*
 * Makes the tracks that tie keys to one property of a node, and works out a track's value at a
 * given time. Numbers, vectors and colours are all packed into four floats, so one interpolation
 * serves them all. Switches and sprites cannot be blended; their tracks carry an index into a list
 * of values instead.
 */
#include "engine/animation/clip.h"

#include "engine/ui/image.h"

namespace kitchen {
namespace {

using Value = Track::Value;

// The floats left out are zero, so interpolating all four does no harm.
Value pack(float number) { return {number}; }
Value pack(Vec2 vector) { return {vector.x, vector.y}; }
Value pack(Color color) { return {color.r, color.g, color.b, color.a}; }

template <class T>
std::vector<Key<Value>> pack(Keys<T> keys) {
    // The keys are copied because an initializer list does not outlive the call that made it.
    std::vector<Key<Value>> packed;
    for (const Key<T>& key : keys) packed.push_back({key.time, pack(key.value), key.ease});
    return packed;
}

template <float Node::*field>
Track numberTrack(Node& node, Keys<float> keys) {
    // The field is a template argument, not a capture, because `read` is a plain function pointer
    // and takes only a lambda without captures.
    return {node, pack(keys), [](const Node& n) { return pack(n.*field); },
            [](Node& n, const Value& v) { n.*field = v[0]; }};
}

template <Vec2 Node::*field>
Track vectorTrack(Node& node, Keys<Vec2> keys) {
    return {node, pack(keys), [](const Node& n) { return pack(n.*field); },
            [](Node& n, const Value& v) {
                n.*field = {v[0], v[1]};
            }};
}

template <int axis>
Track axisTrack(Node& node, Keys<float> keys) {
    // Only one axis is written, so an x track and a y track can run side by side.
    return {node, pack(keys), [](const Node& n) { return pack(n.position[axis]); },
            [](Node& n, const Value& v) { n.position[axis] = v[0]; }};
}

/// A track that jumps from value to value; its keys hold their own index.
template <class T, class Write>
Track steppedTrack(Node& node, Keys<T> keys, Write write) {
    // `read` stays null, which tells the animator not to blend this track.
    Track track{node};
    // The size before the push is the key's index: three keys get 0, 1 and 2.
    for (const Key<T>& key : keys) track.keys.push_back({key.time, {float(track.keys.size())}, Ease::Step});
    // The values are copied into the function, which outlives the list. A step's share is 0 or 1,
    // so v[0] is a whole index.
    track.write = [values = std::vector(keys), write](Node& n, const Value& v) {
        write(n, values[size_t(v[0])].value);
    };
    return track;
}

} // namespace

Value Track::at(float time) const {
    // Finds the first key later than `time`. A key exactly at `time` counts as reached, and of two
    // at the same time the later in the list wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    // There must be at least one key, or this would read past the end.
    if (next == keys.begin()) return next->value;
    const Key<Value>& last = next[-1];
    if (next == keys.end()) return last.value;

    // From 0 at 0 seconds to 10 at 2 seconds, Linear at 0.5 gives a share of 0.25 and a value of
    // 2.5. The divisor is above 0, as `next` is later than `time` and `last` is not.
    const float share = eased(next->ease, (time - last.time) / (next->time - last.time));
    Value value;
    // The share may pass 1: Back at 0.7 gives about 1.06.
    for (size_t i = 0; i < value.size(); ++i) value[i] = last.value[i] + (next->value[i] - last.value[i]) * share;
    return value;
}

namespace keys {

Track position(Node& node, Keys<Vec2> keys) { return vectorTrack<&Node::position>(node, keys); }
Track x(Node& node, Keys<float> keys) { return axisTrack<0>(node, keys); }
Track y(Node& node, Keys<float> keys) { return axisTrack<1>(node, keys); }
Track rotation(Node& node, Keys<float> keys) { return numberTrack<&Node::rotation>(node, keys); }
Track stretch(Node& node, Keys<Vec2> keys) { return vectorTrack<&Node::scale>(node, keys); }
Track size(Node& node, Keys<Vec2> keys) { return vectorTrack<&Node::size>(node, keys); }
Track alpha(Node& node, Keys<float> keys) { return numberTrack<&Node::alpha>(node, keys); }

Track scale(Node& node, Keys<float> keys) {
    // The x scale stands for both axes when a fade begins.
    return {node, pack(keys), [](const Node& n) { return pack(n.scale.x); },
            [](Node& n, const Value& v) { n.setScale(v[0]); }};
}

Track active(Node& node, Keys<bool> keys) {
    return steppedTrack(node, keys, [](Node& n, bool on) { n.setActive(on); });
}

Track tint(Node& node, Keys<Color> keys) {
    return {node, pack(keys), [](const Node& n) { return pack(n.image().color); },
            [](Node& n, const Value& v) {
                n.image().color = {v[0], v[1], v[2], v[3]};
            }};
}

Track fill(Node& node, Keys<float> keys) {
    return {node, pack(keys), [](const Node& n) { return pack(n.image().fillAmount); },
            [](Node& n, const Value& v) { n.image().fillAmount = v[0]; }};
}

Track sprite(Node& node, Keys<Sprite> keys) {
    return steppedTrack(node, keys, [](Node& n, const Sprite& shown) { n.image().setSprite(shown); });
}

} // namespace keys
} // namespace kitchen
