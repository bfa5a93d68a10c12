#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerEffectsComponents(nk::ComponentRegistry&) {}

void resetEffectsState() {}

}  // namespace noodle
