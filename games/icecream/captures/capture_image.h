#pragma once

#include "engine/ui/image.h"
#include "shell/capture/capture_rig.h"

namespace kitchen::Icecream {

/// Turns the decorated cup, or the decorated treat, into a picture.
class CaptureImage final : public Component {
public:
    CaptureRig rig;
    /// What is cut out, on the rig's canvas.
    Ref<Node> SC_CupImageRect;
    /// The parent of the child's stickers, and that of their copies.
    Ref<Node> StickersHolder, SC_StickersHolder;
    /// Is given the treat's picture, and its size.
    Ref<Image> savedImg;

    /// Into the record's `FinishedCupSprite`, at the end of this frame.
    void ScreenshotCup() { start(captureCup()); }
    /// Into the record's `FinishedIceCreamTex`. The rectangle is the first child of the canvas's first child.
    void ScreenshotIceCreamToEat();

private:
    Sequence captureCup();
};

} // namespace kitchen::Icecream
