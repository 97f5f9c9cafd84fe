/*
 * Assembles the potato cutting scene: frame, controller, cutting board with one kind of potato,
 * celebration and corner buttons. The controller is added early because the board's callback and
 * the Next button are bound to it, and it keeps references to the board and the celebration for
 * its sequences.
 */
#include "games/chips/corner_menu/layout.h"
#include "baked/art/chips/peeling.h"
#include "baked/art/chips/potatoes.h"
#include "common/cutting/board_layout.h"
#include "common/dishes/full_bowl_layout.h"
#include "games/chips/cut/cut_potato_scene.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {

void buildCutPotato(Node& root) {
    namespace potatoes = art::chips::potatoes;
    const SceneFrame frame =
        beginScene(root, {.game = Game::Crunchley, .background = art::chips::peeling::cuttingRoom});
    auto& scene = frame.camera.add<CutPotatoScene>();

    CuttingBoard& board = cuttingBoard(frame, {0, -124});
    board.cutTolerance = 0.05f;
    board.arrivalSound.reset();
    board.onFruitDone.add(call(scene, &CutPotatoScene::lastPotatoDone));
    addCuttable(board, {.whole = potatoes::lying,
                        .slice = potatoes::slice,
                        .cuts = {{170, 170, -168}, {70, 188, -188}, {-30, 176, -184}, {-130, 166, -172}},
                        .juice = rgb(0xFFEBA0)});
    scene.board = board;

    // The bowl comes on with the celebration.
    scene.psLevelCompleted = celebration(frame.play);
    addFullBowl(scene.psLevelCompleted->node(), potatoes::slicedBowl, {0, -250}, 1.1f);
    // Stays off until ChipsScene::celebrate() switches it on and plays it.
    scene.psLevelCompleted->node().setActive(false);
    // Sets animButtonNext, without which LevelCompleted() would have nothing to switch on.
    addCornerButtons(frame, scene);
}

} // namespace kitchen::Crunchley
