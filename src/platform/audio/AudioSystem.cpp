#include "platform/audio/AudioSystem.h"

namespace nk {

void AudioSystem::update() {}

}  // namespace nk
