#include <gtest/gtest.h>

#include "platform/render/SvgSize.h"

namespace {

using nk::svgSizeOf;

TEST(RenderSvgSize, ReadsWidthAndHeightOrFallsBackToTheViewBox) {
    auto size = svgSizeOf(
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="220" height="64.5" viewBox="0 0 1 1">)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 220);
    EXPECT_FLOAT_EQ(size->y, 64.5f);

    size = svgSizeOf(R"(<svg width="30px" height='40px'>)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 30);
    EXPECT_FLOAT_EQ(size->y, 40);

    // A percentage says nothing about the picture's own size.
    size = svgSizeOf(R"(<svg width="100%" height="100%" viewBox="0,0,180,110">)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 180);
    EXPECT_FLOAT_EQ(size->y, 110);

    // "stroke-width" is not "width".
    size = svgSizeOf(R"(<svg stroke-width="3" viewBox="0 0 10 20">)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 10);

    EXPECT_FALSE(svgSizeOf("<html></html>"));
    EXPECT_FALSE(svgSizeOf(R"(<svg xmlns="http://www.w3.org/2000/svg">)"));
}

TEST(RenderSvgSize, ReadsAGameSprite) {
    const auto size = nk::svgFileSize(std::string(NOODLE_ASSETS_DIR) + "/sprites/bg_kitchen.svg");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 2520);
    EXPECT_FLOAT_EQ(size->y, 1100);
    EXPECT_FALSE(nk::svgFileSize("/nonexistent/picture.svg"));
}

}  // namespace
