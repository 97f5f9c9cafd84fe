/*
 * Takes a batch of potatoes through hanging, washing, drying and peeling, the whole batch
 * finishing one step before the next begins. Messages and tool hits drive it: NextPotato counts
 * the potatoes hung, NextPhase the steps of washing and drying, and WPeelingSlice the strips.
 * Between two potatoes the holder goes off, what it carries is reset out of sight, and it comes
 * back. After the last one of a step the tool is brought or swapped and phase moves on, until
 * finish() ends the work. sPos holds the point from which the latest tool flew in.
 */
#include "games/chips/peel/peel_potato_scene.h"

#include "common/motion/flight.h"
#include "shell/state/chips_data.h"

namespace kitchen::Crunchley {

PeelPotatoScene::PeelPotatoScene() : ChipsScene("CutPotato") {
    receive("NextPotato", &PeelPotatoScene::NextPotato);
    receive("PeelingSlice", &PeelPotatoScene::WPeelingSlice);
}

int PeelPotatoScene::potatoes() const { return stage().shared<GameData>().potatoesToWork(); }

Sequence PeelPotatoScene::arrive() {
    blocker().SetBlockAll(true);
    allowDragging(false);
    for (int i = 0; Ref<Node> potato : BasketPotatoes) potato->setActive(i++ < potatoes());
    requestBanner();
    transition().ShowScene();
    co_await seconds(1);
    Basket->play("Show");
    co_await moveHolder("Show");
    allowDragging(true);
    // NextPotato ignores its message in any other phase, so this is set before the screen is
    // unblocked.
    phase = Phase::Hanging;
    blocker().SetBlockAll(false);
    co_await seconds(2);
    if (potatosPhase1Count == 0) tutorial().ShowTutorial(0);
}

void PeelPotatoScene::NextPotato() {
    if (phase != Phase::Hanging) return;
    // With three potatoes the first two go on to CHideHook and the third to bringHose, which keeps
    // it on the holder.
    ++potatosPhase1Count;
    allowDragging(false);
    start(potatosPhase1Count < potatoes() ? CHideHook() : bringHose());
    tutorial().StopTutorial();
}

Sequence PeelPotatoScene::CHideHook() {
    co_await moveHolder("Hide");
    // The holder is off stage by now, so the potato can vanish unseen and leave the hook free for
    // the next one.
    potatoParent->child(0).destroy();
    co_await pause().whilePaused();
    co_await moveHolder("Show");
    allowDragging(true);
}

Sequence PeelPotatoScene::bringHose() {
    phase = Phase::Washing;
    // The last potato stays on the hook, and its double takes over unseen.
    potatoParentWash->setActive(true);
    // The dirt has to be read before potatoParent is destroyed below, since this reference points
    // into it.
    const Node& dirt = potatoParent->child(0).child("Dirt");
    DirtImage->node().scale = dirt.scale;
    DirtImage->node().rotation = dirt.rotation;
    DirtImage->node().position = dirt.position;
    potatoParent->destroy();
    co_await endOfFrame();
    co_await pause().whilePaused();
    Basket->play("Hide");
    co_await seconds(0.5f);
    co_await pause().whilePaused();
    co_await bringIn(waterHose->node());
    co_await seconds(1);
    tutorial().ShowTutorial(1);
}

void PeelPotatoScene::NextPhase(std::string_view gameStatePhase) {
    if (gameStatePhase == "WashPotato" && dirtWashPhase < stepsPerPotato) {
        const float step = float(++dirtWashPhase);
        // Each step takes a tenth off the dirt. The drops appear late: none up to step 7, then
        // 0.33 at step 8, 0.66 at 9 and 0.99 at 10. Once the count reaches stepsPerPotato, further
        // hits change nothing until it is reset.
        DirtImage->color.a = 1 - 0.1f * step;
        WaterDrops->color.a = std::max(step - 7, 0.0f) * 0.33f;
    } else if (gameStatePhase == "DryPotato" && dryingPhase < stepsPerPotato) {
        WaterDrops->color.a = 1 - 0.1f * float(++dryingPhase);
    }
    tutorial().StopTutorial();
}

Sequence PeelPotatoScene::WashNextPotato() {
    log::debug("WashNextPotato");
    dirtWashPhase = 0;
    co_await seconds(1);
    WaterDrops->color.a = 1;
    // Counted before it is compared, so the last potato of the batch skips the reset below and
    // goes straight to the change of tools.
    if (++potatosPhase2Count >= potatoes()) co_return co_await swapHoseForBlower();

    co_await moveHolder("Hide");
    // One double stands for every potato of the batch, so it is made dirty and dry again while it
    // is off stage.
    DirtImage->color.a = 1;
    WaterDrops->color.a = 0;
    waterHose->stopJets();
    co_await pause().whilePaused();
    animPotatoHolder->play("Show");
    waterHose->bIskoriscen = false;
}

Sequence PeelPotatoScene::swapHoseForBlower() {
    const Ref<Node> hose = waterHose->node();
    waterHose->retire();
    co_await moveHolder("Hide");
    DirtImage->node().destroy();
    // sPos still holds the hose's starting point here; the bringIn below overwrites it with the
    // blower's.
    co_await takeAway(hose, sPos);
    phase = Phase::Drying;
    tutorial().tutStartPos[1] = airBlower->node();
    co_await bringIn(airBlower->node());
    co_await moveHolder("Show");
    tutorial().ShowTutorial(1);
}

Sequence PeelPotatoScene::DryNextPotato() {
    log::debug("DryNextPotato");
    dryingPhase = 0;
    co_await seconds(1);
    if (++potatosPhase3Count >= potatoes()) co_return co_await swapBlowerForPeeler();

    co_await moveHolder("Hide");
    // The next potato comes in wet, as drying only ever lowers this alpha.
    WaterDrops->color.a = 1;
    co_await pause().whilePaused();
    airBlower->bIskoriscen = false;
    animPotatoHolder->play("Show");
}

Sequence PeelPotatoScene::swapBlowerForPeeler() {
    const Ref<Node> blower = airBlower->node();
    airBlower->retire();
    co_await moveHolder("Hide");
    potatoParentWash->destroy();
    co_await takeAway(blower, sPos);
    phase = Phase::Peeling;
    log::debug("Ljustilica");
    potatoParentPeel->setActive(true);
    potatoPeeler->TargetPoint = {peelerTestPoints[0]};
    co_await bringIn(potatoPeeler->node());
    co_await moveHolder("Show");
    allowDragging(true);
    tutorial().ShowTutorial(2);
}

Sequence PeelPotatoScene::WPeelingSlice() {
    // Messages after the last strip are dropped until the next potato resets the count.
    if (peelingPhase >= slicesPerPotato) co_return;
    tutorial().StopTutorial();
    ++peelingPhase;
    co_await seconds(0.5f);
    sounds().Play_Sound(Sound::PeelPotatoSound);
    co_await seconds(0.5f);
    animPeeledPotato->play(fmt::format("peel{}", peelingPhase));
    co_await seconds(1);

    if (peelingPhase == slicesPerPotato) {
        if (++potatosPhase4Count >= potatoes()) co_return co_await finish();
        potatoPeeler->StartMoveBack();
        co_await seconds(0.8f);
        // "Hide" is done after 1.75 seconds, so after 1.8 the strips can be put back unseen.
        animPotatoHolder->play("Hide");
        co_await seconds(1.8f);
        animPeeledPotato->play("default");
        co_await pause().whilePaused();
        peelingPhase = 0;
        co_await moveHolder("Show");
    }
    // The number of strips peeled is also the index of the next one: 1 after the first strip, 0
    // after the reset for a new potato. It is never slicesPerPotato here, since that case has
    // either returned or been reset above.
    potatoPeeler->TargetPoint = {peelerTestPoints[size_t(peelingPhase)]};
    allowDragging(true);
}

Sequence PeelPotatoScene::finish() {
    log::debug("KRAJ");
    potatoPeeler->setEnabled(false);
    co_await seconds(0.8f);
    animPotatoHolder->play("Hide");
    // Flies off from wherever the peeler is now, 7 units to the right, and not to sPos.
    co_await takeAway(potatoPeeler->node(), potatoPeeler->node().worldPosition() + Vec2{7, 0});
    peeledPotatoes->setActive(true);
    animButtonNext->setActive(true);
}

Sequence PeelPotatoScene::moveHolder(std::string_view state) {
    animPotatoHolder->play(state);
    co_await seconds(2);
}

Sequence PeelPotatoScene::bringIn(Ref<Node> tool) {
    // The place given in the layout is where the tool ends up, so it is read before the flight
    // starts the tool 5 units to the right of it.
    const Vec2 rest = tool->worldPosition();
    sPos = rest + Vec2{5, 0};
    tool->setActive(true);
    co_await fly(tool, {.to = rest, .from = sPos, .lift = 2, .tick = Tick::PhysicsStep});
}

Sequence PeelPotatoScene::takeAway(Ref<Node> tool, Vec2 to) {
    co_await fly(tool, {.to = to, .lift = 2, .tick = Tick::PhysicsStep});
    tool->destroy();
}

} // namespace kitchen::Crunchley
