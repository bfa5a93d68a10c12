/*
 * Turns a dragged item's entry into the bowl into one run of the controller's sequence.
 */
#include "steps/SandboxTrigger.h"

#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace noodle {

void SandboxTrigger::OnTriggerEnter(nk::BoxCollider* other) {
    if (!other) return;
    auto* handle = other->object().getComponent<dg>();
    // Tested before anything is destroyed, so without a controller the item keeps its handle.
    if (!handle || !controller) return;  // only an item being dragged counts
    world().destroy(handle);
    world().destroy(other);
    controller->StartSequence(controller->ItemWorking());
}

}  // namespace noodle
