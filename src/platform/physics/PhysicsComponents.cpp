#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerPhysicsComponents(ComponentRegistry&) {}

}  // namespace nk
