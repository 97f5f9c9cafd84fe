/*
 * Copies the child's stickers onto the rig's cup and cuts that cup out into the shared record.
 */
#include "games/icecream/cup_decoration/capture_image.h"

#include "engine/engine.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

Sequence CaptureImage::captureCup() {
    // Copies are added to whatever the holder already has, so it should be empty when this starts.
    // Place, size and turn are copied as they are, which fits only if both holders have the same
    // scale.
    for (Ref<Node> sticker : StickersHolder->children()) {
        log::debug("{}", sticker->name);
        SC_StickersHolder->addChild({.name = sticker->name,
                                     .art = sticker->image().sprite(),
                                     .at = sticker->position,
                                     .size = sticker->size,
                                     .rotation = sticker->rotation});
    }
    co_await endOfFrame();
    stage().shared<GameData>().FinishedCupSprite = rig.cutOut(*SC_CupImageRect, {.scaled = true, .hardAlpha = true});
}

} // namespace kitchen::Icecream
