// SdlBackend: the game in a resizable landscape window, with sound, mouse and touch. F11 switches
// full screen on and off. Drawing is at the window's drawable pixels (sharp on high-density
// screens) while input stays in window points, the world's screen size. Losing focus, being
// minimised or sent to the background pauses the world; coming back resumes it.
#pragma once
#include <memory>

#include "platform/backend/Backend.h"

namespace nk {

class World;

// Opens the window; null (with a message on stderr) when there is no display.
std::unique_ptr<Backend> makeSdlBackend(World& world);

}  // namespace nk
