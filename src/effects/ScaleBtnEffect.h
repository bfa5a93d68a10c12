// ScaleBtnEffect: a button that springs up to 110 % and back, every second. It starts its one endless tween when it is
// created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class ScaleBtnEffect : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
