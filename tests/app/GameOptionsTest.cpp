// The grown-up settings on the command line, and what the parser refuses.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace {

noodle::GameOptions parse(std::vector<std::string> args) {
    const auto parsed = noodle::parseGameOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options.value_or(noodle::GameOptions{});
}

}  // namespace

TEST(GameOptions, GrownUpSettings) {
    EXPECT_EQ(parse({}).fullScreen, std::nullopt);  // left to what F11 last chose
    EXPECT_EQ(parse({"--fullscreen"}).fullScreen, true);
    EXPECT_EQ(parse({"--fullscreen", "--windowed"}).fullScreen, false);  // the last one counts
    const auto o = parse({"--kiosk", "--mute", "--hide-cursor", "--log-level", "debug"});
    EXPECT_TRUE(o.kiosk && o.mute && o.hideCursor);
    EXPECT_FALSE(o.titleWindowed);
    EXPECT_TRUE(parse({"--title-windowed"}).titleWindowed);
    EXPECT_EQ(o.logLevel, nk::LogLevel::Debug);
    EXPECT_EQ(parse({}).logLevel, nk::LogLevel::Warning);
    EXPECT_TRUE(noodle::parseGameOptions({"--version"}).version);
}

TEST(GameOptions, RefusesSettingsThatCannotHold) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--log-level", "loud"}, "--log-level needs debug, info, warning or error"},
        {{"--log-level"}, "--log-level needs debug, info, warning or error"},
        {{"--kiosk", "--windowed"}, "--kiosk is always full screen"},
        {{"--kiosk", "--title-windowed"}, "leave out --title-windowed"},
    };
    for (const Case& c : cases) {
        const auto parsed = noodle::parseGameOptions(c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}
