// Small objects for collider and pointer tests: boxes, a component that follows the pointer while
// dragged, and components that write what they heard into a shared journal.
#pragma once
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace collider_test {

inline nk::BoxCollider* addBox(nk::World& world, const std::string& name, nk::Vec3 position, bool isTrigger = false,
                               nk::Vec3 size = {1, 1, 1}) {
    nk::Object* o = world.createObject(name);
    o->setPosition(position);
    auto* box = o->addComponent<nk::BoxCollider>();
    box->size = size;
    box->isTrigger = isTrigger;
    return box;
}

// Moves its object under the pointer while it is dragged, as a draggable ingredient does.
struct FollowPointer : nk::Component {
    void OnPointerDrag() override {
        const nk::Vec3 p = world().mainCamera()->screenToWorldPoint(world().input().pointer.position);
        object().setPosition({p.x, p.y, object().position().z});
    }
};

// Writes "label:event" lines; trigger enters name the other collider's object.
struct Journal : nk::Component {
    std::string label;
    std::vector<std::string>* out = nullptr;
    void OnPointerDown() override { out->push_back(label + ":down"); }
    void OnPointerDrag() override { out->push_back(label + ":drag"); }
    void OnPointerUp() override { out->push_back(label + ":up"); }
    void OnTriggerEnter(nk::BoxCollider* other) override { out->push_back(label + ":enter " + other->object().name()); }
};

inline Journal* addJournal(nk::Object& o, std::string label, std::vector<std::string>& out) {
    auto* j = o.addComponent<Journal>();
    j->label = std::move(label);
    j->out = &out;
    return j;
}

}  // namespace collider_test
