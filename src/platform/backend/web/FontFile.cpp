#include "platform/backend/FontFile.h"

namespace nk {

// The page has no system fonts to ask: the site's data carries the game's own, which draws the
// letters of every language the game speaks (tools/web.sh).
std::string findFontFile(const std::string&, std::string&) { return "/fonts/Comfortaa-Bold.ttf"; }

}  // namespace nk
