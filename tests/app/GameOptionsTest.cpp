// The grown-up settings on the command line, and what the parser refuses: numbers are finite and in
// range, so a headless run always ends and nothing wraps.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace {

// For command lines that must be accepted. A refusal fails the test with the parser's own message,
// then default options are returned so the caller has something to read. ASSERT cannot be used
// here, as it needs a function that returns void.
noodle::GameOptions parse(std::vector<std::string> args) {
    const auto parsed = noodle::parseGameOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options.value_or(noodle::GameOptions{});
}

}  // namespace

TEST(GameOptions, GrownUpSettings) {
    // The setting has three states: unset, on and off. Unset must stay apart from false, which
    // "--windowed" gives.
    EXPECT_EQ(parse({}).fullScreen, std::nullopt);  // left to what F11 last chose
    EXPECT_EQ(parse({"--fullscreen"}).fullScreen, true);
    EXPECT_EQ(parse({"--fullscreen", "--windowed"}).fullScreen, false);  // the last one counts
    const auto o = parse({"--kiosk", "--mute", "--hide-cursor", "--log-level", "debug"});
    EXPECT_TRUE(o.kiosk && o.mute && o.hideCursor);
    // Kiosk mode does not bring the windowed title along; that takes its own option.
    EXPECT_FALSE(o.titleWindowed);
    EXPECT_TRUE(parse({"--title-windowed"}).titleWindowed);
    EXPECT_EQ(o.logLevel, nk::LogLevel::Debug);
    EXPECT_EQ(parse({}).logLevel, nk::LogLevel::Warning);
    // The version flag sits on the parser's result and not in the options, so parse() would lose
    // it.
    EXPECT_TRUE(noodle::parseGameOptions({"--version"}).version);
    EXPECT_EQ(parse({"--language", "ru"}).language, "ru");
    EXPECT_EQ(parse({}).language, std::nullopt);
    EXPECT_EQ(parse({"--play-by", "switch"}).playBy, noodle::PlayBy::switchKey);
    EXPECT_EQ(parse({}).playBy, std::nullopt);
}

TEST(GameOptions, RefusesSettingsThatCannotHold) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The first case of an option checks more of the message, later ones a shorter piece of it.
    // "--log-level" and "--language" at the end of the line have no value at all and must get the
    // same answer as a wrong one. "../fr" shows that a language is matched whole, so a path ending
    // in a known code does not pass.
    const Case cases[] = {
        {{"--log-level", "loud"}, "--log-level needs debug, info, warning or error"},
        {{"--log-level"}, "--log-level needs debug, info, warning or error"},
        {{"--kiosk", "--windowed"}, "--kiosk is always full screen"},
        {{"--kiosk", "--title-windowed"}, "leave out --title-windowed"},
        {{"--language", "it"}, "--language needs one of en, fr, es, de, pt, ru"},
        {{"--language", "../fr"}, "--language needs one of"},
        {{"--language"}, "--language needs one of"},
        {{"--play-by", "eyes"}, "--play-by needs drag, taps, keys or switch"},
    };
    for (const Case& c : cases) {
        const auto parsed = noodle::parseGameOptions(c.args);
        EXPECT_FALSE(parsed.options);
        // The expected text may stand anywhere in the error, so words around it can change freely.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}
using noodle::parseGameOptions;

TEST(GameOptions, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedWithTheRange) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 1e999 is too large for a double, and the blanks in " 5" and "5 " show that the whole word
    // must be the number. 4294967297 is 2^32 + 1 and would wrap to a plausible 1 in 32 bits;
    // 2147483648 is 2^31, one more than a 32-bit int holds. The seed of twenty nines exceeds even
    // 64 unsigned bits, and 86401 is the first whole second past the limit.
    const Case cases[] = {
        {{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--seconds", "1e999"}, "--seconds needs"},
        {{"--seconds", "nan"}, "--seconds needs"},
        {{"--seconds", " 5"}, "--seconds needs"},
        {{"--seconds", "5 "}, "--seconds needs"},
        {{"--seconds", "86401"}, "--seconds needs"},
        {{"--seconds", "-1"}, "--seconds needs"},
        {{"--ads-latency", "inf"}, "--ads-latency needs seconds from 0 to 3600"},
        {{"--ads-fill", "nan"}, "--ads-fill needs a share from 0 to 1"},
        {{"--screenshot", "inf:x.png"}, "--screenshot needs TIME:FILE"},
        {{"--autoplay", "--dishes", "4294967297"}, "--dishes needs a whole number from 1 to 10000"},
        {{"--autoplay", "--dishes", "2147483648"}, "--dishes needs"},
        {{"--autoplay", "--dishes", "0"}, "--dishes needs"},
        {{"--seed", "99999999999999999999"}, "--seed needs a whole number"},
        {{"--size", "99999999999x720"}, "--size needs WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseGameOptions(c.args);
        // Many cases share an option, so the last argument is printed as well to tell which value
        // got through.
        EXPECT_FALSE(parsed.options) << c.args[0] << " " << c.args.back();
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.args.back() << ": " << parsed.error;
    }
}

// The limits belong to their ranges: 86400 seconds is taken here while 86401 is refused above, and
// a latency of 0, a fill of 1 and a seed of 0 are values like others.
TEST(GameOptions, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    const auto parsed = parseGameOptions({"--seconds", "86400", "--autoplay", "--dishes", "10000", "--ads-latency", "0",
                                          "--ads-fill", "1", "--screenshot", "0.5:a.png", "--seed", "0"});
    // Asserted because the lines below dereference the options, which are empty after a refusal.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(*parsed.options->seconds, 86400);
    EXPECT_EQ(*parsed.options->dishes, 10000);
    // 0.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(parsed.options->screenshots.at(0).time, 0.5);
}

TEST(GameOptions, AValueFollowsItsOptionOrIsJoinedToItWithAnEqualsSign) {
    const auto joined = parse({"--size=800x600", "--seconds=2.5", "--data-dir=/tmp/a=b", "--screenshot=1:x.png",
                               "--screenshot", "2:y.png", "--seed", "9", "--log-level=info"});
    EXPECT_EQ(joined.size.x, 800);
    EXPECT_EQ(joined.size.y, 600);
    EXPECT_EQ(joined.seconds, 2.5);
    EXPECT_EQ(joined.dataDir, "/tmp/a=b");  // only the first "=" joins
    // A repeated "--screenshot" adds a picture, unlike "--fullscreen" and "--windowed", where the
    // later one replaces the earlier. The count is asserted before the second entry is indexed.
    ASSERT_EQ(joined.screenshots.size(), 2u);
    EXPECT_EQ(joined.screenshots[1].path, "y.png");
    EXPECT_EQ(joined.seed, 9u);
    EXPECT_EQ(joined.logLevel, nk::LogLevel::Info);
    EXPECT_TRUE(parseGameOptions({"-h"}).help);
    EXPECT_TRUE(parseGameOptions({"--help", "--no-such"}).help);  // help is read before what follows
}

TEST(GameOptions, MissingValuesStrayWordsAndValuesGivenToFlagsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A value can be missing in three ways: nothing after the option, another option after it, or
    // nothing after the equals sign. In "--seconds 3 4" the 3 is used up as the value, so only the
    // 4 is left over as a stray word. An unknown option is quoted whole, with "=3" still attached.
    const Case cases[] = {
        {{"--size="}, "--size needs WIDTHxHEIGHT"},
        {{"--size=800x600x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir", "--headless"}, "--data-dir needs a folder"},  // an option is not a folder
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--mute=no"}, "--mute takes no value"},
        {{"--frobnicate=3"}, "unknown option '--frobnicate=3'"},
        {{"--seconds", "3", "4"}, "unknown option '4'"},
        {{"-x"}, "unknown option '-x'"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseGameOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.args[0];
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.args[0] << ": " << parsed.error;
    }
}
