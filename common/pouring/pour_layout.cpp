/*
 * Builds the animation of a vessel pouring: the vessel tips, a stream grows down from its spout,
 * splashes where it lands and runs dry. The nodes for stream and splash are added next to the
 * vessel, and the returned clip drives them. The pitcher version takes that same clip and appends
 * tracks for the water inside the jug.
 */
#include "common/pouring/pour_layout.h"

#include "baked/art/common/pitcher.h"
#include "baked/art/ui/effects.h"

namespace kitchen {
namespace {

namespace parts = art::common::pitcher;

/// How long the head and the tail of a stream take to fall.
constexpr float fallTime = 0.2f;
// The water's y in its level node when the jug is upright; pouring raises it and then returns it
// here.
constexpr float waterAtRest = -64;

// With the defaults the vessel starts at 0 s, since 0.5 - 0.7 is cut off at zero, reaches 51
// degrees at 0.5 s and 60 at 1.5 s, and is upright at 1.9 s. A sign of -1 gives the opposite turn.
Track tilting(Node& node, const PourDef& def, float sign) {
    const float tilt = def.tilt * sign;
    return keys::rotation(node, {{std::max(def.from - 0.7f, 0.0f), 0},
                                 {def.from, tilt * 0.85f},
                                 {def.until, tilt, Ease::Linear},
                                 {def.until + def.settle, 0}});
}

} // namespace

// The vessel needs a parent, and its position there is taken as the spout at the time of the call.
// Each call adds another stream and splash.
Clip pouring(Node& vessel, const PourDef& def) {
    Node& parent = *vessel.parent();
    const Vec2 spout = vessel.position, landing = spout - Vec2{0, def.drop};
    Node& stream = parent.addChild({.name = "Stream",
                                    .art = parts::stream,
                                    .at = spout,
                                    .size = Vec2{def.width, 0},
                                    .pivot = Vec2{0.5f, 1},
                                    .tint = def.color,
                                    .active = false});
    // Taking the vessel's own index pushes the vessel one place forward, so the stream is drawn
    // behind it.
    stream.setSiblingIndex(vessel.siblingIndex());
    auto& splash = parent.addChild({.name = "Splash", .at = landing})
                       .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                                    .colors = {def.color},
                                                    .rate = 30,
                                                    .duration = def.until - def.from,
                                                    .life = {0.25f, 0.4f},
                                                    .speed = {160, 300},
                                                    .direction = {45, 135},
                                                    .gravity = 1200,
                                                    .scale = {0.4f, 0.8f}});

    // With the defaults the stream is dry at 1.7 s. From 1.5 s its top falls by the drop while its
    // height shrinks by as much with the same easing, so its foot stays on the landing point. The
    // splash starts at 0.7 s and lasts 1 s, ending at the same moment.
    const float dry = def.until + fallTime;
    return {.tracks = {tilting(vessel, def, 1), keys::active(stream, {{0, false}, {def.from, true}, {dry, false}}),
                       keys::size(stream, {{def.from, {def.width * 0.6f, 0}},
                                           {def.from + fallTime, {def.width, def.drop}, Ease::In},
                                           {def.until, {def.width * 0.8f, def.drop}},
                                           {dry, {def.width * 0.4f, 0}, Ease::In}}),
                       keys::y(stream, {{def.until, spout.y}, {dry, landing.y, Ease::In}})},
            .events = {{def.from + fallTime, call(splash, &Particles::play)}}};
}

Node& addPitcher(Node& parent, Vec2 spout) {
    Node& pitcher = parent.addChild({.name = "Pitcher", .at = spout});
    pitcher.addChild({.name = "Inside", .art = parts::inside, .clip = Clipping::Mask})
        .addChild({.name = "Level"})
        .addChild({.name = "Water", .art = parts::water, .at = {0, waterAtRest}});
    pitcher.addChild({.name = "Glass", .art = parts::glass, .touchable = true});
    return pitcher;
}

// Finds the water by its path, so the vessel must be built like addPitcher's.
Clip pitcherPouring(Node& pitcher, const PourDef& def) {
    Clip clip = pouring(pitcher, def);
    // The opposite turn cancels the jug's own at each moment, 51 against -51 degrees, and keeps
    // the surface level.
    clip.tracks.push_back(tilting(pitcher.child("Inside/Level"), def, -1));
    clip.tracks.push_back(
        keys::y(pitcher.child("Inside/Level/Water"),
                {{0, waterAtRest}, {def.from, 18}, {def.until, 10}, {def.until + def.settle, waterAtRest}}));
    return clip;
}

} // namespace kitchen
