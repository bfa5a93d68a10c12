// ButtonEffect: wiggles a button between +5 and -5 degrees, a full swing every 0.44 s. It starts its one endless tween
// when it is created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class ButtonEffect : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
