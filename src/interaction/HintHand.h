// HintHand: on a hand that points at what to do next. Wherever the scene file or the step puts it,
// it shows whole inside the picture, a margin from its edges, and never over the heads-up parts (the
// coin counter, the progress bar, home): a hand that would is moved down below them, which keeps
// a hand that points down at its item pointing at it. The place it was given is kept, so a
// window that changes shape places it afresh from there. The trace gets `hint_shown` {scene, x, y,
// w, h} (window pixels) each time it appears or moves to another item, and `hint_hidden` {scene}.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace noodle {

class HintHand : public nk::Component {
public:
    void Update() override { sync(); }
    void OnDisable() override;

    // Places and traces the hand now, as it is shown or hidden; steps call it as they show or hide
    // it, so a hand is in its place in the frame it appears.
    void sync();
    bool shown() const { return shown_; }
    // The place the scene or the step gave it, in its parent's units, before it was moved inside.
    nk::Vec3 givenPlace() const { return given_; }

    static void describe(nk::Describe<HintHand>&) {}

private:
    struct Rect {
        nk::Vec2 centre, half;
    };
    std::optional<Rect> placed(nk::Vec2 given, nk::Vec2 half) const;
    void trace(bool shown, nk::Vec2 centre = {}, nk::Vec2 half = {});

    bool shown_ = false;
    nk::Vec3 given_{};     // the place the scene or the step gave, in its parent's units
    nk::Vec3 placedAt_{};  // where it was put, in the same units
    nk::Vec2 half_{};      // half its size with room for its pulse, taken as it appears
    nk::Vec2 shownAt_{};   // where the trace last saw it, in world units
};

// Turns a hand on or off through its HintHand when it has one, so it is placed in the same frame.
void showHint(nk::Object* hand, bool shown);

}  // namespace noodle
