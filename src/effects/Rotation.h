// Rotation: spins its object clockwise at 20 degrees a second for a little over twelve minutes, then stops. It starts
// its one endless tween when it is created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class Rotation : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
