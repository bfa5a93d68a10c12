#include "app/GameComponents.h"
#include "app/GameRunner.h"

namespace noodle {

void resetRunState() {
    resetShellState();
    resetInteractionState();
    resetEconomyState();
    resetEffectsState();
    resetStepsState();
}

}  // namespace noodle
