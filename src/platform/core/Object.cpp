/*
 * Keeps an object's place in the parent tree, its active state and its transform, and hands new
 * components to the World. Only local transform values are stored; world ones are worked out on
 * each call by climbing the parents, so moving a parent moves its children with nothing to update.
 * Changing the active flag or the parent ends in propagateActive, which tells the World only when
 * the effective state has flipped.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace nk {

namespace {
Vec3 rotateZ(Vec3 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A zero divisor gives 0 rather than infinity or NaN, as when a parent is scaled flat.
Vec3 divide(Vec3 a, Vec3 b) {
    auto safe = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() { lifeline_->alive = false; }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    // Read before the flag changes: propagateActive compares it with the state afterwards.
    const bool was = activeInHierarchy();
    active_ = active;
    propagateActive(was);
}

void Object::propagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now) world_->enableTree(*this);
    else world_->disableTree(*this);
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Taken while the old parent is still linked, since all of these are worked out through it.
    const Vec3 pos = position(), rot = eulerAngles(), scale = lossyScale();
    const bool was = activeInHierarchy();
    if (parent_) parent_->removeChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(pos);
        setEulerAngles(rot);
        localScale_ = parent_ ? divide(scale, parent_->lossyScale()) : scale;
    }
    propagateActive(was);
}

void Object::removeChild(Object* child) { std::erase(children_, child); }

Vec3 Object::position() const { return parent_ ? parent_->localToWorldPoint(localPosition_) : localPosition_; }

Vec3 Object::eulerAngles() const { return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_; }

Vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Object::localToWorldPoint(Vec3 local) const {
    // Scale, then turn, then shift: for an object at (10, 0), scale 2, turned 90 degrees, local
    // (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return position() + rotateZ(local * lossyScale(), eulerAngles().z);
}

Vec3 Object::worldToLocalPoint(Vec3 world) const {
    if (!parent_) return world;
    // Undoes the parent's localToWorldPoint in reverse order: shift back, turn back, then divide
    // by the scale.
    const Vec3 rel = rotateZ(world - parent_->position(), -parent_->eulerAngles().z);
    return divide(rel, parent_->lossyScale());
}

void Object::setPosition(Vec3 world) { localPosition_ = worldToLocalPoint(world); }

void Object::setEulerAngles(Vec3 world) { localEuler_ = parent_ ? world - parent_->eulerAngles() : world; }

Component* Object::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    components_.push_back(std::move(component));
    world_->attach(*this, *c);
    return c;
}

Component* Object::addComponent(const std::string& typeName) {
    const TypeInfo* info = ComponentTypes::instance().find(typeName);
    if (!info) {
        world_->log(LogLevel::Warning, "AddComponent: no component type named '" + typeName + "' for object '" + name() + "'");
        return nullptr;
    }
    return addComponent(info->create());
}

}  // namespace nk
