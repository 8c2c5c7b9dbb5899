/*
 * Checks the memory estimates, given in MiB with a fixed reserve of 100, and the keypoint capacity
 * helpers. Expected values are written as byte counts divided by MiB plus the reserve, so the
 * formulas can be read from the tests.
 */
#include "Estimates.h"

#include <gtest/gtest.h>

using namespace processing::estimate;

namespace {

constexpr double MiB = 1048576.0;

TEST(Estimates, NextPowerOfTwo)
{
    // Zero stays zero, and an exact power such as 4096 is kept rather than doubled.
    EXPECT_EQ(nextPowerOfTwo(0), 0u);
    EXPECT_EQ(nextPowerOfTwo(1), 1u);
    EXPECT_EQ(nextPowerOfTwo(3), 4u);
    EXPECT_EQ(nextPowerOfTwo(4000), 4096u);
    EXPECT_EQ(nextPowerOfTwo(4096), 4096u);
    EXPECT_EQ(nextPowerOfTwo(4097), 8192u);
}

TEST(Estimates, DocumentedFigures)
{
    EXPECT_DOUBLE_EQ(gaussianFilter(1000, 1000), 107.8125);
    // 1774000 = 1000 * 1024 + 1500 * 500: the input with its width padded to a power of two, plus
    // 1000 + 500 rows of half width.
    EXPECT_DOUBLE_EQ(pyrDownImage(1000, 1000), 1774000 / MiB + 100);
    EXPECT_NEAR(pyrDownImage(1000, 1000), 101.69, 0.005);
    EXPECT_DOUBLE_EQ(detectLdah(1000, 1000), 149.152);
    // 5692000 = (5000 + 6000) * 512 + 12 * 5000: both descriptor sets plus 12 bytes per query. The
    // Hamming figure follows the same pattern with 32 bytes per descriptor.
    EXPECT_DOUBLE_EQ(euclideanDistance(5000, 6000, 512), 5692000 / MiB + 100);
    EXPECT_NEAR(euclideanDistance(5000, 6000, 512), 105.43, 0.005);
    EXPECT_DOUBLE_EQ(hammingDistance(5000, 6000, 32), 412000 / MiB + 100);
    EXPECT_NEAR(hammingDistance(5000, 6000, 32), 100.39, 0.005);
}

TEST(Estimates, EveryFormula)
{
    // h = 10, w = 100 -> N(w) = 128, ceil(h/2) = 5, ceil(w/2) = 50.
    EXPECT_DOUBLE_EQ(gradient(10, 100), 12 * 10 * 128 / MiB + 100);
    EXPECT_DOUBLE_EQ(gradientPyramid(10, 100), 20 * 10 * 128 / MiB + 100);
    EXPECT_DOUBLE_EQ(rankFilter(10, 100), 2 * 10 * 128 / MiB + 100);
    EXPECT_DOUBLE_EQ(pyrDownImage(10, 100), (10 * 128 + 15 * 50) / MiB + 100);
    EXPECT_DOUBLE_EQ(pyrDownImageRGB(10, 100), 4 * (10 * 128 + 15 * 50) / MiB + 100);
    EXPECT_DOUBLE_EQ(initPhoto(10, 100, 0), 2 * 10 * 128 / MiB + 100);
    EXPECT_DOUBLE_EQ(initPhoto(10, 100, 2), 10 * (128 + 64) / MiB + 100);
    // Here the width 5 is padded to 8, and the halves round up to 4 rows and 3 columns, giving 7 +
    // 4 = 11 rows of 3.
    EXPECT_DOUBLE_EQ(pyrDownImage(7, 5), (7 * 8 + 11 * 3) / MiB + 100); // odd sizes round up
}

TEST(Estimates, NeverBelowTheReserve)
{
    // Empty inputs need no buffers, which leaves the reserve alone.
    EXPECT_DOUBLE_EQ(gaussianFilter(0, 0), 100.0);
    EXPECT_DOUBLE_EQ(hammingDistance(0, 0, 32), 100.0);
    EXPECT_DOUBLE_EQ(detectLdah(0, 0), 100.0);
}

TEST(Estimates, MaximumKeypoints)
{
    // Each side loses 5 and the product is divided by 16: 995 * 995 = 990025, and 990025 >> 4 =
    // 61876. A side of exactly 5 therefore gives 0.
    EXPECT_EQ(maximumKeypointsLdah(1000, 1000), 61876u);
    EXPECT_EQ(maximumKeypointsLdah(44, 44), (39u * 39u) >> 4);
    EXPECT_EQ(maximumKeypointsLdah(5, 1000), 0u);
    // Below the detector's border there is no room for any keypoint, never a wrapped huge count.
    EXPECT_EQ(maximumKeypointsLdah(4, 1000), 0u);
    EXPECT_EQ(maximumKeypointsLdah(1000, 0), 0u);
    EXPECT_EQ(maximumKeypointsLdah(0, 0), 0u);
}

TEST(Estimates, ExactlyFullKeypointArrayFits)
{
    EXPECT_TRUE(keypointCountFits(0, 0));
    EXPECT_TRUE(keypointCountFits(61876, 61876));
    // One record more than the array holds is the smallest overflow.
    EXPECT_FALSE(keypointCountFits(61877, 61876));
}

} // namespace
