// driveFrames: who calls the game's frames. On the desktop a plain loop does, and the frame itself
// waits for the display (vsync) or runs flat out (headless). In the browser the page may not be held:
// each frame is a callback at the display's next refresh, none comes while the tab is hidden, and
// a headless run takes as many frames as fit in a few milliseconds before it lets the page breathe.
#pragma once
#include <functional>

namespace nk {

enum class Pacing { Display, FlatOut };

// Calls frame() until it returns false, then returns end()'s result. In the browser this never
// returns: end()'s result is the status the page's program exits with.
int driveFrames(std::function<bool()> frame, std::function<int()> end, Pacing pacing);

}  // namespace nk
