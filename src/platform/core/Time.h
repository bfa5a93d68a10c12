// The clocks of one frame: scaled game time, real time and the frame count. Everything that waits
// reads these values, captured at the start of the frame, never a system clock.
#pragma once
#include <cstdint>

namespace nk {

struct Time {
    double time = 0;             // scaled game time since start
    float deltaTime = 0;         // scaled step of this frame
    float timeScale = 1;
    double realtimeSinceStartup = 0;
    float unscaledDeltaTime = 0;
    uint64_t frameCount = 0;
    // Why the game stands still (see World::setPaused). In the background every clock stops; under
    // a full-screen ad only game time does, and real time runs on for the ad.
    bool inBackground = false;
    bool underFullScreenAd = false;

    bool paused() const { return inBackground || underFullScreenAd; }

    void advance(float realStep) {
        if (inBackground) realStep = 0;
        unscaledDeltaTime = realStep;
        realtimeSinceStartup += realStep;
        deltaTime = paused() ? 0 : realStep * timeScale;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace nk
