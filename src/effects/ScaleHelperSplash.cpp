/*
 * Turns the fields set for the object into a single scale tween, started by Awake or by a later
 * call to PlayTween.
 */
#include "effects/ScaleHelperSplash.h"

#include "platform/core/Object.h"

namespace noodle {

void ScaleHelperSplash::describe(nk::Describe<ScaleHelperSplash>& d) {
    d.field("EaseType", &ScaleHelperSplash::EaseType);
    d.field("loopType", &ScaleHelperSplash::loopType);
    d.field("toTransform", &ScaleHelperSplash::toTransform);
    d.field("EndPoint", &ScaleHelperSplash::EndPoint);
    d.field("time", &ScaleHelperSplash::time);
    d.field("delay", &ScaleHelperSplash::delay);
    d.field("refislocal", &ScaleHelperSplash::refislocal);
    // Described by name as well, so the tween can be started again; it then uses the fields as
    // they stand.
    d.method("PlayTween", &ScaleHelperSplash::PlayTween);
}

void ScaleHelperSplash::PlayTween() {
    const nk::TweenDef def{.x = EndPoint.x,
                           .y = EndPoint.y,
                           .time = time,
                           .delay = delay,
                           .ease = EaseType,
                           .loop = loopType,
                           .local = refislocal};
    // With EndPoint at 0, 0, ScaleTo shrinks the object to nothing, while ScaleFrom grows it from
    // nothing to its own size.
    if (toTransform == ToTransform::ScaleTo)
        nk::Tween::ScaleTo(&object(), def);
    else
        nk::Tween::ScaleFrom(&object(), def);
}

}  // namespace noodle
