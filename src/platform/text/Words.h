// Words: the words the game shows, in the language chosen for the run. A label keeps its English
// text, which is the catalogues' msgid, and is drawn in translation; so a scene file reads in
// English for its designer, and a change of language shows at once on every label. English is the
// source and needs no catalogue; the others are `LOCALE_DIR/CODE/LC_MESSAGES/noodle-kitchen.mo`.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/text/Catalogue.h"

namespace nk {

// Marks an English text for the catalogues (xgettext looks for it) and gives it back unchanged.
constexpr const char* N_(const char* english) { return english; }

// `text` with "{0}", "{1}", ... replaced by the values in order, so a translation may move them.
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

class Words {
public:
    static constexpr const char* kEnglish = "en";

    explicit Words(std::string localeDir = {}) : localeDir_(std::move(localeDir)) {}

    // Speaks `code` from now on ("fr"); false, with `error` saying why and the language unchanged,
    // when it has no catalogue that can be read.
    bool choose(const std::string& code, std::string& error);
    const std::string& language() const { return language_; }

    // `english` in the chosen language (itself where the catalogue has no translation). A text that
    // lives on (a label's) gives a reference a draw list may keep; a text made on the spot
    // (`words("Try again")`) gives a copy, so nothing is left pointing at a temporary.
    const std::string& operator()(const std::string& english) const {
        return catalogue_ ? catalogue_->translate(english) : english;
    }
    std::string operator()(std::string&& english) const { return (*this)(english); }

    std::string cataloguePath(const std::string& code) const;

private:
    std::string localeDir_;
    std::string language_ = kEnglish;
    std::optional<Catalogue> catalogue_;
};

}  // namespace nk
