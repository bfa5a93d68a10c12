#include "platform/backend/RunLoop.h"

#include <algorithm>
#include <cstring>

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

int runLoop(World& world, Backend& backend, RunOptions options) {
    std::sort(options.screenshots.begin(), options.screenshots.end(),
              [](const Screenshot& a, const Screenshot& b) { return a.time < b.time; });
    size_t nextShot = 0;
    int status = 0;
    while (!world.quitRequested() && !endSignal()) {
        Input input;
        if (!backend.poll(world, input)) break;
        const float step = options.frameStep ? options.frameStep() : backend.frameStep();
        if (options.driver) options.driver(world, input);
        if (options.taken) options.taken(world, input, step);
        applyAppEvents(world, input.appEvents);
        world.setInput(std::move(input));
        world.step(step);
        backend.present(world);
        const double ranFor = world.time().realtimeSinceStartup;
        while (nextShot < options.screenshots.size() && ranFor + 1e-6 >= options.screenshots[nextShot].time) {
            if (!backend.screenshot(world, options.screenshots[nextShot].path)) status = 1;
            ++nextShot;
        }
        if (options.seconds && ranFor + 1e-6 >= *options.seconds) break;
        if (options.done && options.done(world)) break;
    }
    if (const int signal = endSignal())
        world.log(LogLevel::Info, std::string("Run: asked to end (") + sigabbrev_np(signal) + "); the store is written");
    world.prefs().save();  // quitting writes the store
    return status;
}

}  // namespace nk
