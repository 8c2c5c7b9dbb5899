/*
 * Tests keypoint detection at two depths. The detector tests run whole synthetic images through
 * detectLdah by way of a helper that sizes the output array. The element tests call the 3 x 3
 * solver and the orientation step directly, with inputs simple enough to work out the records by
 * hand.
 */
#include "Estimates.h"
#include "kernels/DetectorElements.h"
#include "kernels/FilterElements.h"
#include "reference/HostReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace processing;

namespace {

// Allocates the largest count the estimate allows, then trims to what was found. A failed run
// gives an empty list, so callers that must tell it from a run without keypoints have to pass
// status.
std::vector<KwcKeypoint> detect(const std::vector<float>& img, int rows, int cols, KWC_STATUS* status = nullptr)
{
    std::vector<KwcKeypoint> kp(estimate::maximumKeypointsLdah(rows, cols));
    std::size_t count = 0;
    const KWC_STATUS s = reference::detectLdah(img.data(), rows, cols, kp.data(), &count);
    if (status) *status = s;
    kp.resize(s == KWC_SUCCESS ? count : 0);
    return kp;
}

TEST(DetectorReference, BlackImageHasNoKeypoints)
{
    KWC_STATUS s;
    EXPECT_TRUE(detect(std::vector<float>(80 * 90, 0.0f), 80, 90, &s).empty());
    EXPECT_EQ(s, KWC_SUCCESS);
}

TEST(DetectorReference, SmallestInput)
{
    KWC_STATUS s;
    detect(std::vector<float>(43 * 1000, 0.0f), 43, 1000, &s);
    // Two halvings turn 43 rows into 21 and then 10, below the minimum of 11 that detectLevel
    // needs; the width of 1000 does not help. 44 gives 22 and then 11, which just passes. 4 x 4 is
    // too small from the first octave on.
    EXPECT_EQ(s, KWC_CUDA_ERROR); // the third octave has no interior
    detect(std::vector<float>(44 * 44, 0.0f), 44, 44, &s);
    EXPECT_EQ(s, KWC_SUCCESS);
    detect(std::vector<float>(4 * 4, 0.0f), 4, 4, &s);
    EXPECT_EQ(s, KWC_CUDA_ERROR);
}

TEST(DetectorReference, BrightSpotGivesPositiveMaximaNearIt)
{
    const int rows = 96, cols = 112;
    const float cx = 61.0f, cy = 47.0f;
    std::vector<float> img(rows * cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // A Gaussian blob of height 200 and standard deviation 3, centred on a pixel.
            img[y * cols + x] = 200.0f * std::exp(-d2 / (2 * 3.0f * 3.0f));
        }
    const auto kp = detect(img, rows, cols);
    ASSERT_FALSE(kp.empty());
    bool nearSpot = false;
    for (const KwcKeypoint& k : kp) {
        EXPECT_GT(k.response, 0.0f);
        EXPECT_LE(k.octave, 2);
        EXPECT_GE(k.level, 1);
        EXPECT_LE(k.level, 3);
        // Bin centres are 10 degrees apart, from -175 degrees for bin 0 to 175 for bin 35, so
        // neither end reaches pi.
        EXPECT_GT(k.angle, -static_cast<float>(M_PI));
        EXPECT_LT(k.angle, static_cast<float>(M_PI));
        EXPECT_GE(k.scale, 1.0f);
        // Positions are in input pixels whatever the octave, so they compare directly with the
        // spot's centre.
        if (std::hypot(k.x - cx, k.y - cy) < 2.0f) nearSpot = true;
    }
    EXPECT_TRUE(nearSpot);
}

TEST(DetectorReference, TexturedImageStaysWithinCapacity)
{
    const int rows = 64, cols = 64;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> d(0.0f, 255.0f);
    std::vector<float> img(rows * cols);
    for (float& v : img) v = d(rng);
    KWC_STATUS s;
    const auto kp = detect(img, rows, cols, &s);
    // Noise may give more keypoints than the (59 * 59) >> 4 = 217 that fit, so either outcome is
    // accepted. On success the positions must lie inside the input image.
    if (s == KWC_SUCCESS) {
        EXPECT_LE(kp.size(), estimate::maximumKeypointsLdah(rows, cols));
        for (const KwcKeypoint& k : kp) {
            EXPECT_GE(k.x, 0.0f);
            EXPECT_LT(k.x, cols);
            EXPECT_GE(k.y, 0.0f);
            EXPECT_LT(k.y, rows);
        }
    } else {
        EXPECT_EQ(s, KWC_CUDA_ERROR); // more keypoints than the caller's array holds
    }
}

TEST(DetectorElements, SolveWithPartialPivoting)
{
    // The fourth column is the right-hand side. The largest first coefficient is in the last row,
    // so partial pivoting has to swap rows at the first step.
    float m[3][4] = {{1, 2, 3, 14}, {2, 5, 3, 21}, {4, 1, 9, 33}}; // solution (1, 2, 3)
    float o[3];
    element::solve3(m, o);
    EXPECT_NEAR(o[0], 1.0f, 1e-5f);
    EXPECT_NEAR(o[1], 2.0f, 1e-5f);
    EXPECT_NEAR(o[2], 3.0f, 1e-5f);
    float singular[3][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    element::solve3(singular, o);
    // No pivot exists, and the solver reports this through a result that is not entirely finite
    // rather than through a return value.
    EXPECT_FALSE(std::isfinite(o[0]) && std::isfinite(o[1]) && std::isfinite(o[2]));
}

// A 40 x 40 gradient field with unit magnitude and zero orientation. h and w must stay declared
// before the vectors, because members are initialised in declaration order and the vector sizes
// use them.
struct Field {
    int h = 40, w = 40;
    std::vector<float> mag, ori;
    Field() : mag(h * w, 1.0f), ori(h * w, 0.0f) {}
};

TEST(DetectorElements, OneDominantOrientation)
{
    Field f;
    for (float& o : f.ori) o = 0.5f; // bin 20, whose centre lies at 25 degrees
    const element::ClampSampler<float> mag{f.mag.data(), f.h, f.w, static_cast<std::size_t>(f.w)};
    const element::ClampSampler<float> ori{f.ori.data(), f.h, f.w, static_cast<std::size_t>(f.w)};
    float hist[36];
    KwcKeypoint rec[4];
    int count = 0;
    // Row comes before column: row 20 and column 19 with factor 2 give y = 40 and x = 38, and
    // scale 2 becomes 4.
    element::fillKeypointsAt(mag, ori, f.h, f.w, 20.0f, 19.0f, 2.0f, -0.25f, hist, rec, &count, 4, 2.0f, 1, 2);
    ASSERT_EQ(count, 1);
    // The record has the bin's centre, 3.4907 - 3.0543 = 0.4363 radians or 25 degrees, not the 0.5
    // that was put in.
    EXPECT_NEAR(rec[0].angle, 20 * 0.174532935f - 3.0543263f, 1e-4f);
    EXPECT_EQ(rec[0].x, 38.0f); // octave pixels times the octave factor
    EXPECT_EQ(rec[0].y, 40.0f);
    EXPECT_EQ(rec[0].scale, 4.0f);
    // The response went in as -0.25, so its sign is dropped.
    EXPECT_EQ(rec[0].response, 0.25f);
    EXPECT_EQ(rec[0].octave, 1);
    EXPECT_EQ(rec[0].level, 2);
}

TEST(DetectorElements, TwoPeaksGiveTwoRecordsAndCapacityIsRespected)
{
    Field f;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) f.ori[y * f.w + x] = x < 20 ? 0.5f : -2.0f;
    const element::ClampSampler<float> mag{f.mag.data(), f.h, f.w, static_cast<std::size_t>(f.w)};
    const element::ClampSampler<float> ori{f.ori.data(), f.h, f.w, static_cast<std::size_t>(f.w)};
    float hist[36];
    KwcKeypoint rec[4];
    int count = 0;
    // x = 19.5: the window is split evenly between the two orientations.
    element::fillKeypointsAt(mag, ori, f.h, f.w, 20.0f, 19.5f, 2.0f, 1.0f, hist, rec, &count, 4, 1.0f, 0, 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rec[0].x, rec[1].x);
    EXPECT_EQ(rec[0].scale, rec[1].scale);
    EXPECT_NE(rec[0].angle, rec[1].angle);
    // With room for one record the second is counted but not stored.
    KwcKeypoint one[1];
    // The counter is added to, not set, so it must be cleared before a second independent call.
    count = 0;
    element::fillKeypointsAt(mag, ori, f.h, f.w, 20.0f, 19.5f, 2.0f, 1.0f, hist, one, &count, 1, 1.0f, 0, 1);
    EXPECT_EQ(count, 2);
    // This is the condition detectLevel relies on to notice an overflow: the counter passes the
    // capacity while the array is not overrun.
    EXPECT_FALSE(estimate::keypointCountFits(count, 1));
}

} // namespace
