/*
 * Fills the given registry with the engine's component types, module by module, and adds UiCanvas
 * itself.
 */
#include "platform/scenes/PlatformComponents.h"

#include "platform/message/ComponentRegistry.h"
#include "platform/render/UiCanvas.h"

namespace nk {

void registerPlatformComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
    registerRenderEffectComponents(registry);
    registerPhysicsComponents(registry);
    registerAudioComponents(registry);
    registry.add<UiCanvas>("UiCanvas");
}

}  // namespace nk
