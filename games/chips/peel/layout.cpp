/*
 * Builds the washroom where potatoes are hung, washed, dried and peeled, and hands the scene its
 * references. The holder carries different potatoes in turn: one dragged from the basket, its
 * double for washing and drying, and the one that is peeled, the last two starting inactive. They
 * share the offsets toHook and toPotato, so one can replace another on the same spot. The scene
 * plays the animators' states by name, so a name changed here must change there too. The building
 * order matters, as the basket's potatoes need the hook and the hints need the tools.
 */
#include "games/chips/corner_menu/layout.h"
#include "baked/art/chips/peeling.h"
#include "baked/art/chips/potatoes.h"
#include "common/dishes/full_bowl_layout.h"
#include "games/chips/drag/potato_at.h"
#include "games/chips/peel/tools_layout.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {
namespace {

namespace peeling = art::chips::peeling;
namespace potatoes = art::chips::potatoes;

constexpr float offStage = 900;
constexpr Vec2 holderPlace{0, 634}, basketPlace{0, -540};
/// From the holder to its hook, and from there to the middle of the potato.
constexpr Vec2 toHook{0, -304}, toPotato{0, -220};
/// Where each strip of peel begins, from the middle of the potato.
constexpr Vec2 stripTops[]{{-104, 190}, {0, 210}, {104, 190}};

/// The tap drips and a duck paddles about, so that the room lives while the holder is away.
void addSinkLife(Node& parent) {
    marker(parent, {-234, -104}, "Drips")
        .add<Particles>(ParticlesDef{.art = {peeling::droplet},
                                     .rate = 0.8f,
                                     .life = {0.55f},
                                     .speed = {20},
                                     .direction = {270},
                                     .gravity = 1300,
                                     .alongFlight = true,
                                     .autoPlay = true});
    Node& duck = parent.addChild({.name = "Duck", .art = peeling::duck, .at = {0, -370}});
    // The mirroring takes the last 0.2 seconds before each end of the path, from 3.8 to 4 and from
    // 7.8 to 8, so the duck turns round where it changes direction. The tracks are back at their
    // first values at 8, so the loop has no jump.
    duck.add<Animator>().state(
        "Paddle", {.tracks = {keys::x(duck, {{0, -150}, {4, 110}, {8, -150}}),
                              keys::stretch(duck, {{3.8f, {1, 1}}, {4, {-1, 1}}, {7.8f, {-1, 1}}, {8, {1, 1}}}),
                              keys::rotation(duck, {{0, -5}, {1, 5}, {2, -5}, {3, 5}, {5, -5}, {6, 5}, {8, -5}})},
                   .loop = true});
}

/// Rolls in from the right and out to the left, swinging. It is out of sight just as its potato is changed.
Animator& addHolder(Node& parent) {
    Node& holder = parent.addChild({.name = "PotatoHolder", .art = peeling::holder, .at = {offStage, holderPlace.y}});
    // Both moves end within the 2 seconds that moveHolder waits: "Show" settles at 1.95 and "Hide"
    // is off stage at 1.75. The jump from the left side to the right, where "Show" begins, happens
    // out of sight.
    return holder.add<Animator>()
        .state("Away")
        .state("Show", {{keys::x(holder, {{0, offStage}, {1.1f, 0, Ease::Out}}),
                         keys::rotation(holder, {{0, 8}, {0.95f, -6}, {1.4f, 3}, {1.75f, -1}, {1.95f, 0}})}})
        .state("Hide", {{keys::x(holder, {{0.3f, 0}, {1.75f, -offStage, Ease::In}}),
                         keys::rotation(holder, {{0.3f, 0}, {1.2f, 9}})}});
}

/// Its origin is where the hook goes in.
Node& addBasketPotato(Node& place, Node& hook) {
    constexpr float small = 0.42f;
    // The origin is lifted by 220 * 0.42 = 92.4 and the skin hangs the same distance below it, so
    // the middle of the potato lies on its place in the basket.
    Node& potato = place.addChild({.name = "Potato", .at = -toPotato * small, .scale = small});
    potato.addChild({.name = "Skin", .art = potatoes::skin, .at = toPotato, .touchable = true});
    potato.addChild({.name = "Dirt", .art = potatoes::dirt, .at = toPotato});
    auto& item = potato.add<DragItem>();
    item.ItemNo = PeelPotatoScene::itemNo;
    item.animationType = DragItem::Arrival::PotatoHook;
    item.TargetPoint = {hook};
    item.testDistance = 2.2f;
    return potato;
}

// Each potato is inserted at the front, so the list runs backwards from the order below: {0, 76}
// comes first and {0, 168} last. The scene shows potatoes from the front of the list, as many as
// are to be worked; with three, those are the places at heights 76 and 80. potatoParent must
// already be set, since it is dereferenced here.
void addBasket(Node& parent, PeelPotatoScene& scene) {
    Node& basket = parent.addChild({.name = "Basket", .art = potatoes::basketBack, .at = {-offStage, basketPlace.y}});
    // The front row is filled first, and so goes in last.
    for (Vec2 at : {Vec2{0, 168}, {-104, 150}, {104, 150}, {-132, 80}, {132, 80}, {0, 76}})
        scene.BasketPotatoes.insert(scene.BasketPotatoes.begin(),
                                    addBasketPotato(marker(basket, at, "Place"), *scene.potatoParent));
    basket.addChild({.name = "Front", .art = potatoes::basketFront});
    scene.Basket = basket.add<Animator>()
                       .state("Away")
                       .state("Show", {{keys::x(basket, {{0, -offStage}, {1, basketPlace.x, Ease::Back}})}})
                       .state("Hide", {{keys::x(basket, {{0, basketPlace.x}, {0.7f, -offStage, Ease::In}})}});
}

void addWashedPotato(Node& holder, PeelPotatoScene& scene) {
    Node& root = holder.addChild({.name = "PotatoWash", .at = toHook, .active = false});
    // Roomy, since a child holds the tool itself on the potato, and its stream then points past the middle.
    markAsPotato(root.addChild({.name = "Skin", .art = potatoes::skin, .at = toPotato}), Shape::box({480, 640}));
    scene.potatoParentWash = root;
    // No place is given, because bringHose copies the place, scale and rotation of the dirt on the
    // last potato hung.
    scene.DirtImage = root.addChild({.name = "Dirt", .art = potatoes::dirt}).image();
    scene.WaterDrops =
        root.addChild({.name = "WaterDrops", .art = potatoes::drops, .at = toPotato, .tint = white.withAlpha(0)})
            .image();
}

/// The strip comes off from the top as a curl, which drops into the sink. `unpeeled` learns to undo it.
Clip addStrip(Node& potato, size_t index, Clip& unpeeled) {
    Node& strip = potato.addChild({.name = "Strip", .art = potatoes::strips[index]});
    // Filled from the bottom, the strip loses its top first as the fill shrinks, and so follows
    // the curl down.
    strip.image().fillFrom = Image::Side::Bottom;
    // Puts the strip beneath the arrow and the curls, which are children of the same potato.
    strip.setSiblingIndex(0);
    const Vec2 top = stripTops[index], bottom = top - Vec2{0, strokeLength};
    Node& curl = potato.addChild({.name = "Curl", .art = potatoes::curl, .alpha = 0});
    unpeeled.tracks.push_back(keys::fill(strip, {{0, 1}}));

    constexpr float off = strokeSeconds;
    // The first strip's curl goes from {-104, 190} down by strokeLength, then drops outward to
    // {-166.4, -470} while it turns to -80 degrees. The middle one, at x 0, falls straight down
    // and turns to 80, like the right one. The curl stays visible until 1.2 seconds and has faded
    // out at 1.5.
    return {{keys::fill(strip, {{0, 0.92f}, {off, 0.08f}, {off + 0.02f, 0}}),
             keys::position(curl, {{0, top}, {off, bottom}, {0.95f, {top.x * 1.6f, -470}, Ease::In}}),
             keys::stretch(curl, {{0, {1, 0.1f}}, {off, {1, 1.2f}}, {0.95f, {0.8f, 0.8f}}}),
             keys::rotation(curl, {{off, 0}, {0.95f, top.x < 0 ? -80.0f : 80.0f}}),
             keys::alpha(curl, {{0, 1}, {1.2f, 1}, {1.5f, 0}})}};
}

void addPeeledPotato(Node& holder, PeelPotatoScene& scene) {
    Node& potato =
        holder.addChild({.name = "PotatoPeel", .art = potatoes::peeled, .at = toHook + toPotato, .active = false});
    // An arrow lies on the strip that is next.
    Node& arrow = potato.addChild({.name = "StrokeHere", .art = peeling::strokeHere, .at = {0, 70}});
    // Becomes the state "default", which makes the potato whole again: the arrow returns to the
    // first strip, and each call of addStrip adds the track that refills its strip.
    Clip unpeeled{{keys::x(arrow, {{0, stripTops[0].x}}), keys::alpha(arrow, {{0, 1}})}};
    std::vector<Clip> strokes;
    for (size_t i = 0; i < std::size(stripTops); ++i) {
        Clip stroke = addStrip(potato, i, unpeeled);
        const bool last = i + 1 == std::size(stripTops);
        // The arrow is hidden while the strip comes off and is back at 1 second, already moved to
        // the next strip; after the last strip it stays hidden until "default". WPeelingSlice
        // waits that same second before the peeler may be dragged again.
        stroke.tracks.push_back(keys::alpha(arrow, {{0.8f, 0}, {1, last ? 0.0f : 1.0f}}));
        if (!last) stroke.tracks.push_back(keys::x(arrow, {{0, stripTops[i + 1].x}}));
        scene.peelerTestPoints[i] = marker(potato, stripTops[i], "SlicePoint");
        strokes.push_back(std::move(stroke));
    }
    strokes.back().events = {{strokeSeconds, call(sparkleBurst(potato, {}), &Particles::play)}};

    scene.potatoParentPeel = potato;
    scene.animPeeledPotato = potato.add<Animator>().state("default", unpeeled);
    // The names are peel1, peel2 and peel3, because WPeelingSlice raises peelingPhase before it
    // builds the name from it.
    for (size_t i = 0; i < strokes.size(); ++i) scene.animPeeledPotato->state(fmt::format("peel{}", i + 1), strokes[i]);
}

} // namespace

void buildPeelPotato(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Crunchley, .background = peeling::washroom});
    auto& scene = frame.camera.add<PeelPotatoScene>();

    addSinkLife(frame.play);
    scene.animPotatoHolder = addHolder(frame.play);
    Node& holder = scene.animPotatoHolder->node();
    scene.potatoParent = marker(holder, toHook, "Hook");
    addWashedPotato(holder, scene);
    addPeeledPotato(holder, scene);
    addBasket(frame.play, scene);
    addPeelingTools(frame.play, scene);
    // Stays inactive until finish() shows it.
    scene.peeledPotatoes = addFullBowl(frame.play, potatoes::peeledBowl, {0, -440}, 1.2f, 0.4f);
    scene.peeledPotatoes->setActive(false);
    scene.psLevelCompleted = celebration(frame.play);

    // The scene shows the hints by number, in the order added here: 0 from the basket to the hook,
    // 1 from the hose to the potato, 2 from the peeler to the first strip. The blower uses number
    // 1 again, after swapHoseForBlower has moved its start.
    frame.addHint(marker(scene.Basket->node(), {0, 100}), marker(holder, toHook));
    frame.addHint(scene.waterHose->node(), marker(holder, toHook + toPotato + Vec2{90, -130}));
    frame.addHint(scene.potatoPeeler->node(), marker(holder, toHook + toPotato + Vec2{-104, 30}));
    addCornerButtons(frame, scene);
}

} // namespace kitchen::Crunchley
