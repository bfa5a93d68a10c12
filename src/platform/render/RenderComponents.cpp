#include "platform/message/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace nk
