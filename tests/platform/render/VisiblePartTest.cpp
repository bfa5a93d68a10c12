#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Outline.h"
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

TEST(Outline, CuttingAQuadToItKeepsEveryPointOfThePictureWhereItWas) {
    Quad quad = upright(150, -25, -50, 75);  // mirrored
    const UnitRect part{0.25f, 0.5f, 0.75f, 1};
    nk::Polygon cut = nk::cutQuad(quad, nk::Outline::of(part), part);
    ASSERT_EQ(cut.count, 4);
    // The picture's point (0.25, 0.5) sat at x = 150 - 0.25 * 200 = 100, y = -25 + 0.5 * 100 = 25,
    // and becomes the part's own (0, 0); (0.75, 1) sat at (0, 75) and becomes (1, 1).
    auto cornerAt = [&](float u, float v) -> const nk::Vertex* {
        for (int i = 0; i < cut.count; ++i)
            if (std::abs(cut.corners[size_t(i)].uv.x - u) < 1e-5f && std::abs(cut.corners[size_t(i)].uv.y - v) < 1e-5f)
                return &cut.corners[size_t(i)];
        return nullptr;
    };
    ASSERT_TRUE(cornerAt(0, 0) && cornerAt(1, 1));
    EXPECT_NEAR(cornerAt(0, 0)->position.x, 100, 1e-3f);
    EXPECT_NEAR(cornerAt(0, 0)->position.y, 25, 1e-3f);
    EXPECT_NEAR(cornerAt(1, 1)->position.x, 0, 1e-3f);
    EXPECT_NEAR(cornerAt(1, 1)->position.y, 75, 1e-3f);

    // A turned quad keeps its mapping: the picture's centre stays where it was, and a diagonal cut
    // takes a corner off.
    Quad turned{{{{{10, 0}, {0, 0}}, {{20, 10}, {1, 0}}, {{10, 20}, {1, 1}}, {{0, 10}, {0, 1}}}}};
    nk::Outline corner = nk::Outline::of({0, 0, 1, 1});
    corner.add({1, 1, 1.5f});  // u + v <= 1.5
    cut = nk::cutQuad(turned, corner, {0, 0, 1, 1});
    EXPECT_EQ(cut.count, 5);
    for (int i = 0; i < cut.count; ++i) {
        const nk::Vertex& v = cut.corners[size_t(i)];
        EXPECT_NEAR(v.position.x, 10 + 10 * v.uv.x - 10 * v.uv.y, 1e-3f);
        EXPECT_NEAR(v.position.y, 10 * v.uv.x + 10 * v.uv.y, 1e-3f);
        EXPECT_LE(v.uv.x + v.uv.y, 1.5f + 1e-5f);
    }

    Quad piece = upright(0, 0, 10, 10);
    piece.corners[1].uv.x = piece.corners[2].uv.x = 0.2f;  // a fill showing the left fifth
    EXPECT_LT(nk::cutQuad(piece, nk::Outline::of({0.5f, 0, 1, 1}), {0, 0, 1, 1}).count, 3) << "none of it inside";
}

TEST(Outline, SeenFromThePictureThatHoldsItsTextureAsAPart) {
    // The texture's left half, u <= 0.5, is the picture's u <= 0.25 + 0.5 * 0.5 when the texture
    // holds the picture's middle half.
    const nk::Outline inPicture = nk::Outline::of({0, 0, 0.5f, 1}).inPicture({0.25f, 0, 0.75f, 1});
    const nk::HalfPlane right = inPicture.planes[1];
    EXPECT_NEAR(right.c / right.a, 0.5f, 1e-6f);
}

}  // namespace
