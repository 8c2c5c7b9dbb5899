#include "stitching/ProjectionSurface.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

using corv::stitching::lowPassSurface;
using corv::stitching::openAndCloseSurface;
using corv::stitching::projectionSurface;
using corv::stitching::SurfaceHeights;

namespace {

constexpr float kNoData = -10000.0f;

// The same low pass by OpenCV: the heights of the cells that hold one and those cells' count, each
// summed three times over boxes of 2 * radius + 1 cells (nothing beyond the grid), divided.
SurfaceHeights openCvLowPass(const SurfaceHeights& heights, int radius)
{
    const int rows = static_cast<int>(heights.rows()), cols = static_cast<int>(heights.cols());
    cv::Mat values(rows, cols, CV_64F, cv::Scalar(0)), weights(rows, cols, CV_64F, cv::Scalar(0));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (std::isfinite(heights(r, c)) && heights(r, c) != kNoData) {
                values.at<double>(r, c) = heights(r, c);
                weights.at<double>(r, c) = 1.0;
            }
    const cv::Size box(2 * radius + 1, 2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        cv::boxFilter(values, values, -1, box, cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
        cv::boxFilter(weights, weights, -1, box, cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
    }
    SurfaceHeights out = heights;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (std::isfinite(heights(r, c)) && heights(r, c) != kNoData)
                out(r, c) = static_cast<float>(values.at<double>(r, c) / weights.at<double>(r, c));
    return out;
}

} // namespace

TEST(ProjectionSurface, LowPassIsOpenCvsNormalisedBoxFilterOverTheCellsThatHoldHeights)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> height(330.0f, 346.0f);
    std::uniform_int_distribution<int> kind(0, 19);
    struct Case {
        int rows, cols, radius;
    };
    for (const Case& grid : {Case{40, 57, 1}, Case{40, 57, 4}, Case{9, 13, 6}, Case{1, 30, 2}}) {
        SCOPED_TRACE(std::to_string(grid.rows) + " x " + std::to_string(grid.cols) + " radius " +
                     std::to_string(grid.radius));
        SurfaceHeights heights(grid.rows, grid.cols);
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.cols; ++c) {
                const int k = kind(random);
                heights(r, c) = k == 0 ? std::numeric_limits<float>::quiet_NaN() : k == 1 ? kNoData : height(random);
            }
        const SurfaceHeights expected = openCvLowPass(heights, grid.radius);
        SurfaceHeights smoothed = heights;
        lowPassSurface(smoothed, grid.radius, kNoData);
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.cols; ++c) {
                if (std::isnan(heights(r, c))) {
                    EXPECT_TRUE(std::isnan(smoothed(r, c))) << r << " " << c;  // no height stays none
                    continue;
                }
                if (heights(r, c) == kNoData) {
                    EXPECT_EQ(smoothed(r, c), kNoData) << r << " " << c;
                    continue;
                }
                ASSERT_NEAR(smoothed(r, c), expected(r, c), 1e-3) << r << " " << c;
            }
    }
}

TEST(ProjectionSurface, ALonePointStandingOverTheFillIsLoweredAndAPlaneStaysAPlane)
{
    // A crown point 12 m over flat ground, and a slope: the low pass takes the point down to a
    // bump of a few centimetres and leaves the slope where it is, up to the grid's edge.
    SurfaceHeights cone = SurfaceHeights::Constant(61, 61, 330.0f);
    cone(30, 30) = 342.0f;
    lowPassSurface(cone, 5, kNoData);
    EXPECT_LT(cone(30, 30), 330.2f);
    EXPECT_GT(cone(30, 30), 330.0f);
    EXPECT_FLOAT_EQ(cone(0, 0), 330.0f);

    SurfaceHeights slope(20, 30);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) slope(r, c) = 330.0f + 0.25f * static_cast<float>(c) - 0.1f * static_cast<float>(r);
    const SurfaceHeights before = slope;
    lowPassSurface(slope, 3, kNoData);
    // Away from the edges a box mean of a plane is the plane; at them the box loses its symmetry.
    for (int r = 9; r < 11; ++r)
        for (int c = 9; c < 21; ++c) EXPECT_NEAR(slope(r, c), before(r, c), 1e-4) << r << " " << c;
}

TEST(ProjectionSurface, RadiusZeroLeavesTheHeightsAndANegativeOneIsRefused)
{
    SurfaceHeights heights(3, 3);
    heights << 1, 2, 3, 4, kNoData, 6, 7, 8, 90;
    const SurfaceHeights before = heights;
    lowPassSurface(heights, 0, kNoData);
    EXPECT_TRUE((heights == before).all());
    SurfaceHeights none = SurfaceHeights::Constant(4, 4, kNoData);
    lowPassSurface(none, 2, kNoData);
    EXPECT_TRUE((none == kNoData).all());
    EXPECT_THROW(lowPassSurface(heights, -1, kNoData), std::invalid_argument);
}

TEST(ProjectionSurface, OpenAndCloseIsOpenCvsOpeningThenClosingOverTheSquare)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> height(330.0f, 346.0f);
    for (const int radius : {1, 3}) {
        SCOPED_TRACE(radius);
        SurfaceHeights heights(31, 44);
        for (int r = 0; r < 31; ++r)
            for (int c = 0; c < 44; ++c) heights(r, c) = height(random);
        cv::Mat image(31, 44, CV_32F, heights.data());
        cv::Mat expected;
        const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * radius + 1, 2 * radius + 1));
        cv::morphologyEx(image, expected, cv::MORPH_OPEN, square);
        cv::morphologyEx(expected, expected, cv::MORPH_CLOSE, square);
        SurfaceHeights result = heights;
        openAndCloseSurface(result, radius, kNoData);
        for (int r = 0; r < 31; ++r)
            for (int c = 0; c < 44; ++c) ASSERT_EQ(result(r, c), expected.at<float>(r, c)) << r << " " << c;
    }
}

TEST(ProjectionSurface, ALoneCrownPointLeavesTheSurfaceAndARoofKeepsItsEdges)
{
    // Ground at 330 m with a crown point 12 m up standing on a cone 5 cells across, a pit, a roof
    // 3 m high over the grid's south-east corner, and a hole without heights.
    SurfaceHeights heights = SurfaceHeights::Constant(40, 40, 330.0f);
    for (int r = -2; r <= 2; ++r)
        for (int c = -2; c <= 2; ++c) heights(8 + r, 8 + c) = 342.0f - 4.0f * static_cast<float>(std::max(std::abs(r), std::abs(c)));
    heights(30, 8) = 320.0f;
    for (int r = 20; r < 40; ++r)
        for (int c = 18; c < 40; ++c) heights(r, c) = 333.0f;
    heights(5, 30) = kNoData;
    heights(6, 30) = std::numeric_limits<float>::quiet_NaN();
    SurfaceHeights opened = heights;
    openAndCloseSurface(opened, 3, kNoData);
    EXPECT_FLOAT_EQ(opened(8, 8), 330.0f);   // the crown point and its cone are gone
    EXPECT_FLOAT_EQ(opened(30, 8), 330.0f);  // and so is the pit
    EXPECT_FLOAT_EQ(opened(20, 18), 333.0f); // the roof keeps its corner
    EXPECT_FLOAT_EQ(opened(19, 18), 330.0f); // and the ground beside it
    EXPECT_FLOAT_EQ(opened(20, 17), 330.0f);
    EXPECT_EQ(opened(5, 30), kNoData);
    EXPECT_TRUE(std::isnan(opened(6, 30)));
    EXPECT_FLOAT_EQ(opened(5, 31), 330.0f);  // a hole does not spread

    SurfaceHeights surface = heights;
    projectionSurface(surface, 3, 3, kNoData);
    EXPECT_NEAR(surface(8, 8), 330.0f, 1e-4);
    EXPECT_NEAR(surface(32, 32), 333.0f, 1e-4);  // the low pass rounds the roof's edges only
    EXPECT_GT(surface(19, 25), 330.0f);
    EXPECT_LT(surface(19, 25), 333.0f);
    EXPECT_THROW(openAndCloseSurface(surface, -2, kNoData), std::invalid_argument);
}
