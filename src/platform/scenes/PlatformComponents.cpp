#include "platform/scenes/PlatformComponents.h"

#include "platform/message/ComponentRegistry.h"

namespace nk {

void registerPlatformComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
    registerRenderEffectComponents(registry);
    registerPhysicsComponents(registry);
    registerAudioComponents(registry);
}

}  // namespace nk
