// DownArrowEffect: an arrow that drifts 0.2 units down and back, once a second. It starts its one endless tween when it
// is created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class DownArrowEffect : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
