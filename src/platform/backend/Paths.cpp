/*
 * Turns the folder paths SDL allocates into ordinary strings, with SDL's null becoming an empty
 * one.
 */
#include "platform/backend/Paths.h"

#include <SDL.h>

namespace nk {

namespace {
std::string takeSdlString(char* s) {
    std::string out = s ? s : "";
    SDL_free(s);
    return out;
}
}  // namespace

std::string executableDir() { return takeSdlString(SDL_GetBasePath()); }

std::string defaultDataDir() {
    std::string dir = takeSdlString(SDL_GetPrefPath("NoodleKitchen", "NoodleKitchen"));
    // SDL ends the path with a separator; callers get it without.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace nk
