// The game's font, found through fontconfig so it comes wherever the system keeps its fonts: the
// round Comfortaa (easy for young eyes) when installed, else Quicksand, else the system's bold sans.
#pragma once
#include <string>

namespace nk {

// The font file to draw text with; empty (with `error` saying why) when fontconfig has none.
std::string findFontFile(std::string& error);

}  // namespace nk
