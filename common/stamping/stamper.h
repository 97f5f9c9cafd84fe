#pragma once

#include "framework/framework.h"

namespace kitchen {

/// Puts the chosen decoration wherever a finger comes down on a collider, which marks the treat.
class Stamper final : public GameComponent {
public:
    /// Each stamp goes under the first, and its twin to the same place under the second, where it is captured.
    Ref<Node> decorationsHolder, decorationsHolderCapture;
    int decorationMaxCount = 0;
    /// Turns each stamp by a random angle.
    bool turnsStamps = false;

    /// Stamps made so far.
    int decCounter = 0;
    bool bEnableCreateDec = false;

    /// From now on a tap stamps `decoration`, until `bEnableCreateDec` is cleared.
    void SetCreateDecoration(Sprite decoration);

private:
    void onFrame() override;

    Sprite sNewDecoration;
};

} // namespace kitchen
