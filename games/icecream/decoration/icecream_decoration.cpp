/*
 * Runs the decorating of a finished treat. The recipe picks one visible treat and its copy on the
 * capture canvas, and the stamper is given both holders, so the copy is ready to be photographed
 * at any time. Tabs choose a set, menu items choose a decoration from it, and Next takes the
 * picture before the eating scene loads.
 */
#include "games/icecream/decoration/icecream_decoration.h"

#include "games/icecream/captures/capture_image.h"

namespace kitchen::Icecream {

void IcecreamDecoration::SetGraphics() {
    const auto& data = stage().shared<GameData>();
    stamper->decorationsHolder = keepRecipe(Icecreams, data).DecorationsHolder;
    stamper->decorationsHolderCapture = keepRecipe(SC_Icecreams, data).DecorationsHolder;
}

Sequence IcecreamDecoration::arrive() {
    SetGraphics();
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    decorationsMenu->ShowMenu(activeMenu);
    co_await seconds(1);
    // A quick child has chosen already.
    if (!stamper->bEnableCreateDec) tutorial().ShowTutorial(0);
    requestBanner();
}

void IcecreamDecoration::ButtonSelectDecorationMenu(int set) {
    sounds().Play_ButtonClick();
    // Comes before the early return, so tapping the open tab also puts down the chosen decoration.
    stamper->bEnableCreateDec = false;
    if (std::exchange(activeMenu, set) == set) return;
    restart("ChangeMenu", decorationsMenu->ChangeMenu(set));
    tutorial().StopTutorial();
}

void IcecreamDecoration::MenuItemClicked(int number) {
    tutorial().StopTutorial();
    // The stamping hint is shown only while nothing has been stamped yet.
    if (stamper->decCounter == 0) tutorial().ShowTutorial(1);
    // Items count from 1: item 3 of set 0 is `sets[0][2]`.
    stamper->SetCreateDecoration(decorationsMenu->sets.at(size_t(activeMenu))[size_t(number - 1)]);
}

void IcecreamDecoration::ButtonNextClicked() {
    // After Replay, the scene would come back with the decorated picture in place of the bare popsicle's.
    if (transition().changing()) return;
    log::debug("SREDI");
    start(CCaptureAndLoadNextScene());
    blocker().SetBlockAll(true);
    sounds().Play_ButtonClick();
}

Sequence IcecreamDecoration::CCaptureAndLoadNextScene() {
    // Found on this node, so the layout must add the capture to the same camera as this
    // controller.
    node().get<CaptureImage>().ScreenshotIceCreamToEat();
    co_await seconds(0.1f);
    transition().HideSceneAndLoadNext("EatIceCream");
}

void IcecreamDecoration::ButtonReplayClicked() {
    leaveFor("IceCreamDecoration");
    blocker().blockFor(1);
}

} // namespace kitchen::Icecream
