/*
 * Adds stickers under the holder and keeps the one transform tool pointed at the newest.
 */
#include "common/stickers/stickers.h"

namespace kitchen {

void Stickers::CreateSticker(int stickerIndex) {
    DecorationTransform& tool = *decorationTransform;
    // This must come before the tool is given the new sticker, as the old one is reached through
    // that reference.
    if (tool.ActiveDecoration) tool.ActiveDecoration->DeactivateDecoration();
    Decoration& sticker = addDecoration(*StickersHolder, "Sticker", StickerPrefabs[size_t(stickerIndex)],
                                        100.0f * stage().random.insideUnitCircle(), tool.newStickerSide());
    tool.ResetDecorationTransform();
    sticker.decorationTransform = tool;
    tool.ActiveDecoration = sticker;
    tool.ShowDecorationTransformTool();
}

void Stickers::DeleteAllStickers() {
    for (Ref<Node> sticker : StickersHolder->children()) sticker->destroy();
    // The sticker being edited may be among those just destroyed.
    decorationTransform->ActiveDecoration = {};
    decorationTransform->HideDecorationTransformTool();
}

} // namespace kitchen
