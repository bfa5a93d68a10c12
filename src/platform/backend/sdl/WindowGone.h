// WindowGone: notices the game's window destroyed from outside (under X11 any program may destroy any
// window, as `xdotool windowclose` does). Drawing into a window that is gone makes X report errors,
// whose default handling ends the program at once, store unsaved. Watching makes those errors about
// our window a request to end: the run loop stops after the frame, the store is saved and the game
// exits with status 0. Elsewhere (Wayland, no X) it never reports anything.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace nk {

class WindowGone {
public:
    // Watches from now on, for the rest of the process: the errors of destroying the gone window
    // at the end of the run come after the video is shut down, and must not end the program either.
    explicit WindowGone(SDL_Window* window);

    // Takes the errors of the requests about the gone window made so far (its own destruction at
    // the end of the run) while the watch still stands: the video's shutdown hands X back its
    // default handling, which would end the program on them.
    void settle();
    // Looks at an event of the window system (X's DestroyNotify for our window).
    void notice(const SDL_Event& event);
    bool gone() const;
};

}  // namespace nk
