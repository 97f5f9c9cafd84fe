#pragma once

#include "games/icecream/eating/edible_picture.h"
#include "games/icecream/eating/game_timer.h"
#include "games/icecream/treats/treat.h"
#include "shell/scene_controller.h"

namespace kitchen::Icecream {

/// "EatIceCream": each tap bites a piece out of the treat's picture, until it is gone or the time is up.
class EatIceCream final : public SceneController {
public:
    EatIceCream();

    /// Only their tableware shows; each holds an "SC_Tex" for the picture.
    Treats Icecreams;
    /// On the same node.
    Ref<GameTimer> gameTimer;
    Ref<Animator> PopupTapToEat, animTimerAndReplayHolder, animTimer, animButtonNext, animButtonHome;
    Ref<Node> ButtonReplay, PopUpPause;

    Ref<Node> endMenu;
    Ref<Image> imageEndMessage;
    /// Out of time, and then the two for a treat eaten up.
    std::span<const Art> endMessagesSprtes;
    Ref<Particles> celebration;

    /// The recipe's own "SC_Tex".
    Ref<EdiblePicture> icecreamImage;
    bool bEnableEat = false, bFinished = false;

    void ButtonTapToEatClicked();
    void ButtonNextClicked() { leaveTable("SelectIceCream"); }
    void ButtonReplayClicked() { leaveTable("EatIceCream"); }
    /// Asks whether to leave; the time and the eating stop until the answer.
    void ButtonHomeClicked();
    void ButtonBackClicked() { leaveFor("SelectScene"); }
    void ButtonBackYesClicked();
    void ButtonBackNoClicked();
    void ButtonUnpauseGameClicked();

private:
    void onStart() override { start(arrive()); }
    void onFrame() override;

    void showTreat();
    void OutOfTime();
    void Time10SecLeft() { animTimer->play("10sec"); }
    void FLPauseGame();
    void silenceTimer();
    void leaveTable(std::string_view scene);

    Sequence arrive();
    Sequence WTapToEeat();
    Sequence TestEnd();
    Sequence LevelCompleted();
    Sequence WOutOfTime();
    Sequence showEnding(int message);
    Sequence CEnableEat(float waitTime, bool val);
    Sequence CUnpause();
};

} // namespace kitchen::Icecream
