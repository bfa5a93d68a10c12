#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/PlatformComponents.h"

namespace nk {

void registerAudioComponents(ComponentRegistry&) {}

}  // namespace nk
