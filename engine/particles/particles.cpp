/*
 * Emits particles in a burst and a steady stream, moves them in the layout step and draws each as
 * a quad. `play` starts or resumes, `emit` fills `alive_`, and `onLayout` ages, moves and drops
 * particles before it adds new ones. `draw` changes nothing: it works out fade and size from each
 * particle's age.
 */
#include "engine/particles/particles.h"

#include "engine/scene/stage.h"

namespace kitchen {

void Particles::play() {
    // Resuming ends here, so it neither repeats the burst nor restarts the duration.
    if (std::exchange(paused_, false)) return;
    emitting_ = def.rate > 0;
    elapsed_ = 0;
    // Room for a steady stream, so that it allocates nothing once it runs.
    alive_.reserve(size_t(def.burst + 2) + size_t(def.rate * def.life.high));
    if (node().activeInScene()) emit(def.burst);
}

void Particles::onEnable() {
    if (def.autoPlay) play();
}

void Particles::onDisable() {
    alive_.clear();
    // Were `paused_` left set, the next `play` would merely resume, with nothing emitting.
    emitting_ = paused_ = false;
}

void Particles::emit(int count) {
    if (count <= 0 || def.art.empty()) return;
    Random& random = stage().cosmeticRandom;
    const auto pick = [&](Spread spread) { return random.between(spread.low, spread.high); };
    // Particles that follow the node stay in its own space and are placed when drawn. The others
    // are fixed in canvas space at birth, so they stay behind when the node moves.
    const Affine place = def.followNode ? Affine{} : node().toCanvas();
    // The determinant scales areas, so its root is one even length scale: a node scaled 2 by 8
    // gives 4.
    const float zoom = std::sqrt(std::abs(place.determinant()));
    while (count-- > 0) {
        const Color base = def.colors[size_t(random.range(0, int(def.colors.size())))];
        const Vec2 direction = heading(pick(def.direction));
        alive_.push_back({
            .position = place(random.inside(Rect::around({}, def.area))),
            .velocity = place.direction(direction * pick(def.speed)),
            .life = pick(def.life),
            .scale = pick(def.scale) * zoom,
            .rotation = def.spin.low == 0 && def.spin.high == 0 ? 0 : pick({0, 360}),
            .spin = pick(def.spin),
            .art = size_t(random.range(0, int(def.art.size()))),
            .color = {base.r * startColor.r, base.g * startColor.g, base.b * startColor.b, base.a * startColor.a},
        });
    }
}

void Particles::onLayout() {
    if (!isPlaying()) return;
    const float dt = def.realTime ? frameSeconds : frameTime();
    // Held at zero so that strong drag stops a particle instead of reversing it.
    const float kept = std::max(1 - def.drag * dt, 0.0f);
    for (Particle& particle : alive_) {
        particle.age += dt;
        particle.velocity = particle.velocity * kept - Vec2{0, def.gravity * dt};
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    // Carries the fraction over: a rate of 90 at 1/60 s owes 1.5, emits 1 and keeps 0.5, then
    // emits 2 in the next frame.
    owed_ += def.rate * dt;
    emit(int(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += dt;
    emitting_ = def.duration <= 0 || elapsed_ < def.duration;
}

void Particles::draw(Painter& painter, const Affine& place, float alpha) const {
    for (const Particle& particle : alive_) {
        const float t = particle.age / particle.life;
        // Fades in over the first tenth of life and out over the last quarter: t = 0.05 gives 0.5,
        // t = 0.9 gives 0.4.
        const float fade = clamp01(std::min(t * 10, (1 - t) * 4));
        const float turn =
            def.alongFlight ? degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : particle.rotation;
        const Affine own = Affine::of(particle.position, turn, Vec2(particle.scale * lerp(1, def.endScale, t)));
        const Sprite& sprite = def.art[particle.art];
        painter.quad(sprite, def.followNode ? place * own : own, sprite.bounds(),
                     particle.color.withAlpha(particle.color.a * fade * alpha));
    }
}

} // namespace kitchen
