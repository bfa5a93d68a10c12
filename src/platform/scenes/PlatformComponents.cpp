/*
 * Binds engine component classes to the strings that a scene's "type" key is matched against. The
 * scene loader looks a component up by that string to create it and stops the load when nothing is
 * found, so these entries have to be in the registry before a scene that uses them is built.
 */
#include "platform/scenes/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeAnchor.h"
#include "platform/render/ImageFill.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollMaterial.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiCanvas.h"

namespace nk {

// The strings are part of the scene format: a renamed one makes the files that use it fail to
// load.
void registerPlatformComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextLabel>("TextLabel");
    registry.add<ImageFill>("ImageFill");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<ScrollMaterial>("ScrollMaterial");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SpriteAnimation>("SpriteAnimation");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<AudioSource>("AudioSource");
    registry.add<UiCanvas>("UiCanvas");
    registry.add<EdgeAnchor>("EdgeAnchor");
}

}  // namespace nk
