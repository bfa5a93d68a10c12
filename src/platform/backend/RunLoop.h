// The run loop: input, one World step, drawing, screenshots, until the game ends.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

namespace nk {

struct Screenshot {
    double time;  // game time
    std::string path;
};

struct RunOptions {
    std::optional<double> seconds;          // stop after this much game time
    std::vector<Screenshot> screenshots;
    // Changes the frame's input before the step (autoplay drives the pointer here).
    std::function<void(World&, Input&)> driver;
    // Ends the run when it returns true (checked after every frame).
    std::function<bool(World&)> done;
};

// Returns 0 on a normal end, 1 when a screenshot could not be written.
int runLoop(World& world, Backend& backend, RunOptions options);

}  // namespace nk
