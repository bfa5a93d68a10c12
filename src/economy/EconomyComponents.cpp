#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerEconomyComponents(nk::ComponentRegistry&) {}

void resetEconomyState() {}

}  // namespace noodle
