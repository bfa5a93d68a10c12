/*
 * Fills the engine's single component registry, the platform's types first and then the game's,
 * group by group. Later calls return at once, so it can be called before each new world.
 */
#include "app/GameComponents.h"

#include "economy/EconomyComponents.h"
#include "effects/EffectsComponents.h"
#include "interaction/InteractionComponents.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/PlatformComponents.h"
#include "shell/ShellComponents.h"
#include "steps/StepsComponents.h"

namespace noodle {

void registerGameComponents() {
    static bool registered = false;  // tests make many worlds in one process
    if (registered) return;
    // Set before the work, so a registration that threw would not be tried again.
    registered = true;
    auto& registry = nk::ComponentRegistry::instance();
    nk::registerPlatformComponents(registry);
    registerShellComponents(registry);
    registerInteractionComponents(registry);
    registerEconomyComponents(registry);
    registerEffectsComponents(registry);
    registerStepsComponents(registry);
}

}  // namespace noodle
