/*
 * Shows the hand hint, then gives the item its drag handle; the World form merely looks up
 * "handind" and passes it on.
 */
#include "interaction/ReadyItem.h"

#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

void makeReady(nk::World& world, nk::Object* item, std::optional<nk::Vec2> handPlace) {
    makeReady(world.findNeeded("handind"), item, handPlace);
}

void makeReady(nk::Object* hand, nk::Object* item, std::optional<nk::Vec2> handPlace) {
    // A null hand skips the hint alone and the item still becomes draggable. The item itself must
    // not be null.
    if (hand) {
        if (auto* renderer = hand->getComponent<nk::SpriteRenderer>()) renderer->setEnabled(true);
        if (handPlace) hand->setLocalPosition({handPlace->x, handPlace->y, 0});
    }
    item->addComponent<dg>();
}

}  // namespace noodle
