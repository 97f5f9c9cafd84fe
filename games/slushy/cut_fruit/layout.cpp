/*
 * Lays out the cutting scene: a board with the fruits on it and a bowl, both handed to the scene
 * component on the camera.
 */
#include "baked/art/slushy/cutting.h"
#include "common/cutting/board_layout.h"
#include "common/fruits/fruits.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/cut_fruit/cut_fruit_scene.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {

void buildCutFruit(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Frostwick, .background = art::slushy::cutting::room});
    auto& scene = frame.camera.add<CutFruitScene>();
    scene.board = cuttingBoard(frame, {0, -104});
    addFruits(*scene.board, trueFruits.size());
    scene.bowl = addSliceBowl(*scene.board);
    // The only link from the board back to the scene; without it the level would never end.
    scene.board->onFruitDone.add(call(scene, &CutFruitScene::fruitDone));
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick
