#include "engine/render/quad_list.h"

namespace kitchen {
namespace {

/// Square canvas units. Cutting a quad up for less costs more than it saves.
constexpr float worthwhile = 15'000;

float areaOf(Rect rect) { return rect.width * rect.height; }

} // namespace

void QuadList::add(const Quad& quad, Rect solid) {
    if (quad.upright() && quad.color.a >= 1 && quad.state.maskCount == 0) {
        // Drawn in a little, for the pixels along its rim that filtering makes translucent.
        const Rect area = quad.place.bounds(solid).clipped(quad.state.clip).grown(-3);
        if (area.width > 0 && areaOf(area) > worthwhile) occluders_.push_back({quads_.size(), area});
    }
    quads_.push_back(quad);
}

void QuadList::flushInto(Batcher& batcher) {
    for (size_t i = 0, first = 0; i < quads_.size(); ++i) {
        while (first < occluders_.size() && occluders_[first].quad <= i) ++first;
        const Quad& quad = quads_[i];
        addUnhidden(batcher, quad, quad.place.bounds(quad.rect).clipped(quad.state.clip.grown(2)), first);
    }
    quads_.clear();
    occluders_.clear();
}

void QuadList::addUnhidden(Batcher& batcher, const Quad& quad, Rect area, size_t first) const {
    if (area.width < 0.01f || area.height < 0.01f) return;
    for (size_t i = first; i < occluders_.size(); ++i) {
        const Rect hidden = area.clipped(occluders_[i].area);
        if (areaOf(hidden) >= areaOf(area) * 0.9999f) return;
        if (!quad.upright() || areaOf(hidden) < worthwhile) continue;

        // The bands below and above the hole, and the pieces on either side of it.
        const Vec2 low = area.low(), high = area.high(), holeLow = hidden.low(), holeHigh = hidden.high();
        for (Rect piece : {Rect::between(low, {high.x, holeLow.y}), Rect::between({low.x, holeHigh.y}, high),
                           Rect::between({low.x, holeLow.y}, {holeLow.x, holeHigh.y}),
                           Rect::between({holeHigh.x, holeLow.y}, {high.x, holeHigh.y})})
            addUnhidden(batcher, quad, piece, i + 1);
        return;
    }
    if (!quad.upright()) return batcher.add(quad.state, quad.place, quad.rect, quad.uv, quad.color);

    // Pieces meet on a grid of exact numbers, or rounding could leave a line of pixels to neither.
    const Rect exact = Rect::between(glm::round(area.low() * 64.0f) / 64.0f, glm::round(area.high() * 64.0f) / 64.0f);
    const Affine toShares = (quad.place * Affine::of(quad.rect.low(), 0, quad.rect.size())).inverse();
    batcher.add(quad.state, {}, exact, quad.uv.part(Rect::between(toShares(exact.low()), toShares(exact.high()))),
                quad.color);
}

} // namespace kitchen
