#include "interaction/DropTarget.h"

#include "interaction/SceneObjects.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

bool DropTarget::take(nk::BoxCollider& entering, bool keepsHandle) {
    nk::Object& item = entering.object();
    dg* handle = item.getComponent<dg>();
    if (!handle || !handle->held()) return false;
    world().log("hit is::" + item.tag());
    // A tool's stroke (the knife kept in the hand) had its pick-up sound when it was picked up: one
    // sound a stroke.
    if (!keepsHandle) playPickUpSound(world());
    playVoiceCheer(world());
    if (!keepsHandle) {
        world().destroy(handle);
        world().destroy(&entering);
    }
    return true;
}

std::vector<nk::Object*> placesTaking(nk::World& world, const std::string& tag) {
    std::vector<nk::Object*> places;
    for (nk::Component* c : world.components()) {
        auto* target = dynamic_cast<DropTarget*>(c);
        if (!target || !target->isActiveAndEnabled() || !target->accepts(tag)) continue;
        auto* box = target->object().getComponent<nk::BoxCollider>();
        if (box && box->isTrigger && box->isActiveAndEnabled()) places.push_back(&target->object());
    }
    return places;
}

}  // namespace noodle
