#include "app/GameComponents.h"
#include "platform/message/ComponentRegistry.h"
#include "steps/BowlTrigger.h"
#include "steps/MixingScene.h"

namespace noodle {

void registerStepsComponents(nk::ComponentRegistry& registry) {
    registry.add<MixingScene>("MixingScene");
    registry.add<BowlTrigger>("BowlTrigger");
}

}  // namespace noodle
