// The run loop: input, one World step, drawing, screenshots, until the game ends.
#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/FrameDriver.h"

namespace nk {

struct Screenshot {
    double time;  // seconds into the run (real time)
    std::string path;
};

// Every member has an initialiser, so a designated initialiser may leave any out without a warning.
struct RunOptions {
    // Stop after this many seconds of the run. Real time, so a run also ends while a full-screen ad
    // holds the game's clock; it stands still only in the background.
    std::optional<double> seconds{};
    std::vector<Screenshot> screenshots{};
    // Changes the frame's input before the step (autoplay drives the pointer here).
    std::function<void(World&, Input&)> driver{};
    // Ends the run when it returns true (checked after every frame).
    std::function<bool(World&)> done{};
    // Sees what the frame takes in, after the driver, with the frame's step (a recording keeps it).
    std::function<void(World&, const Input&, float)> taken{};
    // Gives the frame's step in place of the backend's (a replay plays the recorded ones).
    std::function<float()> frameStep{};
    // After the last frame, with the loop's status and what a frame threw (null when nothing did);
    // returns the run's status. Unset: what was thrown is thrown on, else the loop's status.
    std::function<int(int status, std::exception_ptr failure)> finish{};
    // Frames at the display's refresh, or as fast as they can be made (a headless run).
    Pacing pacing = Pacing::Display;
};

// What the window and the system said this frame (F11, leaving and coming back, a new size), done to
// the world; the run loop does it before each step.
void applyAppEvents(World& world, const std::vector<AppEvent>& events);

// Runs the frames (driveFrames) and returns finish's result: the loop's status is 0 on a normal end
// (the system's request to end included: see EndSignals.h), 1 when a screenshot could not be
// written. In the browser it never returns (see driveFrames).
int runLoop(World& world, Backend& backend, RunOptions options);

}  // namespace nk
