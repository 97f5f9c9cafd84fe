/*
 * Runs the first loading screen from saved start count to scene change. onStart launches fillBar,
 * which moves the bar by fixed steps and then requests the target scene; after that onFrame may
 * drive the same bar from real load progress.
 */
#include "framework/transition/splash_scene.h"

#include <climits>

#include "engine/store/store.h"
#include "framework/transition/fake_loading.h"

namespace kitchen {

void SplashScene::onStart() {
    const int earlierStarts = stage().store.integer("appStartedNumber").value_or(0);
    // At INT_MAX the stored count stays put, because adding one would overflow.
    stage().store.set("appStartedNumber", std::min(earlierStarts, INT_MAX - 1) + 1);
    if (rules_.armsCover) services().cover->showFakeLoading = true;
    start(fillBar());
}

Sequence SplashScene::fillBar() {
    // Steps shorter than two frames would each be rounded up, so every one counts from the start.
    double due = stage().clock.gameTime;
    for (float myProgress = 0; myProgress < rules_.limit;) {
        myProgress += 0.05f;
        progressBar->fillAmount = myProgress;
        due += rules_.stepSeconds;
        co_await seconds(float(due - stage().clock.gameTime));
    }
    // A positive threshold picks the background load, whose progress onFrame then shows.
    rules_.backgroundThreshold > 0 ? stage().loadSceneInBackground(rules_.target) : stage().loadScene(rules_.target);
}

void SplashScene::onFrame() {
    if (const float progress = stage().loadProgress();
        rules_.backgroundThreshold > 0 && progress > rules_.backgroundThreshold)
        progressBar->fillAmount = 2 * progress;
}

} // namespace kitchen
