/*
 * Enters the basic drawing components in a registry; particle systems and sprite animations are
 * left to registerRenderEffectComponents.
 */
#include "platform/message/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFill.h"
#include "platform/render/ScrollMaterial.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

// Each name is a string apart from its type, so renaming a class does not change the name it is
// registered under.
void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextLabel>("TextLabel");
    registry.add<ImageFill>("ImageFill");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<ScrollMaterial>("ScrollMaterial");
}

}  // namespace nk
