/*
 * Checks that a picture's own size is read from the root tag of an SVG, and that a part of it can
 * be cut out by rewriting that tag alone. svgSizeOf works on text and svgFileSize on a file, and
 * both give an empty result when there is no size to find. svgCropped needs such a size too, since
 * the part is given in fractions of it.
 */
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

    // A px ending and single quotes are accepted as well.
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
    // This reads a real asset, so the numbers below must follow when that picture is resized.
    const auto size = nk::svgFileSize(std::string(NOODLE_ASSETS_DIR) + "/sprites/bg_kitchen.svg");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 2520);
    EXPECT_FLOAT_EQ(size->y, 1100);
    EXPECT_FALSE(nk::svgFileSize("/nonexistent/picture.svg"));
}

}  // namespace

namespace {

TEST(RenderSvgCrop, ThePartGetsTheMatchingViewBoxAndSizeAndTheRestIsKept) {
    struct Case {
        const char* svg;
        nk::UnitRect part;
        const char* root;
    };
    // The new box starts at the old origin plus the part's corner times the old size. In the first
    // case that is 0.25 * 1800 = 450 and 0.5 * 1100 = 550, with a size of 900 by 550. In the last,
    // y is 10 + 0.5 * 40 = 30, and the missing width and height are added.
    const Case cases[] = {
        {R"(<svg xmlns="x" width="1800" height="1100" viewBox="0 0 1800 1100"><rect/></svg>)",
         {0.25f, 0.5f, 0.75f, 1},
         R"(<svg xmlns="x" width="900" height="550" viewBox="450 550 900 550" preserveAspectRatio="none">)"},
        // No viewBox: the size is the box; a viewBox that does not start at 0 moves along.
        {R"(<svg width="200" height="100"><rect/></svg>)", {0.5f, 0, 1, 0.5f},
         R"(<svg width="100" height="50" viewBox="100 0 100 50" preserveAspectRatio="none">)"},
        {R"(<svg viewBox="-50 10 100 40" stroke-width="3"><rect/></svg>)", {0, 0.5f, 0.5f, 1},
         R"(<svg stroke-width="3" width="50" height="20" viewBox="-50 30 50 20" preserveAspectRatio="none">)"},
    };
    for (const Case& c : cases) {
        const auto cropped = nk::svgCropped(c.svg, c.part);
        ASSERT_TRUE(cropped) << c.svg;
        // The root is taken up to the first '>', so no attribute in the cases may contain one.
        std::string root = cropped->substr(0, cropped->find('>') + 1);
        // Spaces are dropped on both sides, so attributes and their order count but the spacing
        // between them does not.
        std::erase(root, ' ');
        std::string expected = c.root;
        std::erase(expected, ' ');
        EXPECT_EQ(root, expected) << c.svg;
        EXPECT_NE(cropped->find("<rect/></svg>"), std::string::npos) << "the drawing itself is kept";
    }
    EXPECT_FALSE(nk::svgCropped("<svg width=\"100%\">", {0, 0, 1, 1})) << "no size to cut from";
}

}  // namespace
