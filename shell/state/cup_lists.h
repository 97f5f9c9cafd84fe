#pragma once

#include "shell/state/stored_lists.h"

namespace kitchen {

/// The lists that the ice-cream and the slushy record keep under the same names and keys.
struct CupLists {
    std::array<int, 16> unlockedStickers = alternatingFlags<16>(), unlockedPatterns = unlockedStickers;

    void GetCupStickersList(const Store& store) { loadFlags(store, "Data5", unlockedStickers); }
    void GetCupPatternList(const Store& store) { loadFlags(store, "Data6", unlockedPatterns); }
    void SetCupStickersList(Store& store) const { storeList(store, "Data5", unlockedStickers, ','); }
    void SetCupPatternList(Store& store) const { storeList(store, "Data6", unlockedPatterns, ','); }
};

} // namespace kitchen
