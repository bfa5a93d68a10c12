/*
 * Runs the game frame by frame: poll, driver, recording, app events, world step, drawing,
 * screenshots, then the checks for an end. Run keeps the state between frames, and runLoop hands
 * its frame() and end() to driveFrames. What a frame throws is kept and ends the loop like a
 * normal finish, so end() still saves the store before `finish` or the rethrow deals with it.
 */
#include "platform/backend/RunLoop.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/backend/EndSignals.h"
#include "platform/backend/FullScreenChoice.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace nk {

void applyAppEvents(World& world, const std::vector<AppEvent>& events) {
    for (const AppEvent& e : events) switch (e.kind) {
            case AppEvent::Kind::ToggleFullScreen: chooseFullScreen(world, !world.fullScreen()); break;
            case AppEvent::Kind::Leave: world.setPaused(true); break;
            case AppEvent::Kind::Return: world.setPaused(false); break;
            case AppEvent::Kind::Resize: world.setScreenSize(e.size); break;
        }
}

namespace {

class Run {
public:
    Run(World& world, Backend& backend, RunOptions options)
        : world_(world), backend_(backend), options_(std::move(options)) {
        // Sorted by time, so step() needs only nextShot_, which moves forward.
        std::sort(options_.screenshots.begin(), options_.screenshots.end(),
                  [](const Screenshot& a, const Screenshot& b) { return a.time < b.time; });
    }

    // One frame; false once the run is over.
    bool frame() {
        try {
            return step();
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
    }

    int end() {
        if (const int signal = endSignal())
            world_.log(LogLevel::Info,
                       std::string("Run: asked to end (") + sigabbrev_np(signal) + "); the store is written");
        world_.prefs().save();  // quitting writes the store
        if (options_.finish) return options_.finish(status_, failure_);
        if (failure_) std::rethrow_exception(failure_);
        return status_;
    }

private:
    bool step() {
        if (world_.quitRequested() || endSignal()) return false;
        Input input;
        if (!backend_.poll(world_, input)) return false;
        const float step = options_.frameStep ? options_.frameStep() : backend_.frameStep();
        if (options_.driver) options_.driver(world_, input);
        // After the driver, and before setInput() takes `input` by move, so it sees the input the
        // world will get.
        if (options_.taken) options_.taken(world_, input, step);
        applyAppEvents(world_, input.appEvents);
        world_.setInput(std::move(input));
        world_.step(step);
        backend_.present(world_);
        const double ranFor = world_.time().realtimeSinceStartup;
        // A loop, because one long frame can pass several times; those shots then show the same
        // frame. The 1e-6 forgives rounding: a clock at 0.9999995 still takes the shot due at 1.
        while (nextShot_ < options_.screenshots.size() && ranFor + 1e-6 >= options_.screenshots[nextShot_].time) {
            if (!backend_.screenshot(world_, options_.screenshots[nextShot_].path)) status_ = 1;
            ++nextShot_;
        }
        // Checked after the screenshots, so one due at the very end of the run is still taken.
        if (options_.seconds && ranFor + 1e-6 >= *options_.seconds) return false;
        return !(options_.done && options_.done(world_));
    }

    World& world_;
    Backend& backend_;
    RunOptions options_;
    size_t nextShot_ = 0;
    int status_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

int runLoop(World& world, Backend& backend, RunOptions options) {
    // Read before `options` is moved into the Run.
    const Pacing pacing = options.pacing;
    // Shared by the two callbacks, and alive as long as the browser may call them.
    auto run = std::make_shared<Run>(world, backend, std::move(options));
    return driveFrames([run] { return run->frame(); }, [run] { return run->end(); }, pacing);
}

}  // namespace nk
