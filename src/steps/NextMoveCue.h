// NextMoveCue: a hand at what to do first, for a child who cannot read. Each cooking step has one
// (in shared/step.json): as soon as the step waits for the child it shows its hand above the move
// that waits, and once a touch has hidden it, shows it again after 5 s in which nothing moved on.
// The move that waits, first found first:
//   1. a control marked FirstMove that none of its kind has been pressed yet (the serving step's
//      small category buttons, which nothing else would lead to);
//   2. a list on screen waiting for a choice: its first card shown that is not locked;
//   3. an item with a drag handle that is not held (a dough, the knife once the piece lands).
// In keys and switch play an item in the ring's hand waits for its place: the cue points at the ring's
// first stop for it, and a key, not the ring's held pointer, is the touch that hides the hand.
// A step's own hands come first: while one shows, the cue's stays hidden.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace noodle {

// Marks a control the child must find before anything else in its step; a press on any of them
// marks them all found.
class FirstMove : public nk::Component {
public:
    bool found = false;

    void OnPointerUp() override;

    static void describe(nk::Describe<FirstMove>&) {}
};

class NextMoveCue : public nk::Component {
public:
    static constexpr double kAgainAfter = 5;  // seconds without progress before the hand shows again

    nk::Ref<nk::Object> hand;

    void Update() override;

    // The object the hand points at now (null: none waits, or the hand is hidden).
    nk::Object* pointsAt() const { return shownAt_.get(); }

    static void describe(nk::Describe<NextMoveCue>& d) { d.field("hand", &NextMoveCue::hand); }

private:
    nk::Object* waitingMove() const;
    bool stepHandShown() const;
    void show(nk::Object* move);
    void hide();

    nk::Ref<nk::Object> waiting_;  // the move found last frame
    nk::Ref<nk::Object> shownAt_;
    nk::Vec3 lastAt_{};      // where the move stood last frame
    double quietSince_ = 0;  // game time the move came or the hand was last hidden
    bool fresh_ = false;     // a move came that the hand has not shown yet
};

}  // namespace noodle
