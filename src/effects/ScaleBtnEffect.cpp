/*
 * Starts an endless springy pulse of width and height on creation.
 */
#include "effects/ScaleBtnEffect.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void ScaleBtnEffect::Awake() {
    // The elastic ease overshoots 1.1 before settling.
    nk::Tween::ScaleTo(
        &object(),
        {.x = 1.1f, .y = 1.1f, .time = 0.5f, .ease = nk::Ease::easeOutElastic, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
