/*
 * Exercises the RANSAC templates with a model simple enough to know the answer: a constant shift
 * between paired points. The search draws positions from a PointPairSet, lets ShiftHypothesis fit
 * them, has ShiftEstimator score the fit against the whole set, and keeps the better result by
 * isBetterThan. Hypotheses report each fit to a list outside themselves, so tests can count and
 * compare fits even across copies. Many checks run two generators from the same seed in step,
 * which makes the number and order of random draws part of what is tested.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include <boost/random/discrete_distribution.hpp>

#include <algorithm>
#include <optional>
#include <set>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_optimization/ErrorEstimatorThresholdBase.h"
#include "kwarel_calibration_optimization/Ransac.h"

namespace kwarel::calibration {
namespace {

// A shift model: target = source + d, fitted as the mean shift of a subset.
struct ShiftHypothesis {
  static constexpr std::size_t sampleSize = 5;
  // Tells the sampler whether candidate j must be turned down given the positions already chosen.
  // The first candidate has nothing to clash with. Once five are chosen the check stops, so draws
  // larger than sampleSize may take coinciding points after the fifth.
  template <class Data>
  static bool rejectsSampleCandidate(const Data& data, const std::vector<std::uint64_t>& chosen, std::uint64_t j) {
    return !chosen.empty() && chosen.size() < sampleSize && hasDuplicatePoint(data, chosen, j);
  }
  // The least-squares shift is the mean of the differences. The subset must not be empty, since
  // the sum is divided by its size.
  void fit(const PointPairSubset& subset) {
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    for (std::size_t i = 0; i < subset.size(); ++i) sum += subset[i].target - subset[i].source;
    shift = sum / static_cast<double>(subset.size());
    // Recording is optional: a hypothesis with a null pointer fits without leaving a trace.
    if (samples) samples->push_back(subset.positions());
  }
  Eigen::Vector3d shift = Eigen::Vector3d::Zero();
  // Every fit's positions, kept outside the hypothesis because RANSAC copies hypotheses.
  std::vector<std::vector<std::uint64_t>>* samples = nullptr;
};

// Scores a shift by the squared distance left over for each pair. Pair weights are not read here,
// so a pair of weight 0, which is never drawn, can still be counted as an inlier.
struct ShiftEstimator : ErrorEstimatorThresholdBase {
  explicit ShiftEstimator(double threshold) : ErrorEstimatorThresholdBase(threshold) {}
  void evaluate(const ShiftHypothesis& h, const PointPairSet& set) {
    // The same estimator is used for one hypothesis after another, so the inliers and cost of the
    // last one must be cleared before new ones are added.
    reset();
    for (std::size_t i = 0; i < set.size(); ++i) {
      const double e = (set[i].target - set[i].source - h.shift).squaredNorm();
      // Both sides are squared, which saves the root; a pair exactly at the threshold is an
      // inlier. Walking i upwards keeps the inlier list ascending, and tests rely on that.
      if (e <= threshold * threshold) {
        inliers.push_back(i);
        cost += e;
      }
    }
    evaluatedCount = set.size();
  }
  double evaluationThreshold() const { return threshold; }
  void setEvaluationThreshold(double value) { threshold = value; }
};

// Registers itself for its own lifetime, so it must be created before the call under test. It
// keeps every record it receives without looking at the level, which makes an empty list mean that
// nothing at all was logged.
class WarningCapture : public LogSink {
 public:
  WarningCapture() { kwarel::calibration::LogSourceTestAccess::addSink(logSource(), this); }
  ~WarningCapture() override { kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), this); }
  void consume(const LogRecord& record) override { texts.push_back(record.text); }
  std::vector<std::string> texts;
};

// `inliers` pairs shifted by (1, 2, 0) plus `outliers` scattered ones, all at distinct points.
PointPairSet makeShiftSet(int inliers, int outliers, unsigned seed = 3) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-10, 10);
  PointPairSet set;
  for (int i = 0; i < inliers + outliers; ++i) {
    const Eigen::Vector3d s(u(rng), u(rng), u(rng));
    // The inliers fill positions 0 to inliers - 1, so a position alone tells which kind a pair is.
    // The sum is wrapped in Vector3d because Eigen would otherwise yield an expression type that
    // differs from the other branch.
    const Eigen::Vector3d t = i < inliers ? Eigen::Vector3d(s + Eigen::Vector3d(1, 2, 0))
                                          : Eigen::Vector3d(u(rng), u(rng), u(rng));
    set.add({s, t, 1.0});
  }
  return set;
}

TEST(Ransac, FindsTheModelAndItsInliersRepeatably) {
  const PointPairSet set = makeShiftSet(60, 40);
  // The values 7 and -1 must also run through and find the model, not only the small consecutive
  // modes.
  for (const int mode : {0, 1, 2, 3, 4, 7, -1}) {
    std::mt19937 g1 = makeRansacGenerator(), g2 = makeRansacGenerator();
    std::vector<std::vector<std::uint64_t>> s1, s2;
    ShiftHypothesis h1, h2;
    h1.samples = &s1;
    h2.samples = &s2;
    ShiftEstimator e1(0.01), e2(0.01);
    // With 60 of 100 pairs agreeing, a sample of five is free of outliers with chance 0.6^5, about
    // 0.078, so at confidence 0.99 some 57 iterations suffice, far below the limit of 5000.
    ASSERT_EQ(ransac(g1, h1, set, e1, mode, 0.99, 5000, 0), Success) << mode;
    ASSERT_EQ(ransac(g2, h2, set, e2, mode, 0.99, 5000, 0), Success);
    EXPECT_LT((h1.shift - Eigen::Vector3d(1, 2, 0)).norm(), 1e-9);
    EXPECT_EQ(e1.inliers.size(), 60u);
    // Compares the positions of every fit in order, which is stricter than an equal end result:
    // one extra random draw in either run would show.
    EXPECT_EQ(s1, s2) << mode;
    for (const auto& sample : s1) EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
  }
}

TEST(Ransac, StatusCases) {
  struct Case {
    const char* name;
    PointPairSet set;
    std::uint64_t maxIterations;
    RansacStatus expected;
  };
  PointPairSet fourUsable = makeShiftSet(30, 0);
  for (std::size_t i = 4; i < fourUsable.pairs.size(); ++i) fourUsable.pairs[i].weight = 0.0;
  // The weights were changed directly in the pairs and not through add, so the count of usable
  // pairs has to be corrected by hand. Four is one short of the sample size.
  fourUsable.weightedCount = 4;
  // Only four pairs agree: a hypothesis with four inliers never becomes the best.
  PointPairSet fourAgree = makeShiftSet(4, 30);
  const Case cases[] = {
      {"four usable pairs", fourUsable, 5000, NotEnoughSamples},
      {"no iterations", makeShiftSet(30, 0), 0, NotEnoughInliers},
      {"four agreeing pairs", fourAgree, 200, NotEnoughInliers},
  };
  for (const Case& c : cases) {
    std::mt19937 g = makeRansacGenerator();
    std::vector<std::vector<std::uint64_t>> fits;
    ShiftHypothesis h;
    h.samples = &fits;
    ShiftEstimator e(0.01);
    EXPECT_EQ(ransac(g, h, c.set, e, 1, 0.99, c.maxIterations, 0), c.expected) << c.name;
    // Too few usable pairs must be noticed before the first sample, hence without a single fit.
    if (c.expected == NotEnoughSamples) { EXPECT_TRUE(fits.empty()) << c.name; }
  }
}

TEST(Ransac, IterationBoundFollowsTheBestInlierRatio) {
  const PointPairSet clean = makeShiftSet(50, 0);
  struct Case {
    std::uint64_t minimum;
    int expectedFits;
  };
  // Ratio 1 sets the bound to the minimum: one iteration without a minimum, 500 with one.
  for (const Case c : {Case{0, 1}, Case{500, 500}}) {
    std::mt19937 g = makeRansacGenerator();
    std::vector<std::vector<std::uint64_t>> fits;
    ShiftHypothesis h;
    h.samples = &fits;
    ShiftEstimator e(0.01);
    // Mode 0 makes one fit per iteration, so the number of recorded fits is the number of
    // iterations.
    ASSERT_EQ(ransac(g, h, clean, e, 0, 0.99, 5000, c.minimum), Success);
    EXPECT_EQ(static_cast<int>(fits.size()), c.expectedFits) << c.minimum;
  }
}

// A one-index draw is exactly what Boost.Random's discrete distribution draws from the weights.
TEST(GenerateIndexSet, SingleDrawsFollowBoostDiscreteDistribution) {
  // The weights come from a generator of their own, so making them does not disturb the two
  // streams compared below.
  std::mt19937 weightsSource(99);
  std::uniform_real_distribution<double> u(0.0, 3.0);
  for (const std::size_t n : {1u, 2u, 7u, 100u, 1000u}) {
    std::vector<double> weights(n);
    // About a third of the weights become 0; setting the first to 1 afterwards guarantees that
    // something can be drawn, even for n = 1.
    for (double& w : weights) w = u(weightsSource) < 1.0 ? 0.0 : u(weightsSource);
    weights[0] = 1.0;
    const auto makeSet = [&weights] {
      PointPairSet set;
      for (std::size_t i = 0; i < weights.size(); ++i)
        set.add(WeightedPointPair(Eigen::Vector3d(double(i), 0, 1), Eigen::Vector3d(0, double(i), 1), weights[i]));
      return set;
    };
    std::mt19937 a(76862), b(76862);
    std::vector<std::uint64_t> drawn;
    for (int k = 0; k < 2000; ++k) {
      // The set is rebuilt for each draw because the weights change during the loop.
      const PointPairSet set = makeSet();
      boost::random::discrete_distribution<std::size_t, double> reference(weights.begin(), weights.end());
      ASSERT_TRUE(generateIndexSet(a, drawn, set, 1)) << n << " draw " << k;
      // Both generators must also use up the same amount of randomness per draw; otherwise the
      // streams would drift apart and later draws would differ.
      ASSERT_EQ(drawn.front(), reference(b)) << n << " draw " << k;
      // Every 50th draw removes one more entry: for n = 7, k = 0, 50 and 100 clear indices 0, 1
      // and 2. When nothing is left, as happens at once for n = 1, the next line revives the first
      // entry.
      if (k % 50 == 0) weights[k % n] = 0.0;
      if (std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0.0; })) weights[0] = 1.0;
    }
  }
}

TEST(LocalOptimization, InnerSampleSizeFollowsTheInlierCount) {
  struct Case {
    int inliers;
    std::size_t innerSample;  // 0: no inner iteration
  };
  // The inner sample is half the inliers, rounded down and capped at 12: 11 gives 5, 12 gives 6,
  // 25 and 200 give 12. Five inliers would give only 2, and no inner iteration runs.
  for (const Case c : {Case{5, 0}, Case{11, 5}, Case{12, 6}, Case{25, 12}, Case{200, 12}}) {
    const PointPairSet set = makeShiftSet(c.inliers, 30);
    std::vector<std::vector<std::uint64_t>> fits;
    ShiftHypothesis h;
    // Starting from the exact shift leaves no room for improvement, so the number of fits depends
    // on the inlier count alone.
    h.shift = Eigen::Vector3d(1, 2, 0);
    h.samples = &fits;
    ShiftEstimator e(0.01);
    // The estimator must hold the inliers of h before the local optimisation starts, and the best
    // pair begins as a copy of this state. Copies share the samples pointer, so their fits are
    // recorded too.
    e.evaluate(h, set);
    ShiftHypothesis best(h);
    ShiftEstimator bestEstimator(e);
    std::mt19937 g = makeRansacGenerator();
    localOptimization(g, set, h, e, best, bestEstimator);
    ASSERT_FALSE(fits.empty());
    EXPECT_EQ(fits[0].size(), static_cast<std::size_t>(c.inliers));  // the refit on the wider inliers
    if (c.innerSample == 0) {
      EXPECT_EQ(fits.size(), 1u) << c.inliers;
    } else {
      // Ten inner iterations, each a sample fit and an inlier refit.
      ASSERT_EQ(fits.size(), 21u) << c.inliers;
      // Entry 0 is the first refit, so the sample fits sit at the odd entries 1, 3, ..., 19 and
      // the inlier refits at the even ones.
      for (std::size_t k = 1; k < fits.size(); k += 2) EXPECT_EQ(fits[k].size(), c.innerSample) << c.inliers;
    }
    // Nothing beats an exact fit with the same inliers and cost.
    EXPECT_EQ(bestEstimator.inliers.size(), static_cast<std::size_t>(c.inliers));
  }
}

TEST(GenerateIndexSet, DrawsDistinctAscendingPositionsOfPositiveWeight) {
  PointPairSet set = makeShiftSet(40, 0);
  // Every even position loses its weight, leaving the 20 odd ones; a drawn even position would
  // reveal a pair of weight 0.
  for (std::size_t i = 0; i < set.pairs.size(); i += 2) set.pairs[i].weight = 0.0;
  set.weightedCount = 20;
  std::mt19937 g = makeRansacGenerator();
  std::vector<std::uint64_t> positions;
  for (int k = 0; k < 200; ++k) {
    ASSERT_TRUE(generateIndexSet(g, positions, ShiftHypothesis{}, set, 12));
    ASSERT_EQ(positions.size(), 12u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // A std::set drops repeats, so it keeps 12 entries only if all positions differ.
    EXPECT_EQ(std::set<std::uint64_t>(positions.begin(), positions.end()).size(), 12u);
    for (const std::uint64_t p : positions) EXPECT_EQ(p % 2, 1u);
  }
}

TEST(GenerateIndexSet, FailsQuietlyWithTooFewDrawablePairs) {
  PointPairSet set = makeShiftSet(7, 0);
  // Positions 1, 2, 4 and 6 remain, four for a sample of five.
  for (int i : {0, 3, 5}) set.pairs[i].weight = 0.0;
  set.weightedCount = 4;
  WarningCapture log;
  std::mt19937 g = makeRansacGenerator();
  std::vector<std::uint64_t> positions;
  EXPECT_FALSE(generateIndexSet(g, positions, ShiftHypothesis{}, set, 5));
  EXPECT_TRUE(log.texts.empty());
}

TEST(GenerateIndexSet, NegativeWeightsAreNeverDrawn) {
  PointPairSet set = makeShiftSet(10, 0);
  for (int i = 0; i < 6; ++i) set.pairs[i].weight = -1.0;  // counted as usable, never drawn
  std::mt19937 g = makeRansacGenerator();
  std::vector<std::uint64_t> positions;
  EXPECT_TRUE(generateIndexSet(g, positions, ShiftHypothesis{}, set, 4));
  // Just four pairs have positive weight, so the result is fixed whatever the generator yields.
  EXPECT_EQ(positions, (std::vector<std::uint64_t>{6, 7, 8, 9}));
  // The usable count still says 10, so counting up front cannot catch this; the draw has to notice
  // that no positive weight is left for the fifth position.
  EXPECT_FALSE(generateIndexSet(g, positions, ShiftHypothesis{}, set, 5));
}

TEST(GenerateIndexSet, CoincidingPointsAreRejectedUntilTheLimit) {
  PointPairSet set;
  // All first points coincide, so after the first pick every candidate is rejected. With 149 left,
  // the rejection limit is reached before the candidates run out, and that is the case which
  // warns.
  for (int i = 0; i < 150; ++i) set.add({Eigen::Vector3d(1, 1, 1), Eigen::Vector3d(i, 0, 0), 1.0});
  WarningCapture log;
  std::mt19937 g = makeRansacGenerator();
  ShiftHypothesis h;
  ShiftEstimator e(0.01);
  EXPECT_EQ(ransac(g, h, set, e, 0, 0.99, 100, 0), TooManyRejectedIndices);
  EXPECT_EQ(std::count(log.texts.begin(), log.texts.end(), "Generating index set: rejection reached max"), 1);
}

TEST(ErrorEstimatorThresholdBase, Comparison) {
  ErrorEstimatorThresholdBase fresh(1.0), a(1.0), b(1.0);
  a.reset();
  b.reset();
  EXPECT_TRUE(fresh.isBetterThan(a));  // cost −1 beats an evaluation without inliers
  a.inliers = {1, 2};
  b.inliers = {3, 4};
  a.cost = b.cost = 0.5;
  // Equal inlier counts and equal costs make neither better, so a tie does not replace the current
  // best. Which positions are inliers plays no part.
  EXPECT_FALSE(a.isBetterThan(b));
  EXPECT_FALSE(b.isBetterThan(a));
  b.cost = 0.4;
  EXPECT_TRUE(b.isBetterThan(a));
  a.inliers.push_back(5);
  // The inlier count goes before the cost: three inliers at 0.5 beat two at 0.4.
  EXPECT_TRUE(a.isBetterThan(b));
}

}  // namespace
}  // namespace kwarel::calibration

namespace kwarel::calibration {
namespace {

TEST(GenerateIndexSet, PoolLimitAndForcedIndex) {
  const PointPairSet set = makeShiftSet(20, 0);
  std::mt19937 g = makeRansacGenerator();
  std::vector<std::uint64_t> positions;
  for (int k = 0; k < 100; ++k) {
    // A pool of 7 limits the draw to positions 0 to 6.
    ASSERT_TRUE(drawWeightedSample<ShiftHypothesis>(g, positions, set, 5, std::size_t{7}));
    EXPECT_LE(positions.back(), 6u);
    // With index 6 forced, the other four positions come from 0 to 5, as the checks below confirm.
    ASSERT_TRUE(drawWeightedSample<ShiftHypothesis>(g, positions, set, 5, std::size_t{7}, std::size_t{6}));
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(positions.back(), 6u);  // ascending: the forced index is the largest of the pool
    EXPECT_LE(positions[3], 5u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  }
  // The pool counts its own drawable entries: four of weight in the first seven are too few.
  PointPairSet thin = makeShiftSet(20, 0);
  // Within the first seven only 1, 3, 5 and 6 keep their weight, although the set as a whole has
  // plenty. Enlarging the pool to 8 adds position 7, and the draw must then succeed.
  for (int i : {0, 2, 4}) thin.pairs[i].weight = 0.0;
  WarningCapture log;
  EXPECT_FALSE(drawWeightedSample<ShiftHypothesis>(g, positions, thin, 5, std::size_t{7}));
  EXPECT_TRUE(log.texts.empty());
  EXPECT_TRUE(drawWeightedSample<ShiftHypothesis>(g, positions, thin, 5, std::size_t{8}));
}

// The correspondence form: the same draws as Boost's discrete distribution rebuilt from the
// remaining weights before every draw, the pool limit, the forced index and the two failures.
TEST(GenerateIndexSet, CorrespondenceFormAndItsSubset) {
  const PointPairSet set = makeShiftSet(20, 0);
  {
    std::mt19937 g = makeRansacGenerator(), reference = makeRansacGenerator();
    std::vector<std::uint64_t> positions;
    ASSERT_TRUE(generateIndexSet(g, positions, set, 5));
    std::vector<double> w(20, 1.0);
    std::vector<std::uint64_t> expected;
    for (int k = 0; k < 5; ++k) {
      // Building the distribution from the current weights normalises them again, so each draw is
      // made among the positions not yet taken.
      const std::size_t d = boost::random::discrete_distribution<std::size_t>(w.begin(), w.end())(reference);
      // Inserting at the upper bound keeps the list ascending, the order in which generateIndexSet
      // returns its positions.
      expected.insert(std::upper_bound(expected.begin(), expected.end(), d), d);
      w[d] = 0.0;
    }
    EXPECT_EQ(positions, expected);
  }
  struct Case {
    const char* name;
    std::optional<unsigned> pool, forced;
    std::uint64_t largest;
  };
  for (const Case& c : {Case{"pool 7", 7u, std::nullopt, 6}, Case{"pool 7, forced 6", 7u, 6u, 6}}) {
    std::mt19937 g = makeRansacGenerator();
    std::vector<std::uint64_t> positions;
    for (int k = 0; k < 50; ++k) {
      ASSERT_TRUE(generateIndexSet(g, positions, set, 5, c.pool, c.forced)) << c.name;
      ASSERT_EQ(positions.size(), 5u) << c.name;
      EXPECT_LE(positions.back(), c.largest) << c.name;
      if (c.forced) EXPECT_EQ(positions.back(), *c.forced) << c.name;
    }
  }
  // Subset form: positions in the subset's list, here of the odd records.
  std::vector<std::uint64_t> odd;
  for (std::uint64_t i = 1; i < 20; i += 2) odd.push_back(i);
  const WeightedPointPairSubset subset(set, odd);
  std::mt19937 g = makeRansacGenerator();
  std::vector<std::uint64_t> positions;
  ASSERT_TRUE(generateIndexSet(g, positions, subset, 5));
  // The subset lists ten records, so positions run from 0 to 9; a record number such as 19 would
  // fail here.
  EXPECT_LT(positions.back(), 10u);
  // Four drawable candidates for five: false at once, no warning; six coinciding first vectors
  // run out of candidates before 100 rejections, also without a warning.
  PointPairSet thin = makeShiftSet(10, 0);
  for (int i = 0; i < 6; ++i) thin.pairs[i].weight = 0.0;
  thin.weightedCount = 4;
  PointPairSet same;
  // After the first pick just five candidates remain, so at most five rejections happen and the
  // limit stays out of reach.
  for (int i = 0; i < 6; ++i) same.add({Eigen::Vector3d(1, 1, 1), Eigen::Vector3d(i, 0, 0), 1.0});
  WarningCapture log;
  EXPECT_FALSE(generateIndexSet(g, positions, thin, 5));
  EXPECT_FALSE(generateIndexSet(g, positions, same, 5));
  EXPECT_TRUE(log.texts.empty());
}

TEST(Ransac, ProgressiveSamplingOverPairsSortedBestFirst) {
  // The good pairs first, then the outliers, as sorted by match quality.
  const PointPairSet set = makeShiftSet(60, 140, 11);
  // Each call starts from a fresh generator, hypothesis and estimator, so two calls share nothing
  // but the set and can be compared for exact equality.
  const auto run = [&set](RansacSampling sampling) {
    std::mt19937 g = makeRansacGenerator();
    ShiftHypothesis h;
    ShiftEstimator e(0.01);
    const RansacStatus status = ransac_detail::run(g, h, set, e, RefineNone, sampling, 0.99, 5000, 0);
    return std::make_tuple(status, h.shift, e.inliers);
  };
  const auto [status, shift, inliers] = run(RansacSampling::Progressive);
  ASSERT_EQ(status, Success);
  EXPECT_NEAR((shift - Eigen::Vector3d(1, 2, 0)).norm(), 0.0, 1e-9);
  EXPECT_EQ(inliers.size(), 60u);
  // The list is ascending and holds 60 entries, so a last entry of 59 means it is exactly the good
  // pairs 0 to 59.
  EXPECT_EQ(inliers.back(), 59u);
  EXPECT_EQ(run(RansacSampling::Progressive), run(RansacSampling::Progressive));
  // The uniform overload is the default form.
  std::mt19937 g1 = makeRansacGenerator(), g2 = makeRansacGenerator();
  ShiftHypothesis h1, h2;
  ShiftEstimator e1(0.01), e2(0.01);
  EXPECT_EQ(ransac(g1, h1, set, e1, RefineNone, 0.99, 5000, 0),
            ransac_detail::run(g2, h2, set, e2, RefineNone, RansacSampling::Uniform, 0.99, 5000, 0));
  // Exact equality is intended: both calls must make the same draws and the same arithmetic, not
  // merely arrive at a similar shift.
  EXPECT_EQ(h1.shift, h2.shift);
  EXPECT_EQ(e1.inliers, e2.inliers);
}

}  // namespace
}  // namespace kwarel::calibration
