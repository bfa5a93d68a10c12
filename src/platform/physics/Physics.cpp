#include "platform/physics/Physics.h"

namespace nk {

std::optional<RaycastHit> Physics::raycast(const Ray&, float) const { return std::nullopt; }
void Physics::deliverTriggerEnters() {}

}  // namespace nk
