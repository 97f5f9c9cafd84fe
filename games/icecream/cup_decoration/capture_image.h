#pragma once

#include "engine/scene/component.h"
#include "shell/capture/capture_rig.h"

namespace kitchen::Icecream {

/// Turns the decorated cup into a picture.
class CaptureImage final : public Component {
public:
    CaptureRig rig;
    /// What is cut out, on the rig's canvas.
    Ref<Node> SC_CupImageRect;
    /// The parent of the child's stickers, and that of their copies.
    Ref<Node> StickersHolder, SC_StickersHolder;

    /// Into the record's `FinishedCupSprite`, at the end of this frame.
    void ScreenshotCup() { start(captureCup()); }

private:
    Sequence captureCup();
};

} // namespace kitchen::Icecream
