// Input: the pointer, the touches and the keys pressed in this frame, as a snapshot taken once at the start of the
// frame. The mouse (or the first finger where the platform gives no mouse) is the primary pointer.
// Positions are screen pixels, origin at the top left.
#pragma once
#include <vector>

#include "platform/core/Vec.h"

namespace nk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct PointerState {
    Vec2 position;
    bool down = false;  // went down this frame
    bool held = false;  // is down now
    bool up = false;    // was released this frame
};

// What the window and the system told the game this frame, besides the pointer: the run loop acts on
// each before the frame's step, so a recording of them plays back the same.
struct AppEvent {
    enum class Kind { ToggleFullScreen, Leave, Return, Resize };
    Kind kind = Kind::Leave;
    Vec2 size{};  // Resize: the window's new size in points
};
// The keys a child who plays without dragging uses (the ways to play); others are the backend's own.
enum class Key { Next, Previous, Select, PutBack };

struct Input {
    PointerState pointer;
    std::vector<Touch> touches;
    std::vector<AppEvent> appEvents;
    std::vector<Key> keys;  // pressed this frame, in order (a held key does not repeat)
    bool multiTouchEnabled = true;
    bool cursorVisible = true;

    bool pressed(Key key) const {
        for (Key k : keys)
            if (k == key) return true;
        return false;
    }
    const Touch* touch(int fingerId) const {
        for (auto& t : touches)
            if (t.fingerId == fingerId) return &t;
        return nullptr;
    }
};

}  // namespace nk
