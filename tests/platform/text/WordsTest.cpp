// The game's words: the languages the environment asks for, the compiled catalogues read safely,
// and a chosen language's words.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/text/LocaleEnvironment.h"
#include "platform/text/Words.h"

namespace {

// The environment is passed in as a lookup, so the variables of the machine running the tests play
// no part.
TEST(LocaleEnvironment, AsksInTheOrderGettextReads) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::vector<std::string> asked;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG; a LANGUAGE list goes before LANG. Encoding
    // and @modifier are dropped, and a name with a region is followed by its bare language:
    // pt_BR:fr:de asks for pt_BR, pt, fr, de. A list of colons alone names nothing, so LANG
    // decides.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"es_ES", "es"}},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"ru_RU", "ru"}},
        {{{"LANGUAGE", "pt_BR:fr:de"}, {"LANG", "ru_RU.UTF-8"}}, {"pt_BR", "pt", "fr", "de"}},
        {{{"LANGUAGE", ""}, {"LANG", "C.UTF-8"}}, {"en"}},
        {{{"LANG", "POSIX"}}, {"en"}},
        {{{"LANG", "sr_RS@latin"}}, {"sr_RS", "sr"}},
        {{{"LANGUAGE", "::"}, {"LANG", "fr"}}, {"fr"}},
    };
    for (const Case& c : cases) {
        const auto asked = nk::languagesAskedFor([&c](const char* name) {
            // Answers as getenv does, with null for an unset name. The pointer looks into c.env,
            // which outlives the call.
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(asked, c.asked) << (c.env.empty() ? "" : c.env.begin()->second);
    }
}

// Read in binary so that no byte is changed. A file that cannot be opened gives no bytes, which
// the caller's size check catches.
std::string frenchCatalogueBytes() {
    std::ifstream file(std::string(NOODLE_LOCALE_DIR) + "/fr/LC_MESSAGES/noodle-kitchen.mo", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(Words, AChosenLanguageTranslatesAndAnUnknownTextStaysEnglish) {
    nk::Words words(NOODLE_LOCALE_DIR);
    EXPECT_EQ(words("Try again"), "Try again") << "English until a language is chosen";
    std::string error;
    ASSERT_TRUE(words.choose("fr", error)) << error;
    EXPECT_EQ(words.language(), "fr");
    EXPECT_EQ(words("Try again"), "Essaie encore");
    EXPECT_EQ(words("not a text of the game"), "not a text of the game");
    EXPECT_EQ(nk::fillIn(words("Your reward in {0}"), {"3"}), "Ta récompense dans 3");
    EXPECT_EQ(nk::fillIn("{1} before {0}", {"a", "b"}), "b before a");

    // Two of these are shaped like paths, and must not reach a catalogue by that road.
    for (const char* bad : {"it", "", "../fr", "fr/LC_MESSAGES"}) {
        EXPECT_FALSE(words.choose(bad, error)) << bad;
        EXPECT_EQ(words.language(), "fr") << "a language that cannot be spoken changes nothing";
    }
    ASSERT_TRUE(words.choose("en", error));
    EXPECT_EQ(words("Try again"), "Try again");
}

// A catalogue cut short or damaged anywhere is refused whole or read within its bytes; never past.
TEST(Catalogue, ACutOrDamagedFileIsRefusedWithoutReadingPastItsEnd) {
    const std::string bytes = frenchCatalogueBytes();
    // Also makes sure the 28 header bytes overwritten below exist.
    ASSERT_GT(bytes.size(), 100u);
    std::string error;
    const auto whole = nk::Catalogue::parse(bytes, error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->translate("Window"), "Fenêtre");
    // Tries every seventh length; each cut leaves off at least the last two bytes.
    for (size_t cut = 0; cut + 1 < bytes.size(); cut += 7) EXPECT_FALSE(nk::Catalogue::parse(bytes.substr(0, cut), error)) << cut;
    for (size_t at = 0; at < 28; ++at) {  // the header's numbers
        // Each round damages one byte of a fresh copy, so faults do not add up. The result is left
        // unchecked, since some damage may still leave a readable catalogue.
        std::string damaged = bytes;
        damaged[at] = char(0xFF);
        nk::Catalogue::parse(damaged, error);  // refused or read: either way inside the bytes
    }
    EXPECT_FALSE(nk::Catalogue::parse("not a catalogue at all", error));
    EXPECT_FALSE(nk::Catalogue::load("/no/such/file.mo", error));
}

}  // namespace
