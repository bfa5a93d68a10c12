// The font comes through fontconfig: the round Comfortaa of tools/packages.txt when it is there,
// which draws the Latin and the Cyrillic letters of every language the game speaks.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/FontFile.h"

TEST(FontFile, FontconfigFindsTheRoundFontForEveryLanguage) {
    for (const char* language : {"", "en", "fr", "de", "ru"}) {
        std::string error;
        const std::string file = nk::findFontFile(language, error);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << language << ": " << file << " " << error;
        EXPECT_NE(file.find("Comfortaa-Bold"), std::string::npos) << language << ": " << file;
    }
}
