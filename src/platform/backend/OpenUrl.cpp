#include "platform/backend/OpenUrl.h"

#include <cstring>

#include <SDL.h>

#include "platform/core/World.h"

namespace nk {

namespace {

// A window the player sees; the offscreen and dummy drivers draw for screenshots only.
bool hasRealWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

void openUrl(World& world, const std::string& url) {
    const bool open = hasRealWindow();
    world.traceEvent("url_opened", {{"url", url}, {"opened", open}});
    if (!open) {
        world.log("Open URL (no window, not opened): " + url);
        return;
    }
    world.log("Open URL: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) world.log("Open URL failed: " + std::string(SDL_GetError()));
}

}  // namespace nk
