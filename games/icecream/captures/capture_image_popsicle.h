#pragma once

#include "engine/engine.h"
#include "shell/capture/capture_rig.h"

namespace kitchen::Icecream {

/// Takes the picture of a frozen treat with pieces in it, and leaves it in `GameData::FinishedIceCreamTex`.
class CaptureImageIceCream : public Component {
public:
    CaptureRig rig;
    /// What is cut out, on the rig's canvas.
    Ref<Node> SC_ImageRect;
    /// Pairwise, the parts that the child sees and those of the rig's copy.
    std::vector<Ref<Image>> SourceFruits, CopyFruits;
    /// Is given the picture too.
    Ref<Image> savedImg;

    /// Also logs the block that was cut out.
    void ScreenshotPopsicle();

protected:
    /// The copy's pieces take the pictures and the places of the real ones.
    void copyPieces();
    void capture();
};

class CaptureImagePopsicle final : public CaptureImageIceCream {
public:
    Ref<Image> SC_juicePopsicle;

    /// The fruit popsicle: its pieces, in the chosen juice.
    void ScreenshotPopsicle();
    /// The layered popsicle, whose "fruits" are its layers: the copy's take their colours.
    void ScreenshotPopsicle2();
};

/// Adds the capture to the scene's camera, with a rig whose rectangle fits a popsicle's body and is still empty.
CaptureImagePopsicle& addPopsicleCapture(Node& root);

} // namespace kitchen::Icecream
