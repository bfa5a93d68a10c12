// bgScrollling: scrolls the picture of its object's material sideways, `speed` picture widths a
// second, by the time since the run began, so every scene that holds one shows the same offset at
// the same moment. Every renderer of the material scrolls with it. On creation it also brings the
// scene's two particle effects, "collision" and "partical1", to the front and starts them; switched
// off (or at the end of its scene) it puts the offset back as it found it.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace noodle {

class bgScrollling : public nk::Component {
public:
    float speed = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void describe(nk::Describe<bgScrollling>& d);

private:
    std::string material;  // its renderer's
    nk::Vec2 savedOffset{};
};

}  // namespace noodle
