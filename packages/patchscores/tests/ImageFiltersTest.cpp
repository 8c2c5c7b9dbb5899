/*
 * Checks the soft and hard rank filters, the image halving and the pyramid builder against results
 * found another way. The CPU forms are held against a brute-force loop, a reference form of the
 * device code, OpenCV's pyrDown and values worked out by hand. The larger inputs are textured
 * images with fixed seeds, so each run sees the same pixels. Later tests build on earlier ones:
 * the pyramid tests rely on the halving that the tests before them pin down.
 */
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "KernelTestSupport.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::imageprocessing;
using kwarel::patchscores::testing::texturedImage;

namespace {

// The soft rank written out from its definition, with the plain mirror rule.
uint8_t bruteSoftRank(const std::vector<uint8_t>& in, int rows, int cols, int y, int x, int w, int delta) {
  // Integer division makes an even window use the next smaller odd one: w = 4 gives r = 1, a 3 x 3
  // window, just like w = 3.
  const int r = (w - 1) / 2;
  // The two ends differ: -1 reads 1, skipping the border pixel, while n reads n - 1, repeating it.
  // There is a single reflection and no clamp, so r must be smaller than both image sides; the
  // largest r here is 4 on a 37 x 29 image.
  auto mirror = [](int i, int n) { return i < 0 ? -i : (i >= n ? 2 * n - 1 - i : i); };
  double R = 0;
  const int c = in[y * cols + x];
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      if (!dx && !dy) continue;
      const int v = in[mirror(y + dy, rows) * cols + mirror(x + dx, cols)];
      // With delta 0 the two conditions are the same test, so the ramp branch is never reached and
      // its division by 2 * delta cannot be a division by zero.
      if (v < c - delta) {
        R += 1;
      } else if (v < c + delta) {
        // The weight falls linearly from 1 at c - delta to 0 at c + delta. For delta 8, a
        // neighbour 8 darker adds 1, an equal one 0.5 and one 7 brighter 1 - 15 / 16 = 0.0625.
        R += 1.0 - double(v - c + delta) / (2.0 * delta);
      }
    }
  // The divisor comes from w, not from the number of neighbours visited, so even windows cannot
  // reach 255. The cast drops the fraction instead of rounding.
  return static_cast<uint8_t>(int(R * 255.0 / (w * w - 1)));
}

TEST(SoftRankFilter, MatchesTheDefinitionAndTheDeviceForm) {
  const int rows = 37, cols = 29;
  const std::vector<uint8_t> in = texturedImage(cols, rows, 11);
  // The 4 is there for the even case, which shares its neighbours with 3 but not its scale.
  for (int w : {3, 4, 7, 9}) {
    std::vector<uint8_t> cpu(rows * cols), device(rows * cols);
    cpu::softRankFilter(3, in.data(), cpu.data(), rows, cols, w, 8);
    gpu::reference::softRankFilter(in.data(), device.data(), rows, cols, w, 8);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) {
        ASSERT_EQ(cpu[y * cols + x], bruteSoftRank(in, rows, cols, y, x, w, 8)) << w << " " << x << " " << y;
        // The CPU form must match exactly, but the device form may differ by one grey level. Both
        // operands are promoted to int, so the difference can be negative without wrapping.
        ASSERT_LE(std::abs(cpu[y * cols + x] - device[y * cols + x]), 1);
      }
  }
}

TEST(SoftRankFilter, WorkedValues) {
  // Uniform image: every neighbour adds 0.5 -> 127; with delta 0 nothing counts.
  const std::vector<uint8_t> flat(20 * 20, 100);
  std::vector<uint8_t> out(400);
  cpu::softRankFilter(1, flat.data(), out.data(), 20, 20, 7, 8);
  // Index 210 is row 10, column 10, where the 7 x 7 window lies wholly inside the image. Its 48
  // neighbours sum to 24, and 24 * 255 / 48 = 127.5 is cut to 127.
  EXPECT_EQ(out[210], 127);
  cpu::softRankFilter(1, flat.data(), out.data(), 20, 20, 7, 0);
  EXPECT_EQ(out[210], 0);
  // A bright pixel over a much darker surround gives 255 for every odd window.
  std::vector<uint8_t> spot(31 * 31, 10);
  // The centre of a 31 x 31 image is 15 pixels from each border, so even w = 21 with radius 10
  // needs no mirroring.
  spot[15 * 31 + 15] = 200;
  for (int w = 3; w <= 21; w += 2) {
    std::vector<uint8_t> o(31 * 31);
    cpu::softRankFilter(2, spot.data(), o.data(), 31, 31, w, 8);
    // All w * w - 1 neighbours count fully, so the exact result is 255. A product slightly below
    // that would be cut to 254, which makes this a check on the precision of the scale too.
    EXPECT_EQ(o[15 * 31 + 15], 255) << w;
  }
  // Ramp: 8 darker adds 1, equal 0.5, 7 brighter 0.0625, 8 brighter 0 (3 x 3 window).
  const std::vector<uint8_t> ramp{100, 92, 107, 108, 100, 100, 100, 100, 100};
  EXPECT_EQ(softRankAt<false>(ramp.data(), 3, 3, 1, 1, 1, rankScale(3), 8),
            uint8_t(int((1 + 0.0625 + 0 + 0.5 * 4 + 0.5) * 255.0 / 8)));
  // w = 4 uses the 3 x 3 window with the scale of 15 neighbours: at most 136.
  cpu::softRankFilter(1, spot.data(), out.data(), 20, 20, 4, 8);
  const std::vector<uint8_t> dot{0, 0, 0, 0, 250, 0, 0, 0, 0};
  // Eight neighbours count fully against a scale for 15: 8 * 255 / 15 = 136.
  EXPECT_EQ(softRankAt<false>(dot.data(), 3, 3, 1, 1, 1, rankScale(4), 8), 136);
}

TEST(SoftRankFilter, SmallLevelsAndSingleWindowsStayInside) {
  // A level smaller than the window radius reads clamped mirror indices; w = 1 gives 0.
  const std::vector<uint8_t> tiny{10, 200, 30, 40, 250, 60};
  std::vector<uint8_t> out(6, 9);
  // Radius 4 exceeds both sides of this 2 x 3 image, so a single reflection can land outside it.
  cpu::softRankFilter(1, tiny.data(), out.data(), 2, 3, 9, 8);
  for (uint8_t v : out) EXPECT_LE(v, 255);
  // For w = 1 the neighbour count w * w - 1 is 0, so the expected 0 cannot come from the plain
  // formula, which would be 0 / 0.
  cpu::softRankFilter(1, tiny.data(), out.data(), 2, 3, 1, 8);
  EXPECT_EQ(out, std::vector<uint8_t>(6, 0));
  // w = 2 also has radius 0 and visits no neighbour, but here the divisor is 3.
  cpu::softRankFilter(1, tiny.data(), out.data(), 2, 3, 2, 8);
  EXPECT_EQ(out, std::vector<uint8_t>(6, 0));
  // Mirror rule: -1 reads 1, n reads n - 1.
  EXPECT_EQ(mirrorIndex(-1, 10), 1);
  EXPECT_EQ(mirrorIndex(10, 10), 9);
  EXPECT_EQ(mirrorIndex(-5, 3), 0);  // 5 mirrors to 0
  // One reflection of 7 gives 2 * 3 - 1 - 7 = -2, still outside, so the result must end at 0 and
  // not at a negative index.
  EXPECT_EQ(mirrorIndex(7, 3), 0);
}

TEST(HardRankFilter, FrameAndDarkestPixel) {
  const int rows = 9, cols = 8;
  const std::vector<uint8_t> in = texturedImage(cols, rows, 4);
  std::vector<uint8_t> out(rows * cols);
  gpu::reference::rankFilter(in.data(), out.data(), rows, cols, 5);
  // A 5 x 5 window centred in the top row does not fit, and the hard rank gives 0 there where the
  // soft rank would mirror.
  for (int x = 0; x < cols; ++x) EXPECT_EQ(out[x], 0);
  const std::vector<uint8_t> dark{5, 9, 9, 9, 9, 9, 9, 9, 9};
  std::vector<uint8_t> o(9);
  gpu::reference::rankFilter(dark.data(), o.data(), 3, 3, 3);
  // Only the 5 is darker than the centre 9. The seven equal neighbours add nothing, unlike the 0.5
  // each would add in the soft rank.
  EXPECT_EQ(o[4], uint8_t(int(1 * rankScale(3))));
}

TEST(Halving, CenterWithBinomialKernelEqualsPyrDown) {
  // The sizes cover odd and even sides, a single pixel and an image narrower than the five taps.
  for (auto [rows, cols] : {std::pair{37, 29}, std::pair{40, 64}, std::pair{1, 1}, std::pair{5, 4}}) {
    const std::vector<uint8_t> in = texturedImage(cols, rows, 21);
    const auto [newRows, newCols] = halvedImageSize(rows, cols);
    std::vector<uint8_t> ours(newRows * newCols), device(newRows * newCols);
    cpu::downscaleImageByTwo<InterpAnchor::Center>(2, in.data(), ours.data(), rows, cols, {1, 4, 6, 4, 1});
    const std::vector<int32_t> k{1, 4, 6, 4, 1};
    // The intermediate has the halved width but the full height: columns are reduced first, rows
    // second.
    std::vector<int32_t> sums(newCols * rows);
    gpu::reference::downscaleImageByTwo<InterpAnchor::Center>(in.data(), sums.data(), device.data(), rows, cols,
                                                              k.data(), 5);
    EXPECT_EQ(ours, device);
    cv::Mat src(rows, cols, CV_8U, const_cast<uint8_t*>(in.data())), dst;
    // The replicated border must be asked for, since pyrDown's default border reflects and would
    // give other values along the edges.
    cv::pyrDown(src, dst, cv::Size(newCols, newRows), cv::BORDER_REPLICATE);
    EXPECT_EQ(ours, std::vector<uint8_t>(dst.datastart, dst.dataend)) << rows << " x " << cols;
  }
}

// Long kernels (32-bit sums, taps looped) and negative weights, against the device form: equal
// wherever the device did not clamp a negative value to 0.
TEST(Halving, WideAndSignedKernelsMatchTheDeviceForm) {
  const int rows = 41, cols = 53;
  const std::vector<uint8_t> in = texturedImage(cols, rows, 8);
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  for (const std::vector<int>& kernel : {std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}, std::vector<int>{-1, 4, 10, 4, -1},
                                         std::vector<int>{-3, 1, 9, 9, 1, -3}}) {
    std::vector<uint8_t> cpu(newRows * newCols), device(newRows * newCols);
    const std::vector<int32_t> k(kernel.begin(), kernel.end());
    std::vector<int32_t> sums(newCols * rows);
    // An odd kernel has a middle tap and goes with Center, an even one with TopLeft. The opposite
    // pairing is refused with kKernelParityError.
    if (kernel.size() % 2 == 1) {
      cpu::downscaleImageByTwo<InterpAnchor::Center>(2, in.data(), cpu.data(), rows, cols, kernel);
      gpu::reference::downscaleImageByTwo<InterpAnchor::Center>(in.data(), sums.data(), device.data(), rows, cols,
                                                                k.data(), static_cast<int>(k.size()));
    } else {
      cpu::downscaleImageByTwo<InterpAnchor::TopLeft>(2, in.data(), cpu.data(), rows, cols, kernel);
      gpu::reference::downscaleImageByTwo<InterpAnchor::TopLeft>(in.data(), sums.data(), device.data(), rows, cols,
                                                                 k.data(), static_cast<int>(k.size()));
    }
    for (std::size_t i = 0; i < cpu.size(); ++i) {
      if (device[i] != 0) {
        ASSERT_EQ(cpu[i], device[i]) << kernel.size() << " at " << i;
      }
    }
  }
}

TEST(Halving, DefaultsParityAndRounding) {
  EXPECT_EQ(halvedImageSize(5, 4), std::make_pair(3, 2));
  EXPECT_EQ(halvedImageSize(1, 1), std::make_pair(1, 1));
  // TopLeft default: a 2 x 2 mean with halves going up.
  const std::vector<uint8_t> half{0, 1, 0, 1}, quarter{0, 0, 0, 1};
  // Starting from 9 makes an output that was never written fail the checks.
  uint8_t out = 9;
  cpu::downscaleImageByTwo<InterpAnchor::TopLeft>(1, half.data(), &out, 2, 2, {});
  EXPECT_EQ(out, 1);
  cpu::downscaleImageByTwo<InterpAnchor::TopLeft>(1, quarter.data(), &out, 2, 2, {});
  EXPECT_EQ(out, 0);
  // Center default on a 5-column row: output 2 reads columns 3, 4, 4.
  const std::vector<uint8_t> row{0, 0, 0, 40, 80};
  std::vector<uint8_t> three(3);
  cpu::downscaleImageByTwo<InterpAnchor::Center>(1, row.data(), three.data(), 1, 5, {});
  EXPECT_EQ(three[2], 70);  // (40 + 2*80 + 80) / 4
  struct Bad {
    InterpAnchor anchor;
    std::vector<int> kernel;
    const char* text;
  };
  // The first two have the wrong parity for their anchor. The third has the right parity, but its
  // sum 1 - 2 + 1 = 0 cannot serve as the divisor that normalises the result.
  for (const Bad& b : {Bad{InterpAnchor::TopLeft, {1, 2, 1}, kKernelParityError},
                       Bad{InterpAnchor::Center, {1, 1}, kKernelParityError},
                       Bad{InterpAnchor::Center, {1, -2, 1}, "downscaling kernel weights sum to zero"}}) {
    try {
      // The anchor is a template argument, so a value known only at run time has to pick between
      // two instantiations.
      if (b.anchor == InterpAnchor::Center) {
        cpu::downscaleImageByTwo<InterpAnchor::Center>(1, row.data(), three.data(), 1, 5, b.kernel);
      } else {
        cpu::downscaleImageByTwo<InterpAnchor::TopLeft>(1, row.data(), three.data(), 1, 5, b.kernel);
      }
      ADD_FAILURE() << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), b.text);
    }
  }
}

TEST(Pyramid, LevelSizesAndFilterOnUnfilteredHalvings) {
  const std::vector<uint8_t> image = texturedImage(60, 100, 5);
  LevelImages levels;
  std::vector<int> widths, heights;
  int calls = 0;
  // Inverting is its own inverse, so the test can get the unfiltered level back from the filtered
  // one.
  LevelFilter invert = [&](const uint8_t* in, uint8_t* out, int rows, int cols) {
    ++calls;
    for (int i = 0; i < rows * cols; ++i) out[i] = static_cast<uint8_t>(255 - in[i]);
  };
  // Two halvings come before the first kept level: 60 to 30 to 15 and 100 to 50 to 25. The filter
  // runs once per kept level and not on the skipped sizes, hence 3 calls.
  cpu::buildImagePyramid<InterpAnchor::Center>(0, 2, 3, image.data(), 100, 60, levels, widths, heights, invert, {});
  EXPECT_EQ(widths, (std::vector<int>{15, 8, 4}));
  EXPECT_EQ(heights, (std::vector<int>{25, 13, 7}));
  EXPECT_EQ(calls, 3);
  // Level 1 is the filtered halving of the unfiltered level 0.
  std::vector<uint8_t> level0(25 * 15), level1(13 * 8);
  // If halving started from the filtered level, the second inversion would cancel the first and
  // level 1 would come out near level1[i] instead of 255 - level1[i].
  for (int i = 0; i < 25 * 15; ++i) level0[i] = static_cast<uint8_t>(255 - levels[0][i]);
  cpu::downscaleImageByTwo<InterpAnchor::Center>(1, level0.data(), level1.data(), 25, 15, {});
  for (int i = 0; i < 13 * 8; ++i) EXPECT_EQ(levels[1][i], 255 - level1[i]);
  // No halving at all: nothing is checked, not even the kernel parity.
  LevelImages single;
  widths.clear();
  heights.clear();
  // The kernel {1, 1} would be a parity error with Center if any halving ran. A null filter is
  // accepted as well.
  cpu::buildImagePyramid<InterpAnchor::Center>(1, 0, 1, image.data(), 100, 60, single, widths, heights, nullptr, {1, 1});
  EXPECT_EQ(single.size(), 1u);
  EXPECT_THROW(cpu::buildImagePyramid<InterpAnchor::Center>(-1, 1, 1, image.data(), 100, 60, single, widths, heights,
                                                            nullptr, {}),
               std::invalid_argument);
}

TEST(Pyramid, RealPhotoEqualsPyrDownChain) {
  TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
  const cv::Mat grey = cv::imread(photo.string(), cv::IMREAD_GRAYSCALE);
  // imread returns an empty image on failure instead of throwing, so the test must stop before
  // using its data.
  ASSERT_FALSE(grey.empty());
  LevelImages levels;
  std::vector<int> widths, heights;
  // One halving precedes level 0, so the first kept level already corresponds to one pyrDown of
  // the photo.
  cpu::buildImagePyramid<InterpAnchor::Center>(0, 1, 4, grey.data, grey.rows, grey.cols, levels, widths, heights,
                                               nullptr, {1, 4, 6, 4, 1});
  cv::Mat current = grey;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    // A fresh image each turn keeps pyrDown's output apart from its source.
    cv::Mat next;
    cv::pyrDown(current, next, cv::Size((current.cols + 1) / 2, (current.rows + 1) / 2), cv::BORDER_REPLICATE);
    current = next;
    // The sizes are asserted first because std::equal below reads as many bytes from current as
    // the level holds.
    ASSERT_EQ(widths[level], current.cols);
    ASSERT_EQ(heights[level], current.rows);
    EXPECT_TRUE(std::equal(levels[level].begin(), levels[level].end(), current.data)) << "level " << level;
  }
}

}  // namespace
