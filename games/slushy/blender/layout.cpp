/*
 * Lays out the mixing scene: a jug, the dishes of ice and fruit, and the base, crank and lid that
 * come in later. The jug's content node goes to the dishes' scripts and to the crank, its slush
 * and whirl to the crank alone. The scene component on the camera gets the animators and the
 * crank, and plays animations by state name, so a state renamed here must be renamed there too.
 * What appears later starts inactive, disabled or transparent.
 */
#include "baked/art/slushy/blender.h"
#include "baked/art/ui/effects.h"
#include "common/dishes/dish_layout.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/blender/dish_script.h"
#include "games/slushy/blender/mix_slush_scene.h"
#include "games/slushy/cup/cup_layout.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace blender = art::slushy::blender;
namespace dishes = art::common::dishes;

constexpr Vec2 jugFloor{0, -240}, crankAxle{0, -460};
constexpr float jugHeight = 440;

struct Jug {
    Node &content, &lid;
    Image& slush;
    Animator& whirl;
};

Jug addJug(Node& parent) {
    Node& root = parent.addChild({.name = "Jug", .at = jugFloor});
    // An open line, down the left wall, over the floor and up the right one, so that pieces can
    // fall in from the top and stay.
    root.add<Collider>(Shape::line({{-176, jugHeight}, {-122, 24}, {-96, 2}, {96, 2}, {122, 24}, {176, jugHeight}}));
    groundShadow(root, {0, -42}, 270);
    root.addChild({.name = "Back", .art = blender::jugBack});
    Node& blades = root.addChild({.name = "Blades", .art = blender::blades});
    // The pieces lie in front of the blades and behind the slush that rises over them.
    Node& content = root.addChild({.name = "ContentHolder"});
    Node& mask = root.addChild({.name = "SlushMask", .art = blender::jugInside, .clip = Clipping::HiddenMask});
    // The height of 410 is the full level that `BlenderHandle` reads at its start. The width
    // leaves room for the sway: half of 460 less 30 is 200, still more than the 176 of the jug's
    // wall.
    Image& slush =
        slushMass(mask, {.name = "Slush", .size = Vec2{460, jugHeight - 30}, .pivot = Vec2{0.5f, 0}, .active = false});
    root.addChild({.name = "Front", .art = blender::jugFront});
    Node& lid = root.addChild({.name = "Lid", .art = blender::lid, .active = false});
    // It keeps the kicked pieces in.
    lid.add<Collider>(Shape::line({{-200, -10}, {200, -10}}));

    // The first and last keys are equal, so the 0.24 s loop has no jump. It is disabled below,
    // because it should run only while the crank turns.
    Animator& whirl = root.add<Animator>().state(
        "Whirl", {.tracks = {keys::stretch(blades, {{0, {1, 1}}, {0.12f, {-1, 1}}, {0.24f, {1, 1}}}),
                             keys::x(slush.node(), {{0, -30}, {0.12f, 30}, {0.24f, -30}}),
                             keys::rotation(lid, {{0, 0}, {0.06f, 1}, {0.18f, -1}, {0.24f, 0}})},
                  .loop = true});
    whirl.setEnabled(false);
    return {content, lid, slush, whirl};
}

/// `side` is -1 for the dish on the left, which pours to the right.
void addIngredient(const SceneFrame& frame, Node& parent, const Jug& jug, float side, bool fruit) {
    constexpr float scale = 1.15f;
    const Dish dish = addDish(parent, {.name = fruit ? "DishFruit" : "DishIce",
                                       .at = {side * 200, -470},
                                       .scale = scale,
                                       .back = fruit ? dishes::back_pink : dishes::back_blue,
                                       .front = fruit ? dishes::front_pink : dishes::front_blue,
                                       .pieces = 10,
                                       .side = -side});
    // The reach is in the dish's own units, so it is scaled with the dish.
    Node& snap = marker(frame.play, {side * dishPourReach * scale, 330}, "SnapPosition");
    auto& script = makeTipping<DishScript>(frame, dish, snap, jug.content);
    script.bFruit = fruit;
    // Towards the outer rim, so that a dish held over the jug snaps too.
    script.TestPoint = marker(dish.root, {side * 100, 40}, "TestPoint");
    frame.addHint(marker(frame.play, dish.root.position), marker(frame.play, {side * 110, 290}));
}

Animator& addTurningHint(Node& parent) {
    Node& root = parent.addChild({.name = "TurningHint", .at = crankAxle, .alpha = 0});
    Node& arm = root.addChild({.name = "Arm"});
    arm.addChild({.name = "Arrow", .art = blender::turnArrow, .scale = 1.2f, .rotation = -60});
    Node& hand = arm.addChild({.name = "Hand", .art = art::ui::effects::hand, .at = {0, 100}});
    // The hand turns against the arm, so that it circles the axle without tilting: with the arm at
    // -180, the hand is at 180.
    return root.add<Animator>()
        .state("Hidden")
        .state("ShowCircle", {.tracks = {keys::alpha(root, {{0, 0}, {0.3f, 1}})}, .next = "Circle"})
        .state("Circle",
               {.tracks = {keys::rotation(arm, {{0.3f, 0}, {2, -360}}), keys::rotation(hand, {{0.3f, 0}, {2, 360}})},
                .loop = true});
}

} // namespace

void buildMixSlush(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& scene = frame.camera.add<MixSlushScene>();

    Node& base = frame.play.addChild({.name = "Base", .art = blender::base, .at = crankAxle, .active = false});
    // A child of the base, so it rises into place with it.
    Node& crank = base.addChild({.name = "Handle", .art = blender::handle, .touchable = true});
    crank.image().touchMargin = 40;
    const Jug jug = addJug(frame.play);
    Node& ingredients = frame.play.addChild({.name = "Dishes"});
    // The scene asks for the hints by number, 0 for ice and 1 for fruit, so the ice has to be
    // added first.
    addIngredient(frame, ingredients, jug, -1, false);
    addIngredient(frame, ingredients, jug, 1, true);

    // The dishes sink and are gone at 0.6 s, the base is up at 1.2 s, and the lid lands at 1.9 s.
    // The scene enables the crank 2 s after the start, so a longer show needs a longer wait there.
    scene.animBlender = frame.play.add<Animator>().state("Waiting").state(
        "ShowBlenderBase",
        {{keys::y(ingredients, {{0, 0}, {0.6f, -420, Ease::In}}), keys::active(ingredients, {{0, true}, {0.6f, false}}),
          keys::active(base, {{0, true}}), keys::y(base, {{0.5f, -920}, {1.2f, crankAxle.y, Ease::Out}}),
          keys::active(jug.lid, {{0, true}}), keys::y(jug.lid, {{1, 1060}, {1.9f, jugHeight + 4, Ease::Bounce}})}});
    scene.animTutorialRotate = addTurningHint(frame.menus);

    auto& handle = crank.add<BlenderHandle>();
    handle.setEnabled(false);
    handle.ContentHoder = jug.content;
    handle.imgSlush = jug.slush;
    handle.animWhirl = jug.whirl;
    handle.turningHint = scene.animTutorialRotate->node();
    scene.blenderHandle = handle;

    scene.psLevelCompleted = celebration(frame.menus);
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick
