#pragma once

#include "common/stamping/stamper.h"
#include "common/strips/select_decoration_menu.h"
#include "games/slushy/cup/capture_image.h"
#include "games/slushy/decoration/straw.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "SlushDecoration1": the child stamps fruits and candies on the slush; then come the lid and a straw.
class SlushDecorationScene final : public SlushyScene {
public:
    SlushDecorationScene() { receive("MenuItemClicked", &SlushDecorationScene::MenuItemClicked); }

    Ref<Image> CupImage, SlushImage, SlushImageCapture;
    /// What a stamp must land on.
    Ref<Node> CupCollider2D;
    Ref<SelectDecorationMenu> decorationsMenu;
    /// The cup, the menu's tabs, and the pot of straws, which starts switched off.
    Ref<Animator> animCup, animBottomMenu, animStrawCup;
    Ref<Stamper> stamper;
    Ref<CaptureImage> capture;
    /// Disabled at first.
    Ref<Straw> straw;

    /// The page that is shown: 0 fruits, 1 candies, -1 none.
    int activeMenu = 0;
    /// Stamping is over, and the straws have been called for.
    bool bStraw = false;

    void ButtonDecorateFruit() { turnTo(0); }
    void ButtonDecorateCandy() { turnTo(1); }
    void ButtonNextClicked();

private:
    void onCreate() override { requestInterstitialOnVivo(); }
    void onStart() override { start(arrive()); }

    Sequence arrive();
    void turnTo(int page);
    void MenuItemClicked(int btnNo);
    Sequence ShowStarws();
    Sequence LevelCompleted();

    bool bTutorialOver = false;
};

} // namespace kitchen::Frostwick
