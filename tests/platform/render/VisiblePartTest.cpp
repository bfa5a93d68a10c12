#include <gtest/gtest.h>

#include "platform/render/VisiblePart.h"

namespace {

using nk::Quad;
using nk::UnitRect;

// An upright quad from (x0, y0) to (x1, y1) on screen showing the whole picture, mirrored in x
// when x1 < x0.
Quad upright(float x0, float y0, float x1, float y1) {
    return {{{{{x0, y0}, {0, 0}}, {{x1, y0}, {1, 0}}, {{x1, y1}, {1, 1}}, {{x0, y1}, {0, 1}}}}};
}

void expectRect(UnitRect got, UnitRect want) {
    EXPECT_NEAR(got.x0, want.x0, 1e-5f);
    EXPECT_NEAR(got.y0, want.y0, 1e-5f);
    EXPECT_NEAR(got.x1, want.x1, 1e-5f);
    EXPECT_NEAR(got.y1, want.y1, 1e-5f);
}

TEST(VisiblePart, IsWhatTheScreenShowsOfAnUprightQuadAndAllOfATurnedOne) {
    const nk::Vec2 screen{100, 50};
    struct Case {
        const char* what;
        Quad quad;
        UnitRect visible;
    };
    Quad turned = upright(-50, -50, 150, 100);
    turned.corners[1].position.y += 10;
    const Case cases[] = {
        {"a backdrop wider and taller than the screen", upright(-50, -25, 150, 75), {0.25f, 0.25f, 0.75f, 0.75f}},
        {"mirrored: the left of the screen is the right of the picture", upright(150, -25, -50, 75),
         {0.25f, 0.25f, 0.75f, 0.75f}},
        {"all on screen", upright(10, 10, 20, 20), {0, 0, 1, 1}},
        {"half off the right edge", upright(80, 0, 120, 50), {0, 0, 0.5f, 1}},
        {"off screen: all of it, nothing to go by", upright(200, 0, 300, 50), {0, 0, 1, 1}},
        {"turned", turned, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(nk::visiblePart(&c.quad, 1, screen), c.visible);
    }
}

TEST(VisiblePart, CuttingAQuadToAPartKeepsEveryPointOfThePictureWhereItWas) {
    Quad quad = upright(150, -25, -50, 75);  // mirrored
    ASSERT_TRUE(nk::cutQuad(quad, {0.25f, 0.5f, 0.75f, 1}, {0.25f, 0.5f, 0.75f, 1}));
    // The picture's point (0.25, 0.5) sat at x = 150 - 0.25 * 200 = 100, y = -25 + 0.5 * 100 = 25:
    // it is the new top-left corner, the part's own (0, 0).
    EXPECT_FLOAT_EQ(quad.corners[0].position.x, 100);
    EXPECT_FLOAT_EQ(quad.corners[0].position.y, 25);
    EXPECT_FLOAT_EQ(quad.corners[0].uv.x, 0);
    EXPECT_FLOAT_EQ(quad.corners[0].uv.y, 0);
    EXPECT_FLOAT_EQ(quad.corners[2].position.x, 0);
    EXPECT_FLOAT_EQ(quad.corners[2].position.y, 75);
    EXPECT_FLOAT_EQ(quad.corners[2].uv.x, 1);
    EXPECT_FLOAT_EQ(quad.corners[2].uv.y, 1);

    Quad piece = upright(0, 0, 10, 10);
    piece.corners[1].uv.x = piece.corners[2].uv.x = 0.2f;  // a fill showing the left fifth
    EXPECT_FALSE(nk::cutQuad(piece, {0.5f, 0, 1, 1}, {0.5f, 0, 1, 1})) << "none of it in the part";

    // A turned quad stays the same picture, only smaller: every corner lands on the old mapping.
    Quad turned{{{{{10, 0}, {0, 0}}, {{20, 10}, {1, 0}}, {{10, 20}, {1, 1}}, {{0, 10}, {0, 1}}}}};
    ASSERT_TRUE(nk::cutQuad(turned, {0.1f, 0.1f, 0.9f, 0.9f}, {0, 0, 1, 1}));
    const float expected[4][2] = {{10, 2}, {18, 10}, {10, 18}, {2, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(turned.corners[size_t(i)].position.x, expected[i][0], 1e-4f) << "corner " << i;
        EXPECT_NEAR(turned.corners[size_t(i)].position.y, expected[i][1], 1e-4f) << "corner " << i;
    }

    // Keeping less than the texture holds: the coordinates stay fractions of what it holds.
    Quad whole = upright(0, 0, 100, 100);
    ASSERT_TRUE(nk::cutQuad(whole, {0.1f, 0.2f, 0.9f, 0.8f}, {0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(whole.corners[0].position.x, 10);
    EXPECT_FLOAT_EQ(whole.corners[0].position.y, 20);
    EXPECT_FLOAT_EQ(whole.corners[0].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(whole.corners[2].uv.y, 0.8f);
}

}  // namespace
