/*
 * Runs a cutting session as a chain of coroutines over one knife and one fruit node. beginCutting
 * flies the fruit in and hands over to SetKnifeToStartPosition, which after each cut picks the
 * next line, the next piece or the end. While the knife is armed, MoveKnife turns drag heights
 * into a goal on the stroke and onFrame lets the knife trail after it. cutNo and fruitNo decide
 * the way through, so they must be up to date before the knife is placed or armed.
 */
#include "common/cutting/cutting_board.h"

#include "common/motion/flight.h"

namespace kitchen {
namespace {
constexpr float fruitLift = 5;
}

Sequence CuttingBoard::beginCutting(int index, int pieces) {
    selectedFruit = index;
    pieces_ = pieces;
    cutNo = fruitNo = 1;
    startParent = knife->node().parent();
    fruitStartPos = Fruit().worldPosition();
    start(ShowFruit());
    co_await seconds(1.1f);
    start(SetKnifeToStartPosition());
}

Sequence CuttingBoard::ShowFruit() {
    Fruit().setActive(true);
    fruit().animFruit->play("Default");
    // A copy that its first use empties, so the sound plays once in each flight and is there again
    // for the next piece.
    std::optional<Sound> unheard = arrivalSound;
    const auto place = [&](float t) {
        Fruit().setWorldPosition(alongArc(fruitStartPos, fruitCutPosition->worldPosition(), fruitLift, t));
        onFruitArriving();
        if (unheard && t > 0.3f) sounds().Play_Sound(*std::exchange(unheard, {}));
    };
    co_await tween(1, place);
}

Sequence CuttingBoard::HideFruit() {
    // Held across the flight, because Fruit() follows selectedFruit, which another beginCutting
    // may change.
    const Ref<Node> leaving = Fruit();
    co_await fly(leaving, {.to = fruitHidePosition->worldPosition(), .lift = fruitLift});
    leaving->setWorldPosition(fruitStartPos);
}

void CuttingBoard::onFrame() {
    if (bMoveKnife)
        knife->node().setWorldPosition(lerp(knife->node().worldPosition(), knifeCurrentPos, frameTime() * 8));
}

void CuttingBoard::MoveKnife(float mousePosY) {
    if (!bMoveKnife) return;
    tutorial().StopTutorial();
    knifeCurrentPos = lerp(startPos, endPos, (startPos.y - mousePosY) / (startPos.y - endPos.y));
    // Tests the knife itself and not its goal: at 60 frames a second onFrame closes about 13% of
    // the gap per frame, so the goal can reach the end well before the knife.
    if (knife->node().worldPosition().y > endPos.y + cutTolerance) return;

    fruit().animFruit->play(fmt::format("cut{}", cutNo++));
    start(SetKnifeToStartPosition());
    sounds().Play_Sound(Sound::KnifeCutSound);
}

Sequence CuttingBoard::SetKnifeToStartPosition() {
    co_await endOfFrame();
    setArmed(false);
    // cutNo already counts past the cut just made: with three lines it is 4 after the last one,
    // and the piece is done.
    if (cutNo <= std::ssize(fruit().lines)) {
        co_await goToNextLine();
        co_return;
    }

    co_await fly(knife->node(), {.to = line(1).KnifeStartPos->worldPosition()});
    knife->node().setParent(*startParent);
    if (fruitNo < pieces_) {
        co_await fetchNextPiece();
    } else {
        start(HideFruit());
        co_await seconds(1);
        onFruitDone();
    }
}

Sequence CuttingBoard::goToNextLine() {
    // Up out of the last cut first, so that the knife never drags sideways through the fruit.
    Node& blade = knife->node();
    const CutLine& last = line(std::max(cutNo - 1, 1));
    const Vec2 from = cutNo == 1 ? blade.worldPosition() : last.KnifeEndPos->worldPosition();
    const auto lift = [&](float t) {
        blade.setWorldPosition(lerp(from, last.KnifeStartPos->worldPosition(), t * 0.7f * 1.4f));
    };
    co_await tween(1 / 0.7f, lift);

    blade.setParent(*line(cutNo).KnifeStartPos);
    co_await fly(blade, {.to = line(cutNo).KnifeStartPos->worldPosition(), .rate = 4});
    setArmed(true);
}

Sequence CuttingBoard::fetchNextPiece() {
    ++fruitNo;
    cutNo = 1;
    co_await seconds(0.1f);
    start(HideFruit());
    co_await seconds(1);
    start(ShowFruit());
    co_await seconds(1.1f);
    knife->node().setParent(*line(1).KnifeStartPos);
    setArmed(true);
}

void CuttingBoard::setArmed(bool armed) {
    bMoveKnife = knife->bEnableDrag = armed;
    if (!armed) return;
    knifeCurrentPos = startPos = line(cutNo).KnifeStartPos->worldPosition();
    endPos = line(cutNo).KnifeEndPos->worldPosition();
}

} // namespace kitchen
