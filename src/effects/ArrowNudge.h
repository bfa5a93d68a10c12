// The nudge every arrow shares: drift from where it stands by an offset and back, once a second,
// for as long as the object exists (depth goes to 0).
#pragma once
#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

inline void startArrowNudge(nk::Object& arrow, float dx, float dy) {
    const nk::Vec3 p = arrow.position();
    nk::Tween::MoveTo(&arrow, {.x = p.x + dx,
                               .y = p.y + dy,
                               .z = 0,
                               .time = 0.5f,
                               .ease = nk::Ease::easeOutSine,
                               .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
