/*
 * Builds the popsicle, in a fruit or a layered form, and the turning rays shown behind it. The
 * nodes start with the first picture of each kind, and the returned Popsicle keeps references to
 * them so that dress() can put in the chosen ones.
 */
#include "baked/art/icecream/popsicles.h"
#include "games/icecream/popsicles/popsicle.h"

namespace kitchen::Icecream {

Popsicle addPopsicle(Node& parent, bool layered, Vec2 at) {
    namespace parts = art::icecream::popsicles;
    Node& root = parent.addChild({.name = layered ? "Popsicle2" : "Popsicle1", .at = at});
    Popsicle popsicle{.root = root, .layered = layered};

    // A layered stick has no picture of its own, as its shaft and handle are separate children.
    Node& stick = root.addChild({.name = "Stick", .art = layered ? Sprite() : parts::woodenStick});
    if (layered) {
        popsicle.StickB = stick.addChild({.name = "StickB", .art = parts::shaft[0]}).image();
        popsicle.StickT = stick.addChild({.name = "StickT", .art = parts::handles[0]}).image();
    }
    const Art body = layered ? parts::layeredBody : parts::fruitBody;
    popsicle.picture = root.addChild({.name = "Popsicle", .art = body, .size = body.bounds.size()}).image();
    popsicle.Chocolate =
        root.addChild({.name = "Chocolate", .art = layered ? parts::layeredCoat[0] : parts::fruitCoat[0]}).image();
    return popsicle;
}

Node& addRadiance(Node& parent, Vec2 at) {
    Node& rays =
        parent.addChild({.name = "Radiance", .art = art::icecream::popsicles::radiance, .at = at, .active = false});
    // "Open" runs once for 0.6 s and leads into "Turn". Each loop jumps from -30 back to 0, which
    // goes unseen only if the rays repeat every 30 degrees.
    rays.add<Animator>()
        .state("Open", {.tracks = {keys::scale(rays, {{0, 0}, {0.6f, 1, Ease::Out}})}, .next = "Turn"})
        .state("Turn", {.tracks = {keys::rotation(rays, {{0, 0}, {3, -30, Ease::Linear}})}, .loop = true});
    return rays;
}

} // namespace kitchen::Icecream
