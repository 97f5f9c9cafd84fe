/*
 * Lays out the garden: six plants, each hiding a potato, a basket to collect them, the shovel, and
 * a ghost hand that shows how to dig. Pictures that animate hang below the nodes that are dragged
 * or measured, so a clip can move a picture without shifting the point the game logic uses. The
 * basket is built before the plants because every potato is given its list of places.
 * PotatoGardenScene receives the plants, the shovel and the hint's animator, and directs them from
 * there.
 */
#include "games/chips/corner_menu/layout.h"
#include "baked/art/chips/garden.h"
#include "baked/art/chips/potatoes.h"
#include "baked/art/ui/effects.h"
#include "games/chips/drag/drag_item.h"
#include "games/chips/drag/potato_at.h"
#include "games/chips/garden/potato_garden_scene.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {
namespace {

namespace garden = art::chips::garden;
namespace potatoes = art::chips::potatoes;

// There are six plants to match mostPotatoes and the six places in the basket. A change to one of
// these numbers calls for the others to change too.
constexpr Vec2 plantPlaces[]{{-250, 140}, {0, 140}, {250, 140}, {-250, -160}, {0, -160}, {250, -160}};
constexpr Vec2 basketPlace{140, -560}, shovelHome{-270, -640};
/// On the shovel, from the tip of its blade.
constexpr Vec2 shovelGrip{40, 222};

/// Returns its empty places.
std::vector<Ref<Node>> addBasket(Node& parent) {
    // The places are added between the back and the front picture, so whatever is put under them
    // appears to sit inside the basket.
    Node& basket = parent.addChild({.name = "Basket", .art = potatoes::basketBack, .at = basketPlace});
    std::vector<Ref<Node>> places;
    for (Vec2 at : {Vec2{0, 124}, {-112, 108}, {112, 108}, {-122, 58}, {122, 58}, {0, 54}})
        places.push_back(marker(basket, at, "Place"));
    basket.addChild({.name = "Front", .art = potatoes::basketFront});
    return places;
}

// The outer node is the one that is dragged, and PopOut moves the picture inside it. If both were
// the same node, the clip and the drag would fight over its position. The node starts switched off
// and is activated by PotatoPlant::ShowPotato.
Node& addPotato(Node& plant, float tilt, const std::vector<Ref<Node>>& basketPlaces) {
    Node& potato = plant.addChild({.name = "Potato", .active = false});
    auto& item = potato.add<DragItem>();
    item.animationType = DragItem::Arrival::Potato;
    item.TargetPoint = basketPlaces;
    // Dropped anywhere on the basket, it finds the last free place.
    item.testDistance = 2.4f;

    Node& picture = potato.addChild({.name = "Picture", .art = potatoes::freshlyDug, .touchable = true});
    picture.image().touchMargin = 24;
    Particles& sparkles = sparkleBurst(potato, {});
    picture.add<Animator>().state("PopOut",
                                  {.tracks = {keys::y(picture, {{0, 0}, {0.3f, 120, Ease::Out}, {1, 0, Ease::Bounce}}),
                                              keys::scale(picture, {{0, 0.6f}, {0.3f, 1.2f}, {0.7f, 1}}),
                                              keys::rotation(picture, {{0, -40}, {0.7f, tilt}})},
                                   .events = {{0.2f, call(sparkles, &Particles::play)}}});
    return potato;
}

// The hole belongs to the bed, so it stays at full strength when the plant fades. The potato hangs
// from the root and not from the stem, because ShowPotato destroys the stem once the potato is
// out.
PotatoPlant& addPlant(Node& bed, size_t index, const std::vector<Ref<Node>>& basketPlaces) {
    bed.addChild({.name = "Hole", .art = garden::hole, .at = plantPlaces[index]});
    Node& root = bed.addChild({.name = fmt::format("Plant{}", index + 1), .at = plantPlaces[index]});
    // This shape is how the shovel finds the plant. DigPotato destroys the collider with the last
    // dig, so an emptied plant is not found again.
    markAsPotato(root, Shape::circle(90));
    auto& plant = root.add<PotatoPlant>();

    plant.stem = root.addChild({.name = "Stem"});
    Node& leaves = plant.stem->addChild({.name = "Leaves", .art = garden::plant[index % garden::plant.size()]});
    // Each plant sways a little slower than the one before, so they do not move in step: a full
    // sway takes 3 seconds for the first plant and 2 * (1.5 + 0.13 * 5) = 4.3 for the sixth.
    const float sway = 1.5f + 0.13f * float(index);
    leaves.add<Animator>().state(
        "Sway", {.tracks = {keys::rotation(leaves, {{0, -2.5f}, {sway, 2.5f}, {2 * sway, -2.5f}})}, .loop = true});
    plant.stem->addChild({.name = "Buried", .art = potatoes::freshlyDug, .at = {0, -4}, .scale = 0.78f});
    plant.dirt = plant.stem->addChild({.name = "Dirt", .art = garden::mound, .at = {0, -58}});

    // The blade must come close, so the very spot is marked.
    Node& spot = plant.stem->addChild({.name = "DigHere", .art = garden::digHere});
    spot.add<Animator>().state(
        "Pulse", {.tracks = {keys::scale(spot, {{0, 0.85f}, {0.6f, 1.05f}, {1.2f, 0.85f}})}, .loop = true});
    // Neighbouring potatoes lean opposite ways, by -8 degrees at even indexes and 8 at odd ones.
    plant.potato = addPotato(root, index % 2 ? 8 : -8, basketPlaces);
    return plant;
}

/// One dig of a shovel's picture: in, lever, toss and back.
std::vector<Track> digging(Node& picture) {
    return {
        keys::position(
            picture, {{0, {0, 0}}, {0.1f, {-6, -34}, Ease::In}, {0.3f, {-6, -30}}, {0.55f, {-24, 56}}, {0.9f, {0, 0}}}),
        keys::rotation(picture, {{0.1f, 0}, {0.35f, -32}, {0.55f, -48}, {0.9f, 0}})};
}

// The script sits on the root, whose origin serves as the tip of the blade, while the digging clip
// moves the picture alone. The measured tip therefore stays on the plant throughout a dig.
ShovelDragScript& addShovel(Node& parent) {
    Node& root = parent.addChild({.name = "Shovel", .at = shovelHome});
    Node& picture = root.addChild({.name = "Picture", .art = garden::shovel, .touchable = true});
    picture.image().touchMargin = 30;
    auto& clods = root.addChild({.name = "Clods"})
                      .add<Particles>(ParticlesDef{.art = {garden::clods.begin(), garden::clods.end()},
                                                   .rate = 34,
                                                   .burst = 12,
                                                   .duration = 0.4f,
                                                   .area = {70, 20},
                                                   .life = {0.55f, 0.8f},
                                                   .speed = {380, 760},
                                                   .direction = {55, 140},
                                                   .gravity = 1900,
                                                   .scale = {0.5f, 1.1f},
                                                   .spin = {-300, 300}});

    auto& shovel = root.add<ShovelDragScript>();
    shovel.TestPoint = shovel.TestTopMovementLimit = root;
    shovel.TopMovementLimit = marker(parent, {0, 260}, "TopMovementLimit");
    // The clods fly at 0.1 seconds and the clip's last key is at 0.9. TestShovelDigPotato waits
    // 0.1 and then 0.8 seconds to match, so new timing must be entered in both.
    shovel.animator = picture.add<Animator>().state("Rest").state(
        "digg", {.tracks = digging(picture), .events = {{0.1f, call(clods, &Particles::play)}}});
    return shovel;
}

/// A hand takes a ghost of the shovel from its home to the hint's place, and digs there.
Animator& addShovelHint(Node& parent) {
    Node& place = marker(parent, {}, "ShovelTutorial");
    Node& hint = place.addChild({.name = "Hint", .alpha = 0});
    Node& tool = hint.addChild({.name = "Tool"});
    tool.addChild({.name = "Ghost", .art = garden::shovel, .alpha = 0.7f});
    Node& hand = tool.addChild({.name = "Hand", .art = art::ui::effects::hand, .at = shovelGrip});

    // Moves the hint from the shovel's home to the plant, wherever its parent has been put. At
    // share 0 the offset is the home minus the parent's position, for example {-270, -640} - {250,
    // 140} = {-520, -780}, and at share 1 it is zero. This works because the parent and the shovel
    // are children of the same node.
    const Track carry{.target = hint,
                      .keys = {{0.8f, {0}}, {2, {1}}},
                      .read = nullptr,
                      .write = [](Node& node, const Track::Value& share) {
                          node.position = lerp(shovelHome - node.parent()->position, Vec2{}, share[0]);
                      }};
    // The hint runs from carrying into a looping dig, whose keys end at 0.9 of its 1.3 seconds and
    // so leave a short rest. Clearing "digging" fades it out. The single keys at zero in the
    // tutorial state undo any pose left by a dig that was cut short.
    return hint.add<Animator>()
        .state("Hidden", {{keys::alpha(hint, {{0, 0}})}})
        .state("tutorial", {.tracks = {carry, keys::alpha(hint, {{0, 0}, {0.2f, 1}}),
                                       keys::scale(hand, {{0.3f, 1.1f}, {0.55f, 0.92f}}),
                                       keys::position(tool, {{0, {0, 0}}}), keys::rotation(tool, {{0, 0}})},
                            .next = "Dig"})
        .state("Dig", {.tracks = digging(tool), .seconds = 1.3f, .loop = true})
        .transition({.to = "Hidden", .when = "digging", .is = false, .fade = 0.25f});
}

} // namespace

void buildGarden(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Crunchley, .background = garden::allotment});
    auto& scene = frame.camera.add<PotatoGardenScene>();

    // The bed is created before the basket so that it lies behind it, though its plants are added
    // later.
    Node& bed = frame.play.addChild({.name = "Bed"});
    const std::vector<Ref<Node>> basketPlaces = addBasket(frame.play);
    for (size_t i = 0; i < std::size(plantPlaces); ++i) scene.PotatoPositions.push_back(addPlant(bed, i, basketPlaces));

    scene.Shovel = addShovel(frame.play);
    scene.animShovelTutorial = addShovelHint(frame.play);
    scene.Shovel->onPickedUp.add(call(scene, &PotatoGardenScene::stopShovelHint));

    // The start marker's place is provisional: FoundPotato moves the start at index 0 onto the
    // potato before it shows the hint.
    frame.addHint(marker(frame.play, {}), marker(frame.play, basketPlace + Vec2{0, 90}));
    addCornerButtons(frame, scene);
}

} // namespace kitchen::Crunchley
