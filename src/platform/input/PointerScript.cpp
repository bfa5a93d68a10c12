/*
 * Calls made between frames only change stored state; nextFrame() copies it into a snapshot and
 * clears the one-frame parts, so several calls before one snapshot merge into it.
 */
#include "platform/input/PointerScript.h"

#include <algorithm>
#include <utility>

namespace nk {

void PointerScript::press(Vec2 screen) {
    position_ = screen;
    held_ = true;
    pendingDown_ = true;
}

void PointerScript::moveTo(Vec2 screen) { position_ = screen; }

void PointerScript::release() {
    // Without a press there is no up edge. After press() and release() in one frame, the snapshot
    // has down and up true but held false.
    if (!held_) return;
    held_ = false;
    pendingUp_ = true;
}

void PointerScript::touchBegin(int fingerId, Vec2 screen) {
    touches_.push_back({Touch{fingerId, TouchPhase::Began, screen}});
}

void PointerScript::touchMove(int fingerId, Vec2 screen) {
    for (auto& t : touches_)
        if (t.touch.fingerId == fingerId) {
            t.touch.position = screen;
            t.moved = true;
        }
}

void PointerScript::touchEnd(int fingerId) {
    for (auto& t : touches_)
        if (t.touch.fingerId == fingerId) t.ending = true;
}

Input PointerScript::nextFrame() {
    Input in;
    in.pointer.position = position_;
    in.pointer.held = held_;
    in.pointer.down = std::exchange(pendingDown_, false);
    in.pointer.up = std::exchange(pendingUp_, false);
    in.keys = std::exchange(keys_, {});
    for (auto& t : touches_) {
        // Ending outranks fresh: a touch begun and ended between two snapshots appears once, as
        // Ended, without Began.
        if (t.ending) t.touch.phase = TouchPhase::Ended;
        else if (t.fresh) t.touch.phase = TouchPhase::Began;
        else t.touch.phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        t.fresh = false;
        t.moved = false;
        in.touches.push_back(t.touch);
    }
    // Erased only after being copied, so Ended is reported for one frame.
    std::erase_if(touches_, [](const ScriptTouch& t) { return t.ending; });
    return in;
}

}  // namespace nk
