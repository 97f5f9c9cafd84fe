/*
 * Keeps the canvas that the brushes paint on: an array of pixels in memory and the texture that
 * shows them. Each frame with drawing enabled paints first, then copies the whole array to the
 * texture if a flag says that it changed. Initialising settles the size, from a picture already
 * shown, else the mask, else the set width and height, then makes the texture and fills it.
 * Loading another picture goes through `makeCanvas` too, which throws out the stored undo and
 * clear pictures when the size changes.
 */
#include "painting/brushcraft.h"

#include "painting/pixels/flood_fill_tools.h"

namespace kitchen::Frostwick::Brushcraft {
namespace {

constexpr std::string_view mainProperty = "_MainTex", maskProperty = "_MaskTex";

IVec2 sizeOf(const Texture& texture) { return {texture.width(), texture.height()}; }

void hardenAlpha(Pixels& pixels) {
    // Whatever is faintly visible becomes solid: alpha 1 turns into 255 with its colour kept, and
    // alpha 0 loses its colour too.
    for (Rgba& pixel : pixels) pixel = pixel.a == 0 ? Rgba{} : Rgba{pixel.r, pixel.g, pixel.b, 255};
}

void readMask(const Texture& texture, Canvas& canvas) {
    canvas.maskWidth = texture.width();
    canvas.maskHeight = texture.height();
    canvas.maskPixels = PaintUtils::pixelsOf(texture, std::move(canvas.maskPixels));
}

} // namespace

Brushcraft::Brushcraft() {
    trace = [](std::string_view line) { log::debug("{}", line); };
}

void Brushcraft::onFrame() {
    if (!drawEnabled) return;
    if (multitouchEnabled) {
        log::debug("drawMode:TouchPaint");
        TouchPaint();
    } else {
        MousePaint2();
    }
    // Comes after the painting, so that this frame's strokes show at once and cost one upload
    // between them.
    UpdateTexture();
}

void Brushcraft::InitializeEverything() {
    pixelUVs = pixelUVOlds = pixelUV_olders = {};
    checkCanvasNode();
    IVec2 size = sizeFromMask();
    if (targetTexture != mainProperty && targetTexture != maskProperty)
        log::error("Fatal error: Current shader doesn't have a property: '{}'", targetTexture);

    Pixels picture;
    if (Sprite shown = shownInMaterial(targetTexture)) {
        // A shown sprite may be baked art without a texture, and needs one before its size and
        // pixels are read.
        if (!shown.texture()) shown = PaintUtils::ConvertSpriteToTexture2D(shown);
        size = sizeOf(*shown.texture());
        picture = PaintUtils::pixelsOf(*shown.texture());
    }
    makeCanvas(size);
    // Stored only after `makeCanvas`, which empties `clearPixels` when the size changes.
    // `ClearImage` then paints this picture and not the plain colour.
    if (!picture.empty()) clearPixels = std::move(picture);
    ClearImage();
    tex->smooth = filterMode == FilterMode::Smooth;

    // `sizeFromMask` has switched this off if there is no mask, so the pointer can be followed.
    if (useMaskImage) SetDrawingMask(*maskTex);
    if (undoEnabled) undoPixels = pixels;
    if (useLockArea) lockEverything();
    readBrush();
}

void Brushcraft::checkCanvasNode() {
    if (createCanvasMesh) {
        if (!node().find<Collider>()) node().add<Collider>(Shape::nodeRect()).trigger = true;
        return;
    }
    if (!node().find<Collider>()) log::error("MeshCollider is missing, won't be able to raycast to canvas object");
    if (const Rect area = node().rect(); area.width <= 0 || area.height <= 0)
        log::warning("Mesh or MeshFilter is missing, won't be able to see the canvas object");
}

IVec2 Brushcraft::sizeFromMask() {
    if (useMaskImage && !maskTex) {
        log::warning("maskImage is not assigned. Setting 'useMaskImage' to false");
        useMaskImage = false;
    }
    if (useMaskImage && (materialName.starts_with("CanvasWithAlpha") || materialName.starts_with("CanvasDefault"))) {
        for (const char* setting : {"useMaskImage", "useMaskLayerOnly"})
            log::warning(
                "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling '{}'",
                setting);
        useMaskImage = useMaskLayerOnly = false;
        maskTex = nullptr;
    }
    if (!useMaskImage) return {texWidth, texHeight};
    showInMaterial(maskProperty, maskTex);
    return sizeOf(*maskTex);
}

void Brushcraft::makeCanvas(IVec2 size) {
    // Worked out before the fields change. Going from 512 by 512 to 512 by 256 counts as reshaped;
    // a new picture of the same size leaves the clear picture in place.
    const bool reshaped = size != IVec2{texWidth, texHeight};
    texWidth = size.x;
    texHeight = size.y;
    pixels.resize(size_t(size.x) * size_t(size.y));
    // The old texture goes first, so that the new one can have its memory.
    showInMaterial(targetTexture, tex = nullptr);
    tex = std::make_shared<Texture>(size.x, size.y);
    showInMaterial(targetTexture, tex);
    if (!reshaped) return;

    // What was kept no longer fits. A lock mask is made anew and not dropped, since the bitmap brush needs one.
    undoPixels = clearPixels = {};
    if (!lockMaskPixels.empty()) lockEverything();
}

void Brushcraft::showInMaterial(std::string_view property, SharedTexture texture) {
    if (property == mainProperty) node().image().setSprite(texture);
    if (property == maskProperty) node().image().alphaTexture = texture;
}

Sprite Brushcraft::shownInMaterial(std::string_view property) const {
    if (property == mainProperty) return node().image().sprite();
    return property == maskProperty ? node().image().alphaTexture : Sprite();
}

bool Brushcraft::SetDrawingTexture(const Texture& texture) {
    // Read first: it may be `tex` itself.
    pixels = PaintUtils::pixelsOf(texture, std::move(pixels));
    hardenAlpha(pixels);
    // The array already has the new size here, so the resize inside keeps what was just read.
    makeCanvas(sizeOf(texture));
    upload();
    if (createCanvasMesh) {
        showInMaterial(mainProperty, tex);
        node().image().setEnabled(true);
    }
    if (undoEnabled) undoPixels = pixels;
    return true;
}

bool Brushcraft::SetDrawingMask(const Texture& texture) {
    readMask(texture, *this);
    hardenAlpha(maskPixels);
    return true;
}

void Brushcraft::SetMaskTextureMode() {
    useMaskImage = useLockArea = true;
    if (!maskTex) return;
    // Unlike `SetDrawingMask`, this keeps the mask's soft alpha values.
    readMask(*maskTex, *this);
    showInMaterial(maskProperty, maskTex);
}

void Brushcraft::CreateAreaLockMask(int x, int y) { Tools::FloodFillTools::lockFillFor (*this)(x, y, *this); }

void Brushcraft::ClearImage() {
    if (!clearPixels.empty()) return ClearImageWithImage();
    fillRun(pixels, clearColor);
    upload();
}

void Brushcraft::ClearImageWithImage() {
    if (clearPixels.empty()) return;
    // Copied and not moved, so that the picture is there for the next clear.
    pixels = clearPixels;
    upload();
}

void Brushcraft::UpdateTexture() {
    if (textureNeedsUpdate) upload();
}

void Brushcraft::upload() {
    textureNeedsUpdate = false;
    if (tex) PaintUtils::writePixels(pixels, *tex);
}

} // namespace kitchen::Frostwick::Brushcraft
