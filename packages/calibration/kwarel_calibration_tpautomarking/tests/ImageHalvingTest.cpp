#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "kwarel_calibration_tpautomarking/ImageHalving.h"

using namespace kwarel::tpautomarking;

namespace {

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
    cv::sepFilter2D(asFloat, filtered, CV_32F, k, k, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    const std::vector<uint8_t> input(src.datastart, src.dataend);
    for (int threads : {1, 3}) {
      const auto out = halve(KernelAnchor::Centered, input, rows, cols, {}, threads);
      const auto [hr, hc] = halfSize(rows, cols);
      for (int n = 0; n < hr; ++n) {
        for (int m = 0; m < hc; ++m) {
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
  EXPECT_EQ(halve(KernelAnchor::Centered, spike, 4, 4)[0], 143);
  EXPECT_EQ(halve(KernelAnchor::TopLeft, {1, 2, 2, 2}, 2, 2)[0], 2);
  EXPECT_EQ(halve(KernelAnchor::TopLeft, {1, 1, 2, 2}, 2, 2)[0], 2);
  const std::vector<uint8_t> grid{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(halve(KernelAnchor::Centered, grid, 3, 3, {1}), (std::vector<uint8_t>{1, 3, 7, 9}));
}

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
  EXPECT_THROW(halveImage(KernelAnchor::Centered, src.data(), dst.data(), 3, 3, {1, -2, 1}, 1), std::invalid_argument);
  EXPECT_EQ(dst, std::vector<uint8_t>(4, 9));
}
