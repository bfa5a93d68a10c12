/*
 * Turns a list of wanted families and a language into one font path through fontconfig's own
 * matching: parse the pattern, fill it in, match, read the file name. A step that fails sets
 * `error` and returns an empty path.
 */
#include "platform/backend/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace nk {

namespace {
struct FcFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
}  // namespace

std::string findFontFile(const std::string& language, std::string& error) {
    std::unique_ptr<FcConfig, FcFree> config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "fontconfig would not start";
        return {};
    }
    // Families in the order wanted: fontconfig takes the first one it has.
    std::string name = "Comfortaa,Quicksand,sans-serif:weight=bold";
    // For "ru" the pattern ends in ":weight=bold:lang=ru".
    if (!language.empty()) name += ":lang=" + language;
    std::unique_ptr<FcPattern, FcFree> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!wanted) {
        error = "fontconfig cannot read the font wanted for '" + language + "'";
        return {};
    }
    // The configuration's rules go in first, then defaults for what they left unset; FcFontMatch
    // needs both done.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, FcFree> found(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        error = "fontconfig knows no font on this system";
        return {};
    }
    // The string belongs to `found`, so it is copied out before the pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace nk
