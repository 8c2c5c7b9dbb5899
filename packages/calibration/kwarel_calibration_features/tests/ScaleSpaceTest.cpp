/*
 * Checks the scale-space and SIFT building blocks on inputs small enough to work out by hand:
 * single pixels, linear ramps, constant planes and an exact quadratic. Most expected values follow
 * from closed formulas, so a failure points at one numerical step and not at a whole detector run.
 * The last test joins the pieces: describing keypoints through a gradient pyramid must agree with
 * describing one directly in its own octave, and keypoints without a usable level must leave their
 * output rows alone.
 */
#include "base/LdahModel.h"
#include "kwarel_calibration_features/DescriptorHistogram.h"
#include "kwarel_calibration_features/ScaleSpace.h"
#include "kwarel_calibration_features/SiftDescriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace kwarel::calibration;

TEST(ScaleSpace, ExtremumTestCountsTiesAndTheCentre)
{
    // A candidate equal to all its neighbours still passes, so the comparisons must not be strict.
    FloatImage flat = FloatImage::Constant(3, 3, 2.0f);
    EXPECT_TRUE(isScaleSpaceExtremum(2.0f, flat, 1, 1));
    flat.setConstant(-1.0f);
    EXPECT_TRUE(isScaleSpaceExtremum(-1.0f, flat, 1, 1));
    // With one neighbour at 2.5 and the rest at -1, the value 2.0 is neither largest nor smallest,
    // while -1 still ties for smallest. The -3 set further down takes that away too.
    flat(0, 2) = 2.5f;
    EXPECT_FALSE(isScaleSpaceExtremum(2.0f, flat, 1, 1));
    EXPECT_TRUE(isScaleSpaceExtremum(-1.0f, flat, 1, 1));
    flat(2, 0) = -3.0f;
    EXPECT_FALSE(isScaleSpaceExtremum(-1.0f, flat, 1, 1));
}

TEST(ScaleSpace, SolveWithPivoting)
{
    // The leading entry is zero, so elimination must exchange rows before it can divide. The
    // equations read x1 = 1, x0 = 2 and 2 x2 = 4; the solution (2, 1, 2) replaces the right-hand
    // side in b.
    float A[9] = {0, 1, 0, 1, 0, 0, 0, 0, 2};
    float b[3] = {1, 2, 4};
    solveLinearSystem(b, A, 3);
    EXPECT_FLOAT_EQ(b[0], 2.0f);
    EXPECT_FLOAT_EQ(b[1], 1.0f);
    EXPECT_FLOAT_EQ(b[2], 2.0f);
}

TEST(ScaleSpace, RefinementFindsTheVertexOfAQuadratic)
{
    // D(l, r, c) = 5 - (l - 1.2)^2 - 2 (r - 2.3)^2 - (c - 1.9)^2 - 0.5 (r - 2.3)(c - 1.9)
    auto D = [](float l, float r, float c) {
        const float a = l - 1.2f;
        const float b = r - 2.3f;
        const float d = c - 1.9f;
        return 5.0f - a * a - 2.0f * b * b - d * d - 0.5f * b * d;
    };
    std::vector<FloatImage> dog(3, FloatImage(5, 5));
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                dog[static_cast<std::size_t>(l)](r, c) = D(static_cast<float>(l), static_cast<float>(r),
                                                           static_cast<float>(c));
    float off[3];
    // Central differences of a quadratic are exact, so one Newton step from (1, 2, 2) reaches the
    // vertex: 1.2 - 1 = 0.2, 2.3 - 2 = 0.3, 1.9 - 2 = -0.1. The cross term couples the last two
    // offsets, so a solution that dropped the mixed derivative would miss them. At the vertex
    // every subtracted term vanishes, which leaves 5.
    const float v = refineScaleSpaceExtremum(off, 1, 2, 2, dog);
    EXPECT_NEAR(off[0], 0.2f, 1e-4f);
    EXPECT_NEAR(off[1], 0.3f, 1e-4f);
    EXPECT_NEAR(off[2], -0.1f, 1e-4f);
    EXPECT_NEAR(v, 5.0f, 1e-4f);
}

TEST(ScaleSpace, OrientationHistogramOfOnePixel)
{
    FloatImage M = FloatImage::Zero(21, 21);
    FloatImage T = FloatImage::Zero(21, 21);
    M(10, 10) = 1.0f;
    float h[36];
    float threshold = 0.0f;
    orientationHistogram(10.0f, 10.0f, 1.0f, M, T, h, threshold);
    // Orientation 0 belongs in bin 18, half way round the 36 bins, and smoothing must spread it
    // evenly to both sides. Bin 0 has no mirror partner, so k stops at 17.
    for (int k = 1; k <= 17; ++k)
        EXPECT_NEAR(h[18 - k], h[18 + k], 1e-6f) << k;
    EXPECT_GT(h[18], h[17]);
    float sum = 0.0f;
    for (float v : h)
        sum += v;
    EXPECT_NEAR(sum, 1.0f, 1e-4f); // the smoothing keeps the mass of the single sample
    EXPECT_FLOAT_EQ(threshold, 0.8f * h[18]);

    // An orientation of exactly pi lands in bin 35.
    T(10, 10) = static_cast<float>(M_PI);
    // At 18 bins per pi, an orientation of pi would give index 36, one past the end of h; it has
    // to be held in the last bin.
    orientationHistogram(10.0f, 10.0f, 0.2f, M, T, h, threshold); // radius 0: no smoothing spread beyond
    float best = 0.0f;
    int at = -1;
    for (int k = 0; k < 36; ++k)
        if (h[k] > best) {
            best = h[k];
            at = k;
        }
    EXPECT_EQ(at, 35);
}

TEST(ScaleSpace, HistogramPeakOffset)
{
    // The vertex of a parabola through three bins lies at 0.5 (left - right) / (left - 2 centre +
    // right). For 1, 2, 2 that is 0.5 * (-1) / (-1) = 0.5, half a bin towards the equal neighbour.
    EXPECT_FLOAT_EQ(interpolateHistogramPeak(1, 2, 1), 0.0f);
    EXPECT_FLOAT_EQ(interpolateHistogramPeak(1, 2, 2), 0.5f);
    EXPECT_FLOAT_EQ(interpolateHistogramPeak(2, 2, 1), -0.5f);
}

TEST(ScaleSpace, GaussianBlurKeepsMassAndRejectsEmptyImages)
{
    FloatImage img = FloatImage::Zero(41, 41);
    // The impulse sits 20 samples from every border, far enough at sigma 2 that border handling
    // does not disturb the sum.
    img(20, 20) = 1.0f;
    gaussianBlurInPlace(img, 2.0);
    EXPECT_NEAR(img.sum(), 1.0f, 1e-5f);
    // Dividing by the centre cancels the normalisation, leaving exp(-d^2 / (2 sigma^2)) with d = 2
    // and sigma = 2.
    EXPECT_NEAR(img(20, 22) / img(20, 20), std::exp(-4.0f / 8.0f), 1e-4f);
    EXPECT_NEAR(img(22, 20), img(20, 22), 1e-7f);
    FloatImage empty;
    EXPECT_THROW(gaussianBlurInPlace(empty, 1.0), std::runtime_error);
}

TEST(ScaleSpace, GradientsAndSubsampling)
{
    // On a linear ramp the doubled one-sided differences equal the interior ones, so a corner, an
    // edge and an inner sample can share the same expected gradient.
    FloatImage img(4, 5);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            img(r, c) = static_cast<float>(3 * c - 2 * r);
    FloatImage m;
    FloatImage o;
    gradientImages(img, m, o);
    // dx = 6 everywhere (doubled one-sided at the borders), dy = I(r-1) - I(r+1) = 4
    EXPECT_FLOAT_EQ(m(1, 2), std::sqrt(36.0f + 16.0f));
    EXPECT_FLOAT_EQ(m(0, 0), std::sqrt(36.0f + 16.0f));
    EXPECT_FLOAT_EQ(o(2, 4), std::atan2(4.0f, 6.0f));
    FloatImage half;
    // Every second sample is taken unfiltered and an odd size rounds down: 4 x 5 becomes 2 x 2,
    // and half(1, 1) is exactly img(2, 2).
    halfSample(img, half);
    EXPECT_EQ(half.rows(), 2);
    EXPECT_EQ(half.cols(), 2);
    EXPECT_EQ(half(1, 1), img(2, 2));
    FloatImage diff;
    // The operands differ in size, and the result takes that of the smaller one. At (1, 0) it is
    // -2 - (-4) = 2.
    differenceImage(img, half, diff);
    EXPECT_EQ(diff.rows(), 2);
    EXPECT_EQ(diff(1, 0), img(1, 0) - half(1, 0));
}

TEST(ScaleSpace, ImagesThinnerThanTwoSamplesHaveNoGradient)
{
    for (const auto& [rows, cols] : {std::pair{1, 6}, std::pair{5, 1}, std::pair{0, 0}}) {
        FloatImage img = FloatImage::Constant(rows, cols, 3.0f);
        if (img.size() > 0)
            img(0, 0) = 7.0f;
        // The outputs start with a wrong size and non-zero values, so the checks notice if they
        // are neither resized nor cleared.
        FloatImage m = FloatImage::Constant(2, 2, 9.0f);
        FloatImage o = FloatImage::Constant(2, 2, 9.0f);
        gradientImages(img, m, o);
        EXPECT_EQ(m.rows(), rows);
        EXPECT_EQ(m.cols(), cols);
        EXPECT_EQ(o.rows(), rows);
        EXPECT_TRUE((m.array() == 0.0f).all());
        EXPECT_TRUE((o.array() == 0.0f).all());
    }
}

TEST(SiftDescriptor, TrilinearWrapAndSingleBinNormalisation)
{
    float h[128] = {};
    // Whole-number positions leave nothing to share between neighbours, so the full weight lands
    // in one element, (1 * 4 + 1) * 8 + 0 = 40.
    addTrilinear(h, 1.0f, 6.2831855f, 1.0f, 1.0f); // 2 pi: o0 = 8 wraps to bin 0
    EXPECT_NEAR(h[(1 * 4 + 1) * 8 + 0], 1.0f, 1e-5f);

    // One non-zero gradient: after clipping and renormalisation its bins carry the whole norm.
    FloatImage M = FloatImage::Zero(40, 40);
    FloatImage T = FloatImage::Zero(40, 40);
    M(20, 20) = 3.0f;
    for (bool root : {false, true}) {
        const auto d = computeSiftDescriptor(0.0f, 1.0f, 20.0f, 20.0f, M, T, root);
        float maxValue = 0.0f;
        float norm = 0.0f;
        for (float v : d) {
            maxValue = std::max(maxValue, v);
            // This sums squares, so it must reach 1 in both forms: the square roots of values that
            // add up to 1 have unit length as well.
            norm += v * v;
        }
        EXPECT_NEAR(norm, 1.0f, 1e-4f) << root;
        EXPECT_GT(maxValue, 0.0f);
    }
}

TEST(SiftDescriptor, LdahCodeIgnoresPositiveScaleAndRowsFollowOctaves)
{
    // Gradient histograms that differ by a positive factor normalise to the same code.
    FloatImage M(30, 30);
    FloatImage T(30, 30);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c) {
            // Magnitudes run from 1 to 7 and orientations from -3.0 to 2.6, which stays inside the
            // range of atan2.
            M(r, c) = 1.0f + static_cast<float>((r * 5 + c * 3) % 7);
            T(r, c) = 0.4f * static_cast<float>((r * 3 + c) % 15) - 3.0f;
        }
    const FloatImage M2 = M * 2.5f;
    const auto d1 = computeSiftDescriptor(0.2f, 2.0f, 15.0f, 15.0f, M, T, false);
    const auto d2 = computeSiftDescriptor(0.2f, 2.0f, 15.0f, 15.0f, M2, T, false);
    std::uint64_t a[2];
    std::uint64_t b[2];
    ldahBinarise(d1.data(), a);
    ldahBinarise(d2.data(), b);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);
    // Bits split about evenly over typical descriptors.
    const int ones = __builtin_popcountll(a[0]) + __builtin_popcountll(a[1]);
    // The limits lie 44 on either side of 64, half of the 128 bits.
    EXPECT_GT(ones, 20);
    EXPECT_LT(ones, 108);

    // The model's values lie in the documented ranges.
    for (float p : ldahProjection())
        ASSERT_LT(std::fabs(p), 60.0f);

    // Octave 1 keypoint at (100, 40), scale 3.2: described at row 20, column 50 with sigma 1.6.
    GradientPyramid pyramid(2, std::vector<GradientLevel>(4));
    // Level 0 keeps its empty images. Only octave 1, level 2 receives non-zero gradients below, so
    // reading another level cannot give the expected descriptor.
    for (auto& octave : pyramid)
        for (int l = 1; l < 4; ++l) {
            octave[static_cast<std::size_t>(l)].gradientMagnitude = FloatImage::Zero(80, 120);
            octave[static_cast<std::size_t>(l)].gradientOrientation = FloatImage::Zero(80, 120);
        }
    for (int r = 0; r < 80; ++r)
        for (int c = 0; c < 120; ++c) {
            pyramid[1][2].gradientMagnitude(r, c) = 1.0f + 0.01f * static_cast<float>((r * 7 + c * 3) % 11);
            pyramid[1][2].gradientOrientation(r, c) = 0.3f * static_cast<float>((r + 2 * c) % 7) - 1.0f;
        }
    KeypointList kps{DetectedKeypoint(100.0f, 40.0f, 3.2f, 0.4f, 1.0f, 1, 2),
                     DetectedKeypoint(100.0f, 40.0f, 3.2f, 0.4f, 1.0f, 1, 0),
                     DetectedKeypoint(100.0f, 40.0f, 3.2f, 0.4f, 1.0f, 2, 1)};
    DescMat out(3, 1);
    // Marker values show whether the rows of skipped keypoints were written to.
    floatRow(out, 1)[0] = 42.0f;
    floatRow(out, 2)[0] = 43.0f;
    computeSiftLdahDescriptors(out, kps, pyramid, 1.0f, true, false);
    const auto expected =
        computeSiftDescriptor(0.4f, 1.6f, 20.0f, 50.0f, pyramid[1][2].gradientMagnitude,
                              pyramid[1][2].gradientOrientation, false);
    for (int k = 0; k < 128; ++k)
        EXPECT_FLOAT_EQ(floatRow(out, 0)[k], expected[static_cast<std::size_t>(k)]);
    EXPECT_EQ(floatRow(out, 1)[0], 42.0f); // level 0: unchanged
    EXPECT_EQ(floatRow(out, 2)[0], 43.0f); // octave beyond the pyramid: unchanged
}
