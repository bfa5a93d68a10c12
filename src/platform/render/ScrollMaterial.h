// ScrollMaterial: moves a material's texture offset at a steady speed (fractions of the picture per
// second of game time), for a background strip that keeps sliding by.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {

class ScrollMaterial : public Component {
public:
    std::string material;
    Vec2 speed{0.1f, 0};

    void Update() override;

    static void describe(Describe<ScrollMaterial>& d) {
        d.field("material", &ScrollMaterial::material);
        d.field("speed", &ScrollMaterial::speed);
    }
};

}  // namespace nk
