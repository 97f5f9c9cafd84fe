#pragma once

#include "common/stickers/stickers.h"

namespace kitchen {

/// What the two cup scenes share: their arrival, and the pop-ups that put a pattern and stickers on the cup.
/// Patterns and stickers count from 0.
class CupDresser final : public GameComponent {
public:
    Ref<Node> PopUpPatterns, PopUpStickers;
    std::span<const Art> PatternSprites;
    /// On the cup that the child sees, and on the copy that is captured.
    Ref<Image> CupPattern, SC_CupPattern;
    Ref<Stickers> stickers;

    /// Blocks input, opens the curtain, and ends 2.2 s in, with input free and the hint asked for.
    Sequence arrive();

    void ButtonShowPopUpPatternClicked() { open(PopUpPatterns); }
    void ButtonClosePopUpPatternClicked() { close(PopUpPatterns); }
    void ButtonSelectPatternClicked(int pattern);
    void ButtonShowPopUpStickerClicked() { open(PopUpStickers); }
    void ButtonClosePopUpStickerClicked() { close(PopUpStickers); }
    void ButtonSelectStickerClicked(int sticker);

    /// For Replay: clicks, and takes the pattern and the stickers off.
    void undress();
    /// For Next: clicks, and keeps every touch from the cup.
    void finish();

    /// Each with a click; opening also stops the hint.
    void open(Ref<Node> popUp);
    void close(Ref<Node> popUp);

private:
    void showPattern(const Sprite& pattern);
};

} // namespace kitchen
