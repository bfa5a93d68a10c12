#include "platform/physics/BoxCollider.h"

namespace nk {

Box BoxCollider::worldBox() const { return {}; }
std::optional<float> BoxCollider::raycast(const Ray&, float) const { return std::nullopt; }

}  // namespace nk
