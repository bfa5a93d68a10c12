/*
 * Enters the interaction components in the given registry, each under a string equal to its class
 * name. DropTarget is not among them: it is abstract, so only a step's own concrete target can be
 * created.
 */
#include "interaction/InteractionComponents.h"
#include "interaction/HintHand.h"
#include "interaction/NewClass.h"
#include "interaction/PopUp.h"
#include "interaction/ScrollList.h"
#include "interaction/TouchButton.h"
#include "interaction/WhileHeld.h"
#include "interaction/dg.h"
#include "interaction/scenefinish.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

void registerInteractionComponents(nk::ComponentRegistry& registry) {
    registry.add<TouchButton>("TouchButton");
    registry.add<dg>("dg");
    registry.add<NewClass>("NewClass");
    registry.add<scenefinish>("scenefinish");
    registry.add<ScrollList>("ScrollList");
    registry.add<ListCard>("ListCard");
    registry.add<WhileHeld>("WhileHeld");
    registry.add<PopUp>("PopUp");
    registry.add<HintHand>("HintHand");
}

}  // namespace noodle
