// Object: a thing in the scene with a name, a tag, an active flag, a place in the parent tree and a
// transform. Behaviour lives in the components it owns. Objects are made and destroyed through the
// World; destruction is deferred to the end of the frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace nk {

class Component;
class World;

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Active flag of this object alone, and whether it and all its parents are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Parent tree. setParent keeps the world place unless keepWorld is false.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    void setParent(Object* parent, bool keepWorld = true);

    // Transform. Rotation is Euler degrees; only the z turn composes through parents, which is all a
    // 2D scene needs.
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;       // world position
    Vec3 eulerAngles() const;    // world rotation
    Vec3 lossyScale() const;     // world scale
    void setPosition(Vec3 world);
    void setEulerAngles(Vec3 world);
    Vec3 worldToLocalPoint(Vec3 world) const;  // a world point in this object's parent space
    Vec3 localToWorldPoint(Vec3 local) const;  // a point in this object's own space

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    T* addComponent();
    Component* addComponent(std::unique_ptr<Component> component);
    // A component of the type registered under this name (null, and a log line, for none).
    Component* addComponent(const std::string& typeName);

    bool destroyed() const { return destroyed_; }
    bool survivesLoads() const { return survivesLoads_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
    uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class World;
    friend class SceneLoader;
    void removeChild(Object* child);
    void propagateActive(bool wasActive);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool survivesLoads_ = false;
    uint64_t creationIndex_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
};

}  // namespace nk

#include "platform/core/Component.h"

namespace nk {

template <class T>
T* Object::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::addComponent() {
    return static_cast<T*>(addComponent(std::make_unique<T>()));
}

}  // namespace nk
