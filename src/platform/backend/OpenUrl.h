// openUrl: hands a web address to the system's browser (SDL_OpenURL, which starts no shell). A run
// without a real window (headless, tests, the offscreen renderer) opens nothing: it only writes the
// address to the log and the trace, so tests and tools can see which page a tap would have opened.
#pragma once
#include <string>

namespace nk {

class World;

void openUrl(World& world, const std::string& url);

}  // namespace nk
