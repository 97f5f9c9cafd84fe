/*
 * Drives the decorating level in two stages, stamping and then the straw. The Next button ends
 * both: its first press sets `bStraw`, takes the picture and starts ShowStarws(), and a later one
 * finishes the level once a straw stands in the lid. The blocker keeps fingers off while the
 * sequences run.
 */
#include "games/slushy/decoration/slush_decoration_scene.h"

namespace kitchen::Frostwick {

Sequence SlushDecorationScene::arrive() {
    // Without a finished cup in the record, the cup keeps the art it was built with.
    if (record().FinishedCupSprite) CupImage->setSprite(record().FinishedCupSprite);
    SlushImage->setSprite(record().SlushImage);
    SlushImageCapture->setSprite(record().SlushImage);
    transition().ShowScene();
    co_await seconds(1);
    blocker().SetBlockAll(true);
    co_await seconds(0.1f);

    blocker().SetBlockAll(true);
    decorationsMenu->ShowMenu(activeMenu);
    animBottomMenu->play("Show");
    animCup->play("ShowCup2");
    co_await seconds(1.5f);

    // Not sooner: Next would capture and close a cup that has yet to come in.
    straw->ButtonNext->setActive(true);
    blocker().SetBlockAll(false);
    tutorial().ShowTutorial(0);
    requestBanner();
}

void SlushDecorationScene::turnTo(int page) {
    sounds().Play_ButtonClick();
    // Any press on a tab, even that of the open page, puts the chosen stamp down.
    stamper->bEnableCreateDec = false;
    // Goes on only from the other page. The open page's tab does nothing more, and neither tab
    // does once `activeMenu` is -1.
    if (activeMenu != 1 - page) return;
    activeMenu = page;
    restart("ChangeMenu", decorationsMenu->ChangeMenu(page));
    tutorial().StopTutorial();
}

void SlushDecorationScene::MenuItemClicked(int btnNo) {
    if (bStraw) return;
    // Buttons count from 1: button 3 on page 1 gives sets[1][2]. `activeMenu` cannot be -1 here,
    // because that is set only after `bStraw`.
    stamper->SetCreateDecoration(decorationsMenu->sets[size_t(activeMenu)][size_t(btnNo - 1)]);
    tutorial().StopTutorial();
    if (!std::exchange(bTutorialOver, true)) tutorial().ShowTutorial(1);
}

void SlushDecorationScene::ButtonNextClicked() {
    sounds().Play_ButtonClick();
    if (!std::exchange(bStraw, true)) {
        tutorial().StopTutorial();
        blocker().SetBlockAll(true);
        // Has to come before ShowStarws(), which switches off the stamps and the copy they are
        // captured from.
        capture->ScreenshotSlush();
        start(ShowStarws());
    } else if (straw->bStarwInCup) {
        start(LevelCompleted());
    }
}

Sequence SlushDecorationScene::ShowStarws() {
    activeMenu = -1;
    stamper->bEnableCreateDec = false;
    // A menu that is down between two pages stays down.
    if (!isRunning("ChangeMenu")) decorationsMenu->HideMenu();
    // Only after the question above, which would otherwise always find the page change stopped.
    stop("ChangeMenu");
    co_await nextFrame();

    animBottomMenu->play("Hide");
    straw->ButtonNext->setActive(false);
    animCup->play("CupClose");
    CupCollider2D->setActive(false);
    co_await seconds(1);

    // The print already holds the stamps, so their holders go off along with the swap, or they
    // would be drawn twice. The print is larger than the poured slush, hence the new size.
    SlushImage->setSprite(record().FinishedSlushSprite);
    SlushImage->node().size = capture->SC_CupImageRect->size;
    stamper->decorationsHolder->setActive(false);
    stamper->decorationsHolderCapture->parent()->setActive(false);
    co_await seconds(1);

    animStrawCup->node().setActive(true);
    animStrawCup->play("Show");
    co_await seconds(1);

    blocker().SetBlockAll(false);
    straw->setEnabled(true);
    straw->bEnabled = true;
    tutorial().ShowTutorial(2);
    animBottomMenu->node().setActive(false);
}

Sequence SlushDecorationScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    // The straw tool sees the finger through the blocker.
    straw->bEnabled = false;
    animStrawCup->play("Hide");
    co_await seconds(0.8f);
    animCup->play("CupFinishDecorating");
    co_await seconds(1);
    celebrate();
    co_await seconds(2);
    // Read once the straw has settled; the next scene rebuilds it from these and the index.
    record().strawImgPos = straw->strawCup->position;
    record().strawImgSize = straw->strawCup->size;
    transition().HideSceneAndLoadNext("DrinkSlush1");
}

} // namespace kitchen::Frostwick
