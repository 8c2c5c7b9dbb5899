#pragma once

// The robust estimation engine of the two-view relations: weighted minimal samples, a fit per
// sample, scoring over every pair, an adaptive iteration bound and optional refinement of each
// new best hypothesis. Generic over the hypothesis kind and the estimator kind.
//
// A hypothesis kind provides
//   static constexpr std::size_t sampleSize;
//   static bool rejectsSampleCandidate(const Data&, const std::vector<std::uint64_t>& chosen, std::uint64_t j);
//   void fit(const PointPairSubset&);
// and copy and assignment. An estimator kind provides copy and assignment, evaluate(hypothesis,
// set), isBetterThan(other), inlierRatio(), inliers, and evaluationThreshold() /
// setEvaluationThreshold(double) for the threshold its evaluation applies.

#include <boost/random/discrete_distribution.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <random>
#include <utility>
#include <vector>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_optimization/RansacSupport.h"

namespace kwarel::calibration {

// Refinement of each new best hypothesis: any other value behaves as None.
enum RansacRefinement : std::int32_t {
  RefineNone = 0,
  RefineFinal = 1,
  RefineAfterImprovement = 2,
  RefineLocalOptimization = 3,
  RefineLocalOptimizationToo = 4,
};

inline constexpr std::size_t kMaxSampleRejections = 100;
inline constexpr double kDuplicatePointDistance2 = 1e-10;

// True when the candidate's source or target point coincides (squared distance below 1e-10)
// with that of an already chosen pair: the duplicate test of the essential-matrix samples.
template <class Data>
bool hasDuplicatePoint(const Data& data, const std::vector<std::uint64_t>& chosen, std::uint64_t candidate) {
  const WeightedPointPair& c = data[candidate];
  for (const std::uint64_t p : chosen) {
    const WeightedPointPair& q = data[p];
    if ((c.source - q.source).squaredNorm() < kDuplicatePointDistance2 ||
        (c.target - q.target).squaredNorm() < kDuplicatePointDistance2)
      return true;
  }
  return false;
}

namespace ransac_detail {

// The weighted draw of a sample, with the prefix limit and forced position that the progressive
// sampling of the homography fit and of the strategies' runs adds (see drawWeightedSample).
template <class Hypothesis, class Data>
bool drawSample(std::mt19937& generator, std::vector<std::uint64_t>& positions, const Data& data, std::size_t size,
                std::optional<std::size_t> poolLimit, std::optional<std::size_t> forced) {
  const std::size_t count = poolLimit ? std::min<std::size_t>(*poolLimit, data.size()) : data.size();
  std::uint64_t usable = data.usableCount();
  if (poolLimit) {
    usable = 0;
    for (std::size_t i = 0; i < count; ++i) usable += data[i].weight > 0.0;
  }
  positions.clear();
  std::vector<double> weights(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double w = data[i].weight;
    // A weight that is not above 0 (negative or NaN) is never drawn; it would spoil the table.
    weights[i] = w > 0.0 ? w : 0.0;
  }
  if (size == 0) return true;
  if (forced && *forced < count) {
    positions.push_back(*forced);
    weights[*forced] = 0.0;
    if (positions.size() == size) return true;
  }
  std::size_t rejections = 0;
  for (;;) {
    if (usable < rejections + size) return false;
    // Rebuilt from the remaining weights before every draw: drawn and rejected entries are out.
    const std::size_t j =
        boost::random::discrete_distribution<std::size_t, double>(weights.begin(), weights.end())(generator);
    // An entry without weight comes out only through rounding in the table, or when the stored
    // count also counted negative or NaN weights: draw again while a positive weight is left,
    // so a sample never holds a position twice.
    if (!(weights[j] > 0.0)) {
      if (std::none_of(weights.begin(), weights.end(), [](double w) { return w > 0.0; })) return false;
      continue;
    }
    if (Hypothesis::rejectsSampleCandidate(data, positions, j)) {
      weights[j] = 0.0;
      if (++rejections >= kMaxSampleRejections) {
        logWarning().setLocation(SourceLocation("kwarel_calibration_optimization/Ransac.h", __LINE__))
            << "Generating index set: rejection reached max";
        return false;
      }
      continue;
    }
    positions.insert(std::upper_bound(positions.begin(), positions.end(), j), j);
    weights[j] = 0.0;
    if (positions.size() == size) return true;
  }
}

}  // namespace ransac_detail

// Draws `size` distinct positions of `data` (a set or a subset), each with probability
// proportional to its pair's weight among those not drawn or rejected yet, and returns them
// ascending. False when fewer drawable entries remain than still needed, or after 100 rejected
// candidates in one call (logged).
template <class Hypothesis, class Data>
bool generateIndexSet(std::mt19937& generator, std::vector<std::uint64_t>& positions, const Hypothesis&,
                      const Data& data, std::size_t size) {
  return ransac_detail::drawSample<Hypothesis>(generator, positions, data, size, std::nullopt, std::nullopt);
}

// The homography fit's name for the weighted draw, with its progressive-sampling options: with a
// prefix limit only the first `poolLimit` entries take part; a forced position (inside the
// prefix) enters the sample untested. The hypothesis kind names the sample test.
template <class Hypothesis, class Data>
bool drawWeightedSample(std::mt19937& generator, std::vector<std::uint64_t>& positions, const Data& data,
                        std::size_t size, std::optional<std::size_t> poolLimit = std::nullopt,
                        std::optional<std::size_t> forced = std::nullopt) {
  return ransac_detail::drawSample<Hypothesis>(generator, positions, data, size, poolLimit, forced);
}

// Hypothesis kinds derived from this draw their samples with the index-set generation below:
// correspondences of two 3-vectors whose samples must not repeat a point.
struct RepeatedGeometrySampling {
  // A candidate repeating the first or second vector of an index already drawn is refused while
  // one to four indices are drawn.
  template <class Data>
  static bool rejectsSampleCandidate(const Data& data, const std::vector<std::uint64_t>& chosen,
                                     std::uint64_t candidate) {
    return !chosen.empty() && chosen.size() < 5 && hasDuplicatePoint(data, chosen, candidate);
  }
};

// Draws m distinct indices of the source by weight, without replacement, ascending; with a pool
// limit only the first entries take part, a forced index enters untested. False when the
// candidates run out (silent) or after 100 rejected repetitions (logged).
inline bool generateIndexSet(std::mt19937& generator, std::vector<std::uint64_t>& output,
                             const WeightedPointPairs& source, unsigned m,
                             std::optional<unsigned> poolLimit = std::nullopt,
                             std::optional<unsigned> forced = std::nullopt) {
  return ransac_detail::drawSample<RepeatedGeometrySampling>(
      generator, output, source, m, poolLimit ? std::optional<std::size_t>(*poolLimit) : std::nullopt,
      forced ? std::optional<std::size_t>(*forced) : std::nullopt);
}
// The same over a subset: the indices are positions in the subset's index list.
inline bool generateIndexSet(std::mt19937& generator, std::vector<std::uint64_t>& output,
                             const WeightedPointPairSubset& source, unsigned m,
                             std::optional<unsigned> poolLimit = std::nullopt,
                             std::optional<unsigned> forced = std::nullopt) {
  return ransac_detail::drawSample<RepeatedGeometrySampling>(
      generator, output, source, m, poolLimit ? std::optional<std::size_t>(*poolLimit) : std::nullopt,
      forced ? std::optional<std::size_t>(*forced) : std::nullopt);
}

namespace ransac_detail {

// One sample of the engine: the index-set generation for the kinds that use it, else the
// hypothesis kind's own test.
template <class Hypothesis, class Data>
bool drawEngineSample(std::mt19937& generator, std::vector<std::uint64_t>& sample, const Hypothesis& hypothesis,
                      const Data& data, std::size_t m, std::optional<std::size_t> pool,
                      std::optional<std::size_t> forced) {
  if constexpr (std::is_base_of_v<RepeatedGeometrySampling, Hypothesis>) {
    return generateIndexSet(generator, sample, data, static_cast<unsigned>(m),
                            pool ? std::optional<unsigned>(static_cast<unsigned>(*pool)) : std::nullopt,
                            forced ? std::optional<unsigned>(static_cast<unsigned>(*forced)) : std::nullopt);
  } else {
    return pool || forced ? drawWeightedSample<Hypothesis>(generator, sample, data, m, pool, forced)
                          : generateIndexSet(generator, sample, hypothesis, data, m);
  }
}

}  // namespace ransac_detail

namespace ransac_detail {

// Positions into the set of the data's entries at `positions`.
inline std::vector<std::uint64_t> setPositions(const PointPairSet&, const std::vector<std::uint64_t>& positions) {
  return positions;
}
inline std::vector<std::uint64_t> setPositions(const PointPairSubset& subset,
                                               const std::vector<std::uint64_t>& positions) {
  std::vector<std::uint64_t> result;
  result.reserve(positions.size());
  for (const std::uint64_t p : positions) result.push_back(subset.positions()[p]);
  return result;
}

template <class Hypothesis, class Estimator>
void keepIfBetter(const Hypothesis& hypothesis, const Estimator& estimator, Hypothesis& bestHypothesis,
                  Estimator& bestEstimator) {
  if (estimator.isBetterThan(bestEstimator)) {
    bestHypothesis = hypothesis;
    bestEstimator = estimator;
  }
}

}  // namespace ransac_detail

// Refits the new best hypothesis on its inliers and keeps the refit when it scores better.
template <class Hypothesis, class Estimator>
void refitOnInliers(std::mt19937&, const PointPairSet& set, Hypothesis& hypothesis, Estimator& estimator,
                    Hypothesis& bestHypothesis, Estimator& bestEstimator) {
  hypothesis.fit(PointPairSubset(set, estimator.inliers));
  estimator.evaluate(hypothesis, set);
  ransac_detail::keepIfBetter(hypothesis, estimator, bestHypothesis, bestEstimator);
}

// Inner RANSAC around a new best hypothesis: a refit on the inliers of a √2-wider threshold,
// then at most ten non-minimal samples of the inliers, each refitted on its own inliers.
template <class Hypothesis, class Estimator>
void localOptimization(std::mt19937& generator, const PointPairSet& set, Hypothesis& hypothesis,
                       Estimator& estimator, Hypothesis& bestHypothesis, Estimator& bestEstimator) {
  constexpr std::size_t m = Hypothesis::sampleSize;
  {
    Estimator wide(estimator);
    wide.setEvaluationThreshold(wide.evaluationThreshold() * 1.4142135623730951);
    wide.evaluate(hypothesis, set);
    if (wide.inliers.size() >= m) hypothesis.fit(PointPairSubset(set, wide.inliers));
  }
  estimator.evaluate(hypothesis, set);
  if (estimator.inliers.size() <= m) return;

  const PointPairSubset inliers(set, estimator.inliers);
  const std::size_t n = inliers.usableCount();
  const std::size_t k = std::min<std::size_t>(12, std::max<std::size_t>(m, n / 2));
  const Hypothesis start(hypothesis);
  std::vector<std::uint64_t> sample;
  for (int iteration = 0; iteration < 10; ++iteration) {
    if (!ransac_detail::drawEngineSample(generator, sample, start, inliers, k, std::nullopt, std::nullopt)) break;
    Hypothesis local(start);
    local.fit(PointPairSubset(set, ransac_detail::setPositions(inliers, sample)));
    estimator.evaluate(local, set);
    ransac_detail::keepIfBetter(local, estimator, bestHypothesis, bestEstimator);
    if (estimator.inliers.size() > k) {
      local.fit(PointPairSubset(set, estimator.inliers));
      estimator.evaluate(local, set);
      ransac_detail::keepIfBetter(local, estimator, bestHypothesis, bestEstimator);
    }
  }
}

// The homography fit's name for the local optimisation after an improvement.
template <class Hypothesis, class Estimator>
void localOptimisation(std::mt19937& generator, const PointPairSet& set, Hypothesis& hypothesis, Estimator& estimator,
                       Hypothesis& bestHypothesis, Estimator& bestEstimator) {
  localOptimization(generator, set, hypothesis, estimator, bestHypothesis, bestEstimator);
}

// How the minimal samples are drawn: uniformly (by weight) over every pair, or progressively
// over a growing prefix of pairs sorted best first.
enum class RansacSampling : std::int32_t { Progressive = 0, Uniform = 1 };

// The best state of a run, the model and the estimator that scored it, kept side by side with
// the current ones.
template <class Hypothesis, class Estimator>
struct RansacEstimatorPair {
  Hypothesis model;
  Estimator estimator;
};

namespace ransac_detail {

// The engine with a choice of sampling: the uniform weighted draw of `ransac` or the progressive
// sampling that the homography fit and the strategies' essential-matrix runs may ask for.
template <class Hypothesis, class Estimator>
RansacStatus run(std::mt19937& generator, Hypothesis& hypothesis, const PointPairSet& set, Estimator& estimator,
                 std::int32_t refinement, RansacSampling sampling, double confidence, std::uint64_t maxIterations,
                 std::uint64_t minIterations) {
  constexpr std::size_t m = Hypothesis::sampleSize;
  if (set.usableCount() < m) return NotEnoughSamples;
  RansacEstimatorPair<Hypothesis, Estimator> best{hypothesis, estimator};
  Hypothesis& bestHypothesis = best.model;
  Estimator& bestEstimator = best.estimator;
  std::uint64_t bound = maxIterations;
  std::vector<std::uint64_t> sample;
  const bool progressive = sampling == RansacSampling::Progressive;
  std::optional<ProsacSampler> sampler;
  if (progressive) sampler.emplace(set.size(), m, confidence, minIterations, maxIterations);
  for (std::uint64_t i = 0; bound != 0; ++i) {
    std::optional<std::size_t> pool, forced;
    if (progressive) {
      sampler->advance(i + 1);
      pool = sampler->subsetSize();
      forced = sampler->samplingRange();
    }
    const bool drawn = ransac_detail::drawEngineSample(generator, sample, hypothesis, set, m, pool, forced);
    if (!drawn) return TooManyRejectedIndices;
    hypothesis.fit(PointPairSubset(set, sample));
    estimator.evaluate(hypothesis, set);
    if (estimator.inliers.size() >= m && estimator.isBetterThan(bestEstimator)) {
      bestHypothesis = hypothesis;
      bestEstimator = estimator;
      if (refinement == RefineAfterImprovement)
        refitOnInliers(generator, set, hypothesis, estimator, bestHypothesis, bestEstimator);
      else if (refinement == RefineLocalOptimization || refinement == RefineLocalOptimizationToo)
        localOptimization(generator, set, hypothesis, estimator, bestHypothesis, bestEstimator);
      if (progressive) {
        const std::vector<std::size_t> inliers(bestEstimator.inliers.begin(), bestEstimator.inliers.end());
        bound = sampler->updateStoppingLength(inliers, confidence, minIterations, maxIterations, 0.1);
      } else {
        bound = ransacIterationCount(bestEstimator.inlierRatio(), m, confidence, minIterations, maxIterations);
      }
    }
    if (i + 1 >= bound) break;
  }
  if (refinement == RefineFinal && bestEstimator.inliers.size() > m) {
    hypothesis.fit(PointPairSubset(set, bestEstimator.inliers));
    estimator.evaluate(hypothesis, set);
    ransac_detail::keepIfBetter(hypothesis, estimator, bestHypothesis, bestEstimator);
  }
  estimator = bestEstimator;
  hypothesis = bestHypothesis;
  return estimator.inliers.size() < m ? NotEnoughInliers : Success;
}

}  // namespace ransac_detail

// On Success and NotEnoughInliers the hypothesis and the estimator hold the best pair found; on
// NotEnoughSamples they are untouched; on TooManyRejectedIndices they hold the last iteration's
// fit and evaluation and must not be used.
template <class Hypothesis, class Estimator>
RansacStatus ransac(std::mt19937& generator, Hypothesis& hypothesis, const PointPairSet& set, Estimator& estimator,
                    std::int32_t refinement, double confidence, std::uint64_t maxIterations,
                    std::uint64_t minIterations) {
  return ransac_detail::run(generator, hypothesis, set, estimator, refinement, RansacSampling::Uniform, confidence,
                            maxIterations, minIterations);
}

// The engine as the calibration strategies call it: sampling 0 progressive, any other value
// uniform.
inline constexpr std::int32_t kProgressiveSampling = 0;
inline constexpr std::int32_t kUniformSampling = 1;
struct Ransac {
  template <class Hypothesis, class Estimator>
  static RansacStatus run(std::mt19937& generator, Hypothesis& model, const PointPairSet& matches,
                          Estimator& estimator, std::int32_t refinement, std::int32_t sampling, double confidence,
                          std::uint64_t maxIterations, std::uint64_t minIterations) {
    return ransac_detail::run(generator, model, matches, estimator, refinement,
                              sampling == 0 ? RansacSampling::Progressive : RansacSampling::Uniform, confidence,
                              maxIterations, minIterations);
  }
};

// The initial-pair calibration's name for the engine run on an essential-matrix model.
template <class Hypothesis, class Estimator>
RansacStatus runEssentialMatrixRansac(std::mt19937& generator, Hypothesis& model, const PointPairSet& matches,
                                      Estimator& estimator, std::int32_t refinement, std::int32_t sampling,
                                      double confidence, std::uint64_t maxIterations, std::uint64_t minIterations) {
  return Ransac::run(generator, model, matches, estimator, refinement, sampling, confidence, maxIterations,
                     minIterations);
}

}  // namespace kwarel::calibration
