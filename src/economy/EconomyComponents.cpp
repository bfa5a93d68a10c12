#include "economy/EconomyComponents.h"
#include "economy/ScoreHandling.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerEconomyComponents(nk::ComponentRegistry& registry) { registry.add<ScoreHandling>("ScoreHandling"); }

}  // namespace noodle
