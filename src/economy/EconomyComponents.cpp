/*
 * Adds the economy component types to the registry it is given, each under a string that matches
 * its class name but does not follow it when the class is renamed.
 */
#include "economy/EconomyComponents.h"

#include "economy/PopUps.h"
#include "economy/ScoreHandling.h"
#include "economy/ScoreLocking.h"
#include "economy/UnlockItem.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerEconomyComponents(nk::ComponentRegistry& registry) {
    registry.add<ScoreHandling>("ScoreHandling");
    registry.add<UnlockItem>("UnlockItem");
    registry.add<ScoreLocking>("ScoreLocking");
    registry.add<CloseWatchVideoPopUp>("CloseWatchVideoPopUp");
    registry.add<PopUpRewardedVideo>("PopUpRewardedVideo");
}

}  // namespace noodle
