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
    bool paused = false;         // the app is in the background: clocks stand still

    void advance(float realStep) {
        if (paused) realStep = 0;
        unscaledDeltaTime = realStep;
        realtimeSinceStartup += realStep;
        deltaTime = realStep * timeScale;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace nk
