/*
 * Sets up particle effects and two small helpers that give things on the scene depth and motion.
 * The three particle functions differ just in the settings they hand to emitter, which makes a
 * node for each effect.
 */
#include "framework/widgets/effects.h"

#include "baked/art/ui/effects.h"

namespace kitchen {
namespace {

namespace effects = art::ui::effects;

Particles& emitter(Node& parent, std::string name, Vec2 at, ParticlesDef def) {
    return parent.addChild({.name = std::move(name), .at = at}).add<Particles>(std::move(def));
}

} // namespace

Particles& sparkleBurst(Node& parent, Vec2 at, std::string name) {
    return emitter(parent, std::move(name), at,
                   {.art = {effects::sparkle, effects::star},
                    .burst = 18,
                    .area = {60, 60},
                    .life = {0.6f, 1.1f},
                    .speed = {260, 640},
                    .gravity = 240,
                    .drag = 2.6f,
                    .scale = {0.45f, 1},
                    .endScale = 0.4f,
                    .spin = {-160, 160}});
}

// The burst of 45 is followed by 50 a second for 0.7 s, so about 80 pieces fly in all. Their
// directions span 100 degrees, centred on 90.
Particles& celebration(Node& parent, std::string name) {
    std::vector<Sprite> art(effects::confetti.begin(), effects::confetti.end());
    // The star is listed twice, beside one sparkle and the confetti pictures.
    art.insert(art.end(), {effects::star, effects::star, effects::sparkle});
    return emitter(parent, std::move(name), {0, -40},
                   {.art = art,
                    .rate = 50,
                    .burst = 45,
                    .duration = 0.7f,
                    .area = {320, 120},
                    .life = {1.6f, 2.4f},
                    .speed = {600, 1500},
                    .direction = {40, 140},
                    .gravity = 760,
                    .drag = 1.6f,
                    .scale = {0.55f, 1.05f},
                    .spin = {-300, 300}});
}

// At 6 a second and a life of 1.2 s on average, about seven stars are out at once. The burst of 3
// keeps the start from looking empty.
Particles& twinkles(Node& parent, Vec2 at, Vec2 area, std::string name) {
    return emitter(parent, std::move(name), at,
                   {.art = {effects::sparkle},
                    .rate = 6,
                    .burst = 3,
                    .area = area,
                    .life = {0.9f, 1.5f},
                    .speed = {5, 30},
                    .scale = {0.5f, 1},
                    .endScale = 0.3f,
                    .autoPlay = true});
}

// The height grows more slowly than the width: 100 gives a shadow of 130 by 46.
Node& groundShadow(Node& parent, Vec2 at, float width) {
    return parent.addChild(
        {.name = "Shadow", .art = effects::shadow, .at = at, .size = Vec2{width * 1.3f, 30 + width * 0.16f}});
}

// The resting height is read once, here, so place the node first. From y 10 with height 8 and
// period 2 it is at 18 after 1 s and back at 10 after 2 s, which lets the loop close without a
// jump.
Animator& bob(Node& node, float height, float period) {
    const float rest = node.position.y;
    return node.add<Animator>().state(
        "Bob", {.tracks = {keys::y(node, {{0, rest}, {period / 2, rest + height}, {period, rest}})}, .loop = true});
}

} // namespace kitchen
