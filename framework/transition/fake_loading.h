#pragma once

#include "framework/services.h"

namespace kitchen {

/// Covers the app, and pauses the ice-cream game, for a while after it was sent to the background.
/// Its node's first child is the cover.
class FakeLoading final : public GameComponent {
public:
    /// Real seconds.
    static constexpr int fakeLoadingRemovalTimer = 8;

    bool showFakeLoading = true;

    bool isUp() const { return node().child(0).active(); }
    /// Arms the cover, and takes it down if it is up.
    void SetShowFakeLoading();
    void DisableFakeLoadingPopup();

private:
    void onCreate() override;
    void onBackground(bool hidden) override;
    Sequence CDisableFakeLoadingPopup();
};

} // namespace kitchen
