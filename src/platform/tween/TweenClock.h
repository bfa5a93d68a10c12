// TweenClock: the time of one tween of either family, exact to the frame. A tween does nothing in the
// frame it was made (it may have been made in Update, before the frame's tween step); from the next
// frame its delay runs, and the part of a frame left after the delay already counts. Time sums in
// double with a microsecond of slack, so sixty steps of 1/60 s end a 1 s pass in the sixtieth frame,
// never the sixty-first.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

namespace nk {

class TweenClock {
public:
    static constexpr double kSlack = 1e-6;

    TweenClock(double delay, uint64_t madeInFrame) : delayLeft_(delay), madeInFrame_(madeInFrame) {}

    // Whether `elapsed` seconds have reached a pass of `duration`.
    static bool reached(double elapsed, double duration) { return elapsed + kSlack >= duration; }

    // True until the delay is over; the first advance that returns a value ends it.
    bool waiting() const { return waiting_; }

    // The seconds of this frame's step that go to the tween itself: none in the frame it was made or
    // while the delay runs; the frame that ends the delay gives what is left of it (maybe 0).
    std::optional<double> advance(uint64_t frame, double dt) {
        if (frame == madeInFrame_) return std::nullopt;
        if (!waiting_) return dt;
        delayLeft_ -= dt;
        if (delayLeft_ > kSlack) return std::nullopt;
        waiting_ = false;
        return std::max(0.0, -delayLeft_);
    }

private:
    double delayLeft_;
    uint64_t madeInFrame_;
    bool waiting_ = true;
};

}  // namespace nk
