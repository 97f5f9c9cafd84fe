/*
 * Reads the cup's state afresh on each call and takes one step: a choice in an open pop-up, the
 * pattern, a new sticker to arrange, or the next button.
 */
#include "tests/play/players/cup.h"

#include "common/cup/cup_dresser.h"
#include "tests/play/cast.h"

namespace kitchen::test {

void CupPlayer::act() {
    const auto& dresser = controller<CupDresser>();
    const DecorationTransform& tool = *dresser.stickers->decorationTransform;
    const int stickers = dresser.stickers->StickersHolder->childCount();
    if (const Node* choices = stage.find("Choices")) {
        finger.tap(choices->child(dice.range(0, choices->childCount())));
    } else if (!dresser.CupPattern->sprite()) {
        finger.tap("ButtonPatterns");
    } else if (std::exchange(arranged_, stickers) < stickers && tool.ActiveDecoration) {
        const Ref<Node> sticker = tool.ActiveDecoration->node();
        // The first sticker goes left by (-0.9, -0.2) and its handle moves by (0.4, 0); the second
        // goes right and its handle moves by (0, -0.4).
        const float side = stickers % 2 ? -1 : 1;
        finger.drag(sticker, sticker, sticker->parent()->worldPosition() + Vec2{0.9f, 0.2f} * side);
        if (finger.press(tool.ButtonScale))
            finger.moveTo(finger.position() + Vec2{0.2f - 0.2f * side, -0.2f - 0.2f * side});
    } else {
        finger.tap(stickers < 2 ? "ButtonStickers" : "ButtonNext");
    }
}

std::vector<Casting> cupPlayers() { return {cast<CupPlayer>("CupDecoration", Game::Icecream)}; }

} // namespace kitchen::test
