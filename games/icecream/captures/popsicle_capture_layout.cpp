/*
 * Sets up the popsicle capture on the camera, with its rig and a hidden holder for the result.
 */
#include "baked/art/icecream/popsicles.h"
#include "games/icecream/captures/capture_image_popsicle.h"

namespace kitchen::Icecream {

CaptureImagePopsicle& addPopsicleCapture(Node& root) {
    auto& capture = root.stage().camera().add<CaptureImagePopsicle>();
    capture.rig = CaptureRig::addTo(root);
    // The caller still has to fill in the juice image and the paired pieces before taking a
    // picture.
    capture.SC_ImageRect = capture.rig.canvas2->addChild(
        {.name = "SC_ImageRect", .size = art::icecream::popsicles::fruitBody.bounds.size()});
    capture.savedImg = root.addChild({.name = "SavedImage", .active = false}).add<Image>();
    return capture;
}

} // namespace kitchen::Icecream
