/*
 * Turns the saved preferences into sorted text and prints it. printPrefs opens the store and hands
 * its two maps to prefsListing, which builds one line per key; each key and text goes through
 * readsPlainly, and what fails there is rewritten by quotedKey. Both walk the string with
 * utf8Length, so they agree on which bytes form a character.
 */
#include "app/PrintPrefs.h"

#include <cstdio>

#include "platform/prefs/PrefStore.h"

namespace noodle {

namespace {

// Length of the well-formed UTF-8 sequence at `i` (shortest form, no surrogates), 0 if there is none.
size_t utf8Length(const std::string& s, size_t i) {
    // Past the end this gives 0, which no continuation range accepts, so a sequence cut short
    // counts as malformed.
    const auto byte = [&](size_t k) { return k < s.size() ? (unsigned char)s[k] : 0u; };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    const auto follows = [&](size_t k, unsigned least, unsigned most) { return byte(k) >= least && byte(k) <= most; };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range narrows for two leads: E0 needs at least A0, or two bytes would
        // have done, and ED stops at 9F, before the surrogates.
        const unsigned least = lead == 0xE0 ? 0xA0 : 0x80, most = lead == 0xED ? 0x9F : 0xBF;
        return follows(i + 1, least, most) && follows(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F4 stops at 8F because U+10FFFF, the last code point, is F4 8F BF BF.
        const unsigned least = lead == 0xF0 ? 0x90 : 0x80, most = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(i + 1, least, most) && follows(i + 2, 0x80, 0xBF) && follows(i + 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool readsPlainly(const std::string& key) {
    if (key.empty()) return false;
    for (size_t i = 0; i < key.size();) {
        const unsigned char c = (unsigned char)key[i];
        if (c < 0x20 || c == 0x7F || c == '=' || c == '"' || c == '\\') return false;
        const size_t n = utf8Length(key, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string quotedKey(const std::string& key) {
    std::string out = "\"";
    for (size_t i = 0; i < key.size();) {
        const unsigned char c = (unsigned char)key[i];
        const size_t n = utf8Length(key, i);
        if (c == '"' || c == '\\')
            out += {'\\', char(c)};
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (n == 0 || c < 0x20 || c == 0x7F) {
            // Backslash, x, two digits and the closing null; c is unsigned, so it never needs a
            // third digit.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out.append(key, i, n);
            i += n;
            continue;
        }
        // An escape uses up one byte, so after a malformed lead the next byte is tried afresh.
        ++i;
    }
    return out + "\"";
}

}  // namespace

std::string prefsListing(const std::map<std::string, int>& values, const std::map<std::string, std::string>& texts) {
    const auto shown = [](const std::string& s) { return readsPlainly(s) ? s : quotedKey(s); };
    // Keyed by the raw key, so quoting does not change the order; a key in both maps keeps its
    // text.
    std::map<std::string, std::string> lines;
    for (auto& [key, value] : values) lines[key] = shown(key) + "=" + std::to_string(value);
    // A text that looks like a number is quoted, so "7" the text and 7 the number differ.
    for (auto& [key, text] : texts)
        lines[key] = shown(key) + "=" + (text.find_first_not_of("-0123456789") == std::string::npos ? quotedKey(text) : shown(text));
    std::string out;
    for (auto& [key, line] : lines) out += line + "\n";
    return out;
}

int printPrefs(const std::string& dataDir) {
    // Read-only: a game may be playing on the folder, and a look changes nothing of it.
    const nk::PrefStore store(dataDir, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); },
                              nk::PrefStore::Access::ReadOnly);
    std::fputs(prefsListing(store.values(), store.texts()).c_str(), stdout);
    return 0;
}

}  // namespace noodle
