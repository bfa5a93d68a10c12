/*
 * Switches the run's language by loading its catalogue, and fills numbered slots in texts. English
 * drops the catalogue, so lookups then return their own text.
 */
#include "platform/text/Words.h"

namespace nk {

std::string fillIn(const std::string& text, std::initializer_list<std::string> values) {
    std::string out = text;
    size_t n = 0;
    for (const std::string& value : values) {
        const std::string slot = "{" + std::to_string(n++) + "}";
        // Replaces the first occurrence only, and skips a value whose slot is absent: "{1} of {0}"
        // with "a" and "b" gives "b of a".
        if (const size_t at = out.find(slot); at != std::string::npos) out.replace(at, slot.size(), value);
    }
    return out;
}

std::string Words::cataloguePath(const std::string& code) const {
    return localeDir_ + "/" + code + "/LC_MESSAGES/noodle-kitchen.mo";
}

bool Words::choose(const std::string& code, std::string& error) {
    if (code == kEnglish) {
        language_ = code;
        catalogue_.reset();
        return true;
    }
    // A code is a name of a folder: nothing that could step out of the catalogues' folder.
    if (code.empty() || code.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_") !=
                            std::string::npos) {
        error = "'" + code + "' is not a language code";
        return false;
    }
    // Loaded into a local first, so a failed load leaves the current language and catalogue in
    // place.
    auto catalogue = Catalogue::load(cataloguePath(code), error);
    if (!catalogue) return false;
    language_ = code;
    catalogue_ = std::move(catalogue);
    return true;
}

}  // namespace nk
