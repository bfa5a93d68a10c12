/*
 * Binds the cooking steps' controllers and their companion components to string names in the
 * registry it is handed. Each name repeats its class's spelling, odd ones such as "TopingScene"
 * and "FryPanTriger" included, but nothing ties the two together: renaming a class leaves its
 * string as it was, and a lookup by name needs that exact string. StepController has no entry,
 * since its protected constructor lets it exist only as a base.
 */
#include "steps/StepsComponents.h"
#include "platform/message/ComponentRegistry.h"
#include "steps/Balloon.h"
#include "steps/BowlTrigger.h"
#include "steps/CookingPanTriger.h"
#include "steps/CookingScene.h"
#include "steps/DishSlices.h"
#include "steps/MachineTrigger.h"
#include "steps/MakingScene.h"
#include "steps/FryPanTriger.h"
#include "steps/FryScene.h"
#include "steps/MeatCutTriger.h"
#include "steps/MeatCuttingScene.h"
#include "steps/MiniGame1.h"
#include "steps/MixingScene.h"
#include "steps/NextMoveCue.h"
#include "steps/OnTrigger1.h"
#include "steps/ReadyBowlTriger.h"
#include "steps/SandboxScene.h"
#include "steps/SandboxTrigger.h"
#include "steps/TopingScene.h"
#include "steps/VegCuttingScene.h"
#include "steps/VegTriger.h"

namespace noodle {

void registerStepsComponents(nk::ComponentRegistry& registry) {
    registry.add<MixingScene>("MixingScene");
    registry.add<NextMoveCue>("NextMoveCue");
    // No header above bears the name FirstMove; it is declared by way of one of the others, so
    // check before dropping an include.
    registry.add<FirstMove>("FirstMove");
    registry.add<BowlTrigger>("BowlTrigger");
    registry.add<MakingScene>("MakingScene");
    registry.add<MachineTrigger>("MachineTrigger");
    registry.add<FryScene>("FryScene");
    registry.add<FryPanTriger>("FryPanTriger");
    registry.add<VegCuttingScene>("VegCuttingScene");
    registry.add<VegTriger>("VegTriger");
    registry.add<MeatCuttingScene>("MeatCuttingScene");
    registry.add<MeatCutTriger>("MeatCutTriger");
    registry.add<CookingScene>("CookingScene");
    registry.add<CookingPanTriger>("CookingPanTriger");
    registry.add<TopingScene>("TopingScene");
    registry.add<ReadyBowlTriger>("ReadyBowlTriger");
    registry.add<DishSlices>("DishSlices");
    registry.add<SandboxScene>("SandboxScene");
    registry.add<SandboxTrigger>("SandboxTrigger");
    registry.add<MiniGame1>("MiniGame1");
    registry.add<OnTrigger1>("OnTrigger1");
    registry.add<Balloon>("Balloon");
}

}  // namespace noodle
