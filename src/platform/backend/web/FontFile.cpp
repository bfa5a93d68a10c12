#include "platform/backend/FontFile.h"

namespace nk {

// The page has no system fonts to ask: the site's data carries the game's own (tools/web.sh).
std::string findFontFile(std::string&) { return "/fonts/Comfortaa-Bold.ttf"; }

}  // namespace nk
