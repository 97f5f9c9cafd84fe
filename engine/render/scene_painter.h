#pragma once

#include "engine/render/painter.h"
#include "engine/render/quad_list.h"
#include "engine/render/texture_cache.h"

namespace kitchen {

class Node;

/// Walks the tree in drawing order and turns its graphics into batches. It needs a current OpenGL context.
class ScenePainter final : private Painter {
public:
    TextureCache textures;

    /// Draws what lies in the canvas rectangle `view` into the pixels `viewport`. Returns the draw calls made.
    int paint(const Node& root, Rect view, Rect viewport);

private:
    void walk(const Node& node, const Affine& parentPlace, float parentAlpha);
    Region regionOf(const Sprite& sprite, const Affine& place, Vec2 wholeSize);
    void emit(Region region, const Affine& place, Rect rect, Color color, Rect part);

    void quad(const Sprite& sprite, const Affine& place, Rect rect, Color color, Rect part) override;
    void text(const Lettering& lettering, const Affine& place, Color color) override;
    void pushMask(const Sprite& sprite, const Affine& place, Rect rect) override;
    void popMask() override;

    QuadList quads_;
    Batcher batcher_;
    Batcher::State state_;
    /// For each mask in force, the clip rectangle from before it.
    std::vector<Rect> outerClips_;
    float pixelsPerUnit_ = 1;
};

} // namespace kitchen
