/*
 * Checks the helpers that steer RANSAC: the iteration bound, the status texts, the seeded
 * generator and the progressive sampler. The sampler draws from a prefix of the sorted points:
 * advance, called with t = 1, 2, 3 and so on, lengthens it, and updateStoppingLength uses the
 * current inliers to limit its length and return a new iteration bound.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "kwarel_calibration_optimization/RansacSupport.h"

namespace kwarel::calibration {
namespace {

TEST(RansacIterationCount, TableOfCases) {
  struct Case {
    double ratio;
    std::size_t m;
    double confidence;
    std::size_t kmin, kmax, expected;
  };
  const Case cases[] = {
      {0.5, 5, 0.99, 0, 5000, 145},     // ln 0.01 / ln(1 - 1/32) = 145.05
      {0.0, 5, 0.99, 500, 5000, 5000},  // no inlier: the maximum
      {1.0, 5, 0.99, 500, 5000, 500},   // all inliers: the minimum
      {0.5, 5, 0.99, 500, 5000, 500},   // 145 below the minimum
      {0.2, 5, 0.99, 0, 5000, 5000},    // 14388 above the maximum
      {0.5, 1, 0.75, 0, 5000, 2},       // exactly 2.0
      {0.5, 2, 1.0, 0, 5000, 125},      // confidence 1 taken as 1 - eps: ln(eps)/ln(0.75)
  };
  for (const Case& c : cases)
    EXPECT_EQ(ransacIterationCount(c.ratio, c.m, c.confidence, c.kmin, c.kmax), c.expected)
        << c.ratio << " " << c.m << " " << c.confidence;
}

TEST(RansacIterationCount, HalvesRoundAwayFromZero) {
  // w^m = 1 - sqrt(0.5)... pick q so that r = ln(1-p)/ln(1-q) = 2.5: 1 - p = (1 - q)^2.5.
  const double q = 0.5;
  const double p = 1.0 - std::pow(1.0 - q, 2.5);
  // Here p is about 0.823 and the quotient is 2.5, which becomes 3; rounding halves to even would
  // give 2.
  EXPECT_EQ(ransacIterationCount(q, 1, p, 0, 100), 3u);
}

TEST(RansacStatusText, Table) {
  EXPECT_EQ(toString(Success), "Success");
  EXPECT_EQ(toString(NotEnoughSamples), "Not enough samples");
  EXPECT_EQ(toString(TooManyRejectedIndices), "Too many rejected indices");
  EXPECT_EQ(toString(NotEnoughInliers), "Not enough inliers");
  // A value outside the named statuses gives an empty text, not an error.
  EXPECT_EQ(toString(static_cast<RansacStatus>(4)), "");
}

TEST(RansacGenerator, RepeatsTheSeededSequence) {
  // The standard fixes the output of mt19937 for a given seed, so the sequence can be compared on
  // any platform. Two generators are drawn in step to show that each call starts the sequence
  // anew.
  std::mt19937 reference(76862);
  std::mt19937 a = makeRansacGenerator();
  std::mt19937 b = makeRansacGenerator();
  for (int i = 0; i < 5; ++i) {
    const auto expected = reference();
    EXPECT_EQ(a(), expected);
    EXPECT_EQ(b(), expected);
  }
}

TEST(ProsacSampler, GrowsThePrefixOnePointPerIteration) {
  ProsacSampler sampler(100, 5, 0.99, 0, 5000);
  EXPECT_EQ(sampler.subsetSize(), 5u);
  sampler.advance(1);
  EXPECT_EQ(sampler.subsetSize(), 5u);
  // The forced index is the last point of the prefix, size - 1, so a newly admitted point takes
  // part in the sample at once.
  EXPECT_EQ(sampler.forcedIndex(), std::optional<std::size_t>(4));
  sampler.advance(2);
  EXPECT_EQ(sampler.subsetSize(), 6u);
  EXPECT_EQ(sampler.forcedIndex(), std::optional<std::size_t>(5));
  for (std::size_t t = 3; t < 20; ++t) {
    sampler.advance(t);
    // The prefix holds t + 4 points: the first call keeps the initial five, and each later call
    // adds one.
    EXPECT_EQ(sampler.subsetSize(), t + 4);
  }
}

TEST(ProsacSampler, StopsGrowingAtTheStoppingLength) {
  ProsacSampler sampler(100, 5, 0.99, 0, 5000);
  std::vector<std::size_t> inliers(20);
  std::iota(inliers.begin(), inliers.end(), 0);
  sampler.updateStoppingLength(inliers, 0.99, 0, 5000, 0.1);
  // Without a limit, 199 calls would carry the prefix far past 20 points; the stopping length of
  // 20 holds it there.
  for (std::size_t t = 1; t < 200; ++t) sampler.advance(t);
  EXPECT_EQ(sampler.subsetSize(), 20u);
}

TEST(ProsacSampler, UpdateStoppingLengthAcceptsShorterPrefixes) {
  ProsacSampler sampler(100, 5, 0.99, 0, 5000);
  std::vector<std::size_t> inliers(20);
  std::iota(inliers.begin(), inliers.end(), 0);
  // All of the first 20 points are inliers, so the ratio over that prefix is 1 and the bound falls
  // to the given minimum, 0.
  EXPECT_EQ(sampler.updateStoppingLength(inliers, 0.99, 0, 5000, 0.1), 0u);
  EXPECT_EQ(sampler.stoppingLength, 20u);
  EXPECT_EQ(sampler.stoppingInliers, 20u);
}

TEST(ProsacSampler, EmptyInlierListKeepsTheInitialRule) {
  ProsacSampler sampler(100, 5, 0.99, 0, 5000);
  // Without inliers the maximum of 5000 is returned, and the stopping length still spans all 100
  // points.
  EXPECT_EQ(sampler.updateStoppingLength({}, 0.99, 0, 5000, 0.1), 5000u);
  EXPECT_EQ(sampler.stoppingLength, 100u);
  EXPECT_EQ(sampler.stoppingInliers, 0u);
}

TEST(ProsacSampler, MinimumNonRandomInliers) {
  ProsacSampler sampler(100, 5, 0.99, 0, 5000);
  // ceil(5 + 72*0.1 + sqrt(2.706)*sqrt(72*0.1*0.9)) = ceil(12.2 + 4.188) = 17
  EXPECT_EQ(sampler.minimumNonRandomInliers(72, 0.1), 17u);
  // With no further points both the mean and the spread term vanish, leaving just the sample size.
  EXPECT_EQ(sampler.minimumNonRandomInliers(0, 0.1), 5u);
}

}  // namespace
}  // namespace kwarel::calibration
