/*
 * Runs one visit to the freezer: it lays out the cone or cup with the balls served so far, waits
 * for the bowl, freezes the base and brings in the scoop. What must outlast the visit is in the
 * shared `GameData`. Messages drive the rest: "CloseFreezer" starts the freezing, and the scoop's
 * two messages switch the buttons that lead to a new flavour or onwards.
 */
#include "games/icecream/freeze_ice_cream/freeze_ice_cream.h"

#include "common/fruits/fruits.h"
#include "common/motion/flight.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

FreezeIceCream::FreezeIceCream() {
    receive("CloseFreezer", &FreezeIceCream::CloseFreezer);
    receive("DishUsed", &FreezeIceCream::HideFreezer);
    receive("ShowButtonMixIceCream", &FreezeIceCream::ShowButtonMixIceCream);
    receive("MakingIceCreamFinished", &FreezeIceCream::MakingIceCreamFinished);
}

Sequence FreezeIceCream::arrive() {
    const int gameNo = stage().shared<GameData>().gameNo;
    log::debug("gameNo {}", gameNo);
    prepareRecipe();
    if (gameNo == 5) requestBanner();
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    IceCreamBowlHolder->setEnabled(true);
    DragItem::OneItemEnabledNo(stage()) = 0;
}

void FreezeIceCream::prepareRecipe() {
    GameData& data = stage().shared<GameData>();
    // `gameNo` 3, 4 and 5 choose the servings for one, two and three balls; other numbers take the
    // nearest, so 7 gives three.
    const Serving& kept = IceCream[size_t(std::clamp(data.gameNo - 3, 0, 2))];
    for (const Serving& serving : IceCream)
        if (&serving != &kept) serving.root->parent()->destroy();
    if (kept.CupFront && data.FinishedCupSprite) kept.CupFront->setSprite(data.FinishedCupSprite);

    // `SlicedFruit` counts from 1 and flavours from 0: 3 gives flavour 2, while 0 is treated like
    // 1 and gives flavour 0.
    const size_t served = size_t(data.iceCramBallsServed), flavor = size_t(std::max(data.SlicedFruit[0], 1) - 1);
    // The flavour is entered for the next slot already, but the count stays as it is until
    // `countBall` raises it.
    data.iceCreamBallIndex.at(served) = int(flavor);
    kept.showFlavors(data.iceCreamBallIndex);
    for (size_t slot = 0; slot < kept.balls.size(); ++slot) {
        Image& ball = *kept.balls[slot];
        ball.node().setActive(slot < served);
        // A free slot gets this visit's flavour while it is hidden, so `dropBall` only has to
        // switch it on.
        if (slot >= served) ball.setSprite(ballPictures.at(flavor));
        // Served slots are added too, because the scoop uses the number of served balls as its
        // index into this list.
        iceCreamScoop->TargetPointsIceCream.push_back(ball.node().parent());
    }
    iceCreamScoop->ScoopSnapPos = kept.root->child("ScoopSnapPos");
    iceCreamScoop->imgIceCreamBall->setSprite(ballPictures.at(flavor));
    imageFIll->color = fruitKinds.at(flavor).color;
}

void FreezeIceCream::CloseFreezer() {
    tutorial().StopTutorial();
    IceCreamBowlHolder->setEnabled(false);
    start(CFreezing());
}

Sequence FreezeIceCream::CFreezing() {
    animFreezerHolder->play("Closer");
    co_await freezer->freeze();
    imageFIll->setSprite(frozenFill);
    rime->setActive(true);
    co_await seconds(1);

    Node& bowl = IceCreamBowlHolder->node();
    const Vec2 from = bowl.worldPosition(), fromScale = bowl.scale;
    const auto slideOut = [&](float t) {
        bowl.setWorldPosition(lerp(from, FrozenBowlEndPos->worldPosition(), t));
        bowl.scale = lerp(fromScale, Vec2(1), t);
    };
    co_await tween(1.5f, slideOut, Tick::PhysicsStep);
    start(IceCreamBowlHolder->ShowShadow());
    co_await seconds(1);
    bowl.setParent(*FrozenBowlEndPos);
    co_await fly(freezer->node(), {.to = FreezerEndPosition->worldPosition(), .lift = 1});

    // Needs the list of slots from `prepareRecipe`, and must come before the scoop can be dragged.
    iceCreamScoop->InitStart();
    // Not awaited, so that the cone or cup and the scoop fly in together.
    start(flyIn(iceCreamHolder, iceCreamPos));
    co_await flyIn(iceCreamScoop->node(), scoopPos);
    tutorial().ShowTutorial(1);
}

Sequence FreezeIceCream::flyIn(Ref<Node> thing, const std::array<Ref<Node>, 2>& way) {
    thing->setActive(true);
    return fly(thing, {.to = way[1]->worldPosition(), .from = way[0]->worldPosition(), .lift = 1});
}

void FreezeIceCream::MakingIceCreamFinished() {
    animButtonNext->node().setActive(true);
    animButtonMixNewFlawor->node().get<Button>().interactable = false;
    animButtonMixNewFlawor->play("HideButtonRight");
}

void FreezeIceCream::ButtonMixNewFlaworClicked() {
    // While the last ball is being put, a new flavour would have nowhere to go.
    if (iceCreamScoop->slotsLeft() > 0) leaveFor("CutFruit");
}

} // namespace kitchen::Icecream
