#pragma once

#include <array>

#include "engine/render/gl_texture.h"

namespace kitchen {

/// Collects quads and draws them in as few calls as their order allows.
class Batcher final {
public:
    static constexpr int mostMasks = 2;

    struct Mask {
        Region region;
        /// From the canvas to the unit square of the mask.
        Affine fromCanvas;

        bool operator==(const Mask&) const = default;
    };

    /// What the quads of one call have in common.
    struct State {
        /// 0 draws plain colour.
        unsigned texture = 0;
        bool blend = true;
        /// Canvas units.
        Rect clip;
        int maskCount = 0;
        std::array<Mask, mostMasks> masks{};

        bool operator==(const State&) const = default;
    };

    Batcher();
    Batcher(const Batcher&) = delete;
    ~Batcher();

    void add(const State& state, const Affine& place, Rect rect, Rect uv, Color color);
    /// Draws everything with the canvas rectangle `view` filling the pixels `viewport`. Returns the calls made.
    int flush(Rect view, Rect viewport);

private:
    struct Vertex {
        Vec2 position, uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        State state;
        Rect bounds;
        std::vector<Vertex> vertices;
    };
    struct Program {
        unsigned id = 0;
        int view = 0, maskRows = 0, maskAreas = 0;
    };

    Batch& batchFor(const State& state, Rect bounds);
    const Program& programFor(const State& state);

    /// Spent batches keep their memory, so a steady picture allocates nothing.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    /// For each number of masks, one without a texture and one with.
    std::array<Program, 2 * (mostMasks + 1)> programs_{};
};

} // namespace kitchen
