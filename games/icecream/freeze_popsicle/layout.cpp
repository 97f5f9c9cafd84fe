/*
 * Builds the scene in which a dish of fruit is tipped into a mould of juice and the mould goes
 * into the freezer. The pieces become children of "FruitsHolder", where a collider walls them in
 * and a Suspension spreads them out, while FreezeScene plays the clips made here. The freezer has
 * to come before addMould, whose last clip moves it, the mould before the dish script, which needs
 * the fruit's holder, and the dish before addCapture, which goes through its pieces.
 */
#include "baked/art/icecream/corners.h"
#include "baked/art/icecream/popsicles.h"
#include "common/dishes/dish_layout.h"
#include "common/fruits/fruits.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/dishes/dish_script.h"
#include "games/icecream/freeze_popsicle/freeze_scene.h"
#include "games/icecream/freeze_popsicle/suspension.h"
#include "games/icecream/popsicles/mould_freezer.h"
#include "games/icecream/popsicles/popsicle.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::popsicles;

/// The juice's surface is at the height where the dish hands its pieces over.
constexpr Vec2 mouldAt{200, TippingDish::handOverHeight* canvasPerWorld - 230};
constexpr Vec2 freezerAt{-120, 70};
constexpr float mouldFoot = 304;
// Used for the dish's pieces and for their copies in the capture, which have to agree.
constexpr Vec2 pieceSize{80, 80};
/// From the tip on, with the popsicle upright.
constexpr Vec2 restingPlaces[]{{4, 158}, {-74, 104}, {78, 96},  {-2, 62},  {-86, 12},   {84, 2},
                               {6, -32}, {-78, -80}, {88, -92}, {0, -122}, {-84, -174}, {76, -178}};

/// The popsicle is built upright, as it is captured, and hangs upside down in the mould.
void addMould(const SceneFrame& frame, FreezeScene& scene, Node& shelf) {
    Node& rays = addRadiance(frame.play, {0, 70});
    Node& holder = frame.play.addChild({.name = "PospicleMoldHolder", .at = mouldAt});
    Node& shadow = groundShadow(holder, {0, -mouldFoot}, 340);
    Node& back = holder.addChild({.name = "MoldBack", .art = parts::fruitMouldBack});
    Node& popsicle = holder.addChild({.name = "Popsicle", .rotation = 180});
    // The order of adding is the order of drawing: stick, juice, fruit, ice, and over them the
    // front of the mould.
    Node& stick = popsicle.addChild({.name = "Stick", .art = parts::woodenStick, .touchable = true, .active = false});
    scene.juicePopsicle = popsicle.addChild({.name = "Juice", .art = parts::fruitBody}).image();
    Node& fruits = popsicle.addChild({.name = "FruitsHolder"});
    // The span doesn't own its places, so they have to outlive the component, as this constant
    // array does. Its 12 places are shared out in turn: a thirteenth piece, index 12, gets 12 % 12
    // = 0, the first place again.
    fruits.add<Suspension>().restingPlaces = restingPlaces;
    // An open line in the popsicle's own units. The half turn puts y = -300 at the top of the
    // screen, where the mouth is 340 wide and narrows to 260, and the closed tip at 220 is at the
    // bottom.
    scene.FruitsHolder = fruits.add<Collider>(Shape::line({{-170, -300},
                                                           {-130, -230},
                                                           {-130, 100},
                                                           {-90, 190},
                                                           {0, 220},
                                                           {90, 190},
                                                           {130, 100},
                                                           {130, -230},
                                                           {170, -300}}));
    scene.PopsicleIce = popsicle.addChild({.name = "PopsicleIce", .art = parts::fruitFrost}).image();
    scene.PopsicleIce->setEnabled(false);
    Node& front = holder.addChild({.name = "Mold", .art = parts::fruitMould, .touchable = true});
    Particles& sparkles = sparkleBurst(holder, {0, 260});

    // The popsicle dips by 14, rises out of the mould, and from 1 s to 1.8 s turns on from 180 to
    // 360, which is upright. Its y belongs to the holder, which isn't turned, so here a greater y
    // is higher on the screen.
    Clip remove{.tracks = {keys::y(popsicle, {{0, 0}, {0.3f, -14}, {0.9f, 250, Ease::Back}, {1.8f, 210}}),
                           keys::rotation(popsicle, {{1, 180}, {1.8f, 360, Ease::Back}}),
                           keys::scale(popsicle, {{1, 1}, {1.8f, 1.15f}}), keys::alpha(shadow, {{0.3f, 1}, {0.6f, 0}}),
                           freezerLeaving(*scene.freezer, freezerAt.x), keys::active(rays, {{0, false}, {1.2f, true}})},
                .events = {{1.7f, call(sparkles, &Particles::play)}}};
    // Both halves get the same keys and so fall as one mould. They are separate nodes because the
    // popsicle lies between them.
    for (Node* half : {&back, &front}) remove.tracks.push_back(keys::y(*half, {{0.3f, 0}, {1.2f, -880, Ease::In}}));
    // Inside the turned popsicle a negative y is up on the screen: the stick comes down from 960
    // above its place to 360, draws back to 390 and is then pushed in to 0.
    scene.animPospicle =
        holder.add<Animator>()
            .state("Rest")
            .state("Stick",
                   {{keys::active(stick, {{0, true}}),
                     keys::y(stick, {{0, -960}, {0.7f, -360, Ease::Out}, {0.9f, -390}, {1.5f, 0, Ease::Back}})}})
            .state("RemoveMold", remove);

    auto& item = holder.add<DragItem>();
    item.animationType = "Mold";
    item.TargetPoint = {shelf};
    item.bTestOnlyOnEndDrag = false;
    item.Shadow = shadow.image();
    item.setEnabled(false);
    scene.PospicleMoldHolder = item;
}

void addCapture(Node& root, FreezeScene& scene, const Dish& dish) {
    CaptureImagePopsicle& capture = addPopsicleCapture(root);
    Node& copy = *capture.SC_ImageRect;
    capture.SC_juicePopsicle = copy.addChild({.name = "Juice", .art = parts::fruitBody}).image();
    // Source and copy are added in the same turn, so one index means the same piece in both lists.
    for (Ref<Collider> piece : dish.content.collidersDishContent) {
        piece->node().size = pieceSize;
        capture.SourceFruits.push_back(piece->node().image());
        capture.CopyFruits.push_back(
            copy.addChild({.name = "Piece", .art = solid, .size = pieceSize, .keepAspect = true}).image());
    }
    // Added last, to cover the copied pieces as the ice covers the real ones.
    copy.addChild({.name = "PopsicleIce", .art = parts::fruitFrost});
    scene.captureImage = capture;
}

} // namespace

void buildFreezePopsicle(Node& root) {
    const SceneFrame frame =
        beginScene(root, {.game = Game::Icecream, .background = art::icecream::corners::coldCorner});
    auto& scene = frame.camera.add<FreezeScene>();

    scene.FreezerEndPosition = marker(frame.play, freezerAt, "FreezerEndPosition");
    scene.freezer = addMouldFreezer(frame.play, freezerAt.y);
    // The mould's origin is 304 above its foot, so the target is that much above the shelf, at the
    // scale that the mould has in the freezer.
    Node& shelf = marker(frame.play, freezerAt + Vec2{0, freezerShelf + mouldFoot * mouldScaleInFreezer}, "Shelf");
    addMould(frame, scene, shelf);

    const Dish dish = addDish(frame.play, {.at = {-200, -350}, .side = 1});
    // The dish stops short of the mould by the reach of its pouring, so that the pieces fall at
    // the mould's x and not at the dish's.
    Node& snap = marker(frame.play, {mouldAt.x - dishPourReach, 230}, "SnapPosition");
    auto& script = makeTipping<DishScript>(frame, dish, snap, scene.FruitsHolder->node());
    script.bMixedFruit = true;
    for (const FruitKind& fruit : fruitKinds) script.fruitsSprites.push_back(fruit.piece);
    addCapture(root, scene, dish);

    // The order of the hints is their number: arrive() shows 0, and HideDishesAndShowFreezer()
    // shows 1 once the freezer is there.
    frame.addHint(marker(frame.play, dish.root.position - Vec2{0, 30}), snap);
    frame.addHint(marker(frame.play, mouldAt), shelf);

    addWayHome(frame, scene);
    scene.buttonNext = nextButton(frame, call(scene, &FreezeScene::ButtonNextClicked));
}

} // namespace kitchen::Icecream
