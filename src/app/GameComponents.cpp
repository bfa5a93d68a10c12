#include "app/GameComponents.h"

#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/PlatformComponents.h"

namespace noodle {

void registerGameComponents() {
    auto& registry = nk::ComponentRegistry::instance();
    if (!registry.empty()) return;
    nk::registerPlatformComponents(registry);
    registerShellComponents(registry);
    registerInteractionComponents(registry);
    registerEconomyComponents(registry);
    registerEffectsComponents(registry);
    registerStepsComponents(registry);
}

}  // namespace noodle
