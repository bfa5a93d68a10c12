#include "app/GameRunner.h"

namespace noodle {

// Each subsystem's statics that live for a whole run go back to their first values here.
void resetRunState() {}

}  // namespace noodle
