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

// Each subsystem puts the statics it keeps for a whole run back to their first values (a new run in
// the same process: tests). Defined beside each subsystem's registration.
void resetShellState();
void resetInteractionState();
void resetEconomyState();
void resetEffectsState();
void resetStepsState();

}  // namespace noodle
