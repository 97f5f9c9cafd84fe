#pragma once

#include "engine/scene/stage.h"

namespace kitchen {

/// Forwards advert requests to the host and keeps nothing. A host that fails throws, which ends the calling step.
class AdsManager final {
public:
    explicit AdsManager(Stage& stage) : stage_(stage) {}

    void InitBanner();
    void DestoryBanner();
    void InitNativeBanner(bool IsOpen);
    void DestoryNativeBanner();
    /// Shows an interstitial; every caller passes type 1.
    void SHowIntl(int type);

    void requestBanner(bool native) { native ? InitNativeBanner(true) : InitBanner(); }

private:
    Stage& stage_;
};

} // namespace kitchen
