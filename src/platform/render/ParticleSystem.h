// ParticleSystem: a small particle effect (pour streams, salt sprinkles, celebration bursts). It
// emits at a rate and in bursts, each particle living `lifetime` seconds with a start speed in a
// direction with spread, pulled by gravity, its size and opacity going from start to end values.
// Play starts emitting; Stop ends emitting while live particles finish their life.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"

namespace nk {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f;     // world units, current
    float rotation = 0;    // degrees, current
    float spin = 0;        // degrees per second, this particle's own turn
    Color color;           // current, opacity included
};

class ParticleSystem : public Component {
public:
    // Settings (scene data).
    Sprite sprite;
    int sortingOrder = 0;
    float rate = 20;            // particles per second while playing
    int burst = 0;              // particles emitted at once when Play starts
    float duration = 0;         // seconds of emission after Play; 0: until Stop
    float lifetime = 1;
    float speed = 2;
    float direction = -90;      // degrees; -90 points down
    float spread = 20;          // degrees either side
    Vec2 gravity{0, -4};
    float startSize = 0.2f, endSize = 0.2f;
    float startAlpha = 1, endAlpha = 0;
    Color color;
    float spin = 0;             // degrees per second, random sign
    Vec2 emitArea{0, 0};        // a box around the object in which particles start
    bool playOnAwake = false;
    int maxParticles = 500;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // For a caller that moves the particles itself (a system that is not playing only ages them).
    std::vector<Particle>& particles() { return particles_; }

    void Awake() override;
    void Update() override;

    static void describe(Describe<ParticleSystem>& d);

private:
    void emit(int count);
    void age(float dt);

    bool playing_ = false;
    double playTime_ = 0;  // seconds since Play
    double toEmit_ = 0;    // particles due but not yet made: a fraction carried to the next frame
    std::vector<Particle> particles_;
};

}  // namespace nk
