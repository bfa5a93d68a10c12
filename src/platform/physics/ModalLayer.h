// ModalLayer: while its object is active, the pointer reaches only colliders under that object, so a
// pop-up takes every tap for itself and nothing behind it (a lock, a card, a button) can be pressed,
// whatever its depth. With several open, the one opened last decides.
#pragma once
#include "platform/core/Component.h"

namespace nk {

class World;
class Object;

class ModalLayer : public Component {
public:
    void OnEnable() override;

    // The object of the modal layer opened last that is still open; null when none is.
    static Object* topOf(const World& world);

private:
    unsigned long long openedAt_ = 0;  // an order among the layers, raised at each opening
};

}  // namespace nk
