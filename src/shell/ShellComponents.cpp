#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerShellComponents(nk::ComponentRegistry&) {}

}  // namespace noodle
