// ArrowEffect: narrows its object by 2 % and back, every 0.4 s. It starts its one endless tween when it is created and
// does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class ArrowEffect : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
