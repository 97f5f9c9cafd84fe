#pragma once

#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace kitchen {

/// Asks the host for its own pages.
class Privacy final : public Component {
public:
    void OnPrivacyBtnClick() { stage().host.call("GoPrivacy", {1}); }
    void OnRivacyHide() { stage().host.call("onClickPrivacyClose"); }
    void GoMoreGame() { stage().host.call("GoMoreGame", {1}); }
};

} // namespace kitchen
