// The ease curves of the named-argument tweens, numbered from 0 in this order (scene files name them
// by number or by name). Each maps t in 0..1 to a progress value that is 0 at t = 0 and 1 at t = 1,
// except punch, which starts and ends at 0 and is used as an offset of the tween's size.
#pragma once

#include "platform/message/FieldCodec.h"

namespace nk {

enum class Ease {
    easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce,
    easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic,
    easeInOutElastic, punch,
};

inline constexpr int kEaseCount = int(Ease::punch) + 1;

// Progress of the curve at t (0..1).
float evaluateEase(Ease ease, float t);
const char* easeName(Ease ease);

template <>
struct EnumNames<Ease> {
    static constexpr const char* names[] = {
        "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
        "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint",
        "easeInSine", "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo",
        "easeInCirc", "easeOutCirc", "easeInOutCirc", "linear", "spring", "easeInBounce", "easeOutBounce",
        "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic", "easeOutElastic",
        "easeInOutElastic", "punch"};
};

}  // namespace nk
