/*
 * Checks how a tensor derives its size, strides and byte buffer from its shape, how typed views
 * and requirement checks reject a mismatch, and how resizing interpolates. Each test builds its
 * own tensors, so no state passes between them. Refusals are compared by their full message text,
 * so rewording an error breaks these tests.
 */
#include "kwarel_infer/Tensor.h"

#include <gtest/gtest.h>

#include "kwarel_infer/Errors.h"

using namespace kwarel::infer;

namespace {

// Returns "" when nothing is thrown, so a missing throw shows up as a mismatch with the expected
// text. Exceptions not derived from std::logic_error escape and fail the test.
std::string logicMessage(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(TensorTest, ShapeGivesSizeStridesAndZeroBuffer) {
  Tensor t(TensorType::float32, {3, 4, 5});
  EXPECT_EQ(t.ndims, 3u);
  EXPECT_EQ(t.size, 60u);
  // Strides count elements, not bytes: 1 for the last dimension, then 5, then 4 * 5 = 20. The
  // buffer counts bytes: 60 floats * 4 = 240.
  EXPECT_EQ(t.strides, (std::vector<uint64_t>{20, 5, 1}));
  ASSERT_EQ(t.data.size(), 240u);
  EXPECT_TRUE(std::all_of(t.data.begin(), t.data.end(), [](uint8_t b) { return b == 0; }));

  // An empty shape is a scalar: the empty product is 1, so one int64 takes 8 bytes.
  Tensor scalar(TensorType::int64, {});
  EXPECT_EQ(scalar.size, 1u);
  EXPECT_TRUE(scalar.strides.empty());
  EXPECT_EQ(scalar.data.size(), 8u);

  EXPECT_EQ(Tensor(TensorType::uint8, {2, 0, 3}).size, 0u);
  EXPECT_EQ(logicMessage([] { Tensor(static_cast<TensorType>(11), {1}); }), "Unhandled TensorType in size_in_bytes");
}

TEST(TensorTest, TypedViewChecksRankBeforeType) {
  Tensor f3(TensorType::float32, {1, 2, 3});
  Tensor f2(TensorType::float32, {2, 3});
  EXPECT_EQ(logicMessage([&] { check_type<uint8_t, 3>(f3); }), "type does not match");
  // f2 is wrong in both rank and type, so the message shows which check runs first.
  EXPECT_EQ(logicMessage([&] { check_type<uint8_t, 3>(f2); }), "rank does not match");
  auto view = check_type<float, 3>(f3);
  view(0, 1, 2) = 7.f;
  // Element 0 * 6 + 1 * 3 + 2 = 5 changes in the tensor itself, because the view writes through to
  // its buffer.
  EXPECT_FLOAT_EQ(reinterpret_cast<float*>(f3.data.data())[5], 7.f);
}

TEST(TensorTest, EmptyTypeListIsAnInvalidRequirement) {
  EXPECT_THROW(TensorRequirement(std::nullopt, std::vector<TensorType>{}), InvalidRequirement);
  // Without a throw this block would pass silently; the EXPECT_THROW above covers that case.
  try {
    TensorRequirement(std::nullopt, std::vector<TensorType>{});
  } catch (const InvalidRequirement& e) {
    EXPECT_STREQ(e.what(), "The requirement for types cannot be an empty vector.");
  }
}

TEST(TensorTest, RequirementMessages) {
  const std::string prefix = "TensorsMap does not meet requirements, ";
  TensorsRequirements reqs{
      {"x", TensorRequirement(std::vector<std::optional<int64_t>>{1, std::nullopt, 4}, std::vector{TensorType::float32})},
      {"y", TensorRequirement()},
      {"z", TensorRequirement()}};
  TensorsMap two{{"x", Tensor(TensorType::float32, {1, 2, 4})}, {"y", Tensor(TensorType::uint8, {3})}};
  // A wrong entry count is the sole message; the absent z is not named.
  EXPECT_EQ(checkRequirements(two, reqs), (std::vector<std::string>{prefix + "wrong size: 2 (expected: 3)"}));

  // Free dimension and free requirement pass.
  two.emplace("z", Tensor(TensorType::int64, {}));
  EXPECT_EQ(checkRequirements(two, reqs), std::nullopt);

  struct Case {
    Tensor x;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {Tensor(TensorType::uint8, {1, 2}),
       {prefix + "wrong type for name: x", prefix + "wrong rank: 2 for name: x (expected: 3)"}},
      {Tensor(TensorType::float32, {2, 9, 5}),
       {prefix + "wrong dimension size: 2 for dimension number: 0, name: x (expected: 1)",
        prefix + "wrong dimension size: 5 for dimension number: 2, name: x (expected: 4)"}},
  };
  // Violations accumulate in one result. In the second case the 9 goes unreported because
  // dimension 1 is free.
  for (const auto& c : cases) {
    TensorsMap map{{"x", c.x}, {"y", Tensor()}, {"z", Tensor()}};
    EXPECT_EQ(checkRequirements(map, reqs), c.expected);
  }
  TensorsMap renamed{{"w", Tensor()}, {"y", Tensor()}, {"z", Tensor()}};
  // The count matches here, so the names are compared: the unexpected w is reported, the absent x
  // is not.
  EXPECT_EQ(checkRequirements(renamed, reqs), (std::vector<std::string>{prefix + "wrong name: w"}));
}

TEST(TensorTest, ResizeMapsCornersOntoCorners) {
  Tensor in(TensorType::float32, {1, 2, 2});
  auto v = check_type<float, 3>(in);
  v(0, 0, 0) = 0, v(0, 0, 1) = 1, v(0, 1, 0) = 2, v(0, 1, 1) = 3;
  const Tensor out = resizeTensor(in, 3, 3);
  ASSERT_EQ(out.shape, (std::vector<uint64_t>{1, 3, 3}));
  const float* o = reinterpret_cast<const float*>(out.data.data());
  // Output index 1 of 3 falls at 1 * (2 - 1) / (3 - 1) = 0.5 in the input, so the centre is the
  // mean of all four values, 1.5.
  const std::vector<float> expected{0, 0.5f, 1, 1, 1.5f, 2, 2, 2.5f, 3};
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(o[i], expected[i]) << i;

  Tensor bytes(TensorType::uint8, {1, 2, 2});
  bytes.data = {0, 255, 255, 0};
  const Tensor b = resizeTensor(bytes, 3, 3);
  EXPECT_EQ(b.data[1], 127);  // truncated toward zero
}

TEST(TensorTest, ResizeRefusals) {
  struct Case {
    Tensor in;
    uint64_t rows, cols;
    std::string message;
  };
  const std::vector<Case> cases = {
      {Tensor(TensorType::float32, {2, 2}), 3, 3, "Tensor resizing is only implemented for tensor of shape (channel, rows, cols)"},
      {Tensor(TensorType::float32, {1, 4, 4}), 1, 3, "Output tensor must be at least (2, 2)"},
      {Tensor(TensorType::int32, {1, 4, 4}), 3, 3, "Tensor resizing is implemented for tensor of type uint8 and float"},
      {Tensor(TensorType::float32, {1, 1, 4}), 3, 3, "Input tensor must be at least (2, 2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(logicMessage([&] { resizeTensor(c.in, c.rows, c.cols); }), c.message);
}

}  // namespace
