/*
 * Builds the chocolate corner: a pot on a hob, a dish of chocolate pieces, a popsicle to dip and a
 * strip of chocolates. The pot is made first, because the dish pours into one of its nodes and the
 * popsicle is moved into another while it is dipped. Dish and popsicle are placed out at the
 * sides, and the scene class brings them in when their turn comes. The dipping clip reports back
 * by an event, and that event is what drives the scene to its end.
 */
#include "baked/art/icecream/chocolate.h"
#include "baked/art/icecream/corners.h"
#include "baked/art/ui/effects.h"
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/dishes/bowl_layout.h"
#include "games/icecream/melt_chocolate/melt_chocolate_scene.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::chocolate;

constexpr Vec2 potAt{0, -240}, popsicleRest{0, 260};
/// From the pot's middle to its rim and to its bottom.
constexpr float potReach = 130;

void addHob(Node& pot) {
    groundShadow(pot, {0, -potReach - 108}, 680);
    Node& flames = pot.addChild({.name = "Flames", .art = parts::flames, .at = {0, -potReach - 44}});
    flames.add<Animator>().state(
        "Flicker", {.tracks = {keys::stretch(flames, {{0, {1, 0.85f}}, {0.18f, {1.02f, 1.1f}}, {0.4f, {1, 0.85f}}})},
                    .loop = true});
    pot.addChild({.name = "Hob", .art = parts::hob, .at = {0, -potReach - 6}});
}

/// Returns the parent of whatever is dipped.
Node& addPot(const SceneFrame& frame, MeltChocolateScene& scene) {
    // The order of the children is the order of the layers. A dipped popsicle lies in front of the
    // pot's back but behind the pieces, the melted chocolate and the pot's front, so whatever goes
    // below the surface is covered.
    Node& pot = frame.play.addChild({.name = "Pot", .at = potAt});
    addHob(pot);
    pot.addChild({.name = "PotBack", .art = parts::potInside, .tint = rgb(0xE6F7FF, 0.8f)});
    Node& dipped = pot.addChild({.name = "BowlParent"});
    scene.IngredientsParent = pot.addChild({.name = "IngredientsParent"});

    Node& waves = pot.addChild({.name = "Inside", .art = parts::potInside, .clip = Clipping::HiddenMask})
                      .addChild({.name = "Waves"});
    // Each loop starts again 130 units back, so the jump stays unseen only with surface art that
    // repeats at that width.
    waves.add<Animator>().state("Roll",
                                {.tracks = {keys::x(waves, {{0, -65}, {2.6f, 65, Ease::Linear}})}, .loop = true});
    Node& melted =
        waves.addChild({.name = "MeltedChocolate", .art = parts::melted, .at = {0, -potReach - 10}, .active = false});
    melted.addChild({.name = "Bubbles", .at = {0, -70}})
        .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                     .colors = {white.withAlpha(0.35f)},
                                     .rate = 7,
                                     .area = {440, 60},
                                     .speed = {20, 40},
                                     .direction = {90},
                                     .scale = {0.4f, 0.8f},
                                     .endScale = 1.6f,
                                     .autoPlay = true});
    scene.MeltedChocolate = melted.image();
    // A child of the waves, like the chocolate itself, so the goal sways along with the surface
    // while the chocolate rises from -140 to 56.
    scene.MeltedChocolateEndPos = marker(waves, {0, 56}, "MeltedChocolateEndPos");

    // The left wall ends at 260, twice the rim's height of 130, to stop pieces thrown across the
    // pot by the dish, which stands on the right.
    pot.addChild({.name = "PotFront", .art = parts::pot})
        .add<Collider>(Shape::line({{-244, 260}, {-244, -40}, {-170, -104}, {170, -104}, {244, -40}, {244, potReach}}));
    return dipped;
}

void addChocolateDish(const SceneFrame& frame, MeltChocolateScene& scene) {
    constexpr float scale = 1.15f, height = 70;
    scene.dishEndPos = marker(frame.play, {dishPourReach * scale - 20, height}, "DishEndPos");
    const Dish dish = addDish(frame.play, {.name = "DishChocolatePieces", .at = {740, height}, .scale = scale});
    scene.DishChocolatePieces = makeTapToPour(dish, *scene.dishEndPos, *scene.IngredientsParent);
    scene.DishFront = dish.front;
    scene.DishBack = dish.back;
    // Hidden until a chocolate is chosen, as its pieces and its sprites depend on the choice.
    dish.root.setActive(false);
}

/// It turns over about its middle when it is picked up, which brings its tip to the test point.
void addDipper(const SceneFrame& frame, MeltChocolateScene& scene, Node& inPot) {
    // Half the popsicle's length. Shifting the art by reach - tip centres it on the mover, so that
    // turning it over swaps the ends exactly. With a tip at 300 and a stick end at 200, reach
    // would be 250 and the shift -50, which puts the ends at 250 and -250.
    constexpr float reach = (Popsicle::tip + Popsicle::stickEnd) / 2;
    Node& parked = marker(frame.play, {-720, popsicleRest.y}, "StartPos1");
    Node& root = frame.play.addChild({.name = "AddChocolate",
                                      .at = parked.position,
                                      .size = Vec2{380, 2 * reach},
                                      .scale = 0.9f,
                                      .touchable = true});
    Node& mover = root.addChild({.name = "AnimationHolder"});
    scene.fruitPopsicle = addPopsicle(mover, false, {0, reach - Popsicle::tip});
    scene.layeredPopsicle = addPopsicle(mover, true, {0, reach - Popsicle::tip});

    auto& dipper = root.add<AddChocolate>();
    const Track tipDown = keys::rotation(mover, {{0, 180}});
    const Clip held{{tipDown, keys::y(mover, {{0, 0}})}};
    const Clip resting{.tracks = {keys::rotation(mover, {{0, 0}}), keys::y(mover, {{0, 0}, {1, 16}, {2, 0}})},
                       .loop = true};
    // The event comes at 0.5 seconds, just after the lowest point at 0.45. With a loop of 0.9
    // seconds, five dips in one go take about 4 x 0.9 + 0.5 = 4.1 seconds.
    dipper.animPopsicle =
        mover.add<Animator>()
            .state("endDrag", resting)
            .state("beginDrag", held)
            .state("drag1", held)
            .state("active", {.tracks = {tipDown, keys::y(mover, {{0, 70}, {0.45f, -60}, {0.9f, 70}})},
                              .events = {{0.5f, call(dipper, &AddChocolate::AddChocolateAnimFinised)}},
                              .loop = true});
    dipper.StartPos1 = parked;
    dipper.StartPos2 = marker(frame.play, popsicleRest, "StartPos2");
    dipper.BowlParent = inPot;
    // Fixed to the root and not to the mover, so the bobbing of the dipping pose cannot carry the
    // test point out of the pot.
    dipper.TestPoint = marker(root, {0, -reach}, "TestPoint");
    dipper.LimitTopLeft = marker(frame.play, potAt + Vec2{-124, 100}, "LimitTopLeft");
    dipper.LimitBotomRight = marker(frame.play, potAt + Vec2{124, -64}, "LimitBotomRight");
    dipper.TestTopMovementLimit = root;
    dipper.TopMovementLimit = marker(frame.play, {0, 420}, "TopMovementLimit");
    scene.addChocolate = dipper;
}

} // namespace

void buildMeltChocolate(Node& root) {
    const SceneFrame frame =
        beginScene(root, {.game = Game::Icecream, .background = art::icecream::corners::chocolateCorner});
    auto& scene = frame.camera.add<MeltChocolateScene>();

    Node& inPot = addPot(frame, scene);
    addChocolateDish(frame, scene);
    addDipper(frame, scene, inPot);
    const ScrollRectSelect& strip =
        selectionStrip(frame, {.name = "ChocolateSlider", .choices = {parts::bar, "Chocolate"}}, "ChocolateSelected");
    scene.chocolateSlider = strip.node();

    // The scene asks for hints by number, in the order they are added: 0 is the strip, 1 the dish
    // and 2 the popsicle.
    frame.addHint(secondSlot(strip));
    frame.addHint(marker(*scene.dishEndPos, {0, -40}));
    // As far as the popsicle has to go for its tip to be well in.
    frame.addHint(marker(frame.play, popsicleRest), marker(frame.play, popsicleRest - Vec2{0, 230}));

    addWayHome(frame, scene);
    scene.buttonNext = nextButton(frame, call(scene, &MeltChocolateScene::ButtonNextClicked));
}

} // namespace kitchen::Icecream
