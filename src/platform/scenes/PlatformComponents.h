// The engine's own component types, registered under the names scene files use.
#pragma once

namespace nk {

class ComponentRegistry;

void registerPlatformComponents(ComponentRegistry& registry);

// Each engine module registers its own types.
void registerRenderComponents(ComponentRegistry& registry);
void registerRenderEffectComponents(ComponentRegistry& registry);  // particles, animation
void registerPhysicsComponents(ComponentRegistry& registry);
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace nk
