#include "stitching/AxialCameraFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace corv::stitching;

namespace {

// A nadir camera at (x, y, 100) looking down, its view the square |dx|, |dy| <= half at ground level.
CameraFinderRecord nadir(std::uint64_t id, double x, double y, double half = 50.0)
{
    CameraFinderRecord r;
    r.cameraId = id;
    r.position = {x, y, 100.0};
    r.axis = {0, 0, -1};
    // planes through the centre: e.g. x - xc + (half / 100) (zc - z) >= 0 ... written as normal · p + offset
    const double s = half / 100.0;
    r.planes << 1, 0, -s, -(x - s * 100.0), //
        -1, 0, -s, x + s * 100.0,           //
        0, 1, -s, -(y - s * 100.0),         //
        0, -1, -s, y + s * 100.0;
    return r;
}

} // namespace

TEST(AxialCameraFinder, AgreesWithBruteForce)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(0.0, 500.0);
    std::vector<CameraFinderRecord> records;
    for (std::uint64_t i = 0; i < 60; ++i)
        records.push_back(nadir(i, coordinate(random), coordinate(random)));
    const AxialCameraFinder finder(records, false);
    std::vector<std::pair<std::uint64_t, double>> result;
    for (int q = 0; q < 100; ++q) {
        const Eigen::Vector3d p(coordinate(random), coordinate(random), 0.0);
        std::vector<std::pair<double, std::uint64_t>> expected;
        for (const auto& r : records)
            if (std::abs(p.x() - r.position.x()) <= 50 && std::abs(p.y() - r.position.y()) <= 50)
                expected.emplace_back((p - r.position).head<2>().squaredNorm(), r.cameraId);
        std::sort(expected.begin(), expected.end());
        finder.find(p, 4, result);
        ASSERT_EQ(result.size(), std::min<std::size_t>(4, expected.size()));
        for (std::size_t i = 0; i < result.size(); ++i) {
            EXPECT_EQ(result[i].first, expected[i].second);
            EXPECT_NEAR(result[i].second, expected[i].first, 1e-6);
        }
    }
}

TEST(AxialCameraFinder, EdgeCases)
{
    std::vector<std::pair<std::uint64_t, double>> result;
    const AxialCameraFinder finder({nadir(1, 0, 0)}, false);
    // The answer is the query state's result vector, overwritten by every query.
    const auto& answer = finder.find({50, 0, 0}, 3, result); // on the boundary plane: kept
    EXPECT_EQ(&answer, &result);
    EXPECT_EQ(result.size(), 1u);
    EXPECT_EQ(&finder.find({NAN, 0, 0}, 3, result), &result);
    finder.find({50.001, 0, 0}, 3, result);
    EXPECT_TRUE(result.empty());
    finder.find({NAN, 0, 0}, 3, result);
    EXPECT_TRUE(result.empty());
    const AxialCameraFinder facade({nadir(1, 0, 0)}, true);
    facade.find({0, 0, 101}, 3, result); // above the camera
    EXPECT_TRUE(result.empty());
    facade.find({0, 0, 0}, 3, result); // straight below: 0 off the axis plus 100 to the camera
    ASSERT_EQ(result.size(), 1u);
    EXPECT_DOUBLE_EQ(result[0].second, 100.0);
}

TEST(AxialCameraFinder, OwnResultVectorIsOverwrittenByEveryQuery)
{
    const AxialCameraFinder finder({nadir(1, 0, 0), nadir(2, 10, 0)}, false);
    const auto& first = finder.find({9, 0, 0}, 5);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].first, 2u); // 1 m from camera 2's axis, 9 m from camera 1's
    EXPECT_DOUBLE_EQ(first[0].second, 1.0);
    const auto& second = finder.find({1, 0, 0}, 1);
    EXPECT_EQ(&second, &first);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].first, 1u);
}

TEST(CameraAxisDistance, PlainAndFlatFacadeForms)
{
    using corv::stitching::cameraAxisDistance;
    const auto camera = [](const Eigen::Vector3d& axis) {
        corv::stitching::CameraFinderRecord record;
        record.cameraId = 7;
        record.position = Eigen::Vector3d(0, 0, 100);
        record.axis = axis;
        return record;
    };
    const Eigen::Vector3d down(0, 0, -1);
    EXPECT_DOUBLE_EQ(cameraAxisDistance(false, camera(down), {3, 4, 0}), 25.0);
    EXPECT_DOUBLE_EQ(cameraAxisDistance(true, camera(down), {3, 4, 0}), 5.0 + std::sqrt(10025.0));
    EXPECT_TRUE(std::isinf(cameraAxisDistance(true, camera(down), {3, 4, 101})));
    EXPECT_TRUE(std::isnan(cameraAxisDistance(true, camera({1, 0, 0}), {3, 4, 0})));
    // the plain form scales with the axis's squared length
    EXPECT_DOUBLE_EQ(cameraAxisDistance(false, camera(2 * down), {3, 4, 0}), 100.0);
}
