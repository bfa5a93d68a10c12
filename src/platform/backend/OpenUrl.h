// openUrl: hands a web address to the system's browser (SDL_OpenURL, which starts no shell). A run
// without a real window (headless, tests, the offscreen renderer) has no browser: the log and the
// trace stand in for it, so tests and tools can see which page a tap opened. In a kiosk
// (World::forbidLinksOut) nothing is opened: the trace writes url_refused and it returns false.
#pragma once
#include <string>

namespace nk {

class World;

// False when the system could not open the page (the caller then acts as if nothing happened).
bool openUrl(World& world, const std::string& url);

}  // namespace nk
