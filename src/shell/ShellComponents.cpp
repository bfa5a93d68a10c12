#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerShellComponents(nk::ComponentRegistry&) {}

void resetShellState() {}

}  // namespace noodle
