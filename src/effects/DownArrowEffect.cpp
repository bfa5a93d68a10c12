/*
 * Starts the shared arrow nudge with a purely downward offset.
 */
#include "effects/DownArrowEffect.h"

#include "effects/ArrowNudge.h"

namespace noodle {

void DownArrowEffect::Awake() { startArrowNudge(object(), 0, -0.2f); }

}  // namespace noodle
