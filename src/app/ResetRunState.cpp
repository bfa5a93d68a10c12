/*
 * Clears the static state of a run by way of RunStatics.
 */
#include "app/GameRunner.h"
#include "platform/core/RunStatic.h"

namespace noodle {

void resetRunState() { nk::RunStatics::resetAll(); }

}  // namespace noodle
