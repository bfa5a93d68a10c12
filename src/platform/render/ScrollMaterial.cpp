/*
 * Advances the shared table's offset each update, so two scrollers on one material add their
 * speeds.
 */
#include "platform/render/ScrollMaterial.h"

#include "platform/core/World.h"
#include "platform/render/MaterialTable.h"

namespace nk {

void ScrollMaterial::Update() {
    MaterialTable& table = world().materials();
    table.setOffset(material, table.offset(material) + speed * world().time().deltaTime);
}

}  // namespace nk
