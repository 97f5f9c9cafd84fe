#pragma once

#include "games/slushy/blender/blender_handle.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "MixSlush1": ice and fruit are tipped into the blender, and the child cranks them into slush.
class MixSlushScene final : public SlushyScene {
public:
    MixSlushScene();

    Ref<Animator> animBlender, animTutorialRotate;
    /// Disabled until the blender is whole.
    Ref<BlenderHandle> blenderHandle;

private:
    void onCreate() override { requestInterstitialOnVivo(); }
    void onStart() override;

    /// 1 is the ice, and 0 the fruit.
    void DishUsed(int dish);
    Sequence HideDishesAndShowBlender();
    Sequence LevelCompleted();

    bool bIceIn = false, bFruitsIn = false;
};

} // namespace kitchen::Frostwick
