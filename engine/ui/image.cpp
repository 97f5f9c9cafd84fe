/*
 * Draws a sprite over its node's rectangle, whole, partly filled or sliced into nine. `draw` takes
 * the place from `drawnRect` and the share from `filledPart`, then picks a plain quad or
 * `drawSliced`; both use the sprite that `setSprite` stored.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"

namespace kitchen {

void Image::setSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    const Rect bounds = sprite_.bounds();
    if (!sizesNode || bounds.width <= 0 || bounds.height <= 0) return;
    node().size = bounds.size();
    // The pivot is the sprite's origin as a share of its bounds: a low corner of (-20, -10) and a
    // size of (80, 40) give (0.25, 0.25).
    node().pivot = -bounds.low() / bounds.size();
}

Rect Image::drawnRect() const {
    const Rect rect = node().rect();
    if (!keepAspect || !sprite_) return rect;
    const Vec2 natural = sprite_.bounds().size(), zoom = rect.size() / natural;
    // The smaller zoom fits both ways: 100 by 50 in 200 by 200 has zooms 2 and 4, so it is drawn
    // 200 by 100.
    return Rect::around(rect.centre(), natural * std::min(zoom.x, zoom.y));
}

Rect Image::filledPart() const {
    const float shown = clamp01(fillAmount);
    switch (fillFrom) {
    case Side::Right: return {1 - shown, 0, shown, 1};
    case Side::Bottom: return {0, 0, 1, shown};
    case Side::Top: return {0, 1 - shown, 1, shown};
    default: return {0, 0, shown, 1};
    }
}

void Image::draw(Painter& painter, const Affine& place, float alpha) const {
    if (!sprite_) return;
    const Color tint = color.withAlpha(clamp01(color.a) * alpha);
    const Rect rect = drawnRect(), part = filledPart();
    if (alphaTexture) painter.pushMask(alphaTexture, place, rect);
    if (sprite_.art().border > 0 && part == unitSquare)
        drawSliced(painter, place, tint);
    else
        painter.quad(sprite_, place, rect.part(part), tint, part);
    if (alphaTexture) painter.popMask();
}

void Image::drawSliced(Painter& painter, const Affine& place, Color tint) const {
    const Rect rect = drawnRect();
    // Half the rectangle caps the rim, so that in a small node opposite corners meet rather than
    // overlap.
    const Vec2 rim = glm::min(Vec2(sprite_.art().border), rect.size() / 2.0f);
    const Vec2 share = sprite_.art().border / sprite_.bounds().size();
    const Vec2 cuts[]{rect.low(), rect.low() + rim, rect.high() - rim, rect.high()};
    const Vec2 parts[]{{0, 0}, share, 1.0f - share, {1, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect::between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            painter.quad(sprite_, place, cell(cuts), tint, cell(parts));
        }
}

} // namespace kitchen
