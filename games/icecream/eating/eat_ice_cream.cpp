/*
 * Runs one round of eating against the clock, from the picture's set-up to the end menu. Tapping
 * the prompt starts the clock and opens `bEnableEat`; a bite closes it again until `TestEnd` has
 * checked what is left. An almost empty picture or the clock's "OutOfTime" sets `bFinished`, and
 * both ways lead through `showEnding`. The sequences that could reopen eating are started by name,
 * so that the home question can stop them.
 */
#include "games/icecream/eating/eat_ice_cream.h"

#include "baked/art/icecream/popsicles.h"

namespace kitchen::Icecream {

EatIceCream::EatIceCream() {
    receive("OutOfTime", &EatIceCream::OutOfTime);
    receive("Time10SecLeft", &EatIceCream::Time10SecLeft);
}

Sequence EatIceCream::arrive() {
    pause().OnPauseGame.add(call(*this, &EatIceCream::FLPauseGame));
    blocker().SetBlockAll(true);
    showTreat();
    co_await seconds(1);
    transition().ShowScene();
    co_await seconds(1);
    blocker().SetBlockAll(false);
    requestBanner();
}

void EatIceCream::showTreat() {
    const auto& data = stage().shared<GameData>();
    Node& picture = keepRecipe(Icecreams, data).DecorationsHolder->child("SC_Tex");
    // Opened on its own, the scene still has something to eat.
    picture.image().setSprite(data.FinishedIceCreamTex
                                  ? data.FinishedIceCreamTex
                                  : std::make_shared<Texture>(Texture::load(art::icecream::popsicles::fruitBody)));
    icecreamImage = picture.get<EdiblePicture>();
    // Not awaited: the mask is ready after 0.6 s, while `arrive` keeps the input blocked for 2 s.
    start(icecreamImage->CreateTexture());
}

void EatIceCream::ButtonTapToEatClicked() {
    // A second tap while the prompt is still leaving would start the clock again.
    if (isRunning("WTapToEeat")) return;
    sounds().Play_ButtonClick();
    blocker().blockFor(1);
    start("WTapToEeat", WTapToEeat());
}

Sequence EatIceCream::WTapToEeat() {
    co_await seconds(0.1f);
    PopupTapToEat->crossFade("hide", 0.1f);
    animTimerAndReplayHolder->setBool("bShow", true);
    co_await seconds(1);
    PopupTapToEat->node().setActive(false);
    // The question's No lets the child eat before the clock has started.
    if (bFinished) co_return;
    gameTimer->StartTimer();
    sounds().Play_Sound(Sound::TimerSound);
    bEnableEat = true;
    log::debug("START");
    tutorial().ShowTutorial(0);
}

void EatIceCream::onFrame() {
    if (bFinished || !bEnableEat || pause().bPauseGame || !input().pointerWentDown()) return;
    if (!icecreamImage->bite(input().pointerPixel())) return;
    tutorial().StopTutorial();
    sounds().StopAndPlay_Sound(Sound::EatIceCreamSound);
    // Closed until `TestEnd` reopens it, so bites come at least 0.3 s apart and the mask is
    // checked once for each.
    bEnableEat = false;
    start("TestEnd", TestEnd());
}

Sequence EatIceCream::TestEnd() {
    // Less than 2% left counts as eaten up; with 3% left, the child may bite again after the wait.
    if (!icecreamImage->mask->lessLeftThan(0.02f)) {
        co_await seconds(0.3f);
        // The time may have run out during the wait, and then eating must stay closed.
        bEnableEat = !bFinished;
        co_return;
    }
    sounds().Play_Sound(Sound::EatAllSound);
    gameTimer->StopTimer();
    bFinished = true;
    start(LevelCompleted());
    icecreamImage->node().setActive(false);
}

Sequence EatIceCream::LevelCompleted() {
    celebration->play();
    co_await showEnding(stage().random.range(1, 3));
}

void EatIceCream::OutOfTime() {
    // `exchange` returns the old value while it sets the flag, so a timeout after the last bite
    // starts no second ending.
    if (!std::exchange(bFinished, true)) start(WOutOfTime());
}

Sequence EatIceCream::WOutOfTime() {
    bEnableEat = false;
    sounds().Stop_Sound(Sound::TimerSound);
    sounds().Play_Sound(Sound::OutOfTimeSound);
    co_await showEnding(0);
    ads().SHowIntl(1);
}

Sequence EatIceCream::showEnding(int message) {
    imageEndMessage->setSprite(endMessagesSprtes[size_t(message)]);
    endMenu->setActive(true);
    co_await seconds(1);
    // The holder carries both the clock and Replay. It needs 0.5 s to leave, so after the wait the
    // two can be swapped out of sight, just as it is told to come back.
    animTimerAndReplayHolder->setBool("bShow", false);
    co_await seconds(1);
    animTimerAndReplayHolder->setBool("bShow", true);
    animButtonNext->node().setActive(true);
    animButtonNext->play("ShowButton");
    animTimer->node().setActive(false);
    ButtonReplay->setActive(true);
    animButtonHome->play("HideButtonLeft");
}

void EatIceCream::silenceTimer() {
    sounds().Stop_Sound(Sound::TimerSound);
    sounds().Stop_Sound(Sound::OutOfTimeSound);
}

void EatIceCream::leaveTable(std::string_view scene) {
    silenceTimer();
    leaveFor(scene);
    blocker().blockFor(1);
}

void EatIceCream::ButtonHomeClicked() {
    if (transition().changing()) return;
    // The last answer or bite may still be waiting to let the child eat again.
    stop("SetTimeScale");
    stop("CEnableEat");
    stop("TestEnd");
    stage().clock.timeScale = 0;
    bEnableEat = false;
    menus().ShowPopUpMenu(PopupAreYouSure);
}

void EatIceCream::ButtonBackYesClicked() {
    start("SetTimeScale", SetTimeScale(1, 1));
    silenceTimer();
    leaveFor("HomeScene");
}

void EatIceCream::ButtonBackNoClicked() {
    start("SetTimeScale", SetTimeScale(1, 1));
    stayInGame();
    start("CEnableEat", CEnableEat(1, true));
}

// Waits in real seconds, because the stage's clock may still be on its way back from the 0 that
// `ButtonHomeClicked` gave it.
Sequence EatIceCream::CEnableEat(float waitTime, bool val) {
    co_await realSeconds(waitTime);
    bEnableEat = val;
}

void EatIceCream::FLPauseGame() {
    log::debug("bEnableEat {}", bEnableEat);
    // The pop-up comes only while eating is open, so not before the clock starts, just after a
    // bite or over the home question.
    if (!bEnableEat) return;
    log::debug("bEnableEat {} {}", bEnableEat, PopUpPause->name);
    menus().ShowPopUpMenu(PopUpPause);
    pause().bPauseUI = true;
}

void EatIceCream::ButtonUnpauseGameClicked() {
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(PopUpPause);
    restart("CUnpause", CUnpause());
}

// The game stays paused for one more real second after the button is pressed.
Sequence EatIceCream::CUnpause() {
    co_await realSeconds(1);
    pause().UnpauseGame(PauseSource::UI);
}

} // namespace kitchen::Icecream
