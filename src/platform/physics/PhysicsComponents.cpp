/*
 * Makes BoxCollider known to the component registry under the name "BoxCollider".
 */
#include "platform/message/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerPhysicsComponents(ComponentRegistry& registry) { registry.add<BoxCollider>("BoxCollider"); }

}  // namespace nk
