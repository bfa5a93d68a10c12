// Backend: what the run loop needs from the machine: input events, the length of a frame, drawing
// the frame and taking a screenshot of it. The SDL backend has a window and sound; the headless
// backend has neither and steps a fixed 1/60 s.
#pragma once
#include <string>

#include "platform/core/Input.h"

namespace nk {

class World;

class Backend {
public:
    virtual ~Backend() = default;
    // Reads the platform's events into the snapshot; false when the player closed the game.
    virtual bool poll(World& world, Input& input) = 0;
    // Seconds of real time that the coming frame covers.
    virtual float frameStep() = 0;
    virtual void present(World& world) = 0;
    // Writes a PNG of the frame just presented; false (with a log line) when it could not.
    virtual bool screenshot(World& world, const std::string& path) = 0;
};

}  // namespace nk
