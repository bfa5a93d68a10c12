#include "platform/input/PointerEvents.h"

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ModalLayer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace nk {

namespace {

template <class Hook>
void deliver(Object* target, Hook hook) {
    if (!target) return;
    // Copy: a receiver may add components to the object.
    std::vector<Component*> receivers;
    for (auto& c : target->components()) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (c->isActiveAndEnabled()) (c->*hook)();
}

}  // namespace

void PointerEvents::dispatch() {
    const Camera* camera = world_.mainCamera();
    if (!camera) return;
    const PointerState& pointer = world_.input().pointer;

    if (pointer.down) {
        if (pressed_) release();  // a release we never saw
        if (auto hit =
                world_.physics().pick(camera->screenPointToRay(pointer.position), ModalLayer::topOf(world_))) {
            pressed_ = &hit->collider->object();
            deliver(pressed_.get(), &Component::OnPointerDown);
        }
        if (!pointer.held) release();  // a tap shorter than a frame
        return;                        // drags start on the frame after the down
    }
    if (!pressed_) return;
    if (pointer.held)
        deliver(pressed_.get(), &Component::OnPointerDrag);
    else
        release();
}

void PointerEvents::release() {
    deliver(pressed_.get(), &Component::OnPointerUp);
    pressed_.reset();
}

}  // namespace nk
