#pragma once

#include "engine/scene/component.h"
#include "shell/capture/capture_rig.h"

namespace kitchen::Frostwick {

/// Turns the decorated cup and the decorated slush into pictures, at once, and leaves them in the game's record.
class CaptureImage final : public Component {
public:
    CaptureRig rig;
    /// What is cut out, on the rig's canvas.
    Ref<Node> SC_CupImageRect;
    /// For the cup: the child's stickers, their usual parent, and their parent in the copy during the capture.
    Ref<Node> StickersHolder, StickersHolderMask, SC_StickersHolderMask;

    /// Into `FinishedCupSprite`.
    void ScreenshotCup();
    /// Into `FinishedSlushSprite`.
    void ScreenshotSlush();

private:
    std::shared_ptr<Texture> picture() const { return rig.cutOut(*SC_CupImageRect, {.scaled = true}); }
    void moveStickersTo(Node& parent);
};

} // namespace kitchen::Frostwick
