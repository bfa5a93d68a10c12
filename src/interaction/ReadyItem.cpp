/*
 * Both overloads end in the second, which shows the hand and makes the item draggable.
 */
#include "interaction/ReadyItem.h"

#include "interaction/HintHand.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

void makeReady(nk::World& world, nk::Object* item, std::optional<nk::Vec2> handPlace) {
    makeReady(world.findNeeded("handind"), item, handPlace);
}

void makeReady(nk::Object* hand, nk::Object* item, std::optional<nk::Vec2> handPlace) {
    // The move comes before showHint because a hand is placed as it shows.
    if (hand && handPlace) hand->setLocalPosition({handPlace->x, handPlace->y, 0});
    showHint(hand, true);
    item->addComponent<dg>();
}

}  // namespace noodle
