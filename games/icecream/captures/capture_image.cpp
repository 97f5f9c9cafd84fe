/*
 * Makes pictures of finished work by cutting a rectangle out of the capture rig's canvas, and
 * leaves them in the shared `GameData` for later scenes. The cup's stickers are first copied onto
 * that canvas; the treat must already stand there.
 */
#include "games/icecream/captures/capture_image.h"

#include "engine/engine.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

Sequence CaptureImage::captureCup() {
    for (Ref<Node> sticker : StickersHolder->children()) {
        log::debug("{}", sticker->name);
        SC_StickersHolder->addChild({.name = sticker->name,
                                     .art = sticker->image().sprite(),
                                     .at = sticker->position,
                                     .size = sticker->size,
                                     .rotation = sticker->rotation});
    }
    // The copies must be in place before the cut, which waits until the frame's end.
    co_await endOfFrame();
    stage().shared<GameData>().FinishedCupSprite = rig.cutOut(*SC_CupImageRect, {.scaled = true, .hardAlpha = true});
}

void CaptureImage::ScreenshotIceCreamToEat() {
    // Fixed child positions: the treat in use must come first on the canvas, and its rectangle
    // first in the treat.
    const Node& SCRect = rig.canvas2->child(0).child(0);
    log::debug("sc  {}", SCRect.parent()->name);
    const std::shared_ptr<Texture> picture = rig.cutOut(SCRect, {.scaled = true, .raised = false});
    stage().shared<GameData>().FinishedIceCreamTex = picture;
    savedImg->setSprite(picture);
    savedImg->node().size = SCRect.size;
}

} // namespace kitchen::Icecream
