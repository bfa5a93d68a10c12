// EdgeAnchor: keeps its object as far from the shown area's edges as its place in the scene file is
// from the design area's edges, so what stands in a corner (the home button, the coin counter, the
// progress bar, "next") stays in that corner and whole at every window shape from 4:3 to 32:9. `side`
// says which edges it holds to: x -1 the left, 1 the right, y 1 the top, -1 the bottom, 0 neither
// (it keeps its place along that axis). At 16:9 the shown area is the design area and nothing moves.
// Children placed under it follow it; it follows the window every frame.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {

class EdgeAnchor : public Component {
public:
    Vec2 side;

    void Awake() override;
    void Update() override { follow(); }

    static void describe(Describe<EdgeAnchor>& d) { d.field("side", &EdgeAnchor::side); }

private:
    void follow();
    Vec3 designPlace_{};
};

}  // namespace nk
