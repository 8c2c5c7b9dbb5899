/*
 * Checks which captures are scanned for a reflectance target, and how a stored result is taken out
 * of a list by its path.
 */
#include "pipeline/GraphBuilderImpl.h"

#include <gtest/gtest.h>

using namespace corv::pipeline;

namespace {

TEST(ReflectanceTargetScan, FirstAndLastThreeCapturesOfMoreThanFive)
{
    // Six is the largest count taken whole; with 7, the first and last three leave out position 3.
    const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> cases = {
        {0, {}}, {5, {0, 1, 2, 3, 4}}, {6, {0, 1, 2, 3, 4, 5}}, {7, {0, 1, 2, 4, 5, 6}}, {20, {0, 1, 2, 17, 18, 19}}};
    for (const auto& [n, positions] : cases) EXPECT_EQ(targetScanPositions(n), positions) << n;
}

TEST(ReflectanceTargetScan, EarlierRecordsAreTakenByExactPath)
{
    kwarel::radiometry::optical::CandidateCapture list(3);
    list[0].imagePath = "/a/1.tif";
    list[1].imagePath = "/a/2.tif";
    list[2].imagePath = "/a/2.tif";
    list[1].cameraUid = 7;
    EXPECT_FALSE(takeTargetResult(list, "/a/2.TIF"));
    // Of two records with one path the first is taken and removed; the second stays.
    const auto taken = takeTargetResult(list, "/a/2.tif");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->cameraUid, 7u);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].imagePath, "/a/2.tif");
}

} // namespace
