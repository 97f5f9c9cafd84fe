/*
 * Steers the mixing: waits until both dishes are reported, swaps them for the blender, and
 * celebrates when the crank reports that mixing is over.
 */
#include "games/slushy/blender/mix_slush_scene.h"

namespace kitchen::Frostwick {
namespace {
constexpr int iceHint = 0, fruitHint = 1;
}

MixSlushScene::MixSlushScene() {
    receive("DishUsed", &MixSlushScene::DishUsed);
    receive("MixingOver", &MixSlushScene::LevelCompleted);
}

void MixSlushScene::onStart() {
    transition().ShowScene();
    tutorial().ShowTutorial(iceHint);
    // Covers leaving the scene in the middle of a turn, with the blender still sounding.
    sounds().listStopSoundOnExit.push_back(Sound::Blender);
    requestBanner();
}

void MixSlushScene::DishUsed(int dish) {
    (dish == 1 ? bIceIn : bFruitsIn) = true;
    // Either dish may come first; the hint then moves to the one still missing.
    if (bIceIn && bFruitsIn)
        start(HideDishesAndShowBlender());
    else
        tutorial().ShowTutorial(bIceIn ? fruitHint : iceHint);
}

Sequence MixSlushScene::HideDishesAndShowBlender() {
    co_await seconds(1);
    animBlender->play("ShowBlenderBase");
    // Outlasts the show, whose lid lands at 1.9 s, so that the crank is not turned before the
    // blender is whole.
    co_await seconds(2);
    blenderHandle->setEnabled(true);
    animTutorialRotate->play("ShowCircle");
}

Sequence MixSlushScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    record().bFillFlavor = true;
    celebrate();
    co_await seconds(3);
    moveOnTo("SelectFlavor1");
}

} // namespace kitchen::Frostwick
