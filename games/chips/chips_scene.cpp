/*
 * Runs the common end of a scene: celebrate, offer Next, then leave for the following scene.
 */
#include "games/chips/chips_scene.h"

namespace kitchen::Crunchley {

void ChipsScene::ButtonNextClicked() {
    tutorial().StopTutorial();
    leaveFor(nextScene_);
    requestInterstitial(onNext_);
}

Sequence ChipsScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    co_await seconds(1);
    celebrate();
    // Next appears while taps are still blocked and first reacts 0.2 seconds later.
    animButtonNext->setActive(true);
    co_await seconds(0.2f);
    blocker().SetBlockAll(false);
}

void ChipsScene::celebrate() {
    psLevelCompleted->node().setActive(true);
    psLevelCompleted->play();
}

} // namespace kitchen::Crunchley
