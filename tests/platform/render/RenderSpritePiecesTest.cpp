/*
 * Checks how spritePieces cuts a sprite that is partly filled and whose picture is shifted with
 * wrap-round. A piece pairs a place in the sprite's unit square with the part of the picture shown
 * there; piecesOf turns the pieces into plain pairs and expectRect compares their edges. Fill and
 * offset are tested apart first, then together. The checks index the pieces, so they also fix
 * their order: left before right, and top before bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SpritePieces.h"

namespace {

using nk::spritePieces;
using nk::UnitRect;
using nk::Vec2;

std::vector<std::pair<UnitRect, UnitRect>> piecesOf(float fill, Vec2 offset) {
    std::vector<std::pair<UnitRect, UnitRect>> out;
    for (const auto& p : spritePieces(fill, offset)) out.push_back({p.place, p.source});
    return out;
}

void expectRect(UnitRect actual, UnitRect expected) {
    EXPECT_NEAR(actual.x0, expected.x0, 1e-6);
    EXPECT_NEAR(actual.y0, expected.y0, 1e-6);
    EXPECT_NEAR(actual.x1, expected.x1, 1e-6);
    EXPECT_NEAR(actual.y1, expected.y1, 1e-6);
}

TEST(RenderSpritePieces, FillKeepsTheLeftPartOfPlaceAndPicture) {
    // Fill stops at 1: 1.5 still gives the whole sprite. At 0 or below there is no piece at all,
    // rather than one of no width.
    for (auto [fill, right] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {0.6f, 0.6f}, {1, 1}, {1.5f, 1}}) {
        const auto pieces = piecesOf(fill, {});
        ASSERT_EQ(pieces.size(), 1u) << fill;
        expectRect(pieces[0].first, {0, 0, right, 1});
        expectRect(pieces[0].second, {0, 0, right, 1});
    }
    EXPECT_TRUE(piecesOf(0, {}).empty());
    EXPECT_TRUE(piecesOf(-0.5f, {}).empty());
}

TEST(RenderSpritePieces, OffsetSlidesThePictureAndWrapsItRound) {
    // x: the sprite's left shows the picture from a quarter in; the picture's left edge comes round
    // at three quarters.
    auto pieces = piecesOf(1, {0.25f, 0});
    ASSERT_EQ(pieces.size(), 2u);
    expectRect(pieces[0].first, {0, 0, 0.75f, 1});
    expectRect(pieces[0].second, {0.25f, 0, 1, 1});
    expectRect(pieces[1].first, {0.75f, 0, 1, 1});
    expectRect(pieces[1].second, {0, 0, 0.25f, 1});

    // y: a growing offset moves the picture down, so the sprite's top shows the picture's lower part.
    pieces = piecesOf(1, {0, 0.25f});
    ASSERT_EQ(pieces.size(), 2u);
    expectRect(pieces[0].first, {0, 0, 1, 0.25f});
    expectRect(pieces[0].second, {0, 0.75f, 1, 1});
    expectRect(pieces[1].first, {0, 0.25f, 1, 1});
    expectRect(pieces[1].second, {0, 0, 1, 0.75f});

    // A seam in x and one in y cut the sprite into two columns of two rows, hence four pieces.
    EXPECT_EQ(piecesOf(1, {0.5f, 0.5f}).size(), 4u);
    // Whole turns are no offset; a negative one is the same as its complement.
    EXPECT_EQ(piecesOf(1, {1, -2}).size(), 1u);
    const auto negative = piecesOf(1, {-0.25f, 0}), complement = piecesOf(1, {0.75f, 0});
    // The loop below indexes both lists by the length of the first, so a difference in length has
    // to end the test here.
    ASSERT_EQ(negative.size(), complement.size());
    for (size_t i = 0; i < negative.size(); ++i) expectRect(negative[i].second, complement[i].second);
}

TEST(RenderSpritePieces, FillAndOffsetTogetherCoverTheFilledPartUnstretched) {
    for (float fill : {0.1f, 0.5f, 0.8f, 1.0f})
        for (float ox : {0.0f, 0.3f, 0.75f, 0.99f})
            for (float oy : {0.0f, 0.4f}) {
                // The filled part is fill wide and 1 high, so the areas of its pieces must add up
                // to fill. With fill 0.5 and ox 0.75 they are 0.25 + 0.25.
                float area = 0;
                for (auto [place, source] : piecesOf(fill, {ox, oy})) {
                    // Equal widths and heights of place and source mean the picture is cut, not
                    // squeezed, by the fill.
                    EXPECT_NEAR(place.x1 - place.x0, source.x1 - source.x0, 1e-6);
                    EXPECT_NEAR(place.y1 - place.y0, source.y1 - source.y0, 1e-6);
                    EXPECT_LE(place.x1, fill + 1e-6);
                    EXPECT_GE(source.x0, 0);
                    EXPECT_LE(source.x1, 1 + 1e-6);
                    area += (place.x1 - place.x0) * (place.y1 - place.y0);
                }
                EXPECT_NEAR(area, fill, 1e-5) << fill << " " << ox << " " << oy;
            }
    // Half filled, with the seam inside the filled half.
    const auto pieces = piecesOf(0.5f, {0.75f, 0});
    // The picture is shown from 0.75 and runs out after 0.25 of the sprite. The other 0.25 up to
    // the fill edge starts again at the picture's left.
    ASSERT_EQ(pieces.size(), 2u);
    expectRect(pieces[0].first, {0, 0, 0.25f, 1});
    expectRect(pieces[0].second, {0.75f, 0, 1, 1});
    expectRect(pieces[1].first, {0.25f, 0, 0.5f, 1});
    expectRect(pieces[1].second, {0, 0, 0.25f, 1});
}

}  // namespace
