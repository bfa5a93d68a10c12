/*
 * Reads a compiled gettext catalogue into a hash map and looks texts up in it. Loading takes in
 * the whole file as bytes, and the parser settles the byte order from the first word before
 * walking two parallel tables, one of English texts and one of translations. A failure gives
 * nullopt with the reason in the error text, and the partly filled map is dropped.
 */
#include "platform/text/Catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace nk {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;

uint32_t swapped(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

}  // namespace

std::optional<Catalogue> Catalogue::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto catalogue = parse(bytes.str(), error);
    if (!catalogue) error = path + ": " + error;
    return catalogue;
}

std::optional<Catalogue> Catalogue::parse(const std::string& bytes, std::string& error) {
    // Every number and every string is checked against the file's end: a cut or damaged file is
    // refused whole, never read past.
    const auto word = [&bytes](uint64_t at, bool swap, uint32_t& out) {
        if (at + 4 > bytes.size()) return false;
        uint32_t v = 0;
        // Joins the bytes lowest first whatever the host's order, so a file written the other way
        // round shows kMagicSwapped and its later words are reversed.
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[size_t(at) + i])) << (8 * i);
        out = swap ? swapped(v) : v;
        return true;
    };
    uint32_t magic = 0;
    if (!word(0, false, magic) || (magic != kMagic && magic != kMagicSwapped)) {
        error = "not a compiled gettext catalogue";
        return std::nullopt;
    }
    const bool swap = magic == kMagicSwapped;
    uint32_t count = 0, originals = 0, translations = 0;
    if (!word(8, swap, count) || !word(12, swap, originals) || !word(16, swap, translations)) {
        error = "the catalogue is cut short";
        return std::nullopt;
    }
    const auto text = [&](uint64_t table, uint32_t i, std::string& out) {
        uint32_t length = 0, offset = 0;
        // A table row is 8 bytes, length then offset: row 3 of a table at 28 has its length at 52
        // and its offset at 56.
        if (!word(table + 8ull * i, swap, length) || !word(table + 8ull * i + 4, swap, offset)) return false;
        // Widened to 64 bits first, since a 32-bit sum could wrap and pass the check.
        if (uint64_t(offset) + length > bytes.size()) return false;
        out.assign(bytes, offset, length);
        return true;
    };
    Catalogue catalogue;
    for (uint32_t i = 0; i < count; ++i) {
        std::string english, translated;
        if (!text(originals, i, english) || !text(translations, i, translated)) {
            error = "entry " + std::to_string(i) + " lies outside the file";
            return std::nullopt;
        }
        if (english.empty()) continue;  // the catalogue's own header
        // For a repeated English text, emplace keeps the first translation.
        catalogue.words_.emplace(std::move(english), std::move(translated));
    }
    return catalogue;
}

const std::string& Catalogue::translate(const std::string& english) const {
    const auto it = words_.find(english);
    // The result may refer to the argument itself, so it must not outlive it.
    return it == words_.end() || it->second.empty() ? english : it->second;
}

}  // namespace nk
