#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerStepsComponents(nk::ComponentRegistry&) {}

void resetStepsState() {}

}  // namespace noodle
