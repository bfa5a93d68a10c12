/*
 * Checks the collider for null before reading its tag, and logs the object's name before
 * destroying the whole object.
 */
#include "steps/OnTrigger1.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace noodle {

void OnTrigger1::OnTriggerEnter(nk::BoxCollider* other) {
    if (!other || other->object().tag() != "baloon") return;
    world().log("ObjDestroy::" + other->object().name() + " (BoxCollider)");
    world().destroy(&other->object());
}

}  // namespace noodle
