// ImageFill: shows only the left part of its object's sprite, fillAmount 0 (nothing) to 1 (all).
// The loading bar fills this way.
#pragma once
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace nk {

class ImageFill : public Component {
public:
    float fillAmount = 1.0f;

    static void describe(Describe<ImageFill>& d) { d.field("fillAmount", &ImageFill::fillAmount); }
};

}  // namespace nk
