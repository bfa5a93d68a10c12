/*
 * Plays a rotation punch and a double hop together, once Awake's delay has passed.
 */
#include "effects/Shake.h"

#include "platform/core/Object.h"
#include "platform/motion/MotionEngine.h"

namespace noodle {

void Shake::describe(nk::Describe<Shake>& d) {
    d.field("tym", &Shake::tym);
    d.method("Effect", &Shake::Effect);
    StepComplete::describe(d);
}

void Shake::Effect() {
    nk::Motion::PunchRotation(&object(), {0, 0, 20}, {.duration = 1, .vibrato = 5, .elasticity = 0.7f});
    const nk::Vec3 at = object().localPosition();
    // It lands on its own x and y but at depth 0, 0.3 s before the swing ends.
    nk::Motion::LocalJump(&object(), {at.x, at.y, 0}, {.jumpPower = 0.2f, .numJumps = 2, .duration = 0.7f});
}

}  // namespace noodle
