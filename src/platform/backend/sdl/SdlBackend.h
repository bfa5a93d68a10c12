// SdlBackend: the game in a resizable landscape window, with sound, mouse and touch. It starts in
// the world's full-screen mode; F11 switches it and the store remembers the choice. A kiosk run stays
// full screen and ignores the close button, Alt+F4 and F11: only Ctrl+Alt+Q held for two seconds, or
// the system's request to end (SIGHUP, SIGTERM, SIGINT), ends it. Drawing is at the window's drawable pixels
// (sharp on high-density screens) while input stays in window points, the world's screen size.
// Losing focus, being minimised or sent to the background pauses the world; coming back resumes it.
#pragma once
#include <memory>

#include "platform/backend/Backend.h"
#include "platform/backend/FullScreenChoice.h"

namespace nk {

class World;

// The desktop entry's id (data/com.noodlekitchen.NoodleKitchen.desktop).
inline constexpr const char* kDesktopId = "com.noodlekitchen.NoodleKitchen";

struct WindowSettings {
    bool kiosk = false;
    bool hideCursor = false;  // touch screens: never show the mouse arrow
};

// Opens the window, with the game's icon from the assets folder; null (with a message on stderr)
// when there is no display. The pictures of the world's scene are begun while it opens.
std::unique_ptr<Backend> makeSdlBackend(World& world, WindowSettings settings = {});

}  // namespace nk
