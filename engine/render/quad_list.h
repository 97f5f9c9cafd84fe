#pragma once

#include "engine/render/batcher.h"

namespace kitchen {

/// Holds a picture's quads back until all are known, so that what lies behind something solid is never drawn.
class QuadList final {
public:
    struct Quad {
        Batcher::State state;
        Affine place;
        Rect rect, uv;
        Color color;

        bool upright() const { return place.xAxis.y == 0 && place.yAxis.x == 0; }
    };

    /// `solid` is the part of the quad's `rect` that hides what is behind it; it may be empty.
    void add(const Quad& quad, Rect solid);
    /// Hands over what shows, in order, and starts afresh.
    void flushInto(Batcher& batcher);

private:
    struct Occluder {
        /// It hides the quads before this one.
        size_t quad;
        Rect area;
    };

    /// Adds the part of `quad` within the canvas rectangle `area`, less the occluders from `first` on.
    void addUnhidden(Batcher& batcher, const Quad& quad, Rect area, size_t first) const;

    std::vector<Quad> quads_;
    std::vector<Occluder> occluders_;
};

} // namespace kitchen
