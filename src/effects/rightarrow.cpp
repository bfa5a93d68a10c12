/*
 * Starts the arrow nudge on its object at creation; the zero second offset keeps it level.
 */
#include "effects/rightarrow.h"

#include "effects/ArrowNudge.h"

namespace noodle {

void rightarrow::Awake() { startArrowNudge(object(), -0.2f, 0); }

}  // namespace noodle
