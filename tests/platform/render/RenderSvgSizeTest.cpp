/*
 * Checks how the root element of an SVG text is read and rewritten: first to learn the picture's
 * size, then to cut out a part of the picture. Both rest on the same rule, that width and height
 * count when they are usable and the viewBox stands in when they are not. Texts with no usable
 * size or root give an empty result, which the tests check before reading a value.
 */
#include <gtest/gtest.h>

#include "platform/render/SvgSize.h"

namespace {

using nk::svgSizeOf;

// The first text has both sources and they disagree, so 220 x 64.5 shows that width and height win
// over the 1 x 1 viewBox.
TEST(RenderSvgSize, ReadsWidthAndHeightOrFallsBackToTheViewBox) {
    auto size = svgSizeOf(
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="220" height="64.5" viewBox="0 0 1 1">)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 220);
    EXPECT_FLOAT_EQ(size->y, 64.5f);

    size = svgSizeOf(R"(<svg width="30px" height='40px'>)");
    ASSERT_TRUE(size);
    // A px suffix is accepted, and so are single quotes.
    EXPECT_FLOAT_EQ(size->x, 30);
    EXPECT_FLOAT_EQ(size->y, 40);

    // A percentage says nothing about the picture's own size.
    size = svgSizeOf(R"(<svg width="100%" height="100%" viewBox="0,0,180,110">)");
    ASSERT_TRUE(size);
    // The size is the viewBox's last two numbers, and commas part them as well as spaces do.
    EXPECT_FLOAT_EQ(size->x, 180);
    EXPECT_FLOAT_EQ(size->y, 110);

    // "stroke-width" is not "width".
    size = svgSizeOf(R"(<svg stroke-width="3" viewBox="0 0 10 20">)");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 10);

    // What an XML reader knows: a comment is no element, and tabs or line breaks part attributes.
    size = svgSizeOf("<?xml version=\"1.0\"?>\n<!-- drawn as <svg width=\"1\" height=\"1\"> first -->\n"
                     "<svg\twidth=\"48\"\theight=\"36\"\n\tviewBox=\"0 0 4 3\">");
    ASSERT_TRUE(size);
    // Reading the comment's element would give 1, and falling back to the viewBox would give 4.
    EXPECT_FLOAT_EQ(size->x, 48);
    EXPECT_FLOAT_EQ(size->y, 36);
    size = svgSizeOf("<!DOCTYPE svg [<!ENTITY w \"64\">]><svg width=\"&w;\" height=\"32\">");
    ASSERT_TRUE(size);
    // The number is there only once the entity declared in the document type has been replaced by
    // its text.
    EXPECT_FLOAT_EQ(size->x, 64);

    EXPECT_FALSE(svgSizeOf("<html></html>"));
    EXPECT_FALSE(svgSizeOf("<g><svg width=\"5\" height=\"5\"></svg></g>")) << "the picture's own element is its first";
    EXPECT_FALSE(svgSizeOf("<svg width=\"5\" height=\"5\"")) << "an element never closed";
    EXPECT_FALSE(svgSizeOf(R"(<svg xmlns="http://www.w3.org/2000/svg">)"));
}

// This ties the test to a real asset, so resizing that picture means changing these numbers. A
// file that cannot be found gives an empty result and no exception.
TEST(RenderSvgSize, ReadsAGameSprite) {
    const auto size = nk::svgFileSize(std::string(NOODLE_ASSETS_DIR) + "/sprites/bg_kitchen.svg");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 2520);
    EXPECT_FLOAT_EQ(size->y, 1100);
    EXPECT_FALSE(nk::svgFileSize("/nonexistent/picture.svg"));
}

}  // namespace

namespace {

// The part is given in fractions from the top left. For the third case, the box starts at x -50 +
// 0 * 100 = -50 and y 10 + 0.5 * 40 = 30, and is 50 x 20 large. Attributes that are kept come
// first, and the new size and viewBox follow them.
TEST(RenderSvgCrop, ThePartGetsTheMatchingViewBoxAndSizeAndTheRestIsKept) {
    struct Case {
        const char* svg;
        nk::UnitRect part;
        const char* root;
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" width="1800" height="1100" viewBox="0 0 1800 1100"><rect/></svg>)",
         {0.25f, 0.5f, 0.75f, 1},
         R"(<svg xmlns="x" width="900" height="550" viewBox="450 550 900 550" preserveAspectRatio="none">)"},
        // No viewBox: the size is the box; a viewBox that does not start at 0 moves along.
        {R"(<svg width="200" height="100"><rect/></svg>)", {0.5f, 0, 1, 0.5f},
         R"(<svg width="100" height="50" viewBox="100 0 100 50" preserveAspectRatio="none">)"},
        {R"(<svg viewBox="-50 10 100 40" stroke-width="3"><rect/></svg>)", {0, 0.5f, 0.5f, 1},
         R"(<svg stroke-width="3" width="50" height="20" viewBox="-50 30 50 20" preserveAspectRatio="none">)"},
        // After a comment that holds "<svg", with tabs between the attributes and an entity kept as one.
        {"<!-- <svg width=\"9\"> -->\n<svg\ttitle=\"a &amp; b\"\twidth=\"10\"\theight=\"10\"><rect/></svg>",
         {0, 0, 0.5f, 0.5f},
         R"(<svg title="a &amp; b" width="5" height="5" viewBox="0 0 5 5" preserveAspectRatio="none">)"},
    };
    for (const Case& c : cases) {
        const auto cropped = nk::svgCropped(c.svg, c.part);
        ASSERT_TRUE(cropped) << c.svg;
        const size_t comment = cropped->find("-->");  // what comes before the root stays as it was
        // The search starts at the comment's end because the comment itself contains "<svg". Cases
        // without a comment begin with the root, hence 0.
        const size_t open = comment == std::string::npos ? 0 : cropped->find("<svg", comment);
        EXPECT_EQ(cropped->substr(0, open), std::string(c.svg).substr(0, open));
        std::string root = cropped->substr(open, cropped->find('>', open) + 1 - open);
        // Spacing between attributes is free, their order is not. Tabs are not removed, so one
        // left in the output would fail the comparison.
        std::erase(root, ' ');
        std::string expected = c.root;
        std::erase(expected, ' ');
        EXPECT_EQ(root, expected) << c.svg;
        EXPECT_NE(cropped->find("<rect/></svg>"), std::string::npos) << "the drawing itself is kept";
    }
    EXPECT_FALSE(nk::svgCropped("<svg width=\"100%\">", {0, 0, 1, 1})) << "no size to cut from";
}

}  // namespace
