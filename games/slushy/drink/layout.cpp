/*
 * Builds the node tree of the drinking scene: the lidded cup with its slush, straw and bubbles,
 * and the replay question. The scene component goes on the camera first, since the buttons and the
 * way home are bound to it; its Refs are then filled with the nodes as they are made.
 */
#include "baked/art/slushy/straws.h"
#include "baked/art/ui/effects.h"
#include "baked/art/ui/treats.h"
#include "engine/physics/collider.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/cup/cup_layout.h"
#include "games/slushy/drink/drink_slush_scene.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace faces = art::ui::buttons;

// Both answers are bound to `scene`, so it has to exist before this is called. The returned root
// is the whole pop-up, which the caller keeps in PopUpReply, while the picture, twinkles and
// buttons hang from `content`.
Node& addReplayQuestion(const SceneFrame& frame, DrinkSlushScene& scene) {
    const auto [root, content] = popUp(frame, "PopUpReply", {.title = "Yummy!", .size = {640, 740}});
    content.addChild({.name = "Picture", .art = art::ui::treats::slushy, .at = {0, 90}, .scale = 0.72f});
    twinkles(content, {0, 100}, {420, 280});
    answerButtons(
        content, -210,
        {.name = "ButtonReplay", .art = faces::replay, .onClick = call(scene, &DrinkSlushScene::ButtonReplayClicked)},
        {.name = "ButtonNext", .art = faces::next, .onClick = call(scene, &DrinkSlushScene::ButtonNextClicked)});
    return root;
}

} // namespace

void buildDrinkSlush(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& scene = frame.camera.add<DrinkSlushScene>();

    const Cup cup = addCup(frame.play, {0, -250}, 1.1f, toppedSlushSize);
    addLid(cup);
    // The straw counts as the cup: it is what a child would drink from.
    cup.root.add<Collider>(
        Shape::polygon({{-170, cupFoot}, {170, cupFoot}, {230, 300}, {90, 720}, {-90, 720}, {-230, 300}}));
    scene.CupImage = cup.front;
    scene.SlushImage = cup.slush;
    scene.strawSprites = art::slushy::straws::all;
    // The first picture is element 0 of the span set just above, so the span needs at least one
    // straw.
    scene.StrawCup = cup.inSlush.addChild({.name = "StrawCup", .art = scene.strawSprites[0]}).image();
    // Bubbles start around 50 units above the cup's foot and rise within 10 degrees of straight
    // up. At 22 a second and lives of 0.5 to 1 s, some 11 to 22 are alive at once, and they travel
    // 60 to 280 units.
    scene.psBubbles = cup.onSlush.addChild({.name = "Bubbles", .at = {0, cupFoot + 50}})
                          .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                                       .colors = {white.withAlpha(0.7f)},
                                                       .rate = 22,
                                                       .area = {200, 40},
                                                       .life = {0.5f, 1},
                                                       .speed = {120, 280},
                                                       .direction = {80, 100},
                                                       .scale = {0.5f, 1.2f},
                                                       .endScale = 1.4f});
    twinkles(frame.play, {0, 40}, {700, 700});

    frame.addHint(marker(cup.root, {0, 40}));
    scene.PopUpReply = addReplayQuestion(frame, scene);
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick
