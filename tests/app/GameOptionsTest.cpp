// Numbers on the command line are finite and in range: a headless run always ends and nothing wraps.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

using noodle::parseGameOptions;

TEST(GameOptions, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedWithTheRange) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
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
        EXPECT_FALSE(parsed.options) << c.args[0] << " " << c.args.back();
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.args.back() << ": " << parsed.error;
    }
}

TEST(GameOptions, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    const auto parsed = parseGameOptions({"--seconds", "86400", "--autoplay", "--dishes", "10000", "--ads-latency", "0",
                                          "--ads-fill", "1", "--screenshot", "0.5:a.png", "--seed", "0"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(*parsed.options->seconds, 86400);
    EXPECT_EQ(*parsed.options->dishes, 10000);
    EXPECT_EQ(parsed.options->screenshots.at(0).time, 0.5);
}
