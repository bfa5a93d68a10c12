/*
 * Checks that nk::Random keeps its draws inside the range asked for and repeats them for an equal
 * seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

TEST(Random, WholeNumbersExcludeTheMaximumAndRealsIncludeTheRange) {
    nk::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = r.range(1, 15);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 14);
        seen.insert(n);
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // All of 1 to 14 came up; 15 is never drawn.
    EXPECT_EQ(seen.size(), 14u);
    // An empty range gives its minimum.
    EXPECT_EQ(r.range(3, 3), 3);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    nk::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
