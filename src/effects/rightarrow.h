// rightarrow: the nudge on the "next" control: it drifts 0.2 units to the left and back, once a second. It starts its
// one endless tween when it is created and does nothing more.
#pragma once
#include "platform/core/Component.h"

namespace noodle {

class rightarrow : public nk::Component {
public:
    void Awake() override;
};

}  // namespace noodle
