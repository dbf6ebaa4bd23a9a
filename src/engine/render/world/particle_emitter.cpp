#include "engine/render/world/particle_emitter.h"

#include "engine/render/draw_list.h"

namespace cog {

COG_COMPONENT(ParticleEmitter);

namespace {

template <class Visit>
void ForEachEmitter(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) visit(*emitter);
    }
    for (const auto& child : node.OwnedChildren()) ForEachEmitter(*child, visit);
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("sprite", sprite)("additive", additive)("playOnEnable", playOnEnable);
    fields("burst", burst)("rate", rate)("duration", duration)("lifetime", lifetime);
    fields("speed", speed)("direction", direction)("area", area)("gravity", gravity)("drag", drag);
    fields("scale", scale)("endScale", endScale)("endColor", endColor)("spin", spin);
    fields("alignToMotion", alignToMotion)("followNode", followNode)("timeScale", timeScale);
}

void ParticleEmitter::OnCreate() {
    random_ = Random::Decoration();
    particles_.reserve(static_cast<std::size_t>(std::max(0, burst + CeilToInt(rate * lifetime.y) + 1)));
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    burstDue_ = streaming_ = false;
    particles_.clear();
}

void ParticleEmitter::Play() {
    ForEachEmitter(node(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(node(), [](ParticleEmitter& emitter) { emitter.burstDue_ = emitter.streaming_ = false; });
}

void ParticleEmitter::Clear() {
    ForEachEmitter(node(), [](ParticleEmitter& emitter) { emitter.particles_.clear(); });
}

void ParticleEmitter::Begin() {
    burstDue_ = burst > 0;
    streaming_ = rate > 0;
    elapsed_ = owed_ = 0;
}

void ParticleEmitter::Update() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta() * timeScale;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.velocity *= std::max(0.f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (std::exchange(burstDue_, false)) owed_ += static_cast<float>(burst);
    if (streaming_) Stream(seconds);
    for (; owed_ >= 1; --owed_) Emit();
}

void ParticleEmitter::Stream(float seconds) {
    owed_ += rate * seconds;
    elapsed_ += seconds;
    streaming_ = duration <= 0 || elapsed_ < duration;
}

void ParticleEmitter::Emit() {
    Particle& particle = particles_.emplace_back();
    particle.birthplace = node().Position();
    particle.position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    particle.velocity = DirectionOf(Pick(direction));
    particle.velocity *= Pick(speed);
    particle.lifetime = std::max(Pick(lifetime), Time::kFixedDelta);
    particle.scale = Pick(scale);
    particle.spin = Pick(spin);
    particle.angle = particle.spin != 0 ? Pick({0, 360}) : 0;
}

void ParticleEmitter::Draw(DrawList& list) {
    const Rect rect = sprite.RectOfSize(sprite.Size() * list.pixelSize);
    Affine space = node().World();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Color tint =
            endColor ? Lerp(color, *endColor, life) : color.WithAlpha(color.a * Clamp01(2 - 2 * life));
        const float angle = alignToMotion ? AngleOf(particle.velocity) : particle.angle;
        const Vec2 size(particle.scale * Lerp(1.f, endScale, life));
        if (!followNode) space.origin = particle.birthplace;
        list.DrawSprite(sprite, space * Affine::From(particle.position, angle, size), rect,
                        {.color = tint, .additive = additive});
    }
}

}  // namespace cog
