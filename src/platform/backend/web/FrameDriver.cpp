#include "platform/backend/FrameDriver.h"

#include <emscripten.h>

#include <cstdlib>

namespace nk {

namespace {

struct Frames {
    std::function<bool()> frame;
    std::function<int()> end;
    Pacing pacing = Pacing::Display;
};

// Milliseconds of frames a headless run takes in one go before the page gets its turn.
constexpr double kFlatOutSlice = 8.0;

void finish(void* arg) { emscripten_force_exit(static_cast<Frames*>(arg)->end()); }

void tick(void* arg) {
    auto& frames = *static_cast<Frames*>(arg);
    const bool flatOut = frames.pacing == Pacing::FlatOut;
    // The clock is a call out of WebAssembly: read only when it counts.
    const double until = flatOut ? emscripten_get_now() + kFlatOutSlice : 0;
    bool more = true;
    do more = frames.frame();
    while (more && flatOut && emscripten_get_now() < until);
    if (more) return;
    emscripten_cancel_main_loop();
    emscripten_async_call(finish, arg, 0);  // outside the frame callback, which the exit would cut short
}

}  // namespace

int driveFrames(std::function<bool()> frame, std::function<int()> end, Pacing pacing) {
    // Lives as long as the page: the caller's stack is never unwound, so what the frames use stays too.
    static Frames frames;
    frames = {std::move(frame), std::move(end), pacing};
    // 0 frames a second: at the display's refresh (requestAnimationFrame).
    emscripten_set_main_loop_arg(tick, &frames, 0, 0);
    if (pacing == Pacing::FlatOut) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    emscripten_exit_with_live_runtime();  // leaves main for the browser's event loop, keeping its stack
    std::abort();                         // not reached
}

}  // namespace nk
