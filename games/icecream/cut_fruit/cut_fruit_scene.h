#pragma once

#include "common/cutting/slice_bowl.h"
#include "shell/scene_controller.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

/// "CutFruit": the child picks the recipe's fruits from a menu and cuts them.
class CutFruitScene final : public SceneController {
public:
    CutFruitScene() { receive("MenuItemClicked", &CutFruitScene::MenuItemClicked); }

    Ref<CuttingBoard> board;
    Ref<SliceBowl> bowl;
    /// Has the bool "bShow".
    Ref<Animator> animBottomMenu;
    /// The menu's row, and its last two items.
    Ref<Node> fruitsButtonsHolder, buttonWhiteChocolate, buttonChocolate;
    Ref<Node> buttonNext;

    /// Fruits count from 1.
    void MenuItemClicked(int buttonNo);
    /// Notes the fruit that was cut, and asks for another or offers Next.
    void fruitDone();

    void ButtonNextClicked();
    void ButtonHomeClicked();
    void ButtonHomeYesClicked();
    void ButtonHomeNoClicked();

private:
    void onCreate() override { requestBanner(); }
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence LevelCompleted();
    int piecesOf(int fruit) const;
    void logSlicedFruit() const;
    GameData& record() const { return stage().shared<GameData>(); }
    /// Two fruits and no chocolate go into it.
    bool makesPopsicle() const { return record().gameNo == 1; }

    /// From 0.
    int selectedFruit = 0;
    /// Which of the recipe's fruits is being cut, from 1.
    int fruitNo2 = 1;
};

} // namespace kitchen::Icecream
