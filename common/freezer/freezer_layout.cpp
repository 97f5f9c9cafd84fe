/*
 * Builds the freezer as a node tree and gives its Freezer component an Animator whose clips move
 * the parts. The tree is made first, since the clips' tracks and events refer to its nodes and
 * particles. The component starts clips by name, so the states "freeze" and "open" must match what
 * it plays; "Running" follows "freeze" by itself. Everything visible hangs under one holder, which
 * lets the slam shake the whole cabinet.
 */
#include "common/freezer/freezer_layout.h"

#include "baked/art/common/freezer.h"
#include "baked/art/ui/effects.h"
#include "framework/widgets/effects.h"

namespace kitchen {
namespace {

namespace parts = art::common::freezer;

// The door scales about this point: a negative x scale mirrors it to the far side of the hinge, 1
// closes it, and 0 shows it edge-on.
constexpr Vec2 hinge{226, 0};
/// The door's width as it is seen, standing open beyond its hinge.
constexpr float ajar = -0.3f;

// The directions of 200 to 340 degrees centre on 270, straight down, so the flakes drift down in a
// fan.
Particles& addSnow(Node& parent) {
    return parent.addChild({.name = "Snow", .at = {0, 30}})
        .add<Particles>(ParticlesDef{.art = {parts::flake},
                                     .rate = 16,
                                     .area = {280, 200},
                                     .life = {0.7f, 1.1f},
                                     .speed = {30, 90},
                                     .direction = {200, 340},
                                     .scale = {0.3f, 0.7f},
                                     .spin = {-120, 120}});
}

// One burst of 20 rather than a steady rate: a puff for the moment the door swings open.
Particles& addMist(Node& parent) {
    return parent.addChild({.name = "Mist", .at = {0, -90}})
        .add<Particles>(ParticlesDef{.art = {art::ui::effects::glow, art::ui::effects::glow, parts::flake},
                                     .burst = 20,
                                     .area = {320, 160},
                                     .life = {0.8f, 1.4f},
                                     .speed = {80, 240},
                                     .direction = {170, 370},
                                     .drag = 1.4f,
                                     .scale = {0.6f, 1.1f},
                                     .endScale = 1.5f,
                                     .spin = {-90, 90}});
}

} // namespace

// Child order is drawing order here: the mold holder comes after the cabinet and before the snow
// and the door, so the closed door covers both.
Freezer& addFreezer(Node& parent, Vec2 at) {
    Node& root = parent.addChild({.name = "Freezer", .at = at});
    Node& holder = root.addChild({.name = "AnimationHolder"});
    groundShadow(holder, {0, freezerFeet + 4}, 470);
    holder.addChild({.name = "Cabinet", .art = parts::cabinet});
    Node& gauge = holder.addChild({.name = "Gauge", .art = parts::gauge, .at = {50, 252}});
    // Empty at rest; the "Running" clip fills it and "open" drains it.
    gauge.image().fillAmount = 0;
    Node& emblem = holder.addChild({.name = "Emblem", .art = parts::flake, .at = {-150, 252}});
    holder.addChild({.name = "MoldHolder2"});
    Particles& snow = addSnow(holder);
    Node& door = holder.addChild({.name = "Door", .art = parts::doorInside, .at = hinge});
    door.scale.x = ajar;
    // A child of the door, so it stretches along with it.
    Node& frost = door.addChild({.name = "Frost", .art = parts::frost, .alpha = 0});
    Particles& mist = addMist(holder);

    // The door's picture is swapped at the key where its x scale is 0, at 0.1 s when shutting and
    // 0.45 s when opening, so the change is not seen. Move both keys together. The last keys of
    // "freeze" are at 0.5 s, so in a full freeze the gauge fills by about 4.9 s, ahead of the
    // opening at 5.5 s.
    auto& freezer = root.add<Freezer>();
    freezer.door =
        holder.add<Animator>()
            .state("Waiting")
            .state("freeze",
                   {.tracks = {keys::stretch(door, {{0, {ajar, 1}}, {0.1f, {0, 1.06f}, Ease::In}, {0.32f, {1, 1}}}),
                               keys::sprite(door, {{0, parts::doorInside}, {0.1f, parts::door}}),
                               keys::rotation(holder, {{0.3f, 0}, {0.38f, 1.2f}, {0.5f, 0}})},
                    .events = {{0.5f, call(snow, &Particles::play)}},
                    .next = "Running"})
            .state("Running",
                   {{keys::alpha(frost, {{0, 0}, {3, 1}}), keys::fill(gauge, {{0, 0}, {4.4f, 1, Ease::Linear}}),
                     keys::rotation(emblem, {{0, 0}, {5, -720}})}})
            .state("open",
                   {.tracks = {keys::stretch(
                                   door, {{0, {1, 1}}, {0.45f, {0, 1.06f}, Ease::In}, {0.8f, {ajar, 1}, Ease::Back}}),
                               keys::sprite(door, {{0, parts::door}, {0.45f, parts::doorInside}}),
                               keys::alpha(frost, {{0.3f, 1}, {0.45f, 0}}), keys::fill(gauge, {{1, 1}, {2, 0}})},
                    .events = {{0, call(snow, &Particles::stopEmitting)}, {0.25f, call(mist, &Particles::play)}}});
    return freezer;
}

} // namespace kitchen
