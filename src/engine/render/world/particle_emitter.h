/// Small pictures thrown from the node in a burst, a stream or both, in engine time times `timeScale`.
/// Lengths are in the node's units, and a pair of numbers is a range to draw from.
#pragma once

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cog {

class ParticleEmitter final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// These reach the emitters below this node too, so that an effect of several plays as one.
    void Play();
    /// Ends the stream; what is in the air lives on.
    void Stop();
    void Clear();

    /// While this emitter streams or has particles in the air.
    bool IsPlaying() const { return burstDue_ || streaming_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Sprite sprite;
    bool additive = false;
    bool playOnEnable = true;
    /// Thrown at once by `Play`.
    int burst = 0;
    /// Thrown each second, for `duration` seconds; a duration of 0 never ends.
    float rate = 0;
    float duration = 0;

    Vec2 lifetime{0.5f};
    Vec2 speed{1, 2};
    /// Degrees.
    Vec2 direction{0, 360};
    /// The size of the box, centred on the node, in which particles start.
    Vec2 area;
    /// Pulls down.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    Vec2 scale{1};
    /// A factor on the scale, reached at the end of a life.
    float endScale = 1;
    /// Without one, a particle keeps `color` and fades in the second half of its life.
    std::optional<Color> endColor;
    /// Degrees a second. A particle that spins starts at any angle.
    Vec2 spin;
    /// Turns the picture's right side to where the particle flies.
    bool alignToMotion = false;
    /// Otherwise particles stay behind when the node moves.
    bool followNode = false;
    /// A factor on engine time, so that a game with a clock of its own can hold or hurry its effects.
    float timeScale = 1;

private:
    struct Particle {
        /// Where the node stood in the world; the position is measured from there.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float lifetime = 0;
        float age = 0;
        float scale = 1;
        float angle = 0;
        float spin = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Begin();
    void Stream(float seconds);
    void Emit();
    float Pick(Vec2 range) { return random_.Range(range.x, range.y); }

    RandomStream random_;
    std::vector<Particle> particles_;
    bool streaming_ = false;
    /// The burst waits for the next update, as a pooled effect is often shown first and placed after.
    bool burstDue_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace cog
