// Asks the game's window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message to the top-level window named "Noodle Kitchen"; with --destroy it destroys the window
// instead, as `xdotool windowclose` does. Waits up to five seconds for the window.
//   close-window [--destroy]        (DISPLAY names the X server)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

Window findGameWindow(Display* display, Window under) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, "Noodle Kitchen") == 0) found = children[i];
            XFree(name);
        }
        if (!found) found = findGameWindow(display, children[i]);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const bool destroy = argc > 1 && std::strcmp(argv[1], "--destroy") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("close-window: no X display\n", stderr);
        return 2;
    }
    Window window = 0;
    for (int tries = 0; tries < 50 && !window; ++tries) {
        window = findGameWindow(display, DefaultRootWindow(display));
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!window) {
        std::fputs("close-window: no window named \"Noodle Kitchen\"\n", stderr);
        XCloseDisplay(display);
        return 1;
    }
    if (destroy) {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
        return 0;
    }
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XCloseDisplay(display);  // flushes the message
    return 0;
}
