/*
 * Leads the child through the flavour scene. An arrival with a refill pending plays the zoom and
 * the refill first and brings the cup afterwards; otherwise the cup comes at once, and
 * WaitToStartGame() then opens the scene to touches. The levels of the containers are stored
 * before leaving for more slush, with a full cup or for home.
 */
#include "games/slushy/flavors/select_flavor_scene.h"

namespace kitchen::Frostwick {

SelectFlavorScene::SelectFlavorScene() {
    receive("LoadCutFruitScene", &SelectFlavorScene::LoadCutFruitScene);
    receive("CupFull", &SelectFlavorScene::LevelCompleted);
}

Sequence SelectFlavorScene::arrive() {
    blocker().SetBlockAll(true);
    record().GetFlavorsContainersList(stage().store);
    transition().ShowScene();
    co_await nextFrame();
    SlushSlider->EnableMove(false);
    co_await seconds(1);

    blocker().SetBlockAll(true);
    if (record().bFillFlavor && record().selectedFlavor > 0)
        animBG->play("SelectFlavorBGZoomIn");
    else
        bringCup();
    co_await seconds(1);

    for (Sound sound : {Sound::FillCup, Sound::FillFlavor}) sounds().listStopSoundOnExit.push_back(sound);
    requestBanner();
}

void SelectFlavorScene::bringCup() {
    sounds().Play_Sound(Sound::ShowCup);
    animCup->play("ShowCup");
    start(WaitToStartGame());
}

Sequence SelectFlavorScene::WaitToStartGame() {
    co_await seconds(1);
    SlushSlider->EnableMove(true);
    blocker().SetBlockAll(false);
}

Sequence SelectFlavorScene::WaitToFillSlushContainer() {
    const FlavorContainer& container = SlushSlider->container(record().selectedFlavor);
    activeSlushContainer = container.root->get<Animator>();
    activeSlushContainer->setEnabled(true);
    // Hidden for one frame, so that the slush isn't seen before the clip has set its place.
    container.Slushy->setEnabled(false);
    activeSlushContainer->play("OpenCover");
    co_await nextFrame();
    container.Slushy->setEnabled(true);
}

void SelectFlavorScene::FillSlushContainerFinished() {
    // An animator left on could go on writing the slush's position and override the level that
    // showLevel() sets later.
    activeSlushContainer->setEnabled(false);
    SlushSlider->FillSlushFlavorFinished();
    sounds().Stop_Sound(Sound::FillFlavor);
}

void SelectFlavorScene::SelectFlavorBGZoomOutFinished() {
    record().bFillFlavor = false;
    bringCup();
}

void SelectFlavorScene::LoadCutFruitScene() {
    node().get<FillCup>().SaveSlushFillData();
    storeLevels();
    // Has to come before the start below, or it would stop that sequence too.
    stopAllSequences();
    start(LoadMakeIceScene());
    blocker().SetBlockAll(true);
}

Sequence SelectFlavorScene::LoadMakeIceScene() {
    co_await seconds(1);
    transition().HideSceneAndLoadNext("MakeIce1");
}

Sequence SelectFlavorScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    storeLevels();
    celebrate();
    co_await seconds(1);
    animCup->play("CupFull");
    co_await seconds(3);
    moveOnTo("SlushDecoration1");
}

void SelectFlavorScene::ButtonHomeYesClicked() {
    storeLevels();
    SlushyScene::ButtonHomeYesClicked();
}

} // namespace kitchen::Frostwick
