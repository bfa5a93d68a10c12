/*
 * Starts the arrow nudge on its own object once, at creation, with both offsets negative.
 */
#include "effects/arrowneweffect.h"

#include "effects/ArrowNudge.h"

namespace noodle {

void arrowneweffect::Awake() { startArrowNudge(object(), -0.2f, -0.2f); }

}  // namespace noodle
