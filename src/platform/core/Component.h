// Component: behaviour attached to an Object. The World calls the lifecycle hooks in a fixed order:
// Awake when created (or when its object first becomes active), OnEnable, Start before its first
// frame, Update every frame while enabled, OnDisable, OnDestroy at the end of the frame that
// destroyed it. Pointer and trigger hooks come from input and physics.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Ref.h"

namespace nk {

class Object;
class World;
class BoxCollider;
class Sequence;
class SequenceHandle;
struct TypeInfo;

class Component {
public:
    Component() = default;
    // A copy (of a template object) is a fresh component with the same settings.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(BoxCollider* /*other*/) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    Object& object() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // Timed sequences owned by this component: they end when it is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();
    // Calls the method of this name on this component after the given seconds of game time.
    void Invoke(const std::string& method, float seconds);

    // The method and field table of this component's type (null for unregistered types).
    const TypeInfo* typeInfo() const { return typeInfo_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

private:
    friend class World;
    friend class Object;
    friend class SceneLoader;
    Object* object_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    uint64_t creationIndex_ = 0;
    std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
};

}  // namespace nk
