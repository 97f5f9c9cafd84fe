/*
 * Runs three rounds over the same moulds: a juice is chosen, the bottle fills the moulds, the tray
 * is dragged into the freezer and comes out frozen. Control passes between messages from the
 * strips and the freezer, calls from the bottle's clips, and the sequences started here.
 * popsiclePhase counts the finished rounds and picks the entry of the table of rounds; in the
 * first round the choice of a stick comes between filling and freezing.
 */
#include "games/icecream/layered_popsicles/make_and_freeze_popsicle.h"

#include "common/motion/flight.h"
#include "games/icecream/captures/capture_image_popsicle.h"
#include "games/icecream/drag/drag_item.h"
#include "games/icecream/popsicles/mould_freezer.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {
namespace {

struct Round {
    std::string_view pouring, frozen;
    /// The mould's layer that keeps this juice's colour.
    size_t layer;
};

// The layers go backwards, 2, 1, 0, and the names have to be those of the states that the layout
// gives to each mould.
constexpr Round phases[]{{"phase1", "phase1B", 2}, {"phase2", "phase2B", 1}, {"phase3", "end", 0}};

/// A strip's showing and its hiding run under this one name, so that they never pull against each other.
constexpr std::string_view stripFade = "StripFade";

} // namespace

MakeAndFreezePopsicle2::MakeAndFreezePopsicle2() : IcecreamScene("SelectScene") {
    receive("JuiceSelected", &MakeAndFreezePopsicle2::JuiceSelected);
    receive("StickSelected", &MakeAndFreezePopsicle2::StickSelected);
    receive("CloseFreezer", &MakeAndFreezePopsicle2::CFreezing);
}

void MakeAndFreezePopsicle2::onCreate() {
    auto& data = stage().shared<GameData>();
    data.gameNo = 2;
    // Here -1 and 0 mean that nothing is chosen yet. The handlers test for a stick above 0 and a
    // juice other than 0, so a choice numbered 0 would not shut out a second one.
    data.selectedStickNo = -1;
    data.selectedJuiceNo = 0;
    data.selectedJuiceCol = white;
    requestBanner();
}

Sequence MakeAndFreezePopsicle2::arrive() {
    blocker().SetBlockAll(true);
    // Both places are noted before anything moves: HideFreezer sends the freezer back to the one,
    // and CFreezing the tray to the other, where the bottle's fixed path expects it.
    freezerStartPos = freezer->node().worldPosition();
    freezer->node().setActive(false);
    FrozenMoldlStartPos = PopsicleHolder->worldPosition();
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    blocker().SetBlockAllDelay(1.8f, false);
}

void MakeAndFreezePopsicle2::JuiceSelected(int number) {
    auto& data = stage().shared<GameData>();
    // One choice a round: further taps while the strip fades are ignored until CFreezing sets the
    // number back to 0.
    if (data.selectedJuiceNo != 0) return;
    data.selectedJuiceNo = number;
    blocker().blockFor(1);
    tutorial().StopTutorial();

    const Juice& juice = chosen(juices, number);
    data.selectedJuiceCol = juice.color;
    animJuiceBottle.fillWith(juice);
    sounds().Play_Sound(Sound::ButtonClick2);
    restart(stripFade, HideJuiceSlider());
}

Sequence MakeAndFreezePopsicle2::ShowJuiceSlider() {
    juiceSlider->setActive(true);
    co_await fade(juiceSlider, 1, 1, 0.1f);
}

Sequence MakeAndFreezePopsicle2::HideJuiceSlider() {
    // The bottle was switched off after the last round, so it is made active before it plays. It
    // comes in while the strip is still fading.
    animJuiceBottle.root().setActive(true);
    animJuiceBottle.animator->play("Fill2");
    co_await fade(juiceSlider, 0, 1, 0.1f);
    co_await nextFrame();
    juiceSlider->setActive(false);
}

void MakeAndFreezePopsicle2::FlavorStartFilling(int moldNo) {
    sounds().Play_Sound(Sound::FillFlavor);
    const Mould& mould = animPopsicles.at(size_t(moldNo - 1));
    const Round& phase = phases[popsiclePhase];
    // The first layer takes the colour of every round and ends with the third, while layers 2 and
    // 1 are coloured in one round and keep it.
    mould.layers[0]->color = mould.layers[phase.layer]->color = stage().shared<GameData>().selectedJuiceCol;
    mould.animator->play(phase.pouring);
}

void MakeAndFreezePopsicle2::AllFlavorsEndFilling() {
    animJuiceBottle.root().setActive(false);
    // After the first filling the freezer has to wait for the stick: HideSticksSlider brings it
    // then. Later rounds go straight on, as the strip of sticks is destroyed by that time.
    popsiclePhase == 0 ? restart(stripFade, ShowSticksSlider()) : start(ShowFreezer());
}

Sequence MakeAndFreezePopsicle2::ShowSticksSlider() {
    blocker().blockFor(3);
    // Made clear before it is switched on, so that the strip doesn't flash up before its fade.
    stickSlider->alpha = 0;
    stickSlider->setActive(true);
    co_await fade(stickSlider, 1, 1, 0.1f);
    tutorial().ShowTutorial(1);
}

void MakeAndFreezePopsicle2::StickSelected(int number) {
    auto& data = stage().shared<GameData>();
    if (data.selectedStickNo > 0) return;
    data.selectedStickNo = number;
    blocker().blockFor(2);
    tutorial().StopTutorial();

    for (const Mould& mould : animPopsicles) {
        mould.handle->setSprite(chosen(art::icecream::popsicles::handles, number));
        mould.shaft->setSprite(chosen(art::icecream::popsicles::shaft, number));
        mould.stickHolder->setActive(true);
    }
    log::debug("2");
    sounds().Play_Sound(Sound::ButtonClick2);
    restart(stripFade, HideSticksSlider());
}

Sequence MakeAndFreezePopsicle2::HideSticksSlider() {
    co_await fade(stickSlider, 0, 2, 0.1f);
    co_await nextFrame();
    stickSlider->destroy();
    start(ShowFreezer());
}

Sequence MakeAndFreezePopsicle2::ShowFreezer() {
    freezer->node().setActive(true);
    co_await freezer->flyTo(FreezerEndPosition->worldPosition());

    // A new item is made for each round, since CFreezing destroys the last one, and so its number
    // has to be enabled anew.
    auto& item = PopsicleHolder->add<DragItem>();
    item.TestPoint = PopsicleHolder;
    item.TargetPoint = {FrozenMoldlEndPos};
    item.bTestOnlyOnEndDrag = false;
    item.testDistance = 1.9f;
    item.animationType = "Mold";
    DragItem::OneItemEnabledNo(stage()) = item.ItemNo;
    tutorial().ShowTutorial(2);
}

Sequence MakeAndFreezePopsicle2::HideFreezer() {
    co_await freezer->flyTo(freezerStartPos);
    freezer->node().setActive(false);
}

Sequence MakeAndFreezePopsicle2::CFreezing() {
    tutorial().StopTutorial();
    // Without its item the tray can't be dragged while it is frozen and taken out.
    PopsicleHolder->get<DragItem>().destroy();
    co_await freezer->freeze();
    // The counter still stands at the round being frozen; it goes up only after the tray is out.
    for (const Mould& mould : animPopsicles) mould.animator->play(phases[popsiclePhase].frozen);
    co_await seconds(1);
    PopsicleHolder->setParent(*FreezerEndPosition->parent());
    co_await takeOut(PopsicleHolder, FrozenMoldlStartPos, 0.9f, 1.5f);

    // The third round takes the counter from 2 to 3, the size of the table, and ends the game
    // here; it must not be used as an index after that.
    if (++popsiclePhase == int(std::size(phases))) {
        log::debug("KRAJ");
        animPopsicles.back().animator->play("showFrozenPopsicle");
        node().get<CaptureImagePopsicle>().ScreenshotPopsicle2();
        buttonNext->setActive(true);
        co_return;
    }
    stage().shared<GameData>().selectedJuiceNo = 0;
    start(HideFreezer());
    // Touches are held off for 2.5 s in all, 1 s here and 1.5 s by the delayed release, while the
    // freezer leaves and the strip returns.
    blocker().SetBlockAll(true);
    co_await seconds(1);
    blocker().SetBlockAllDelay(1.5f, false);
    restart(stripFade, ShowJuiceSlider());
}

void MakeAndFreezePopsicle2::ButtonNextClicked() {
    log::debug("SREDI");
    leaveFor("MeltChocolate");
}

void MakeAndFreezePopsicle2::ButtonBackClicked() {
    // The player may leave in the middle of pouring, with the sound still running.
    sounds().Stop_Sound(Sound::FillFlavor);
    IcecreamScene::ButtonBackClicked();
}

} // namespace kitchen::Icecream
