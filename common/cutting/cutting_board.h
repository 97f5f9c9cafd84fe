#pragma once

#include "common/cutting/knife.h"
#include "framework/framework.h"

namespace kitchen {

/// What the three cutting scenes share: flies a fruit onto the board, has it cut line by line, flies it away, and
/// does so again until enough pieces are cut. To it, a potato is a fruit too. Places are world units.
class CuttingBoard final : public GameComponent {
public:
    struct CutLine {
        Ref<Node> KnifeStartPos, KnifeEndPos;
    };
    struct Cuttable {
        /// On the fruit's node, with the states "Default", "cut1", "cut2" and so on.
        Ref<Animator> animFruit;
        std::vector<CutLine> lines;
    };

    Ref<Knife> knife;
    /// Each waits, switched off, at the place that it flies in from.
    std::vector<Cuttable> Fruits;
    Ref<Node> fruitCutPosition, fruitHidePosition;
    /// How near the end of a line the knife must come.
    float cutTolerance = 0.1505f;
    /// Heard as a fruit flies in.
    std::optional<Sound> arrivalSound = Sound::ShowCup;

    /// Raised in every frame of a piece's flight to the board, and when the last piece has left it.
    Event onFruitArriving, onFruitDone;

    /// Starts on that many pieces of `Fruits[index]`. It ends 1.1 s later, as the knife sets out for the first line.
    Sequence beginCutting(int index, int pieces);
    /// Sends the knife down its line to that height, and cuts if the knife, which lags, has reached the end.
    void MoveKnife(float mousePosY);

private:
    void onFrame() override;

    Sequence ShowFruit();
    Sequence HideFruit();
    Sequence SetKnifeToStartPosition();
    Sequence goToNextLine();
    Sequence fetchNextPiece();
    void setArmed(bool armed);

    const Cuttable& fruit() const { return Fruits.at(size_t(selectedFruit)); }
    Node& Fruit() const { return fruit().animFruit->node(); }
    const CutLine& line(int number) const { return fruit().lines.at(size_t(number - 1)); }

    /// Indexes `Fruits`.
    int selectedFruit = 0;
    /// The line and the piece that are being cut, from 1.
    int cutNo = 1, fruitNo = 1;
    int pieces_ = 1;
    /// The ends of the stroke, and the point on it that the knife is heading for.
    Vec2 startPos{}, endPos{}, knifeCurrentPos{};
    Vec2 fruitStartPos{};
    Ref<Node> startParent;
    bool bMoveKnife = false;
};

} // namespace kitchen
