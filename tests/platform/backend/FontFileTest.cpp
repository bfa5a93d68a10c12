// The font comes through fontconfig: the round Comfortaa of tools/packages.txt when it is there.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/FontFile.h"

TEST(FontFile, FontconfigFindsTheRoundFont) {
    std::string error;
    const std::string file = nk::findFontFile(error);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file << " " << error;
    EXPECT_NE(file.find("Comfortaa-Bold"), std::string::npos) << file;
}
