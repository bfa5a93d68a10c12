#include "platform/backend/sdl/WindowGone.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace nk {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// X calls its error handler with no context of ours: one watched window a process, which is all the
// game opens.
std::atomic<unsigned long> watched{0};
std::atomic<bool> destroyed{false};
Display* display = nullptr;
XErrorHandler previous = nullptr;

// A window or drawable that no longer exists: SDL's own calls about the gone window fail this way
// (drawing into it, translating coordinates through it, naming it as a parent), and a game that
// plays normally never sees these errors, whose default handling would have ended it.
int onXError(Display* on, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        destroyed = true;
        return 0;
    }
    return previous ? previous(on, error) : 0;
}

}  // namespace

WindowGone::WindowGone(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    display = info.info.x11.display;
    destroyed = false;
    if (XErrorHandler before = XSetErrorHandler(onXError); before != onXError) previous = before;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // DestroyNotify comes as a window-system event
}

void WindowGone::settle() {
    if (display && destroyed) XSync(display, False);
}

void WindowGone::notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched.load()) destroyed = true;
}

bool WindowGone::gone() const { return destroyed; }

#else

WindowGone::WindowGone(SDL_Window*) {}
void WindowGone::settle() {}
void WindowGone::notice(const SDL_Event&) {}
bool WindowGone::gone() const { return false; }

#endif

}  // namespace nk
