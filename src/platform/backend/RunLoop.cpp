#include "platform/backend/RunLoop.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/EndSignals.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace nk {

int runLoop(World& world, Backend& backend, RunOptions options) {
    std::sort(options.screenshots.begin(), options.screenshots.end(),
              [](const Screenshot& a, const Screenshot& b) { return a.time < b.time; });
    size_t nextShot = 0;
    int status = 0;
    while (!world.quitRequested() && !endSignal()) {
        Input input;
        if (!backend.poll(world, input)) break;
        if (options.driver) options.driver(world, input);
        world.setInput(std::move(input));
        world.step(backend.frameStep());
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
