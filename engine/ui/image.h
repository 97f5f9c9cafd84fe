#pragma once

#include "engine/ui/graphic.h"

namespace kitchen {

/// Shows a sprite over its node's rectangle. With a texture for a sprite it is a raw image; with no sprite, an
/// invisible place to touch.
class Image final : public Graphic {
public:
    enum class Side { Left, Right, Bottom, Top };

    Color color;
    /// Fits the sprite into the rectangle without stretching it.
    bool keepAspect = false;
    /// Whether `setSprite` gives the node the sprite's size and pivot.
    bool sizesNode = false;
    /// The share that is shown, counted from `fillFrom`; clamped to 0..1.
    float fillAmount = 1;
    Side fillFrom = Side::Left;
    /// A second texture over the same rectangle, whose alpha multiplies the picture's.
    std::shared_ptr<Texture> alphaTexture;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    /// Where the whole sprite goes, in the node's space.
    Rect drawnRect() const;

    void draw(Painter& painter, const Affine& place, float alpha) const override;

private:
    Rect filledPart() const;
    void drawSliced(Painter& painter, const Affine& place, Color tint) const;

    Sprite sprite_;
};

} // namespace kitchen
