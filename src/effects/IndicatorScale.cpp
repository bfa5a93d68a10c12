/*
 * Starts an endless, even pulse of width and height on creation.
 */
#include "effects/IndicatorScale.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void IndicatorScale::Awake() {
    // The one second covers one direction only.
    nk::Tween::ScaleTo(&object(),
                       {.x = 0.8f, .y = 0.8f, .time = 1, .ease = nk::Ease::linear, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
