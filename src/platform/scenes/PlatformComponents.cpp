#include "platform/scenes/PlatformComponents.h"

#include "platform/message/ComponentRegistry.h"
#include "platform/render/EdgeAnchor.h"
#include "platform/render/UiCanvas.h"

namespace nk {

void registerPlatformComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
    registerRenderEffectComponents(registry);
    registerPhysicsComponents(registry);
    registerAudioComponents(registry);
    registry.add<UiCanvas>("UiCanvas");
    registry.add<EdgeAnchor>("EdgeAnchor");
}

}  // namespace nk
