/*
 * Lays out the fruit-cutting scene: a menu of whole fruits, the board with its bowl, and the
 * buttons. A tap in the menu reaches the scene as "MenuItemClicked", the scene starts the board,
 * and the board calls back through `onFruitDone`.
 */
#include "baked/art/icecream/cutting.h"
#include "common/cutting/board_layout.h"
#include "common/fruits/fruits.h"
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/cut_fruit/cut_fruit_scene.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

// Keeps the order of `fruitKinds`, so an item's number less one is the fruit's index on the board
// and in the scene's tables.
constexpr auto wholeFruits = [] {
    std::array<Art, fruitKinds.size()> pictures;
    std::ranges::transform(fruitKinds, pictures.begin(), &FruitKind::whole);
    return pictures;
}();

void addFruitMenu(const SceneFrame& frame, CutFruitScene& scene) {
    SelectDecorationMenu& menu = decorationMenu(frame.menus, {.name = "BottomMenu"}, {wholeFruits});
    menu.clicks = false;
    // One bool drives both ways. "HideMenu" can be entered only from "ShowMenu", so the bool being
    // false at the start doesn't play it.
    scene.animBottomMenu = menu.animMenu->transition({.to = "ShowMenu", .when = "bShow"})
                               .transition({.from = "ShowMenu", .to = "HideMenu", .when = "bShow", .is = false});
    scene.fruitsButtonsHolder = menu.scrollRect->content;
    // The scene destroys these two for a popsicle, so they are looked up by name and must stay
    // items 11 and 12.
    scene.buttonWhiteChocolate = scene.fruitsButtonsHolder->child("Item11");
    scene.buttonChocolate = scene.fruitsButtonsHolder->child("Item12");
    frame.addHint(marker(menu.node(), {-30, 20}));
}

} // namespace

void buildCutFruit(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::icecream::cutting::room});
    auto& scene = frame.camera.add<CutFruitScene>();
    // Comes before the board so that the menu's hint is the first one, which the scene shows as
    // number 0.
    addFruitMenu(frame, scene);

    CuttingBoard& board = cuttingBoard(frame, {0, 10});
    addFruits(board, fruitKinds.size());
    board.onFruitArriving.add(call(frame.tutorial, &Tutorial::ShowTutorial, 1));
    board.onFruitDone.add(call(scene, &CutFruitScene::fruitDone));
    scene.board = board;
    scene.bowl = addSliceBowl(board);

    homeButton(frame, call(scene, &CutFruitScene::ButtonHomeClicked));
    // Stays out of use until `LevelCompleted` activates it.
    scene.buttonNext = nextButton(frame, call(scene, &CutFruitScene::ButtonNextClicked));
    scene.PopupAreYouSure = leaveQuestion(frame, call(scene, &CutFruitScene::ButtonHomeYesClicked),
                                          call(scene, &CutFruitScene::ButtonHomeNoClicked));
}

} // namespace kitchen::Icecream
