// PointerScript: input played by a program instead of a hand (tests, autoplay). Say what the finger
// does; nextFrame() turns it into the frame's snapshot with the right down/up edges and touch phases.
#pragma once
#include <vector>

#include "platform/core/Input.h"

namespace nk {

class PointerScript {
public:
    // The primary pointer (mouse button or first finger), in screen pixels.
    void press(Vec2 screen);
    void moveTo(Vec2 screen);
    void release();
    bool held() const { return held_; }
    Vec2 position() const { return position_; }

    // A key pressed in the coming frame.
    void pressKey(Key key) { keys_.push_back(key); }

    // Extra touches with finger ids (multi-touch tests).
    void touchBegin(int fingerId, Vec2 screen);
    void touchMove(int fingerId, Vec2 screen);
    void touchEnd(int fingerId);

    // The snapshot for the coming frame; edges last one frame.
    Input nextFrame();

private:
    Vec2 position_;
    bool held_ = false, pendingDown_ = false, pendingUp_ = false;
    struct ScriptTouch {
        Touch touch;
        bool moved = false, ending = false, fresh = true;
    };
    std::vector<ScriptTouch> touches_;
    std::vector<Key> keys_;
};

}  // namespace nk
