// The floor program's frames as a page's frames: tools/web-busy-kitchen.sh turns the floor's loop
// into a frame callback and what follows it into the end, and this runs them at the display's
// refresh (requestAnimationFrame), as the engine's frame driver runs the engine's.
#pragma once
#include <emscripten.h>

#include <cstdlib>
#include <functional>

namespace floor_frames {

struct Frames {
    std::function<bool()> frame;
    std::function<int()> end;
};

inline void finish(void* arg) { emscripten_force_exit(static_cast<Frames*>(arg)->end()); }

inline void tick(void* arg) {
    if (static_cast<Frames*>(arg)->frame()) return;
    emscripten_cancel_main_loop();
    emscripten_async_call(finish, arg, 0);
}

[[noreturn]] inline void drive(std::function<bool()> frame, std::function<int()> end) {
    static Frames frames;
    frames = {std::move(frame), std::move(end)};
    emscripten_set_main_loop_arg(tick, &frames, 0, 0);
    emscripten_exit_with_live_runtime();
    std::abort();
}

}  // namespace floor_frames
