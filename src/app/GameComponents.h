// Every component type of the engine and the game, registered once before the first scene loads.
#pragma once

namespace nk {
class ComponentRegistry;
}

namespace noodle {

void registerGameComponents();

// Each subsystem registers its own types.
void registerShellComponents(nk::ComponentRegistry& registry);
void registerInteractionComponents(nk::ComponentRegistry& registry);
void registerEconomyComponents(nk::ComponentRegistry& registry);
void registerEffectsComponents(nk::ComponentRegistry& registry);
void registerStepsComponents(nk::ComponentRegistry& registry);


}  // namespace noodle
