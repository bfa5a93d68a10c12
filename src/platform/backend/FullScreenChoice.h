// The full-screen choice a grown-up makes (F11 in a window, the grown-ups' panel in the menu). It is
// kept in the store, so the next start opens the way the game was left. A kiosk's full screen is
// fixed: choosing a window there changes nothing, in the run or in the store.
#pragma once

namespace nk {

class World;

// The store key of the choice (1 full screen, 0 a window; absent: full screen).
inline constexpr const char* kFullScreenKey = "FullScreen";

void chooseFullScreen(World& world, bool fullScreen);

}  // namespace nk
