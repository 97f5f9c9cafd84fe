#pragma once

#include <span>

#include "common/stickers/decoration_transform.h"

namespace kitchen {

/// Makes and clears a cup's stickers.
class Stickers final : public Component {
public:
    std::span<const Art> StickerPrefabs;
    Ref<Node> StickersHolder;
    Ref<DecorationTransform> decorationTransform;

    /// Drops sticker number `stickerIndex`, from 0, near the holder's origin and selects it.
    void CreateSticker(int stickerIndex);
    void DeleteAllStickers();
};

} // namespace kitchen
