/*
 * Pins down the host versions of the Gaussian blur, gradient, halving and gradient pyramid. Small
 * inputs are checked against values worked out by hand, and random images against the matching
 * OpenCV operations. The blur works in place, while the gradient writes to separate magnitude and
 * orientation buffers, so tests that need the input later keep a copy or compute the OpenCV result
 * first. The pyramid test rebuilds one level from the single steps and demands identical floats.
 */
#include "GaussianKernel.h"
#include "reference/HostReference.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numeric>
#include <random>

using namespace processing;

namespace {

// Returns rows * cols grey values from 0 up to 255. The fixed seed gives the same image on every
// run, so a failure can be repeated.
std::vector<float> randomImage(int rows, int cols, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(0.0f, 255.0f);
    std::vector<float> v(static_cast<std::size_t>(rows) * cols);
    for (float& x : v) x = d(rng);
    return v;
}

TEST(GaussianTaps, RadiusAndNormalisation)
{
    struct Case {
        double sigma;
        std::size_t size;
    };
    // Each size is 2 * r + 1 for the radii 4, 2, 3 and 7, so the kernel has a single middle tap.
    for (const Case c : {Case{1.6, 9}, Case{0.5, 5}, Case{1.0, 7}, Case{3.0, 15}}) {
        const std::vector<float> taps = gaussianKernel(c.sigma);
        ASSERT_EQ(taps.size(), c.size) << c.sigma;
        // The start value 0.0 is a double, so the sum itself adds no float rounding to the check.
        EXPECT_NEAR(std::accumulate(taps.begin(), taps.end(), 0.0), 1.0, 1e-6);
        // Mirrored taps must be identical and not just close.
        for (std::size_t i = 0; i < taps.size() / 2; ++i) EXPECT_EQ(taps[i], taps[taps.size() - 1 - i]);
        EXPECT_GT(taps[taps.size() / 2], taps[0]);
    }
}

TEST(GaussianTaps, NonPositiveOrNonFiniteSigmaHasNoKernel)
{
    // An empty kernel is the failure signal for such a sigma; the blur turns it into an error
    // status, as the next test shows.
    for (double s : {0.0, -1.0, std::nan(""), double(INFINITY)}) EXPECT_TRUE(gaussianKernel(s).empty()) << s;
}

TEST(GaussianFilterReference, NonPositiveSigmaFailsAndLeavesTheImage)
{
    std::vector<float> img = randomImage(8, 9, 1);
    const std::vector<float> before = img;
    EXPECT_EQ(reference::gaussianFilter(img.data(), 8, 9, 0.0), KWC_CUDA_ERROR);
    EXPECT_EQ(reference::gaussianFilter(img.data(), 8, 9, -2.0), KWC_CUDA_ERROR);
    // The filter works in place, so a refused call must return before it writes any pixel.
    EXPECT_EQ(img, before);
}

TEST(GaussianFilterReference, ConstantImageStaysConstantAtTheBorders)
{
    std::vector<float> img(13 * 7, 42.5f);
    ASSERT_EQ(reference::gaussianFilter(img.data(), 13, 7, 2.5), KWC_SUCCESS);
    // Taps that sum to 1 keep a constant image only if pixels beyond the edge repeat the edge
    // value. Taking them as zero would darken the border. The tolerance is relative, about 1.7e-5
    // here.
    for (float v : img) EXPECT_NEAR(v, 42.5f, 42.5f * 4e-7f);
}

TEST(GaussianFilterReference, AgreesWithOpenCvSeparableFilter)
{
    for (double sigma : {0.7, 1.6, 3.2}) {
        const int rows = 37, cols = 53;
        std::vector<float> img = randomImage(rows, cols, 7);
        // This Mat uses the pixels of img without copying them. The OpenCV filter therefore has to
        // run before the reference overwrites img in place.
        cv::Mat src(rows, cols, CV_32F, img.data());
        const std::vector<float> taps = gaussianKernel(sigma);
        // The Mat constructor takes a non-const pointer; the taps are only read.
        cv::Mat k(static_cast<int>(taps.size()), 1, CV_32F, const_cast<float*>(taps.data()));
        cv::Mat expected;
        // The same taps serve both directions, and the replicated border matches the edge rule of
        // the reference.
        cv::sepFilter2D(src, expected, CV_32F, k, k, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
        ASSERT_EQ(reference::gaussianFilter(img.data(), rows, cols, sigma), KWC_SUCCESS);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                ASSERT_NEAR(img[static_cast<std::size_t>(y) * cols + x], expected.at<float>(y, x), 2e-4f)
                    << sigma << " at " << x << "," << y;
    }
}

TEST(GradientReference, RampsAndSinglePixel)
{
    const int rows = 4, cols = 6;
    std::vector<float> h(rows * cols), v(rows * cols), mag(rows * cols), ori(rows * cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // In one image the value grows by 1 per column, in the other by 1 per row. An inner
            // difference is (x + 1) - (x - 1) = 2, not divided by two.
            h[y * cols + x] = static_cast<float>(x);
            v[y * cols + x] = static_cast<float>(y);
        }
    ASSERT_EQ(reference::gradientImage(h.data(), rows, cols, mag.data(), ori.data()), KWC_SUCCESS);
    for (int i = 0; i < rows * cols; ++i) {
        EXPECT_FLOAT_EQ(mag[i], 2.0f) << i; // doubled one-sided difference at the edges
        EXPECT_FLOAT_EQ(ori[i], 0.0f) << i;
    }
    ASSERT_EQ(reference::gradientImage(v.data(), rows, cols, mag.data(), ori.data()), KWC_SUCCESS);
    for (int i = 0; i < rows * cols; ++i) {
        EXPECT_FLOAT_EQ(mag[i], 2.0f) << i;
        EXPECT_FLOAT_EQ(ori[i], static_cast<float>(-M_PI / 2)) << i; // increases downwards: dy = -2
    }
    // With one pixel there is no neighbour in either direction and both differences are zero. The
    // start values of -1 show that both outputs are really written.
    float one = 5.0f, m = -1, o = -1;
    ASSERT_EQ(reference::gradientImage(&one, 1, 1, &m, &o), KWC_SUCCESS);
    EXPECT_EQ(m, 0.0f);
    EXPECT_EQ(o, 0.0f);
}

TEST(GradientReference, AgreesWithOpenCvPhaseAndMagnitude)
{
    const int rows = 30, cols = 41;
    std::vector<float> img = randomImage(rows, cols, 3);
    cv::Mat src(rows, cols, CV_32F, img.data());
    cv::Mat dx, dyDown;
    // filter2D does not flip the kernel, so this gives right neighbour minus left, again without
    // halving.
    const cv::Mat kx = (cv::Mat_<float>(1, 3) << -1, 0, 1);
    cv::filter2D(src, dx, CV_32F, kx, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::filter2D(src, dyDown, CV_32F, kx.t(), cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::Mat dy = -dyDown; // upper neighbour minus lower one
    cv::Mat magnitude, phase;
    cv::magnitude(dx, dy, magnitude);
    cv::phase(dx, dy, phase); // [0, 2 pi)
    std::vector<float> mag(img.size()), ori(img.size());
    ASSERT_EQ(reference::gradientImage(img.data(), rows, cols, mag.data(), ori.data()), KWC_SUCCESS);
    // The outermost pixels are left out because the edge rules differ: the reference doubles the
    // one-sided difference, while a replicated border gives it only once.
    for (int y = 1; y < rows - 1; ++y)
        for (int x = 1; x < cols - 1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * cols + x;
            EXPECT_NEAR(mag[i], magnitude.at<float>(y, x), 1e-3f);
            // The reference gives signed angles, so negative ones are moved up by a full turn to
            // match the range of cv::phase.
            float a = ori[i] < 0 ? ori[i] + static_cast<float>(2 * M_PI) : ori[i];
            float diff = std::fabs(a - phase.at<float>(y, x));
            // Angles on both sides of zero are close although their numbers are not: 0.001 and
            // 6.282 differ by 6.281, which becomes about 0.002 here.
            diff = std::min(diff, static_cast<float>(2 * M_PI) - diff);
            EXPECT_LT(diff, 1e-2f) << x << "," << y;
        }
}

TEST(HalfImageReference, KeepsEverySecondPixel)
{
    std::vector<float> img(25);
    std::iota(img.begin(), img.end(), 0.0f);
    // Rows 0 and 2 and columns 0 and 2 are kept, giving 0, 2, 10 and 12. The odd last row and
    // column fall away because 5 / 2 is 2.
    EXPECT_EQ(reference::halfImage(img, 5, 5, 2, 2), (std::vector<float>{0, 2, 10, 12}));
}

TEST(GradientPyramidReference, WritesScalesAfterTheFirstOfEveryOctave)
{
    const int rows = 40, cols = 52;
    std::vector<float> img = randomImage(rows, cols, 11);
    const std::size_t S = 4, lastOctave = 2;
    // Every buffer has full image size plus one guard element. The fill value -7 cannot be a
    // result, since magnitudes are not negative and angles stay within one half turn of zero.
    std::vector<std::vector<float>> mags(S * 3, std::vector<float>(rows * cols + 1, -7.0f)), oris = mags;
    std::vector<float*> mp, op;
    for (std::size_t i = 0; i < mags.size(); ++i) {
        mp.push_back(mags[i].data());
        op.push_back(oris[i].data());
    }
    ASSERT_EQ(reference::gradientPyramid(img.data(), rows, cols, mp.data(), op.data(), lastOctave, S, 1.6f), KWC_SUCCESS);
    const int sizes[3][2] = {{40, 52}, {20, 26}, {10, 13}};
    for (std::size_t o = 0; o < 3; ++o) {
        EXPECT_EQ(mags[o * S][0], -7.0f) << "scale 0 untouched";
        EXPECT_EQ(oris[o * S][0], -7.0f);
        for (std::size_t j = 1; j < S; ++j) {
            const std::size_t n = static_cast<std::size_t>(sizes[o][0]) * sizes[o][1];
            // The last pixel of the octave must be written and the element after it must not. For
            // octave 1 that is n = 20 * 26 = 520, so index 519 changes and 520 stays.
            EXPECT_NE(mags[o * S + j][n - 1], -7.0f) << o << "/" << j;
            EXPECT_EQ(mags[o * S + j][n], -7.0f) << "nothing beyond the octave's size";
        }
    }
    // Octave 0, scale 1 is the gradient of the base blur followed by one incremental blur.
    std::vector<float> expected = img;
    // The blur is sqrt(2.56 - 0.25), about 1.52. The detour through 1.6f matters: the double 1.6
    // is a slightly different number and could break the exact comparison below.
    ASSERT_TRUE(reference::gaussianBlur(expected, rows, cols, std::sqrt(double(1.6f) * double(1.6f) - 0.25)));
    // Four scales span three steps, so each step multiplies sigma by the cube root of 2. The added
    // blur is 1.6 * sqrt(k * k - 1), about 1.23.
    const float k = std::pow(2.0f, 1.0f / 3.0f);
    ASSERT_TRUE(reference::gaussianBlur(expected, rows, cols, 1.6f * std::sqrt(k * k - 1.0f)));
    std::vector<float> m(img.size()), o(img.size());
    reference::gradient(expected.data(), rows, cols, m.data(), o.data());
    // Compares bit for bit over the image size only; the pyramid buffer holds one guard element
    // more.
    EXPECT_TRUE(std::equal(m.begin(), m.end(), mags[1].begin()));
    EXPECT_TRUE(std::equal(o.begin(), o.end(), oris[1].begin()));
}

TEST(GradientPyramidReference, ZeroScalesPerOctaveIsRefused)
{
    std::vector<float> img(100, 1.0f);
    float* none = nullptr;
    // The call must fail before it uses the level pointers, because the only one given is null.
    EXPECT_EQ(reference::gradientPyramid(img.data(), 10, 10, &none, &none, 0, 0, 1.6f), KWC_CUDA_ERROR);
}

} // namespace
