/*
 * Registers the two animated effect components, which registerRenderComponents does not add, so a
 * registry needs both calls to hold them all.
 */
#include "platform/message/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerRenderEffectComponents(ComponentRegistry& registry) {
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SpriteAnimation>("SpriteAnimation");
}

}  // namespace nk
