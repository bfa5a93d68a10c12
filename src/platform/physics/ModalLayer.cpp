#include "platform/physics/ModalLayer.h"

#include "platform/core/World.h"

namespace nk {

namespace {
unsigned long long openings = 0;  // only compared, so it needs no reset between runs
}

void ModalLayer::OnEnable() { openedAt_ = ++openings; }

Object* ModalLayer::topOf(const World& world) {
    const ModalLayer* top = nullptr;
    for (Component* c : world.components()) {
        const auto* layer = dynamic_cast<const ModalLayer*>(c);
        if (layer && layer->isActiveAndEnabled() && (!top || layer->openedAt_ > top->openedAt_)) top = layer;
    }
    return top ? &top->object() : nullptr;
}

}  // namespace nk
