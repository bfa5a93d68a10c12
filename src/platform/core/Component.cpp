/*
 * Switches a component on and off with its hooks in matched pairs, and hands its timed work to the
 * World's sequences with the component as owner; a delayed call is itself such a sequence.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/sequence/Sequence.h"

namespace nk {

World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroyed_ || !object_->activeInHierarchy()) return;
    // The flag changes before the hook runs, so a hook that calls setEnabled again still gets its
    // pairs in turn.
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (destroyed_) return {};  // a going component starts nothing new
    return world().sequences().start(this, std::move(sequence));
}

void Component::StopAllSequences() { world().sequences().stopAll(this); }

namespace {
// The name is taken by value: the coroutine outlives the call that started it.
Sequence invokeLater(Component* self, std::string method, float seconds) {
    co_await Wait(seconds);
    if (!self->world().callMethod(*self, method, std::nullopt))
        self->world().log("Invoke: no method '" + method + "' on object '" + self->object().name() + "'");
}
}  // namespace

void Component::Invoke(const std::string& method, float seconds) { StartSequence(invokeLater(this, method, seconds)); }

}  // namespace nk
