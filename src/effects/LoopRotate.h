// LoopRotate: spins its object clockwise at 45 degrees a second, without end. It starts its one endless tween when it
// is created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class LoopRotate : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
