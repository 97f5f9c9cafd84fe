/*
 * Drives the making scene once the booths are done, and holds its entrance and corner buttons.
 * Control passes back and forth with the machine's animator: a method here plays a clip by name,
 * and an event in that clip sends the message that calls the next method. GamePhase decides what
 * Next and Back do. Several waits match key times in the machine's clips, so both must be changed
 * together.
 */
#include "games/cotton/making/gameplay.h"

#include "common/motion/flight.h"
#include "engine/store/store.h"
#include "games/cotton/finished_cotton.h"
#include "games/cotton/making/capture_cotton_stick_img.h"

namespace kitchen::Whirlby {
namespace {

/// Stored: how many of the two hints, the machine's and the stick's, have been shown.
constexpr const char* hintsShownKey = "TUTORIAL";

} // namespace

Gameplay::Gameplay() {
    receive("StartTutorial", &Gameplay::StartTutorial);
    receive("MachineStarted", &Gameplay::MachineStarted);
    receive("AddCottonFinished", &Gameplay::AddCottonFinished);
}

Sequence Gameplay::arrive() {
    SetUIBittons("H");
    // Zero means nothing chosen yet. The booths' handlers refuse a choice that is no longer zero,
    // so the three must be cleared on entry.
    data().SelectedShape = data().SelectedStick = data().SelectedFlavor = 0;

    Animator& shapes = *AnimMiniGames[shapeScreen];
    shapes.play("ChooseShapeScreenArrival");
    shapes.speed = 0;
    blocker().blockFor(1.1f);
    co_await seconds(0.8f);
    shapes.speed = 1;
    transition().ShowScene();
    requestCottonBanner();
}

void Gameplay::onFrame() {
    if (input().backPressed()) btnHomeClicked();
}

void Gameplay::SetUIBittons(std::string_view activeBittonsString) {
    const auto has = [&](char initial) { return activeBittonsString.find(initial) != std::string_view::npos; };
    ButtonHome->setActive(has('H'));
    ButtonBack->setActive(has('B'));
    ButtonNext->setActive(has('N'));
    ButtonReplay->setActive(has('R'));
}

Sequence Gameplay::ShowMakeCottonGame() {
    GamePhase = Phase::Machine;
    SetUIBittons("H");
    screenRoot(shapeScreen).destroy();
    screenRoot(stickScreen).destroy();
    co_await seconds(0.2f);
    co_await fade(SelectedItemHolder, 0, 2);

    sounds().Play_Sound(Sound::ShowShelf);
    screenRoot(flavorScreen).get<Animator>().setTrigger("tHideGame");
    screenRoot(machineScreen).setActive(true);
    machine().play("GameplayArrivalAnimation");
    co_await endOfFrame();
    // The machine waits in the wings until the booth has gone.
    machine().setEnabled(false);
    co_await seconds(1);

    // The jar goes back into its booth so that it is destroyed along with it below. Left in the
    // holder, it would outlive the booth.
    tmp_selectedFlavor->setParent(*tmp_parentOld);
    tmp_selectedFlavor->position = {};
    tmp_selectedFlavor->setScale(1);
    machine().setEnabled(true);
    co_await endOfFrame();
    screenRoot(flavorScreen).setActive(false);
    screenRoot(flavorScreen).destroy();

    // In step with the machine's arrival: the jar pours, and is taken away.
    co_await seconds(3.2f);
    // At 3.2 seconds into the arrival clip the jar is tipped and its grains start; at 3.2 + 3.8 =
    // 7 it moves away.
    sounds().Play_Sound(Sound::InsertSugar);
    co_await seconds(3.8f);
    sounds().Play_Sound(Sound::ShowShelf);
    co_await seconds(1);
    blocker().SetBlockAll(false);
    SetUIBittons("H");
}

// The stored count is 0 until the machine's hint has been shown once. After that the hint waits
// nine seconds, and comes only if the button has not been pressed by then.
void Gameplay::StartTutorial() {
    if (stage().store.integer(hintsShownKey).value_or(0) == 0) {
        machine().play("MachineTutorial");
        stage().store.set(hintsShownKey, 1);
    } else {
        start("DelayTutorial", DelayTutorial());
    }
    blocker().SetBlockAll(false);
    enableMachineButton(true);
}

Sequence Gameplay::DelayTutorial() {
    co_await seconds(9);
    machine().play("MachineTutorial");
}

void Gameplay::enableMachineButton(bool enabled) {
    ButtonMachineOn->setEnabled(enabled);
    ButtonMachineOn->node().get<Collider>().setEnabled(enabled);
}

void Gameplay::ButtonMachineOnClicked() {
    // A hint still waiting would otherwise play over the clip of the running machine.
    stop("DelayTutorial");
    sounds().Play_Sound(Sound::MachineOn);
    enableMachineButton(false);
    machine().play("ScaleUp");
    sounds().Play_Sound(Sound::CottonMachine);
}

// With a count of 2 the stick's hint is skipped, and the method which the hint clip calls at its
// end is called directly, so both ways lead to the same place.
void Gameplay::MachineStarted() {
    cottonStick->node().setActive(true);
    blocker().SetBlockAll(false);
    if (stage().store.integer(hintsShownKey).value_or(0) > 1) {
        cottonStick->TutorialCottonStickAnimationFinished();
    } else {
        cottonStick->StartTutorial();
        stage().store.set(hintsShownKey, 2);
    }
}

void Gameplay::AddCottonFinished() {
    psAddCottonFinished->setActive(true);
    machine().play("AddCottonFinished");
    start(ShowBottomMenuDly());
    sounds().Stop_Sound(Sound::CottonMachine);
}

// The machine's departure clip ends at 3.1 seconds, so showing the menu at 4 and switching the
// machine off at 5 cut nothing short.
Sequence Gameplay::ShowBottomMenuDly() {
    co_await seconds(4);
    decorationsMenu->ShowBotttomMenu();
    co_await seconds(1);
    machine().node().setActive(false);
    decorationTransform->bMoveDecoratins = true;
    blocker().SetBlockAll(false);
    decorate(Phase::DecoratingCotton);
}

void Gameplay::decorate(Phase phase) {
    GamePhase = phase;
    const bool bag = phase == Phase::DecoratingBag;
    SetUIBittons(bag ? "HNRB" : "HNR");
    // Shape 3 uses fence 2, and the last fence is the bag's. One goes on as the other goes off. A
    // shape of 0 would throw here.
    shapeEdgeColliders.at(size_t(data().SelectedShape - 1))->setActive(!bag);
    shapeEdgeColliders.back()->setActive(bag);
}

void Gameplay::ButtonNextClicked() {
    sounds().Play_ButtonClick();
    if (GamePhase == Phase::DecoratingCotton) {
        decorate(Phase::DecoratingBag);
        decorationsMenu->ChangeBottomMenu(2);
        blocker().blockFor(1);
    } else if (GamePhase == Phase::DecoratingBag) {
        // The phase changes at once so that a second tap finds no branch to take. The block of
        // three seconds outlasts the 1.2 seconds of waits in the sequence.
        GamePhase = Phase::Leaving;
        blocker().blockFor(3);
        start(CaptureAndLoadNext());
    }
}

void Gameplay::ButtonBackClicked() {
    sounds().Play_ButtonClick();
    if (GamePhase != Phase::DecoratingBag) return;
    decorate(Phase::DecoratingCotton);
    decorationsMenu->ChangeBottomMenu(1);
    blocker().blockFor(1);
}

Sequence Gameplay::CaptureAndLoadNext() {
    auto& capture = node().get<CaptureCottonStickImg>();
    decorationTransform->node().setActive(false);
    capture.Screenshot1();
    co_await seconds(0.5f);
    capture.Screenshot2();
    co_await seconds(0.5f);

    auto& finished = stage().shared<FinishedCotton>();
    finished.BackgroundSprite = decorationsMenu->Background->sprite();
    finished.BowSprite = decorationsMenu->Bow->sprite();
    finished.CottonBagSprite = decorationsMenu->CottonBag->sprite();
    finished.StickSprite = cottonStick->Stick->sprite();
    co_await seconds(0.2f);
    changeTo("Gameplay2Candy");
}

void Gameplay::btnHomeClicked() {
    sounds().Stop_Sound(Sound::CottonMachine);
    // A waiting sequence could otherwise carry on after the button, for instance one about to
    // change to the next scene.
    stopAllSequences();
    goHome();
}

} // namespace kitchen::Whirlby
