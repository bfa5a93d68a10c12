#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerInteractionComponents(nk::ComponentRegistry&) {}

void resetInteractionState() {}

}  // namespace noodle
