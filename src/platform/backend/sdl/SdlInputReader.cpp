/*
 * Folds SDL's mouse and finger events into one pointer and a list of touches. The code expects
 * beginFrame first, then handle for the frame's events, then snapshot. The left button and the
 * driving finger both go through pointerPress and pointerMove, which share a queue. Only apply
 * changes whether the pointer is held, and beginFrame replays at most one queued entry.
 */
#include "platform/backend/sdl/SdlInputReader.h"

#include <algorithm>

namespace nk {

void SdlInputReader::beginFrame() {
    pointer_.down = pointer_.up = false;
    edgeThisFrame_ = false;
    pressedAt_.reset();
    if (!queued_.empty()) {
        apply(queued_.front());
        queued_.pop_front();
    }
    // Fingers already reported as ended or cancelled go before the loop below, so one whose
    // pending end becomes Ended there still lasts until the next beginFrame.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Cancelled;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = f.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        f.endPending = false;
    }
}

void SdlInputReader::apply(const Press& press) {
    pointer_.position = press.at;
    // A second press, or a release with nothing held, moves the pointer but makes no edge, so down
    // and up keep alternating.
    if (press.down == pointer_.held) return;
    pointer_.held = press.down;
    (press.down ? pointer_.down : pointer_.up) = true;
    if (press.down) pressedAt_ = press.timestamp;
    edgeThisFrame_ = true;
}

void SdlInputReader::pointerPress(bool down, Vec2 at, Uint32 timestamp) {
    // When a down and an up arrive in one frame, the down applies at once and the up waits for the
    // next beginFrame. Anything after it queues too, or it would overtake the waiting entry.
    if (edgeThisFrame_ || !queued_.empty())
        queued_.push_back({down, at, timestamp});
    else
        apply({down, at, timestamp});
}

void SdlInputReader::pointerMove(Vec2 at) {
    if (queued_.empty())
        pointer_.position = at;
    else
        queued_.back().at = at;  // where the pointer is once the waiting press or release happens
}

SdlInputReader::Finger* SdlInputReader::finger(SDL_FingerID id) {
    // Only a finger still down: SDL may give a new touch the id of one lifted a moment ago.
    for (Finger& f : fingers_)
        if (f.sdlId == id && !f.endPending && f.touch.phase != TouchPhase::Ended &&
            f.touch.phase != TouchPhase::Cancelled)
            return &f;
    return nullptr;
}

int SdlInputReader::freeFingerId() const {
    int id = 0;
    // With ids 0 and 2 in use this gives 1. An ended finger keeps its id until beginFrame removes
    // it.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
        ++id;
    return id;
}

void SdlInputReader::handle(const SDL_Event& e, Vec2 window) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // While a finger holds the pointer, mouse events (SDL's copies of the touch among them) would
            // press a second time.
            if (e.button.button != SDL_BUTTON_LEFT || fingerDrives_) return;
            pointerPress(e.type == SDL_MOUSEBUTTONDOWN, {float(e.button.x), float(e.button.y)}, e.button.timestamp);
            return;
        case SDL_MOUSEMOTION:
            if (fingerDrives_) return;
            pointerMove({float(e.motion.x), float(e.motion.y)});
            return;
        case SDL_FINGERDOWN: {
            const Vec2 at{e.tfinger.x * window.x, e.tfinger.y * window.y};
            if (Finger* f = finger(e.tfinger.fingerId)) {  // down again before its up was seen
                f->touch.position = at;
                return;
            }
            fingers_.push_back({e.tfinger.fingerId, {freeFingerId(), TouchPhase::Began, at}});
            // A finger that lands while the pointer is held or an entry still waits is reported as
            // a touch only, and does not take over later.
            if (!fingerDrives_ && !pointer_.held && queued_.empty()) {
                fingerDrives_ = true;
                primary_ = e.tfinger.fingerId;
                pointerPress(true, at, e.tfinger.timestamp);
            }
            return;
        }
        case SDL_FINGERMOTION: {
            Finger* f = finger(e.tfinger.fingerId);
            if (!f) return;
            f->touch.position = {e.tfinger.x * window.x, e.tfinger.y * window.y};
            // Began is left as it is, so the snapshot still shows the touch starting, at its
            // latest position.
            if (f->touch.phase == TouchPhase::Stationary) f->touch.phase = TouchPhase::Moved;
            if (fingerDrives_ && primary_ == f->sdlId) pointerMove(f->touch.position);
            return;
        }
        case SDL_FINGERUP: {
            Finger* f = finger(e.tfinger.fingerId);
            if (!f) return;
            f->touch.position = {e.tfinger.x * window.x, e.tfinger.y * window.y};
            // Setting Ended now would hide Began from the snapshot; beginFrame turns the pending
            // end into Ended.
            if (f->touch.phase == TouchPhase::Began)
                f->endPending = true;
            else
                f->touch.phase = TouchPhase::Ended;
            if (fingerDrives_ && primary_ == f->sdlId) {
                fingerDrives_ = false;
                pointerPress(false, f->touch.position, e.tfinger.timestamp);
            }
            return;
        }
        default:
            return;
    }
}

void SdlInputReader::cancelAll() {
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Cancelled;
        f.endPending = false;
    }
    fingerDrives_ = false;
    // Waiting entries go first, otherwise beginFrame would replay a press after the pointer was
    // let go.
    queued_.clear();
    if (pointer_.held) apply({false, pointer_.position, SDL_GetTicks()});
}

Input SdlInputReader::snapshot(const Input& previous) const {
    Input input;
    input.pointer = pointer_;
    input.cursorVisible = previous.cursorVisible;
    input.multiTouchEnabled = previous.multiTouchEnabled;
    for (const Finger& f : fingers_) {
        input.touches.push_back(f.touch);
        if (!input.multiTouchEnabled) break;  // the oldest finger alone
    }
    return input;
}

}  // namespace nk
