/*
 * Checks image halving against two independent results, OpenCV's separable filter and a plain sum
 * over all taps, and against small cases worked by hand. Output pixel (n, m) is centred on input
 * pixel (2n, 2m), and taps outside the image are clamped to its edge. Tests go through a helper
 * that sizes the output, and repeat runs with several thread counts, because the bytes must not
 * depend on how the work is divided.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <omp.h>

#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/ThreadCount.h"
#include "kwarel_calibration_tpautomarking/PatchImages.h"

using namespace kwarel::tpautomarking;

namespace {

// Sizes the output with halfSize, which rounds odd sizes up, before halving into it. An empty
// kernel selects the default of the given anchor.
std::vector<uint8_t> halve(KernelAnchor anchor, const std::vector<uint8_t>& src, int rows, int cols,
                           const std::vector<int32_t>& kernel = {}, int threads = 1) {
  const auto [r, c] = halfSize(rows, cols);
  std::vector<uint8_t> dst(static_cast<std::size_t>(r) * c, 0);
  halveImage(anchor, src.data(), dst.data(), rows, cols, kernel, threads);
  return dst;
}

}  // namespace

TEST(ImageHalving, MatchesOpenCvSeparableFilterAtEvenPixels) {
  cv::RNG rng(7);
  for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {7, 9}, {64, 65}}) {
    cv::Mat src(rows, cols, CV_8U);
    rng.fill(src, cv::RNG::UNIFORM, 0, 256);
    cv::Mat asFloat;
    src.convertTo(asFloat, CV_32F);
    const cv::Mat k = (cv::Mat_<float>(1, 3) << 0.25F, 0.5F, 0.25F);
    cv::Mat filtered;
    // Replicating the border is the same as clamping tap indices, and the (-1, -1) anchor centres
    // the kernel, so both sides read the same pixels.
    cv::sepFilter2D(asFloat, filtered, CV_32F, k, k, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    // Copying from datastart to dataend relies on the matrix having no row padding, which holds
    // for one that allocated its own storage.
    const std::vector<uint8_t> input(src.datastart, src.dataend);
    for (int threads : {1, 3}) {
      const auto out = halve(KernelAnchor::Centered, input, rows, cols, {}, threads);
      const auto [hr, hc] = halfSize(rows, cols);
      for (int n = 0; n < hr; ++n) {
        for (int m = 0; m < hc; ++m) {
          // The integer sum over the clamped 3 x 3 taps before rounding: V / 16 equals OpenCV's
          // value bit for bit.
          int32_t v = 0;
          for (int t = 0; t < 3; ++t)
            for (int u = 0; u < 3; ++u)
              v += (t == 1 ? 2 : 1) * (u == 1 ? 2 : 1) *
                   input[std::clamp(2 * n - 1 + t, 0, rows - 1) * cols + std::clamp(2 * m - 1 + u, 0, cols - 1)];
          // Exact float equality is possible because the weights are powers of two and the sum is
          // at most 255 * 16 = 4080, so nothing is rounded.
          EXPECT_EQ(static_cast<float>(v) / 16.0F, filtered.at<float>(2 * n, 2 * m)) << rows << "x" << cols;
          // roundf takes halves away from zero; rounding halves to even would differ, for example
          // at 2.5.
          const float expected = std::roundf(filtered.at<float>(2 * n, 2 * m));
          EXPECT_EQ(out[n * hc + m], static_cast<uint8_t>(expected)) << rows << "x" << cols << " at " << n << "," << m;
        }
      }
    }
  }
}

TEST(ImageHalving, WorkedCases) {
  EXPECT_EQ(halfSize(3, 3), (std::pair<int32_t, int32_t>{2, 2}));
  EXPECT_EQ(halfSize(4, 5), (std::pair<int32_t, int32_t>{2, 3}));
  EXPECT_EQ(halve(KernelAnchor::Centered, {77}, 1, 1), std::vector<uint8_t>{77});
  std::vector<uint8_t> spike(16, 0);
  spike[0] = 255;
  // At the corner the clamped taps repeat row 0 and column 0, so the spike gets weight 3 of 4
  // along each axis: 255 * 9 / 16 = 143.4, rounded to 143.
  EXPECT_EQ(halve(KernelAnchor::Centered, spike, 4, 4)[0], 143);
  EXPECT_EQ(halve(KernelAnchor::TopLeft, {1, 2, 2, 2}, 2, 2)[0], 2);
  // The mean is exactly 1.5, so this case shows that halves round up; the one above, 1.75, would
  // give 2 either way.
  EXPECT_EQ(halve(KernelAnchor::TopLeft, {1, 1, 2, 2}, 2, 2)[0], 2);
  const std::vector<uint8_t> grid{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // A kernel of one tap does no smoothing and simply keeps the pixels at even rows and columns.
  EXPECT_EQ(halve(KernelAnchor::Centered, grid, 3, 3, {1}), (std::vector<uint8_t>{1, 3, 7, 9}));
}

// A kernel must be refused before anything is written: the output is prefilled with 9 and has to
// come back unchanged.
TEST(ImageHalving, RejectsBadKernels) {
  std::vector<uint8_t> dst(4, 9);
  const std::vector<uint8_t> src(9, 1);
  for (const auto& [anchor, kernel] : std::vector<std::pair<KernelAnchor, std::vector<int32_t>>>{
           {KernelAnchor::TopLeft, {1, 2, 1}}, {KernelAnchor::Centered, {1, 1}}}) {
    try {
      halveImage(anchor, src.data(), dst.data(), 3, 3, kernel, 1);
      FAIL();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "kernel square size must odd for centered anchor and even for top-left anchor");
    }
  }
  // The size is right for a centred anchor, but one weight is negative and the sum is 0, which
  // could not serve as a divisor.
  EXPECT_THROW(halveImage(KernelAnchor::Centered, src.data(), dst.data(), 3, 3, {1, -2, 1}, 1), std::invalid_argument);
  EXPECT_EQ(dst, std::vector<uint8_t>(4, 9));
}

namespace {

// The halving written out directly: every output value from its K x K taps.
std::vector<uint8_t> directHalving(KernelAnchor anchor, const std::vector<uint8_t>& src, int rows, int cols,
                                   const std::vector<int32_t>& w) {
  const int k = static_cast<int>(w.size());
  // Integer division truncates toward zero, so centred sizes 1, 3 and 5 start at 0, -1 and -2,
  // while top-left sizes 2 and 4 start at 0 and -1.
  const int offset = anchor == KernelAnchor::Centered ? -k / 2 : -k / 2 + 1;
  const auto [hr, hc] = halfSize(rows, cols);
  int32_t ksum = 0;
  for (int32_t v : w) ksum += v;
  std::vector<uint8_t> out;
  for (int n = 0; n < hr; ++n) {
    for (int m = 0; m < hc; ++m) {
      int32_t v = 0;
      for (int t = 0; t < k; ++t)
        for (int u = 0; u < k; ++u)
          v += w[t] * w[u] * src[std::clamp(2 * n + offset + t, 0, rows - 1) * cols + std::clamp(2 * m + offset + u, 0, cols - 1)];
      // The divisor is the squared weight sum because the kernel is applied along both axes: {1,
      // 4, 6, 4, 1} sums to 16 and divides by 256.
      out.push_back(static_cast<uint8_t>(static_cast<int>(std::roundf(static_cast<float>(v) / static_cast<float>(ksum * ksum)))));
    }
  }
  return out;
}

}  // namespace

TEST(ImageHalving, EveryKernelPathEqualsTheDirectSum) {
  cv::RNG rng(11);
  // Mixes weight sums that are powers of two with others, such as 11 for {3, 5, 3}, and several
  // kernel lengths. The smallest images are narrower than most of these kernels, so clamping acts
  // on both sides at once.
  const std::vector<std::pair<KernelAnchor, std::vector<int32_t>>> kernels{
      {KernelAnchor::Centered, {1, 2, 1}}, {KernelAnchor::Centered, {1, 3, 1}}, {KernelAnchor::Centered, {1, 4, 6, 4, 1}},
      {KernelAnchor::Centered, {2}},       {KernelAnchor::TopLeft, {1, 1}},     {KernelAnchor::TopLeft, {1, 3, 3, 1}},
      {KernelAnchor::Centered, {3, 5, 3}}};
  for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}, {5, 4}, {9, 16}, {33, 31}}) {
    std::vector<uint8_t> src(static_cast<std::size_t>(rows) * cols);
    for (auto& v : src) v = static_cast<uint8_t>(rng.uniform(0, 256));
    for (const auto& [anchor, kernel] : kernels) {
      for (int threads : {1, 4}) {
        EXPECT_EQ(halve(anchor, src, rows, cols, kernel, threads), directHalving(anchor, src, rows, cols, kernel))
            << rows << "x" << cols << " kernel size " << kernel.size() << " first " << kernel[0];
      }
    }
  }
}

TEST(ImageHalving, ThreadCountsStayWithinTheMachine) {
  EXPECT_EQ(boundedThreadCount(0), omp_get_max_threads());
  EXPECT_EQ(boundedThreadCount(1), 1);
  // The request is far beyond the range of int: it has to be capped while still 64 bits wide,
  // since its low 32 bits are all zero.
  EXPECT_EQ(boundedThreadCount(uint64_t{1} << 40), 4 * omp_get_num_procs());
  PixelImage big = PixelImage::Constant(9, 9, 0x00ffffffU);
  // The same huge count passed through the public call must still work; a white image averages to
  // white, so 255 is expected.
  EXPECT_EQ(makeImageRectUnNorm(1, {0, 0}, std::move(big), int64_t{1} << 40).pixels(0, 0), 255);
}
