/*
 * Builds the mixing scene: a bowl with its contents, a whisk and a hand mixer on the wall, the
 * ingredients in a row and a dish of fruit. The bowl comes first, since the tools and the fruit
 * are given nodes inside it. It has two animators on nested nodes: the outer one brings it closer
 * for the mixing, and the inner one shows what has been added. The tools' limits are worked out
 * for the closer bowl, while the pouring is laid out for the bowl where it first stands.
 */
#include "baked/art/icecream/mixing.h"
#include "baked/art/ui/effects.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/dishes/bowl_layout.h"
#include "games/icecream/mix_fill/ingredients_layout.h"
#include "games/icecream/mix_fill/mix_fill.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::mixing;

/// The middle of the bowl's rim, and from there down to its foot and to the base's surface.
constexpr Vec2 rim{0, -60};
constexpr float bowlDepth = 290, surface = -34;
/// The rim and the bowl's scale once the ingredients are gone.
constexpr Vec2 closeRim{0, -250};
// A tool in the bowl is scaled by 1 / 1.25 = 0.8, which the closer bowl brings back to 1.
constexpr float closeScale = 1.25f;

void addBowlStates(MixFill& scene, Node& bowl) {
    Node& liquid = scene.MixIngredientdHolder->addChild({.name = "Milk", .art = parts::liquid, .scale = 0});
    Node& sugar = liquid.addChild({.name = "Sugar", .art = parts::sugarHeap, .at = {10, -8}, .scale = 0});
    Node& rings = liquid.addChild({.name = "Water", .art = parts::rings, .alpha = 0});
    Node& syrup = liquid.addChild({.name = "Sirup", .art = parts::drizzle, .scale = 0});
    // Added after the sugar but moved beneath it, so the rings spread under the heap.
    rings.setSiblingIndex(0);

    // The states build on one another. The milk leaves the liquid at scale 0.88 and 20 below the
    // surface, and the water starts from just those values and brings it to 1 and to the surface.
    // A change to the end of one needs the same change at the start of the other.
    scene.animBowl =
        bowl.add<Animator>()
            .state("Empty")
            .state("InsertMilk", {{keys::scale(liquid, {{0, 0}, {0.6f, 0.5f, Ease::Out}, {3.4f, 0.88f, Ease::Linear}}),
                                   keys::y(liquid, {{0, -92}, {3.4f, surface - 20, Ease::Linear}})}})
            .state("InsertSugar", {{keys::scale(sugar, {{0, 0}, {1.3f, 1, Ease::Out}})}})
            .state("InsertWater",
                   {{keys::scale(liquid, {{0.1f, 0.88f}, {1.8f, 1}}),
                     keys::y(liquid, {{0.1f, surface - 20}, {1.8f, surface}}),
                     keys::stretch(sugar, {{0.1f, {1, 1}}, {1.8f, {0.8f, 0.55f}}}),
                     keys::scale(rings, {{0.1f, 0.2f}, {1.8f, 1}}), keys::alpha(rings, {{0.1f, 0}, {0.4f, 1}})}})
            .state("InsertSirup", {{keys::scale(syrup, {{0.1f, 0}, {1.8f, 1, Ease::Out}})}})
            .state(
                "EndMixing",
                {{keys::stretch(bowl, {{0, {1, 1}}, {0.15f, {1.08f, 0.92f}}, {0.35f, {0.96f, 1.08f}}, {0.7f, {1, 1}}}),
                  keys::y(bowl, {{0.15f, 0}, {0.4f, 50, Ease::Out}, {0.9f, 0, Ease::Bounce}})}});
}

/// Returns the holder for the fruit.
Node& addBowl(const SceneFrame& frame, MixFill& scene) {
    Node& holder = frame.play.addChild({.name = "BowlHolder", .at = rim});
    // The holder's origin is the middle of the rim, so the bowl grows about its rim while it moves
    // from -60 down to -250.
    scene.animBowlHolder =
        holder.add<Animator>().state("Rest").state("Closer", {{keys::position(holder, {{0.3f, rim}, {1.2f, closeRim}}),
                                                               keys::scale(holder, {{0.3f, 1}, {1.2f, closeScale}})}});
    // Belongs to the holder and not to the bowl node, so it stays on the ground when the bowl hops
    // at the end of the mixing.
    groundShadow(holder, {0, 6 - bowlDepth}, 380);
    Node& bowl = holder.addChild({.name = "BowlAnimationHolder"});
    bowl.addChild({.name = "BowlBack", .art = parts::bowlBack});

    // The base is a disc that turns, seen at a slant.
    scene.DoughHolder = bowl.addChild({.name = "DoughHolder", .at = {0, surface}, .active = false});
    // The squash is on the holder, so the dough can turn inside it as a round disc and still be
    // seen at the same slant.
    scene.DoughHolder->scale.y = 0.43f;
    scene.imgDough =
        scene.DoughHolder->addChild({.name = "Dough", .art = parts::swirl, .tint = white.withAlpha(0)}).image();
    scene.imgDough->node().addChild({.name = "Gloss", .art = parts::gloss});

    // Liquid and fruit share this parent, so a single alpha can fade them both.
    scene.cgIngredientsParent = bowl.addChild({.name = "IngredientsParent"});
    scene.MixIngredientdHolder = scene.cgIngredientsParent->addChild({.name = "MixIngredientdHolder"});
    Node& fruit = scene.cgIngredientsParent->addChild({.name = "Fruit"});
    // The dish stands to the right, 306 + 60 = 366 above the rim. The left wall goes up to 700 to
    // stop fruit thrown across, while the right one ends at 220, below the dish.
    fruit.add<Collider>(Shape::line({{-200, 700}, {-180, -40}, {-90, -76}, {90, -76}, {180, -40}, {200, 220}}));

    // A tool is the same size in the bowl as out of it.
    scene.MixerHolder = bowl.addChild({.name = "MixerHolder", .scale = 1 / closeScale});
    scene.psSplashes = bowl.addChild({.name = "Splashes", .at = {0, surface}})
                           .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                                        .rate = 26,
                                                        .area = {300, 70},
                                                        .life = {0.55f, 0.7f},
                                                        .speed = {420, 620},
                                                        .direction = {60, 120},
                                                        .gravity = 1400,
                                                        .scale = {0.7f, 1.3f}});
    bowl.addChild({.name = "BowlFront", .art = parts::bowlFront});
    // Has to come after MixIngredientdHolder is set, because the liquid is added to that node.
    addBowlStates(scene, bowl);
    return fruit;
}

/// Hangs a tool, whose origin is its middle, on a hook.
Mixer& addTool(Node& wall, const MixFill& scene, NodeDef def, Vec2 hook, Vec2 tip) {
    // The hook is a node of its own outside the tool, so it stays on the wall when the tool is
    // taken. Index 0 puts it behind everything else in play.
    wall.parent()->addChild({.name = "Hook", .art = parts::hook, .at = def.at + hook}).setSiblingIndex(0);
    def.touchable = true;
    Node& tool = wall.addChild(def);
    tool.image().touchMargin = 20;

    auto& mixer = tool.add<Mixer>();
    mixer.TestPoint = marker(tool, tip, "TestPoint");
    mixer.BowlParent = scene.MixerHolder;
    // Found by name, so both limits have to be on the wall before the first tool is added.
    mixer.LimitTopLeft = wall.child("LimitTopLeft");
    mixer.LimitBotomRight = wall.child("LimitBotomRight");
    return mixer;
}

/// Returns where the whisk is taken.
Node& addTools(const SceneFrame& frame, const MixFill& scene) {
    Node& wall = frame.play.addChild({.name = "Tools"});
    // Measured from the closer bowl: the corners come to -187.5, -87.5 and 187.5, -345.
    marker(wall, closeRim + Vec2{-150, 130} * closeScale, "LimitTopLeft");
    marker(wall, closeRim + Vec2{150, -76} * closeScale, "LimitBotomRight");

    Mixer& whisk = addTool(wall, scene, {.name = "Whisk", .art = parts::whisk, .at = {-328, 50}}, {0, 136}, {0, -96});
    whisk.DragRotation = -14;

    Mixer& mixer =
        addTool(wall, scene, {.name = "HandMixer", .art = parts::handMixer, .at = {292, 76}}, {-10, 82}, {34, -120});
    mixer.DragRotation = -6;
    Clip whirl{.loop = true};
    // The beaters stand at 12 and 56, so the tip given above, at 34, is midway between them.
    // Narrowing each to half its width and back in 0.12 seconds passes for spinning.
    for (const float x : {12.0f, 56.0f}) {
        Node& beater =
            mixer.node().addChild({.name = "Beater", .art = parts::beater, .at = {x, -14}, .touchable = true});
        whirl.tracks.push_back(keys::stretch(beater, {{0, {1, 1}}, {0.06f, {0.5f, 1}}, {0.12f, {1, 1}}}));
    }
    mixer.animMixer = mixer.node().add<Animator>().state("Mix", whirl);
    // The beaters stand still until the animator is switched on.
    mixer.animMixer->setEnabled(false);
    // A marker and not the whisk itself, so the hint keeps its place when the whisk is moved.
    return marker(wall, whisk.node().position);
}

} // namespace

void buildMixFill(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = parts::room});
    auto& scene = frame.camera.add<MixFill>();

    Node& fruitHolder = addBowl(frame, scene);
    Node& whisk = addTools(frame, scene);
    Node& spout = marker(frame.play, rim + Vec2{0, 210}, "PourPoint");
    // The spout is 210 above the rim and the surface 34 below it, so the stream falls 210 + 34 +
    // 16 = 260, ending a little under the surface.
    Node& milk = addIngredients(frame.play.addChild({.name = "Ingredients"}), spout, 210 - surface + 16);

    // On the window sill.
    Node& fruitPlace = marker(frame.play, {130, 306}, "DishFruitEndPosition");
    const Dish dish = addDish(frame.play, {.name = "DishFruit", .at = {720, 200}});
    dish.root.setActive(false);
    scene.dishFruit = makeTapToPour(dish, fruitPlace, fruitHolder);
    scene.psLevelCompleted = celebration(frame.menus);

    frame.addHint(milk, marker(frame.play, rim));
    frame.addHint(fruitPlace);
    // The whisk is hint number 2, and its hand goes to the closer rim, where the bowl stands by
    // the time of the mixing.
    frame.addHint(whisk, marker(frame.play, closeRim));

    addWayHome(frame, scene);
    scene.animButtonNext = nextButton(frame, call(scene, &MixFill::ButtonNextClicked)).get<Animator>();
}

} // namespace kitchen::Icecream
