/*
 * Starts the shared arrow nudge with a purely sideways offset.
 */
#include "effects/LeftArrowEffect.h"

#include "effects/ArrowNudge.h"

namespace noodle {

void LeftArrowEffect::Awake() { startArrowNudge(object(), 0.2f, 0); }

}  // namespace noodle
