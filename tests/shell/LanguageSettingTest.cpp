// The language the game speaks: where a run takes it from, and the grown-ups' choice of it, kept in
// the store and spoken at once, by the gate too.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "interaction/PlayBy.h"
#include "platform/prefs/PrefStore.h"
#include "platform/text/Words.h"
#include "shell/LanguageSetting.h"
#include "shell/MenuPlayer.h"

using testing_support::MenuPlayer;

namespace {

TEST(Language, TheFlagThenTheStoreThenTheEnvironmentThenEnglish) {
    struct Case {
        std::optional<std::string> flag;
        std::string kept;
        std::string lang;
        std::string spoken;
    };
    const Case cases[] = {
        {{}, "", "", "en"},
        {{}, "", "de_DE.UTF-8", "de"},
        {{}, "", "it_IT.UTF-8", "en"},  // a language the game does not speak
        {{}, "pt", "de_DE.UTF-8", "pt"},
        {{}, "xx", "de_DE.UTF-8", "de"},  // a store that names no language is passed over
        {"ru", "pt", "de_DE.UTF-8", "ru"},
        {"en", "pt", "", "en"},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessWorld w;
        if (!c.kept.empty()) w->prefs().setString(noodle::kLanguageKey, c.kept);
        noodle::startLanguage(w.world(), c.flag,
                              [&c](const char* name) { return std::string(name) == "LANG" ? c.lang.c_str() : nullptr; });
        EXPECT_EQ(w->words().language(), c.spoken) << c.flag.value_or("-") << " " << c.kept << " " << c.lang;
        EXPECT_EQ(w->prefs().getString(noodle::kLanguageKey), c.flag ? *c.flag : c.kept)
            << "only the flag is kept, as the panel keeps a choice";
    }
}

TEST(Language, TheGrownUpsButtonGoesThroughEveryLanguageKeepsItAndTheResetLeavesIt) {
    MenuPlayer m;
    m.open();
    m.tap("grownups");
    m.enterAskedDigits();
    ASSERT_TRUE(m.shown("grownups_panel"));
    EXPECT_EQ(m.label("grownups_language_text"), "English");
    for (const noodle::Language& next : {noodle::kLanguages[1], noodle::kLanguages[2]}) {
        m.tap("grownups_language");
        EXPECT_EQ(m.w->words().language(), next.code);
        EXPECT_EQ(m.label("grownups_language_text"), next.name);
        EXPECT_EQ(m.w->prefs().getString(noodle::kLanguageKey), next.code);
    }
    EXPECT_EQ(m.w->words()("For grown-ups"), "Para adultos");

    m.tap("grownups_reset");
    m.tap("grownups_sure");
    EXPECT_EQ(m.w->prefs().getString(noodle::kLanguageKey), "es") << "a language is a setting, not progress";

    for (size_t i = 2; i < std::size(noodle::kLanguages); ++i) m.tap("grownups_language");
    EXPECT_EQ(m.w->words().language(), "en") << "after the last language comes the first";
}

// The way to play and the switch's pace go round their choices; both are kept, and outlast a reset.
TEST(PlayByChoice, TheGrownUpsButtonsGoRoundTheWaysAndThePacesAndTheResetLeavesThem) {
    MenuPlayer m;
    m.open();
    m.tap("grownups");
    m.enterAskedDigits();
    EXPECT_EQ(m.label("grownups_playby_text"), "Drag");
    for (const char* shown : {"Taps", "Keys", "Switch"}) {
        m.tap("grownups_playby");
        EXPECT_EQ(m.label("grownups_playby_text"), shown);
    }
    EXPECT_EQ(m.w->prefs().getString(noodle::kPlayByKey), "switch");
    EXPECT_EQ(m.label("grownups_pace_text"), "1.5 s");
    m.w->prefs().setString(noodle::kPlayByKey, "drag");  // a ring would take the taps from here on
    m.tap("grownups_pace");
    EXPECT_EQ(m.w->prefs().getInt(noodle::kSwitchPaceKey), 20);
    m.tap("grownups_reset");
    m.tap("grownups_sure");
    EXPECT_EQ(m.w->prefs().getString(noodle::kPlayByKey), "drag");
    EXPECT_EQ(noodle::switchPace(m.w.world()), 20);
    m.w->prefs().setInt(noodle::kSwitchPaceKey, 7);
    EXPECT_EQ(noodle::switchPace(m.w.world()), 15) << "a pace the panel does not offer is the usual one";
}

// The grown-up reads the gate's number in their own language.
TEST(Language, TheGateWritesItsNumberInTheLanguageSpoken) {
    MenuPlayer m;
    std::string error;
    ASSERT_TRUE(m.w->words().choose("ru", error)) << error;
    m.open();
    m.tap("grownups");
    const std::string words = m.label("gate_words");
    EXPECT_EQ(words.rfind("Нажми: ", 0), 0u) << words;
    EXPECT_EQ(words.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << words;
}

}  // namespace
