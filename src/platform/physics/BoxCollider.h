// BoxCollider: a box around its object's position (center offset and size are local units, scaled
// by the object's world scale; the box does not turn). A trigger volume reports OnTriggerEnter(other)
// to its object's components once each time another collider starts to overlap it. Ray casts and
// pointer events skip triggers.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Camera.h"

namespace nk {

struct Box {
    Vec3 min, max;
    bool overlaps(const Box& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

class BoxCollider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    Box worldBox() const;
    // Distance along the ray to where it enters this box, if it does within maxDistance; `grow`
    // widens and heightens the box around its middle (bigger targets), its depth unchanged.
    std::optional<float> raycast(const Ray& ray, float maxDistance, float grow = 1) const;

    static void describe(Describe<BoxCollider>& d) {
        d.field("center", &BoxCollider::center);
        d.field("size", &BoxCollider::size);
        d.field("isTrigger", &BoxCollider::isTrigger);
    }
};

}  // namespace nk
