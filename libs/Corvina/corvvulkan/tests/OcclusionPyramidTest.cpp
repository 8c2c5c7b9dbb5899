/*
 * Checks the pyramid's level sizes and group counts by plain arithmetic, then builds pyramids on
 * the GPU and compares them with hand-worked values or with hostPyramidLevel. The GPU cases go
 * through PyramidRunner, whose result holds the input as entry 0 and each built level after it.
 * expectMatchesHost derives every expected level from the GPU's own level below, so an error shows
 * at the level where it arises instead of spreading upwards.
 */
#include "OcclusionPyramidLevels.h"
#include "PyramidRunner.h"
#include "VulkanTestSupport.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <limits>

using namespace corv::vulkan;
using corv::vulkan::testing::hostPyramidLevel;
using corv::vulkan::testing::PyramidRunner;

namespace {
const float noHeight = std::numeric_limits<float>::quiet_NaN();
// What a block without a single height yields. It is the most negative finite float, so on the
// next level any greater height replaces it.
const float lowest = std::numeric_limits<float>::lowest();

void expectMatchesHost(const std::vector<std::vector<float>>& levels, vk::Extent2D extent)
{
    uint32_t w = extent.width, h = extent.height;
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        const auto expected = hostPyramidLevel(levels[i - 1], w, h);
        // The size is halved only after the host call, which needs the size of the source level:
        // 559 x 2017 is passed first, then 279 x 1008.
        w = std::max(1u, w / 2);
        h = std::max(1u, h / 2);
        ASSERT_EQ(levels[i].size(), expected.size());
        size_t wrong = 0;
        // A NaN in the GPU level compares unequal and so counts as wrong. Counting gives one
        // failure per level instead of one per cell.
        for (size_t k = 0; k < expected.size(); ++k) wrong += !(levels[i][k] == expected[k]);
        EXPECT_EQ(wrong, 0u);
    }
}
} // namespace

TEST(OcclusionPyramid, LevelSizesAndGroupCounts)
{
    struct Case {
        vk::Extent2D extent;
        std::vector<uint32_t> sizes, groups;
    };
    // The expected group counts are the size divided by 32, rounded down but at least 1: 96 gives
    // 3, 48 gives 1 and 12 still gives 1.
    const std::vector<Case> cases{
        {{512, 512}, {512, 256, 128, 64, 32, 16, 8, 4}, {16, 8, 4, 2, 1, 1, 1, 1}},
        {{1536, 1536}, {1536, 768, 384, 192, 96, 48, 24, 12}, {48, 24, 12, 6, 3, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto levels = levelDispatches(c.extent, 8);
        ASSERT_EQ(levels.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(levels[i].size.width, c.sizes[i]);
            EXPECT_EQ(levels[i].size.height, c.sizes[i]);
            EXPECT_EQ(levels[i].groupsX, c.groups[i]);
            EXPECT_EQ(levels[i].groupsY, c.groups[i]);
        }
    }
    // Unequal sides show that width and height are not swapped.
    const auto odd = levelDispatches({100, 60}, 1);
    EXPECT_EQ(odd[0].size.width, 100u);
    EXPECT_EQ(odd[0].size.height, 60u);
    EXPECT_EQ(odd[0].groupsX, 3u);
    EXPECT_EQ(odd[0].groupsY, 1u);
    EXPECT_TRUE(levelDispatches({512, 512}, 0).empty());
}

TEST(OcclusionPyramid, NoDataBlocksAndOddSizes)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    {
        // 4 x 2: left block NaN, 5, NaN, 3 -> 5; right block all NaN -> lowest float.
        PyramidRunner runner(*context, {4, 2}, 1);
        // The grid is row-major, so the left block is entries 0, 1, 4 and 5, and the right block
        // entries 2, 3, 6 and 7.
        const auto levels = runner.run({noHeight, 5, noHeight, noHeight, noHeight, 3, noHeight, noHeight});
        ASSERT_EQ(levels.size(), 2u);
        ASSERT_EQ(levels[1].size(), 2u);
        EXPECT_EQ(levels[1][0], 5.0f);
        EXPECT_EQ(levels[1][1], lowest);
    }
    {
        // Width 1 reads column 0 twice; odd height 5 drops the last row from level 1.
        PyramidRunner runner(*context, {1, 5}, 2);
        // Rows 0 and 1 give 7, rows 2 and 3 give 3, and level 2 takes the larger. The 100 in row 4
        // would show up in both levels if the last row were read.
        const auto levels = runner.run({1, 7, 2, 3, 100});
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_EQ(levels[1], (std::vector<float>{7, 3}));
        EXPECT_EQ(levels[2], (std::vector<float>{7}));
    }
    {
        // The levels are 50 x 30, 25 x 15 and 12 x 7, so the last step also drops an odd column
        // and row.
        PyramidRunner runner(*context, {100, 60}, 3);
        std::vector<float> grid(100 * 60);
        // 100 is no multiple of 7, so the gaps shift from row to row and no 2 x 2 block holds more
        // than one NaN.
        for (size_t k = 0; k < grid.size(); ++k) grid[k] = k % 7 == 0 ? noHeight : float((k * 37) % 101);
        expectMatchesHost(runner.run(grid), {100, 60});
    }
}

// The real field-trial surface model (559 x 2017, no-data as NaN): every level equals the
// NaN-aware 2 x 2 maximum of the level below.
TEST(OcclusionPyramid, FieldTrialSurfaceModelAgreesWithHost)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const cv::Mat heights = cv::imread(dsm.string(), cv::IMREAD_UNCHANGED);
    // Must hold before the pixels are read through float iterators below.
    ASSERT_EQ(heights.type(), CV_32FC1);
    ASSERT_EQ(heights.cols, 559);
    ASSERT_EQ(heights.rows, 2017);
    std::vector<float> grid(heights.begin<float>(), heights.end<float>());
    size_t noDataCount = 0;
    // Pixels that are NaN already fail this comparison: they stay NaN but are not counted.
    for (auto& v : grid)
        if (v < -1e30f) {
            v = noHeight;
            ++noDataCount;
        }
    // The file has few or no no-data pixels: cut a 64 x 64 hole so that whole blocks lack data.
    for (int y = 1000; y < 1064; ++y)
        for (int x = 200; x < 264; ++x) grid[size_t(y) * 559 + x] = noHeight;
    RecordProperty("noDataPixels", int(noDataCount));
    const vk::Extent2D extent{559, 2017};
    PyramidRunner runner(*context, extent, 8);
    const auto levels = runner.run(grid);
    ASSERT_EQ(levels.size(), 9u);
    // 559 >> 8 is 2 and 2017 >> 8 is 7, so the top level has 14 cells.
    EXPECT_EQ(levels[8].size(), size_t(559 >> 8) * (2017 >> 8));
    expectMatchesHost(levels, extent);
}
