/*
 * Simulates particles on demand. Play, Stop and Emit merely note times and counts; Advance then
 * moves the living particles, bears those that have fallen due since its last call and removes the
 * dead. Each birth is backdated by its age, which keeps the stream even at any frame rate.
 * Particles are kept in world space and do not follow the node once born.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr std::size_t mostParticles = 1000;

}  // namespace

ParticleStyle ParticleStyle::Sparks() {
    return {.rate = 90,
            .lifetime = .6f,
            .speed = 3.5f,
            .spread = 65,
            .gravity = 9,
            .startSize = .03f,
            .endSize = .012f,
            .startColor = Rgb(0xffefb0),
            .endColor = Rgb(0xff7018, .5f),
            .streak = .03f,
            .glows = true};
}

ParticleStyle ParticleStyle::Foam() {
    return {.rate = 45,
            .lifetime = .9f,
            .speed = .5f,
            .spread = 90,
            .area = Vec3(.12f),
            .gravity = .8f,
            .drag = 1.5f,
            .startSize = .04f,
            .endSize = .11f,
            .startColor = Rgb(0xffffff, .95f),
            .endColor = Rgb(0xdff2ff, 0),
            .softness = .2f};
}

ParticleStyle ParticleStyle::Spray() {
    return {.rate = 220,
            .lifetime = .45f,
            .speed = 11,
            .spread = 4,
            .gravity = 4,
            .drag = 1.5f,
            .startSize = .015f,
            .endSize = .2f,
            .startColor = Rgb(0xe4f4ff, .7f),
            .endColor = Rgb(0xffffff, 0),
            .softness = 1,
            .streak = .02f};
}

// Negative gravity against drag makes the smoke settle at a climb of 0.5 / 0.8 = 0.625 m/s.
ParticleStyle ParticleStyle::Smoke() {
    return {.rate = 14,
            .lifetime = 1.8f,
            .speed = .7f,
            .spread = 30,
            .gravity = -.5f,
            .drag = .8f,
            .startSize = .25f,
            .endSize = 1.3f,
            .startColor = Rgb(0xc8c8cc, .55f),
            .endColor = Rgb(0xe4e4e8, 0),
            .softness = 1};
}

// Bear shortens lifetimes to between 0.65 and 1 of the style's, so about 110 * 7 * 0.825 = 635
// flakes are in the air at once, below `mostParticles`.
ParticleStyle ParticleStyle::Snow() {
    return {.rate = 110,
            .lifetime = 7,
            .speed = .6f,
            .spread = 180,
            .area = {24, 6, 24},
            .gravity = 1.2f,
            .drag = .9f,
            .startSize = .07f,
            .endSize = .07f,
            .endColor = Rgb(0xffffff, .6f)};
}

void ParticleEmitter::Play() {
    if (IsPlaying() && style.duration == 0) return;
    isOn = true;
    startedAt = Time::Now();
    Emit(style.burst);
}

bool ParticleEmitter::IsPlaying() const {
    // `isOn` stays set when a duration runs out, so the clock has to be asked as well.
    return isOn && (style.duration == 0 || Time::Now() < startedAt + style.duration);
}

void ParticleEmitter::Emit(int count) {
    // A burst that was never drawn is over by now.
    if (Time::Now() - burstAt > style.lifetime) burstDue = 0;
    // Bursts that wait for the same Advance are merged and all take the time of the latest Emit.
    burstDue = std::min(burstDue + count, static_cast<int>(mostParticles));
    burstAt = Time::Now();
}

void ParticleEmitter::Clear() {
    particles.clear();
    burstDue = 0;
}

void ParticleEmitter::OnEnable() {
    random = RandomStream(AllLive().size() + Time::Frame());
    Staged::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Staged::OnDisable();
    Stop();
    Clear();
}

std::span<const ParticleEmitter::Particle> ParticleEmitter::Advance() {
    const double now = Time::Now(), before = std::exchange(advancedAt, now);
    // Comes before any birth, because Bear already moves a newborn by its own age and it would
    // otherwise be moved twice.
    for (Particle& particle : particles) Move(particle, static_cast<float>(now - before));

    for (; burstDue > 0; --burstDue) Bear(static_cast<float>(now - burstAt));
    // Births more than a lifetime ago would be dead by now. After 10 s undrawn, sparks at 90 a
    // second with a lifetime of 0.6 s make up for 54 particles, not 900.
    const double from = std::max({before, startedAt, now - style.lifetime});
    const double to = style.duration > 0 ? std::min(now, startedAt + style.duration) : now;
    // The fraction in `owed` carries over: 90 a second at 60 frames a second is 1.5 a frame, so
    // one is born, then two. Random moments within the interval keep them from leaving in clumps.
    if (isOn && to > from)
        for (owed += static_cast<float>(to - from) * style.rate; owed >= 1; --owed)
            Bear(static_cast<float>(now - std::lerp(from, to, random.Value())));

    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // The span looks into `particles` and holds only until the next Advance or Clear.
    return particles;
}

void ParticleEmitter::Bear(float age) {
    if (particles.size() >= mostParticles) return;
    const Vec3 spot{random.Range(-.5f, .5f), random.Range(-.5f, .5f), random.Range(-.5f, .5f)};
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone; a spread
    // of 60 degrees draws from 0.5 to 1.
    const float ahead = random.Range(std::cos(glm::radians(style.spread)), 1.f), turn = random.Range(0.f, 2 * pi);
    // The square root makes `way` a unit vector, and `max` keeps rounding from handing it a
    // negative number.
    const Vec3 way(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - ahead * ahead, 0.f)), ahead);
    particles.push_back({GetNode().ToWorld(spot * style.area),
                         GetNode().Rotation() * way * (style.speed * random.Range(.6f, 1.2f)), 0,
                         style.lifetime * random.Range(.65f, 1.f)});
    Move(particles.back(), age);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    const Vec3 was = particle.velocity;
    // Dividing keeps drag from ever reversing the flight: with a drag of 1.5 a step of one second
    // leaves 1 / 2.5 of the speed, where a factor of 1 - 1.5 would turn it round.
    particle.velocity = (was + axis::down * (style.gravity * seconds)) / (1 + style.drag * seconds);
    particle.position += (was + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

}  // namespace forecourt
