/*
 * Turns screen positions into places on a mask that serves as the picture's alpha, so that bites
 * leave holes. `CreateTexture` has to finish before `bite` is called, which needs the mask, the
 * scale and the edges that it sets.
 */
#include "games/icecream/eating/edible_picture.h"

#include "baked/art/common/bites.h"

namespace kitchen::Icecream {

Sequence EdiblePicture::CreateTexture() {
    const Screen& screen = stage().screen;
    const Rect shown = node().toCanvas().bounds(node().rect());
    const int eatTexSize = int(node().rect().width / 2);
    log::debug("eatTexSize {}", eatTexSize);
    // A picture 400 wide gets a mask 200 wide; if it covers 800 screen pixels, the scale is 0.25,
    // and 100 screen pixels are 25 mask pixels.
    screenScale = float(eatTexSize) / (screen.scaleFactor() * shown.width);
    log::debug("screenScale: {}", screenScale);
    const IVec2 low = glm::ceil(screenScale * screen.fromCanvas(shown.low()));
    const IVec2 high = glm::floor(screenScale * screen.fromCanvas(shown.high()));
    std::tie(pL, pB, pR, pT) = std::tie(low.x, low.y, high.x, high.y);
    const std::shared_ptr<Texture> screenShot = node().image().sprite().texture();
    co_await seconds(0.1f);

    const IVec2 size{eatTexSize, eatTexSize * screenShot->height() / screenShot->width()};
    mask.emplace(size, art::common::bites::small);
    log::debug("{} * {}", size.x, size.y);
    co_await seconds(0.1f);
    mask->AlphaScale(*screenShot);
    co_await seconds(0.1f);
    mask->load();
    co_await seconds(0.1f);
    mask->harden();
    co_await seconds(0.2f);
    node().image().alphaTexture = mask->texCopy;
}

bool EdiblePicture::bite(Vec2 pixel) {
    const IVec2 at = glm::ceil(pixel * screenScale);
    if (at.x <= pL || at.x >= pR || at.y <= pB || at.y >= pT) return false;
    const IVec2 place = at - IVec2{pL, pB};
    // The crumbs come first, because after the bite this pixel would read as eaten and throw none.
    throwCrumbs(pixel, place);
    mask->bite(place);
    return true;
}

void EdiblePicture::throwCrumbs(Vec2 pixel, IVec2 place) {
    const Texture &left = *mask->texCopy, &picture = *node().image().sprite().texture();
    if (left.pixel(place.x, place.y).a == 0) return;
    // The ratio of the widths serves both axes, as the mask was made in the picture's proportions.
    const IVec2 texel = place * picture.width() / left.width();
    crumbs->startColor = picture.pixel(texel.x, texel.y);
    crumbs->node().setWorldPosition(stage().screen.toWorld(pixel));
    crumbs->play();
}

} // namespace kitchen::Icecream
