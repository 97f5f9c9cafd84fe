/*
 * Raises the cover and pauses when the app goes to the background; the timer or SetShowFakeLoading
 * undoes both.
 */
#include "framework/transition/fake_loading.h"

namespace kitchen {

void FakeLoading::onCreate() {
    services().cover = this;
    node().keepAcrossScenes();
}

void FakeLoading::onBackground(bool hidden) {
    if (!hidden || !showFakeLoading) return;
    // Off first, so that the cover's bar starts again with the wait.
    node().child(0).setActive(false);
    node().child(0).setActive(true);
    // Going to the background again starts the full 8 seconds afresh.
    restart("CDisableFakeLoadingPopup", CDisableFakeLoadingPopup());
    services().of(Game::Icecream).pause.PauseGame(PauseSource::FakeLoading);
}

Sequence FakeLoading::CDisableFakeLoadingPopup() {
    co_await realSeconds(fakeLoadingRemovalTimer);
    DisableFakeLoadingPopup();
}

void FakeLoading::SetShowFakeLoading() {
    showFakeLoading = true;
    if (!isUp()) return;
    // Otherwise the old wait would run the takedown a second time.
    stop("CDisableFakeLoadingPopup");
    DisableFakeLoadingPopup();
}

void FakeLoading::DisableFakeLoadingPopup() {
    node().child(0).setActive(false);
    services().of(Game::Icecream).pause.UnpauseGame(PauseSource::FakeLoading);
}

} // namespace kitchen
