#pragma once

#include "common/freezer/freezer.h"
#include "engine/physics/collider.h"
#include "games/icecream/captures/capture_image_popsicle.h"
#include "games/icecream/drag/drag_item.h"
#include "games/icecream/icecream_scene.h"

namespace kitchen::Icecream {

/// "FreezePopsicle": the cut fruit and a stick go into the juice, the mould goes into the freezer, and out comes the
/// popsicle.
class FreezeScene final : public IcecreamScene {
public:
    FreezeScene();

    Ref<Image> juicePopsicle;
    /// The mould with all that is in it; disabled until the freezer is there.
    Ref<DragItem> PospicleMoldHolder;
    /// Has the states "Stick" and "RemoveMold".
    Ref<Animator> animPospicle;
    /// The wall that keeps the fruit in.
    Ref<Collider> FruitsHolder;
    Ref<Image> PopsicleIce;
    Ref<Freezer> freezer;
    Ref<Node> FreezerEndPosition;
    Ref<CaptureImagePopsicle> captureImage;
    Ref<Node> buttonNext;

    void ButtonNextClicked() { leaveFor("MeltChocolate"); }

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence HideDishesAndShowFreezer();
    Sequence CFreezing();
};

} // namespace kitchen::Icecream
