/*
 * Tests the helpers around a stitching run: progress reporting, the input error type, camera
 * selection counts and debug mosaics. The progress helper adds a fixed step per advance() and
 * passes the running total to a callback, one thread at a time. The counts go into histogram bins
 * that the caller must size first, and the mosaics are checked as files in a temporary folder.
 */
#include "stitching/RunRecords.h"
#include "stitching/Status.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <atomic>
#include <thread>
#include <vector>

using namespace corv::stitching;

TEST(ThreadSafeProgressHelper, ThreeTilesReachOneAndStayThere)
{
    std::vector<float> reported;
    ThreadSafeProgressHelper helper([&](float v) { reported.push_back(v); return true; }, 3, 4);
    // Three tiles of four steps make 12 steps in total.
    EXPECT_FLOAT_EQ(helper.increment, 1.0f / 12.0f);
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(helper.advance());
    ASSERT_EQ(reported.size(), 15u);
    // Twelve float additions of 1 / 12 can miss 1 by a rounding error, hence the tolerance; later
    // calls are capped and must give exactly 1.
    EXPECT_NEAR(reported[11], 1.0f, 1e-6f);
    EXPECT_EQ(reported[12], 1.0f);
    EXPECT_EQ(reported[14], 1.0f);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

TEST(ThreadSafeProgressHelper, StopAnswerAndForwarderPassTheCurrentValue)
{
    std::vector<float> reported;
    ThreadSafeProgressHelper helper([&](float v) { reported.push_back(v); return false; }, 2, 4);
    EXPECT_FALSE(helper.advance());
    // The argument 0.9 is ignored: the call reports the accumulated 1 / 8 again and hands back the
    // callback's answer.
    EXPECT_FALSE(helper.threadSafeProgress(0.9f));
    EXPECT_EQ(reported, (std::vector<float>{0.125f, 0.125f}));
}

TEST(ThreadSafeProgressHelper, ConcurrentStepsAreMonotoneAndNeverOverlap)
{
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<float> reported;
    ThreadSafeProgressHelper helper(
        [&](float v) {
            // fetch_add returns the count before the increment, so a nonzero result means another
            // thread is still inside. The push_back below has no lock of its own and relies on the
            // helper's.
            if (inside.fetch_add(1) != 0)
                overlapped = true;
            reported.push_back(v);
            inside.fetch_sub(1);
            return true;
        },
        100, 4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // 4 threads times 100 calls match the 100 * 4 steps announced, so the total ends at 1.
            for (int i = 0; i < 100; ++i)
                helper.advance();
        });
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(overlapped);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_NEAR(helper.accumulated, 1.0f, 1e-4f);
}

TEST(InvalidInputError, IsAStandardExceptionWithItsMessage)
{
    try {
        throw InvalidInputError("Missing path to write orthomosaic");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Missing path to write orthomosaic");
    }
}

TEST(CameraSelectionCounts, CountsWithinItsBins)
{
    CameraSelectionCounts counts;
    counts.histogram.resize(3);
    counts.record(2, 2, true);
    EXPECT_EQ(counts.histogram[2].found, 1u);
    EXPECT_EQ(counts.histogram[2].selected, 1u);
    counts.record(0, 0, true);
    EXPECT_EQ(counts.holes, 2u);
    // A hole with no camera found raises holes but stays out of bin 0.
    EXPECT_EQ(counts.histogram[0].found, 0u);
    counts.record(0, 0, false); // the finder found nothing for a pixel with ground
    EXPECT_EQ(counts.histogram[0].found, 1u);
    EXPECT_EQ(counts.histogram[0].selected, 1u);
    try {
        counts.record(3, 5, false);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Count of found cameras exceeds histogram bounds.");
    }
    // One found camera fits the bins, three selected do not. Bin 1 must stay at 0, so both numbers
    // are checked before either is counted.
    EXPECT_THROW(counts.record(1, 3, false), std::runtime_error);
    EXPECT_EQ(counts.histogram[1].found, 0u);
}

TEST(DebugVrts, OneMosaicPerImageIndex)
{
    tillora::testing::TempDir dir;
    const auto tile = (dir / "tile.tif").string();
    // This fails only when gdal_create is installed and reports an error; without the tool the
    // test is skipped below.
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdal_create -of GTiff -outsize 4 4 -bands 1 -a_srs EPSG:32633 "
                                                    "-a_ullr 0 4 4 0 '" + tile + "' 2>/dev/null") ||
                !tillora::testing::hasCommand("gdal_create"));
    if (!std::filesystem::exists(tile))
        GTEST_SKIP() << "gdal_create missing";
    dir.writeFile("nearest_1.vrt", "stale");
    writeDebugVrts({{tile}, {tile}, {tile}}, dir.path().string(), "nearest");
    for (const char* name : {"nearest_0.vrt", "nearest_1.vrt", "nearest_2.vrt"})
        EXPECT_NE(tillora::testing::readFile(dir.path() / name).find("VRTDataset"), std::string::npos) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nearest_3.vrt"));
    writeDebugVrts({}, dir.path().string(), "none");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none_0.vrt"));
}
