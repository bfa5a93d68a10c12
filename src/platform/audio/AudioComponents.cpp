/*
 * Registers AudioSource with the component registry under the name "AudioSource".
 */
#include "platform/audio/AudioSource.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerAudioComponents(ComponentRegistry& registry) { registry.add<AudioSource>("AudioSource"); }

}  // namespace nk
