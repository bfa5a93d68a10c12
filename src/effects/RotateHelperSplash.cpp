/*
 * Turns the fields set for the object into a single rotation tween, which Awake starts through
 * PlayTween.
 */
#include "effects/RotateHelperSplash.h"

#include "platform/core/Object.h"

namespace noodle {

void RotateHelperSplash::describe(nk::Describe<RotateHelperSplash>& d) {
    d.field("EaseType", &RotateHelperSplash::EaseType);
    d.field("loopType", &RotateHelperSplash::loopType);
    d.field("toTransform", &RotateHelperSplash::toTransform);
    d.field("EndingRotation", &RotateHelperSplash::EndingRotation);
    d.field("time", &RotateHelperSplash::time);
    d.field("delay", &RotateHelperSplash::delay);
}

// All three angles are passed on, so an axis left at 0 is turned to 0 as well.
void RotateHelperSplash::PlayTween() {
    const nk::TweenDef def{.x = EndingRotation.x,
                           .y = EndingRotation.y,
                           .z = EndingRotation.z,
                           .time = time,
                           .delay = delay,
                           .ease = EaseType,
                           .loop = loopType};
    // The same definition serves both directions: with z at 90, RotateTo ends at 90 and RotateFrom
    // begins there.
    if (toTransform == ToTransform::RotateTo)
        nk::Tween::RotateTo(&object(), def);
    else
        nk::Tween::RotateFrom(&object(), def);
}

}  // namespace noodle
