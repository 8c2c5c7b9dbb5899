/*
 * Checks the value types that configure a run: the bounding box, the parameters derived from a
 * scale, the border size and the validation. Bad input is reported in two ways, and the tests pin
 * both: constructors throw with a fixed message, while validateIDWParameters returns a status and
 * a text. The internal parameters travel in a std::any, so a wrong type there surfaces only when
 * it is read.
 */
#include <gtest/gtest.h>

#include <any>

#include <cmath>
#include <limits>

#include "kwarel_dsm/Types.h"

using namespace kwarel::dsm;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(BBox, RejectsEmptyOrNonFiniteBoxes) {
  for (const auto& [xmin, xmax, ymin, ymax] : std::vector<std::array<double, 4>>{
           {0, 0, 0, 1}, {0, 1, 1, 0}, {kNaN, 1, 0, 1}, {0, kInf, 0, 1}, {0, 1, -kInf, 1}}) {
    try {
      BBox(xmin, xmax, ymin, ymax);
      ADD_FAILURE() << "accepted " << xmin << " " << xmax << " " << ymin << " " << ymax;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid bounding box");
    }
  }
}

TEST(BBox, IsHalfOpenAndWritesJson) {
  const BBox box(0, 12.5, -3.25, 9.25);
  EXPECT_TRUE(box.contains(0.0f, -3.25f));
  EXPECT_FALSE(box.contains(12.5f, 0.0f));
  EXPECT_FALSE(box.contains(1.0f, 9.25f));
  EXPECT_EQ(box.toJson(), "{\"xminmax\":[0, 12.5],\"yminmax\":[-3.25, 9.25]}");
  // Fixed-point coordinates count 100000 steps per unit, so 12.5 becomes 1250000.
  EXPECT_EQ(box.xmaxFp, 1250000);
  EXPECT_EQ(box.yminFp, -325000);
  // The float is widened to double before printing, so the digits show what 0.4f really holds.
  EXPECT_EQ(formatNumber(0.4f), "0.4000000059604645");
}

TEST(IDWParameters, ScaleConstructorAndBorder) {
  IDWParameters p(0.4);
  const auto& in = std::any_cast<const InternalIDWParameters&>(p.internal);
  // Both radii are 2.5 times the scale, 2.5 * 0.4 = 1.0, and the minimum weighing distance is the
  // scale itself.
  EXPECT_FLOAT_EQ(in.cylinderSearchRadius, 1.0f);
  EXPECT_FLOAT_EQ(in.minWeighingDistance, 0.4f);
  EXPECT_FLOAT_EQ(in.heightClusterRadius, 1.0f);
  EXPECT_FALSE(p.medianRadius);
  EXPECT_FALSE(p.nnCount);
  EXPECT_DOUBLE_EQ(computeBorderSize(p, 0.05), 1.0);
  p.medianRadius = 2;
  // A median radius of 2 adds 0.4 to the border, eight pixels of 0.05.
  EXPECT_NEAR(computeBorderSize(p, 0.05), 1.4, 1e-12);
  for (const double bad : {0.0, -1.0, kNaN, kInf}) {
    try {
      IDWParameters q(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "scale must be positive");
    }
  }
  IDWParameters wrong;
  wrong.internal = 3;
  EXPECT_THROW(computeBorderSize(wrong, 0.05), std::bad_any_cast);
}

TEST(IDWParameters, ValidationMessagesInOrder) {
  const auto make = [](std::optional<uint64_t> median, std::optional<uint64_t> nn, float c, float m, float h) {
    IDWParameters p;
    p.medianRadius = median;
    p.nnCount = nn;
    p.internal = InternalIDWParameters{c, m, h};
    return p;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::string prefix = "DSM failed with some invalid internal parameter:  ";
  struct Case {
    IDWParameters p;
    int status;
    std::string message;
  };
  // Cases with more than one bad value fix the order of the checks: the median radius comes before
  // the internal values, and the height cluster radius before the search radius. An unset median
  // is valid, 0 is not.
  std::vector<Case> cases = {
      {make(std::nullopt, 8, 1, 1, 1), 0, "Valid parameters"},
      {make(0, 8, 0, 0, 0), 1, "DSM failed with invalid median radius value"},
      {make(2, 0, 1, 1, 1), 1, "DSM failed with invalid nearest neighbors value"},
      {make(2, 8, 0, 1, 0), 1, prefix + "height cluster radius must be positive"},
      {make(2, 8, -1, 1, 1), 1, prefix + "search radius must be positive"},
      {make(2, 8, 1, 0, 1), 1, prefix + "minimum weighing distance must be positive"},
      {make(2, 8, nan, 1, 1), 1, prefix + "search radius must be positive"},
      {make(2, 8, 1, 1, std::numeric_limits<float>::infinity()), 1, prefix + "height cluster radius must be positive"},
  };
  IDWParameters other;
  other.internal = std::string("x");
  cases.push_back({other, 1, "DSM failed with invalid internal parameters"});
  cases.push_back({IDWParameters{}, 1, "DSM failed with invalid internal parameters"});
  for (const auto& c : cases) {
    const DsmResult r = validateIDWParameters(c.p);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_EQ(r.message, c.message);
  }
}
