/*
 * Brings the rig's copy of a popsicle into line with the one the child made, then cuts it out into
 * the shared record and `savedImg`. What is copied depends on the kind of treat, but the cut
 * itself is the same for each.
 */
#include "games/icecream/captures/capture_image_popsicle.h"

#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

void CaptureImageIceCream::ScreenshotPopsicle() {
    copyPieces();
    capture();
    const IVec2 whole = stage().screen.size();
    const auto [corner, size] = rig.blockOf(*SC_ImageRect, {});
    log::debug("{} * {} of {} * {}, from {}, {}", size.x, size.y, whole.x, whole.y, corner.x, corner.y);
}

void CaptureImageIceCream::copyPieces() {
    for (size_t i = 0; i < SourceFruits.size(); ++i) {
        const Image& source = *SourceFruits[i];
        // Pairs go by index, and `at` throws if there are fewer copies than sources.
        Image& copy = *CopyFruits.at(i);
        copy.setSprite(source.sprite());
        copy.node().rotation = source.node().rotation;
        copy.node().position = source.node().position;
    }
}

void CaptureImageIceCream::capture() {
    const std::shared_ptr<Texture> picture = rig.cutOut(*SC_ImageRect, {.hardAlpha = true});
    stage().shared<GameData>().FinishedIceCreamTex = picture;
    savedImg->setSprite(picture);
}

// Hides the base method and isn't virtual, so a call through a `CaptureImageIceCream` reference
// would leave the juice uncoloured.
void CaptureImagePopsicle::ScreenshotPopsicle() {
    SC_juicePopsicle->color = stage().shared<GameData>().selectedJuiceCol;
    copyPieces();
    capture();
}

void CaptureImagePopsicle::ScreenshotPopsicle2() {
    // Only colours are taken over; the layers' pictures and places stay as they were laid out.
    for (size_t i = 0; i < SourceFruits.size(); ++i) CopyFruits.at(i)->color = SourceFruits[i]->color;
    capture();
}

} // namespace kitchen::Icecream
