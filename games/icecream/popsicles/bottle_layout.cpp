/*
 * Builds the juice bottle out of its pictures and returns it with the clips for opening and
 * pouring. The liquid is a plain block, masked by the shape of the bottle's inside.
 */
#include "baked/art/icecream/juice.h"
#include "games/icecream/popsicles/juice_bottle.h"

namespace kitchen::Icecream {

JuiceBottleParts addJuiceBottle(Node& parent, PourDef pour) {
    namespace parts = art::icecream::juice;
    constexpr Vec2 middle{0, -205};

    Node& root = parent.addChild({.name = "JuiceBottle", .active = false});
    Node& vessel = root.addChild({.name = "Bottle"});
    // "Level" undoes the mask's offset, -205 + 205 = 0, so the water is placed from the mouth,
    // with its top edge 64 below it.
    Node& juice =
        vessel.addChild({.name = "Inside", .art = parts::inside, .at = middle, .clip = Clipping::Mask})
            .addChild({.name = "Level", .at = -middle})
            .addChild({.name = "Water", .art = solid, .at = {0, -64}, .size = Vec2{840, 430}, .pivot = Vec2{0.5f, 1}});
    Node& glass = vessel.addChild({.name = "Glass", .art = parts::bottle, .at = middle, .touchable = true});
    glass.image().touchMargin = 30;
    Node& label = glass.addChild({.name = "Label", .art = juices[0].label, .at = {0, -63}, .size = Vec2(140)});
    Node& cap = vessel.addChild({.name = "Cap", .art = parts::cap, .at = middle});

    // White is only a start: fillWith() gives the stream its colour later.
    pour.tilt = 104;
    pour.color = white;
    // Comes before the lookups of "Stream" and "Splash", which this function doesn't add itself.
    const Clip pouring = pitcherPouring(vessel, pour);
    return {.bottle = {.animator = root.add<Animator>().state("Rest"),
                       .Label = label.image(),
                       .tinted = {juice.image(), cap.image(), root.child("Stream").image()},
                       .splash = root.child("Splash").get<Particles>()},
            .uncap = {{keys::position(cap, {{0, middle}, {0.4f, middle + Vec2{70, 170}, Ease::Out}}),
                       keys::alpha(cap, {{0.25f, 1}, {0.4f, 0}})}},
            .pour = pouring};
}

} // namespace kitchen::Icecream
