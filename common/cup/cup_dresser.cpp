/*
 * Runs the dressing of a cup: a button opens a pop-up, and a choice closes it and changes the cup.
 * Patterns go through `showPattern`, which keeps the seen cup and its captured copy alike.
 */
#include "common/cup/cup_dresser.h"

namespace kitchen {

Sequence CupDresser::arrive() {
    blocker().SetBlockAll(true);
    co_await seconds(1.2f);
    transition().ShowScene();
    co_await seconds(1);
    blocker().SetBlockAll(false);
    tutorial().ShowTutorial(0);
}

void CupDresser::open(Ref<Node> popUp) {
    sounds().Play_ButtonClick();
    tutorial().StopTutorial();
    menus().ShowPopUpMenu(popUp);
}

void CupDresser::close(Ref<Node> popUp) {
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(popUp);
}

void CupDresser::ButtonSelectPatternClicked(int pattern) {
    showPattern(PatternSprites[size_t(pattern)]);
    close(PopUpPatterns);
}

void CupDresser::ButtonSelectStickerClicked(int sticker) {
    close(PopUpStickers);
    stickers->CreateSticker(sticker);
}

void CupDresser::undress() {
    sounds().Play_ButtonClick();
    // An empty sprite takes the pattern off both cups.
    showPattern({});
    stickers->DeleteAllStickers();
}

void CupDresser::finish() {
    sounds().Play_ButtonClick();
    // Nothing in this class lifts the block after this, so input stays off until other code frees
    // it.
    blocker().SetBlockAll(true);
    stickers->decorationTransform->bMoveDecoratins = false;
}

void CupDresser::showPattern(const Sprite& pattern) {
    CupPattern->setSprite(pattern);
    SC_CupPattern->setSprite(pattern);
}

} // namespace kitchen
