/*
 * Simulates the particles frame by frame: Update first ages and moves the live ones, then, while
 * playing, turns elapsed time into a whole number of new ones. Play restarts the clock and emits
 * the burst at once; both the burst and the steady rate go through emit, which holds the cap.
 * Positions are in world space, so particles already out do not follow the object.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace nk {

namespace {
// Ages and emission are sums of frame steps: a hair under a whole from rounding counts as reached.
constexpr float kAgeSlack = 1e-5f;
constexpr double kEmitSlack = 1e-4;
}  // namespace

// Particles left from an earlier Play stay alive and take up room under maxParticles, so they can
// shorten the burst.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    toEmit_ = 0;
    emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float dt = world().time().deltaTime;
    // Runs even when stopped, so live particles finish; going before emission, it also frees the
    // room of those that die this frame.
    age(dt);
    if (!playing_) return;
    // Emission covers only the part of this frame that lies inside the duration.
    const double before = playTime_;
    playTime_ += dt;
    const double until = duration > 0 ? std::min(playTime_, double(duration)) : playTime_;
    // Never more waiting than the room there is: a huge rate fills it, and the count stays a count.
    toEmit_ = std::clamp(toEmit_ + double(rate) * std::max(0.0, until - before), 0.0, double(std::max(maxParticles, 0)) + 1);
    // At rate 20 and a 0.125 s frame 2.5 are due: 2 are made and 0.5 is carried, so the next frame
    // makes 3.
    const int count = int(toEmit_ + kEmitSlack);
    toEmit_ -= count;
    emit(count);
    if (duration > 0 && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::emit(int count) {
    // Negative when maxParticles was lowered below the live count; the loop then makes none.
    count = std::min(count, maxParticles - int(particles_.size()));
    Random& random = world().random();
    const Vec3 origin = object().position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        // emitArea is the full size of the box: an x of 2 gives offsets from -1 to 1.
        p.position = origin + Vec3{random.range(-emitArea.x, emitArea.x) / 2, random.range(-emitArea.y, emitArea.y) / 2, 0};
        const float angle = (direction + random.range(-spread, spread)) * std::numbers::pi_v<float> / 180;
        p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * speed;
        p.lifetime = lifetime;
        p.size = startSize;
        p.spin = random.range(0, 1) < 0.5f ? -spin : spin;
        p.color = color;
        p.color.a = color.a * startAlpha;
        particles_.push_back(p);
    }
}

void ParticleSystem::age(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + Vec3{gravity.x, gravity.y, 0} * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Size and colour are worked out anew from the system's current settings, so changing
        // those alters live particles too, whereas lifetime and spin stay as set at birth.
        p.size = lerp(startSize, endSize, t);
        p.color = color;
        p.color.a = color.a * lerp(startAlpha, endAlpha, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kAgeSlack; });
}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("sprite", &ParticleSystem::sprite);
    d.field("sortingOrder", &ParticleSystem::sortingOrder);
    d.field("rate", &ParticleSystem::rate);
    d.field("burst", &ParticleSystem::burst);
    d.field("duration", &ParticleSystem::duration);
    d.field("lifetime", &ParticleSystem::lifetime);
    d.field("speed", &ParticleSystem::speed);
    d.field("direction", &ParticleSystem::direction);
    d.field("spread", &ParticleSystem::spread);
    d.field("gravity", &ParticleSystem::gravity);
    d.field("startSize", &ParticleSystem::startSize);
    d.field("endSize", &ParticleSystem::endSize);
    d.field("startAlpha", &ParticleSystem::startAlpha);
    d.field("endAlpha", &ParticleSystem::endAlpha);
    d.field("color", &ParticleSystem::color);
    d.field("spin", &ParticleSystem::spin);
    d.field("emitArea", &ParticleSystem::emitArea);
    d.field("playOnAwake", &ParticleSystem::playOnAwake);
    d.field("maxParticles", &ParticleSystem::maxParticles);
    d.method("Play", &ParticleSystem::Play);
    d.method("Stop", &ParticleSystem::Stop);
}

}  // namespace nk
