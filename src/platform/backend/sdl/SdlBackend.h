// SdlBackend: the game in a window, with sound, mouse and touch.
#pragma once
#include <memory>

#include "platform/backend/Backend.h"

namespace nk {

class World;

// Opens the window; null (with a message on stderr) when there is no display.
std::unique_ptr<Backend> makeSdlBackend(World& world);

}  // namespace nk
