/*
 * Runs the fruit popsicle's scene as three sequences: arrive() opens it, "DishUsed" brings the
 * stick and the freezer, and "CloseFreezer" freezes the mould, takes it out and captures the
 * popsicle. The waits between the steps have to outlast the clips that the layout gives to
 * animPospicle.
 */
#include "games/icecream/freeze_popsicle/freeze_scene.h"

#include "games/icecream/popsicles/mould_freezer.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

FreezeScene::FreezeScene() {
    receive("DishUsed", &FreezeScene::HideDishesAndShowFreezer);
    receive("CloseFreezer", &FreezeScene::CFreezing);
}

Sequence FreezeScene::arrive() {
    juicePopsicle->color = stage().shared<GameData>().selectedJuiceCol;
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    blocker().blockFor(1);
    requestBanner();
}

Sequence FreezeScene::HideDishesAndShowFreezer() {
    FruitsHolder->setEnabled(false);
    co_await seconds(1);
    animPospicle->play("Stick");
    // The stick's last key is at 1.5 s, so it is in place before the animator is switched off.
    co_await seconds(2);
    animPospicle->setEnabled(false);
    co_await freezer->flyTo(FreezerEndPosition->worldPosition());
    PospicleMoldHolder->setEnabled(true);
    DragItem::OneItemEnabledNo(stage()) = 0;
    tutorial().ShowTutorial(1);
}

Sequence FreezeScene::CFreezing() {
    tutorial().StopTutorial();
    co_await freezer->freeze();
    co_await seconds(1);
    PopsicleIce->setEnabled(true);

    Node& mould = PospicleMoldHolder->node();
    // It comes out in front of the open door.
    mould.setParent(*FreezerEndPosition->parent());
    co_await takeOut(mould, {0, -1}, 1, 3);
    co_await seconds(0.1f);
    animPospicle->setEnabled(true);
    animPospicle->play("RemoveMold");
    // The popsicle has turned upright by 1.8 s, so the capture comes after that.
    co_await seconds(2.5f);

    log::debug("SC");
    captureImage->ScreenshotPopsicle();
    buttonNext->setActive(true);
}

} // namespace kitchen::Icecream
