/*
 * Cuts the pictures of the cup and the slush out of the capture rig's canvas and stores them in
 * the shared record.
 */
#include "games/slushy/cup/capture_image.h"

#include "engine/scene/stage.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {

void CaptureImage::ScreenshotCup() {
    // There is one set of stickers, so the copy borrows it for the cut, and it goes back before
    // the method returns.
    moveStickersTo(*SC_StickersHolderMask);
    stage().shared<GameData>().FinishedCupSprite = picture();
    moveStickersTo(*StickersHolderMask);
}

void CaptureImage::ScreenshotSlush() { stage().shared<GameData>().FinishedSlushSprite = picture(); }

void CaptureImage::moveStickersTo(Node& parent) {
    // The two cups need not be of one size.
    const Vec2 scale = StickersHolder->scale;
    StickersHolder->setParent(parent);
    StickersHolder->position = {};
    StickersHolder->scale = scale;
}

} // namespace kitchen::Frostwick
