/*
 * Checks the arithmetic around the model: turning an image into the encoder's 1024 by 1024 input,
 * scaling clicks for the decoder, and choosing and binarising one of its masks. Expected values
 * are mostly small enough to work out by hand, with uniform images and 4 x 4 masks. The last test
 * instead compares the fast image preparation with the same result built from separate steps.
 */
#include "kwarel_sam/TensorPreparation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TestSupport.h"

using namespace kwarel::sam;
using kwarel::infer::check_type;
using kwarel::infer::Tensor;
using kwarel::infer::TensorsMap;
using kwarel::infer::TensorType;

namespace {

using kwarel::infer::test::floats;

ImageMatrix uniform(Eigen::Index rows, Eigen::Index cols, uint32_t word) {
  return ImageMatrix::Constant(rows, cols, word);
}

TEST(TensorPreparationTest, NormalisesColoursBeforeScaling) {
  const Tensor white = preprocessImage(uniform(4, 4, 0xFFFFFFFF));
  const auto v = check_type<float, 4>(white);
  // White gives (255 - 123.675) / 58.395 = 2.2489 for red. Green and blue have their own mean and
  // deviation, hence a different value per channel.
  EXPECT_NEAR(v(0, 0, 0, 0), 2.2489, 1e-4);
  EXPECT_NEAR(v(0, 1, 500, 500), 2.4286, 1e-4);
  EXPECT_NEAR(v(0, 2, 1023, 1023), 2.64, 1e-4);
  // Alpha is ignored; bytes are blue, green, red.
  const Tensor black = preprocessImage(uniform(4, 4, 0x7F000000));
  const auto b = check_type<float, 4>(black);
  // A zero byte gives -mean / deviation, for red -123.675 / 58.395 = -2.1179. Black is therefore
  // not 0, the value used for padding.
  EXPECT_NEAR(b(0, 0, 3, 3), -2.1179, 1e-4);
  EXPECT_NEAR(b(0, 1, 3, 3), -2.0357, 1e-4);
  EXPECT_NEAR(b(0, 2, 3, 3), -1.8044, 1e-4);
  // Only bits 16 to 23 are set, so the high value in channel 0 shows that the tensor's channels
  // run red, green, blue.
  const Tensor red = preprocessImage(uniform(2, 2, 0x00FF0000));
  EXPECT_NEAR((check_type<float, 4>(red)(0, 0, 0, 0)), 2.2489, 1e-4);
}

TEST(TensorPreparationTest, WideImageIsPaddedBelow) {
  // The longer side sets the scale: 1024 / 2048 = 0.5 makes 768 rows and 1024 columns. Rows 768 to
  // 1023 are padding and hold exactly 0, since it is added after normalisation.
  const Tensor t = preprocessImage(uniform(1536, 2048, 0xFFFFFFFF));
  const auto v = check_type<float, 4>(t);
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(v(0, c, 767, 1023), 2.f);
    EXPECT_EQ(v(0, c, 768, 0), 0.f);
    EXPECT_EQ(v(0, c, 1023, 1023), 0.f);
  }
}

TEST(TensorPreparationTest, SomeLongerSidesScaleToOneShort) {
  // Single-precision 1024 / side times side falls just short of 1024 for these lengths.
  for (int side : {41, 47, 55}) {
    // The product is truncated, so the image covers 1023 rows and columns. Index 1022 is the last
    // with picture data and 1023 is already padding.
    const Tensor t = preprocessImage(uniform(side, side, 0xFFFFFFFF));
    const auto v = check_type<float, 4>(t);
    EXPECT_GT(v(0, 0, 1022, 1022), 2.f) << side;
    EXPECT_EQ(v(0, 0, 1023, 1022), 0.f) << side;
    EXPECT_EQ(v(0, 0, 1022, 1023), 0.f) << side;
  }
  // 1024 / 64 is exactly 16, so nothing is lost and the image reaches the last index.
  const Tensor t = preprocessImage(uniform(64, 64, 0xFFFFFFFF));
  const auto full = check_type<float, 4>(t);
  EXPECT_GT(full(0, 0, 1023, 1023), 2.f);
}

TEST(TensorPreparationTest, RefusesImagesTooSmallOrEmpty) {
  // The scale 1024 / 2000 = 0.512 turns 3 rows into 1.536, truncated to 1. As
  // std::invalid_argument derives from std::logic_error, this line alone would not tell the two
  // refusals apart.
  EXPECT_THROW(preprocessImage(uniform(3, 2000, 0)), std::logic_error);
  EXPECT_THROW(preprocessImage(ImageMatrix(0, 5)), std::invalid_argument);
  Tensor in(TensorType::float32, {1, 4, 4});
  // Padding can only add: a target below the current size throws, while an equal one leaves the
  // shape as it was.
  EXPECT_THROW(padTensor(in, 3, 4), std::runtime_error);
  EXPECT_EQ(padTensor(in, 4, 4).shape, (std::vector<uint64_t>{1, 4, 4}));
}

TEST(TensorPreparationTest, DecoderInputsScalePointsToTheSquare) {
  const Tensor emb(TensorType::float32, {1, 256, 64, 64});
  // The size is given as width, height. Both coordinates use the factor of the longer side, 1024 /
  // 1000 = 1.024, so (100, 50) becomes (102.4, 51.2).
  const TensorsMap in = makeDecoderInputs(emb, {{100.f, 50.f}, {0.f, 0.f}}, {1, -1}, {1000, 500});
  EXPECT_EQ(in.size(), 6u);
  const auto coords = check_type<float, 3>(in.at("point_coords"));
  EXPECT_FLOAT_EQ(coords(0, 0, 0), 102.4f);
  EXPECT_FLOAT_EQ(coords(0, 0, 1), 51.2f);
  const auto size = check_type<float, 1>(in.at("orig_im_size"));
  // Stored height first, the reverse of the argument's order.
  EXPECT_EQ(size(0), 500.f);
  EXPECT_EQ(size(1), 1000.f);
  EXPECT_EQ((check_type<float, 2>(in.at("point_labels"))(0, 1)), -1.f);
  EXPECT_EQ(in.at("mask_input").shape, (std::vector<uint64_t>{1, 1, 256, 256}));
  EXPECT_EQ(in.at("has_mask_input").shape, (std::vector<uint64_t>{1}));
}

// Four 4 x 4 masks; the background click at (3, 3) of a 4 x 4 image.
struct Selection {
  TensorsMap inputs, outputs;
  Selection(const std::vector<float>& corner, const std::vector<float>& iou, float label) {
    // Clicks are held in the coordinates of the 1024 square, so pixel 3 of 4 is stored as 3 * 256
    // = 768. The second point, labelled -1, is neither foreground nor background.
    const float s = 1024.f / 4.f;
    inputs = {{"point_coords", floats({1, 2, 2}, {3 * s, 3 * s, 0, 0})},
              {"point_labels", floats({1, 2}, {label, -1})},
              {"orig_im_size", floats({2}, {4, 4})}};
    Tensor masks(TensorType::float32, {1, 4, 4, 4});
    // Writes through to the tensor, so the masks must be filled before they are copied into the
    // outputs.
    auto m = check_type<float, 4>(masks);
    for (int k = 0; k < 4; ++k)
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(0, k, r, c) = (r == 3 && c == 3) ? corner[k] : 1.f;
    outputs = {{"masks", masks}, {"iou_predictions", floats({1, 4}, iou)}};
  }
};

TEST(TensorPreparationTest, MaskChoice) {
  struct Case {
    std::vector<float> corner, iou;
    float label;
    int mode;
    int expected;
  };
  // Mode 0 ranks masks first by how many background clicks they leave outside, then by predicted
  // quality, then by lowest index. In the third case mask 1 wins with quality 0.2 over 0.95
  // because it alone excludes the click.
  const std::vector<Case> cases = {
      {{1, 1, 1, 1}, {0.1f, 0.9f, 0.3f, 0.2f}, 0, 0, 1},    // no click outside: best quality
      {{1, -1, 1, -1}, {0.1f, 0.9f, 0.3f, 0.95f}, 0, 0, 3},  // both leave the click outside: better quality
      {{1, -1, 1, 1}, {0.1f, 0.2f, 0.9f, 0.95f}, 0, 0, 1},   // only mask 1 leaves it outside
      {{1, -1, 1, 1}, {0.1f, 0.2f, 0.9f, 0.95f}, 0, 1, 3},   // mode 1: quality alone
      {{1, -1, 1, 1}, {0.1f, 0.2f, 0.9f, 0.95f}, 1, 0, 3},   // a foreground click is not counted
      {{0, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, 0, 0, 0},     // equal to the threshold counts inside; ties: lowest
  };
  for (const auto& c : cases) {
    Selection s(c.corner, c.iou, c.label);
    EXPECT_EQ(selectMask(s.inputs, s.outputs, c.mode, 0.f), c.expected);
  }
  // Mode 0 needs the image size to map clicks back onto the mask, so a missing entry throws
  // instead of falling back to quality alone.
  Selection s({1, 1, 1, 1}, {0, 0, 0, 0}, 0);
  s.inputs.erase("orig_im_size");
  EXPECT_THROW(selectMask(s.inputs, s.outputs, 0, 0.f), std::out_of_range);
}

TEST(TensorPreparationTest, ClicksBeyondTheLastRowReadIt) {
  Selection s({-1, 1, 1, 1}, {0.1f, 0.9f, 0.3f, 0.2f}, 0);
  auto coords = check_type<float, 3>(s.inputs.at("point_coords"));
  // At 256 units per pixel these give column 4 and row 4.3, past the last index 3. Both are
  // limited to 3, and since only that corner of mask 0 is negative, a count of 1 proves it was the
  // cell read.
  coords(0, 0, 0) = 1024.f;
  coords(0, 0, 1) = 1100.f;
  EXPECT_EQ(countNegativePointsOutside(s.inputs, s.outputs, 0, 0, 0.f), 1);
}

TEST(TensorPreparationTest, BinarisationIncludesTheThreshold) {
  // Negative zero compares equal to zero, so it also reaches the threshold and becomes 1.
  Tensor masks = floats({1, 1, 2, 2}, {0.f, -0.5f, 2.f, -0.f});
  masks.shape = {1, 1, 2, 2};
  const TensorsMap out{{"masks", masks}};
  const MaskMatrix m = binarizeMask(out, 0, 0.f);
  EXPECT_EQ(m(0, 0), 1);
  EXPECT_EQ(m(0, 1), 0);
  EXPECT_EQ(m(1, 0), 1);
  EXPECT_EQ(m(1, 1), 1);
}

}  // namespace

namespace {

// The one-pass preparation equals normalising the whole image, resizing and padding.
TEST(TensorPreparationTest, OnePassEqualsNormaliseResizePad) {
  ImageMatrix image(37, 53);
  uint32_t seed = 1;
  // Unsigned arithmetic wraps by definition, so the fixed seed yields the same varied pixels on
  // every run.
  for (Eigen::Index i = 0; i < image.size(); ++i) image.data()[i] = seed = seed * 1664525u + 1013904223u;
  Tensor normalised(TensorType::float32, {3, 37, 53});
  auto v = check_type<float, 3>(normalised);
  const float mean[3] = {123.675f, 116.28f, 103.53f}, sd[3] = {58.395f, 57.12f, 57.375f};
  // The shift is 16, 8 and 0 for channels 0, 1 and 2, which picks red, green and blue from the
  // word.
  for (int r = 0; r < 37; ++r)
    for (int c = 0; c < 53; ++c)
      for (int ch = 0; ch < 3; ++ch)
        v(ch, r, c) = (static_cast<float>((image(r, c) >> (16 - 8 * ch)) & 0xFF) - mean[ch]) / sd[ch];
  // Single precision and truncation have to mirror the code under test, as a different rounding
  // could change the size by a row. Here 37 rows scale to about 714.9 and become 714.
  const float scale = 1024.f / 53.f;
  const Tensor expected = padTensor(
      kwarel::infer::resizeTensor(normalised, static_cast<uint64_t>(37.f * scale), static_cast<uint64_t>(53.f * scale)),
      1024, 1024);
  const Tensor actual = preprocessImage(image);
  // Must stop the test on a mismatch, because memcmp would otherwise read past the shorter buffer.
  // Comparing bytes allows no tolerance, so even a reordered float operation in the one-pass code
  // can fail here.
  ASSERT_EQ(actual.data.size(), expected.data.size());
  EXPECT_EQ(std::memcmp(actual.data.data(), expected.data.data(), actual.data.size()), 0);
}

}  // namespace
