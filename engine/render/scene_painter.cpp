/*
 * Walks the node tree, parents before children, and lets each graphic draw itself through the
 * `Painter` interface. `quad` and `text` both end in `emit`, which adds a quad with a copy of
 * `state_` to the list. Once the walk is over, `paint` passes what shows to the batcher and draws
 * it. `state_` holds the clip and masks in force, so whatever changes them for a node's children
 * must put them back afterwards.
 */
#include "engine/render/scene_painter.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace kitchen {
namespace {
// 255 / 512 is just under a half, so anything fainter rounds to nothing in eight bits.
constexpr float leastAlpha = 1.0f / 512;
}

int ScenePainter::paint(const Node& root, Rect view, Rect viewport) {
    pixelsPerUnit_ = viewport.height / view.height;
    state_ = {.clip = view};
    walk(root, {}, 1);
    quads_.flushInto(batcher_);
    return batcher_.flush(view, viewport);
}

void ScenePainter::walk(const Node& node, const Affine& parentPlace, float parentAlpha) {
    const float alpha = parentAlpha * clamp01(node.alpha);
    if (!node.active() || alpha < leastAlpha) return;
    const Affine place = parentPlace * node.toParent();
    // A map squashed flat shows nothing and has no inverse, which masks and upright quads need.
    if (std::abs(place.determinant()) < 1e-8f) return;

    if (node.clip != Clipping::HiddenMask)
        for (const Graphic* graphic : node.graphics())
            if (graphic->enabled()) graphic->draw(*this, place, alpha);

    const auto walkChildren = [&] {
        for (int i = 0; i < node.childCount(); ++i) walk(node.child(i), place, alpha);
    };
    if (node.clip == Clipping::None) return walkChildren();
    const Rect bounds = place.bounds(node.rect());
    // A node that clips can be skipped with its children here; one that does not clip cannot,
    // since its children may lie outside it.
    if (!bounds.overlaps(state_.clip)) return;

    if (node.clip == Clipping::Rectangle) {
        const Rect outer = std::exchange(state_.clip, state_.clip.clipped(bounds));
        walkChildren();
        state_.clip = outer;
    } else if (const Image* mask = node.find<Image>(); mask && mask->sprite()) {
        pushMask(mask->sprite(), place, mask->drawnRect());
        walkChildren();
        popMask();
    }
}

Region ScenePainter::regionOf(const Sprite& sprite, const Affine& place, Vec2 wholeSize) {
    const Vec2 shown = glm::abs(wholeSize) * Vec2{length(place.xAxis), length(place.yAxis)} * pixelsPerUnit_;
    // Baked pixels for each pixel shown: 100 units at density 1.5 drawn 75 pixels wide give 2. The
    // smaller of the two ratios is used, for the axis that needs more detail.
    const Vec2 shrink = sprite.bounds().size() * sprite.art().density / shown;
    return textures.find(sprite, std::min(shrink.x, shrink.y));
}

void ScenePainter::emit(Region region, const Affine& place, Rect rect, Color color, Rect part) {
    const Rect shown = part.clipped(region.content);
    if (shown.width == 0 || shown.height == 0) return;
    // Turns shares of the sprite into the matching piece of `rect`. With `part` from 0.5 to 1,
    // shares 0.5 to 0.75 cover the first half.
    const auto placed = [&](Rect shares) {
        return rect.part(
            Rect::between((shares.low() - part.low()) / part.size(), (shares.high() - part.low()) / part.size()));
    };
    state_.texture = region.texture;
    // A mask can lower the alpha of even an opaque picture, so inside one blending stays on.
    state_.blend = !region.opaque || color.a < 1 || !outerClips_.empty();
    quads_.add({state_, place, placed(shown), region.uv.part(shown), color}, placed(part.clipped(region.core)));
}

void ScenePainter::quad(const Sprite& sprite, const Affine& place, Rect rect, Color color, Rect part) {
    if (color.a < leastAlpha || rect.width == 0 || rect.height == 0) return;
    const Rect bounds = place.bounds(rect);
    if (!bounds.overlaps(state_.clip)) return;
    // A shade over the whole scene is worth a draw call of its own, to be spared reading a texture.
    const bool plain = sprite.art().name == solid.name && bounds.height >= canvasHeight;
    // Without a texture the plain shader is chosen, and the full core lets the shade hide what is
    // behind it. Dividing by the part's size gives the whole picture's: half of it drawn 100 wide
    // makes 200.
    emit(plain ? Region{.core = unitSquare} : regionOf(sprite, place, rect.size() / part.size()), place, rect, color,
         part);
}

void ScenePainter::text(const Lettering& lettering, const Affine& place, Color color) {
    if (lettering.text.empty() || color.a < leastAlpha) return;
    const TextureCache::Entry& entry = textures.find(lettering);
    const Rect rect = Rect::around({}, Vec2(entry.pixels) / Typesetter::density);
    if (place.bounds(rect).overlaps(state_.clip)) emit(entry.region, place, rect, color, unitSquare);
}

void ScenePainter::pushMask(const Sprite& sprite, const Affine& place, Rect rect) {
    // Saved before the depth check, so that `popMask` has a clip to restore even for a mask that
    // was refused.
    outerClips_.push_back(state_.clip);
    if (outerClips_.size() > Batcher::mostMasks) return log::error("masks nest more than {} deep", Batcher::mostMasks);
    const Region region = regionOf(sprite, place, rect.size());
    state_.clip = state_.clip.clipped(place.bounds(rect.part(region.content)).grown(1));
    // The product takes the unit square to the canvas by way of `rect`; the inverse leads back, as
    // the shader needs.
    state_.masks[size_t(state_.maskCount++)] = {region, (place * Affine::of(rect.low(), 0, rect.size())).inverse()};
}

void ScenePainter::popMask() {
    // The size still counts this mask, so the test matches the one in `pushMask`. The slot is
    // reset because states compare all slots, and a leftover would keep otherwise equal quads in
    // separate batches.
    if (outerClips_.size() <= Batcher::mostMasks) state_.masks[size_t(--state_.maskCount)] = {};
    state_.clip = outerClips_.back();
    outerClips_.pop_back();
}

} // namespace kitchen
