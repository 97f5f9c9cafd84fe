#pragma once

#include "engine/ui/graphic.h"

namespace kitchen {

/// Each particle draws its own value from between the two.
struct Spread {
    float low = 0, high = low;
};

/// Canvas units, seconds and degrees, in the node's space.
struct ParticlesDef {
    /// Each particle takes one of each at random.
    std::vector<Sprite> art;
    std::vector<Color> colors{white};
    /// Per second, while playing.
    float rate = 0;
    /// At once, on `play`.
    int burst = 0;
    /// How long `rate` goes on; 0 is until `stopEmitting`.
    float duration = 0;
    /// The rectangle round the node in which they are born.
    Vec2 area{};
    Spread life{1};
    Spread speed{100};
    /// Anticlockwise from the right: 90 is up.
    Spread direction{0, 360};
    /// Downwards on the screen.
    float gravity = 0;
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    Spread scale{1};
    /// What the scale is multiplied by when life ends.
    float endScale = 1;
    Spread spin{0};
    /// Turns each picture's x axis along its flight, as for drops and streaks.
    bool alongFlight = false;
    /// Particles in flight move with the node; otherwise they trail behind it.
    bool followNode = false;
    /// Plays whenever the node is switched on.
    bool autoPlay = false;
    bool realTime = false;
};

/// Throws small pictures that fade in, fly and fade out. Switching the node off clears them.
class Particles final : public Graphic {
public:
    explicit Particles(ParticlesDef def) : def(std::move(def)) {}

    ParticlesDef def;
    /// Multiplies the colours of those born from now on.
    Color startColor;

    /// Starts emitting; a paused system just carries on.
    void play();
    /// Those in flight live on.
    void stopEmitting() { emitting_ = false; }
    void pause() { paused_ = true; }
    bool isPaused() const { return paused_; }
    bool isPlaying() const { return !paused_ && (emitting_ || !alive_.empty()); }

    void draw(Painter& painter, const Affine& place, float alpha) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, scale, rotation, spin;
        size_t art;
        Color color;
    };

    void onEnable() override;
    void onDisable() override;
    void onLayout() override;
    void emit(int count);

    std::vector<Particle> alive_;
    float elapsed_ = 0, owed_ = 0;
    bool emitting_ = false, paused_ = false;
};

} // namespace kitchen
