// Catalogue: one language's words, read from a gettext catalogue compiled by msgfmt (a .mo file).
// The game reads the file itself rather than through the C library's gettext, so a language plays
// whatever locales the system has generated, and every World of a test run can have its own.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>

namespace nk {

class Catalogue {
public:
    // The catalogue in `path`, or nullopt (with `error` saying why) when it cannot be read or is not
    // a whole .mo file.
    static std::optional<Catalogue> load(const std::string& path, std::string& error);
    // The same parse over bytes already read.
    static std::optional<Catalogue> parse(const std::string& bytes, std::string& error);

    // The translation of `english`, or `english` itself when the catalogue has none.
    const std::string& translate(const std::string& english) const;
    size_t size() const { return words_.size(); }

private:
    std::unordered_map<std::string, std::string> words_;
};

}  // namespace nk
