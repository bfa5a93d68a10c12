// SdlInputReader: SDL's mouse and finger events turned into the frame's input snapshot. The mouse
// is the primary pointer; a finger that touches while nothing else holds the pointer drives it
// until it lifts, and while it does the mouse (SDL's or the system's copy of the touch) is ignored.
// Fingers get small ids (the lowest free, from 0) and phases began, moved, stationary, ended,
// cancelled; positions are window points, like the pointer's. A press and a release never share
// one frame: the later one waits for the next, so a quick tap is still a down and then an up.
#pragma once
#include <SDL.h>

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Input.h"

namespace nk {

class SdlInputReader {
public:
    // Starts the frame: last frame's edges and ended touches go.
    void beginFrame();
    // `window` is the window's size in points (fingers come in fractions of it).
    void handle(const SDL_Event& event, Vec2 window);
    // Every touch ends as cancelled and the pointer is let go (the app left the screen).
    void cancelAll();
    // The snapshot; `previous` carries the settings the game changes (cursor, multi-touch).
    Input snapshot(const Input& previous) const;
    // SDL's timestamp (milliseconds) of the press this frame's pointer went down with, if it did.
    std::optional<Uint32> pressedAt() const { return pressedAt_; }

private:
    struct Finger {
        SDL_FingerID sdlId;
        Touch touch;
        bool endPending = false;  // lifted in the frame it began: ends next frame
    };
    struct Press {
        bool down;
        Vec2 at;
        Uint32 timestamp;
    };
    void pointerPress(bool down, Vec2 at, Uint32 timestamp);
    void pointerMove(Vec2 at);
    void apply(const Press& press);
    Finger* finger(SDL_FingerID id);
    int freeFingerId() const;

    PointerState pointer_;
    bool edgeThisFrame_ = false;
    std::optional<Uint32> pressedAt_;
    std::deque<Press> queued_;
    std::vector<Finger> fingers_;
    bool fingerDrives_ = false;
    SDL_FingerID primary_ = 0;
};

}  // namespace nk
