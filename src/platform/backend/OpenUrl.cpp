#include "platform/backend/OpenUrl.h"

#include <cstring>

#include <SDL.h>

#include "platform/core/World.h"

namespace nk {

namespace {

// A window the player sees; the offscreen and dummy drivers draw for screenshots only.
bool hasRealWindow() {
    // Null when SDL's video was never started, which counts as no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

bool openUrl(World& world, const std::string& url) {
    if (world.linksOutForbidden()) {  // a kiosk: no browser over the game
        world.traceEvent("url_refused", {{"url", url}});
        world.log(LogLevel::Info, "Kiosk: a link is never opened: " + url);
        return false;
    }
    if (!hasRealWindow()) {
        world.traceEvent("url_opened", {{"url", url}, {"browser", false}});
        world.log("Open URL (no window: recorded only): " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        world.log(LogLevel::Info, "Open URL failed: " + std::string(SDL_GetError()) + ": " + url);
        return false;
    }
    world.traceEvent("url_opened", {{"url", url}, {"browser", true}});
    world.log("Open URL: " + url);
    return true;
}

}  // namespace nk
