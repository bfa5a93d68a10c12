// The game's font, found through fontconfig so it comes wherever the system keeps its fonts: the
// round Comfortaa (easy for young eyes) when installed, else Quicksand, else the system's bold sans;
// each drawing the chosen language's letters.
#pragma once
#include <string>

namespace nk {

// The font file to draw text in `language` ("ru"; empty: any) with; empty (with `error` saying why)
// when fontconfig has none. Fontconfig prefers, among the wanted families, one that covers the
// language, and leaves them for another font of the system that does when none of them can.
std::string findFontFile(const std::string& language, std::string& error);

}  // namespace nk
