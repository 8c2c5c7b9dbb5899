/*
 * Checks colour conversions against hand-worked triples, and a set of used indices that finds the
 * n-th index it does not hold. The last test joins both operations of that set: nthUnusedIndex
 * draws and insert marks the result as used, the loop needed for sampling without repetition.
 */
#include "utils/Color.h"
#include "utils/UsedIndexSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <random>
#include <set>

using namespace corv::utils;

TEST(ColorTest, HsvToBgrSectors)
{
    struct Case {
        float h, s, v;
        ColorBgr expected;
    };
    // Hue is not wrapped: 420 expects the magenta of 300, not the yellow of 60. At hue 180 with s
    // = 0.5, red falls to v * (1 - s) = 0.5.
    const Case cases[] = {
        {0, 1, 1, {0, 0, 1}},   {120, 1, 1, {0, 1, 0}},       {240, 1, 1, {1, 0, 0}},
        {360, 1, 1, {1, 0, 1}}, {60, 1, 1, {0, 1, 1}},        {300, 1, 1, {1, 0, 1}},
        {420, 1, 1, {1, 0, 1}}, {-60, 1, 1, {1, 0, 1}},
        {77, 0, 0.5f, {0.5f, 0.5f, 0.5f}}, {180, 0.5f, 1, {1, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        const auto bgr = hsvToBgr(c.h, c.s, c.v);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bgr[i], c.expected[i]) << "hue " << c.h << " component " << i;
    }
    // Green is the middle component, so exchanging red and blue leaves it alone.
    EXPECT_EQ(hsvToRgb(120, 1, 1), hsvToBgr(120, 1, 1));
}

TEST(ColorTest, ConversionsOfTriples)
{
    // 0.5 * 255 = 127.5 is cut to 127, not rounded to 128.
    EXPECT_EQ(colorToBytes({1.0f, 0.5f, 0.0f}), (ColorBytes{255, 127, 0}));
    EXPECT_EQ(grayColor(0.25f), (ColorBgr{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(swapRedBlue(std::array<int, 3>{1, 2, 3}), (std::array<int, 3>{3, 2, 1}));
}

TEST(UsedIndexSetTest, NthUnusedIndexSkipsUsedOnes)
{
    UsedIndexSet empty(4);
    EXPECT_EQ(empty.nthUnusedIndex(5), 5u);
    UsedIndexSet set;
    for (auto i : {5u, 0u, 1u}) set.insert(i);
    // The unused indices are 2, 3, 4, 6 and so on; position 2, counted from 0, is 4.
    EXPECT_EQ(set.nthUnusedIndex(2), 4u);
    EXPECT_EQ(set.size(), 3u);
    UsedIndexSet full;
    for (auto i : {0u, 1u, 2u}) full.insert(i);
    EXPECT_EQ(full.nthUnusedIndex(0), 3u);
    UsedIndexSet gap;
    for (auto i : {1u, 2u}) gap.insert(i);
    EXPECT_EQ(gap.nthUnusedIndex(0), 0u);
    UsedIndexSet twice;
    twice.insert(1);
    twice.insert(1);
    // A single 1 would give 2 here; the second copy shifts the result to 3.
    EXPECT_EQ(twice.nthUnusedIndex(1), 3u);  // each copy counts
}

TEST(UsedIndexSetTest, CapacityBeyondTheLimitIsRefused)
{
    try {
        UsedIndexSet tooLarge(std::size_t(1) << 61);
        ADD_FAILURE() << "no length error";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "vector too long");
    }
}

TEST(UsedIndexSetTest, DrawingWithoutRepetitionVisitsEveryIndexOnce)
{
    std::mt19937 random(7);
    UsedIndexSet used(50);
    std::set<std::uint64_t> drawn;
    for (std::uint64_t remaining = 50; remaining > 0; --remaining) {
        // The remainder is below the number of free indices under 50, so the result cannot pass
        // 49.
        const auto index = used.nthUnusedIndex(random() % remaining);
        ASSERT_LT(index, 50u);
        ASSERT_TRUE(drawn.insert(index).second);
        used.insert(index);
    }
    EXPECT_EQ(drawn.size(), 50u);
}
