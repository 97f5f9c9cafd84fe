#include "engine/render/scene_painter.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace kitchen {
namespace {
constexpr float leastAlpha = 1.0f / 512;
}

int ScenePainter::paint(const Node& root, Rect view, Rect viewport) {
    pixelsPerUnit_ = viewport.height / view.height;
    state_ = {.clip = view};
    visible_.assign(1, view);
    walk(root, {}, 1);
    return batcher_.flush(view, viewport);
}

void ScenePainter::walk(const Node& node, const Affine& parentPlace, float parentAlpha) {
    const float alpha = parentAlpha * clamp01(node.alpha);
    if (!node.active() || alpha < leastAlpha) return;
    const Affine place = parentPlace * node.toParent();
    if (std::abs(place.determinant()) < 1e-8f) return;

    if (node.clip != Clipping::HiddenMask)
        for (const Graphic* graphic : node.graphics())
            if (graphic->enabled()) graphic->draw(*this, place, alpha);

    const auto walkChildren = [&] {
        for (int i = 0; i < node.childCount(); ++i) walk(node.child(i), place, alpha);
    };
    if (node.clip == Clipping::None) return walkChildren();
    const Rect bounds = place.bounds(node.rect());
    if (!bounds.overlaps(visible_.back())) return;

    if (node.clip == Clipping::Rectangle) {
        const Rect outer = std::exchange(state_.clip, state_.clip.clipped(bounds));
        visible_.push_back(visible_.back().clipped(bounds));
        walkChildren();
        visible_.pop_back();
        state_.clip = outer;
    } else if (const Image* mask = node.find<Image>(); mask && mask->sprite()) {
        pushMask(mask->sprite(), place, mask->drawnRect());
        walkChildren();
        popMask();
    }
}

Region ScenePainter::regionOf(const Sprite& sprite, const Affine& place, Vec2 wholeSize) {
    const Vec2 shown = glm::abs(wholeSize) * Vec2{length(place.xAxis), length(place.yAxis)} * pixelsPerUnit_;
    const Vec2 shrink = sprite.bounds().size() * sprite.art().density / shown;
    return textures.find(sprite, std::min(shrink.x, shrink.y));
}

void ScenePainter::emit(Region region, const Affine& place, Rect rect, Color color, Rect part) {
    const Rect shown = part.clipped(region.content);
    if (shown.width == 0 || shown.height == 0) return;
    if (shown != part)
        rect = rect.part(
            Rect::between((shown.low() - part.low()) / part.size(), (shown.high() - part.low()) / part.size()));
    state_.texture = region.texture;
    state_.blend = !region.opaque || color.a < 1 || maskDepth_ > 0;
    batcher_.add(state_, place, rect, region.uv.part(shown), color);
}

void ScenePainter::quad(const Sprite& sprite, const Affine& place, Rect rect, Color color, Rect part) {
    if (color.a < leastAlpha || rect.width == 0 || rect.height == 0) return;
    if (!place.bounds(rect).overlaps(visible_.back())) return;
    emit(regionOf(sprite, place, rect.size() / part.size()), place, rect, color, part);
}

void ScenePainter::text(const Lettering& lettering, const Affine& place, Color color) {
    if (lettering.text.empty() || color.a < leastAlpha) return;
    const TextureCache::Entry& entry = textures.find(lettering);
    const Rect rect = Rect::around({}, Vec2(entry.pixels) / Typesetter::density);
    if (place.bounds(rect).overlaps(visible_.back())) emit(entry.region, place, rect, color, unitSquare);
}

void ScenePainter::pushMask(const Sprite& sprite, const Affine& place, Rect rect) {
    visible_.push_back(visible_.back().clipped(place.bounds(rect)));
    if (++maskDepth_ > Batcher::mostMasks) return log::error("masks nest more than {} deep", Batcher::mostMasks);
    state_.masks[size_t(state_.maskCount++)] = {regionOf(sprite, place, rect.size()),
                                                (place * Affine::of(rect.low(), 0, rect.size())).inverse()};
}

void ScenePainter::popMask() {
    visible_.pop_back();
    if (maskDepth_-- <= Batcher::mostMasks) state_.masks[size_t(--state_.maskCount)] = {};
}

} // namespace kitchen
