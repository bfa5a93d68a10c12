// MotionEngine::Running: one motion as the engine sees it: whose it is (for Kill and Count), its clock
// and length, and what each kind (made in Motion.cpp) supplies: whether its target is still there,
// its start, and how it looks at a share of its time and at its end.
#pragma once
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/tween/TweenClock.h"

namespace nk {

struct MotionEngine::Running {
    Running(Object& whose, float seconds, float delay)
        : owner(&whose), duration(seconds), clock(delay, whose.world().time().frameCount) {}
    virtual ~Running() = default;
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // False once what it animates is gone or being destroyed.
    virtual bool alive() const = 0;
    // The delay is over: reads where it starts from.
    virtual void begin() = 0;
    // Shows the motion at this share (0..1, below 1) of its time.
    virtual void show(float share) = 0;
    // Shows the end value exactly.
    virtual void finish() = 0;

    Ref<Object> owner;
    double duration;
    TweenClock clock;
    double elapsed = 0;
    bool ended = false;
};

}  // namespace nk
