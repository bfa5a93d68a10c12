/*
 * Keeps one wrapped offset per material name; reading an unknown name adds no entry.
 */
#include "platform/render/MaterialTable.h"

#include <cmath>

namespace nk {

namespace {
// Subtracting the floor wraps negatives upwards too: -0.25 becomes 0.75, and 1.25 becomes 0.25.
float wrap01(float v) {
    const float f = v - std::floor(v);
    return f >= 1.0f ? 0.0f : f;  // -1e-9 would round to 1
}
}  // namespace

Vec2 MaterialTable::offset(const std::string& material) const {
    auto it = offsets_.find(material);
    return it == offsets_.end() ? Vec2{} : it->second;
}

void MaterialTable::setOffset(const std::string& material, Vec2 offset) {
    offsets_[material] = {wrap01(offset.x), wrap01(offset.y)};
}

}  // namespace nk
