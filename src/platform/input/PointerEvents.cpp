#include "platform/input/PointerEvents.h"

namespace nk {

void PointerEvents::dispatch() {}

}  // namespace nk
