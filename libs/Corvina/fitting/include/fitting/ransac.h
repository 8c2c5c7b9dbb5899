#pragma once

#include "utils/Log.h"
#include "utils/UsedIndexSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

// RANSAC over a model type M that provides (either name of each pair):
//   static constexpr std::size_t sampleSize | kSampleSize;   measurements that determine a model
//   using Measurement | Sample = ...;
//   void fitMinimal | minimalFit(const std::array<Measurement, sampleSize>&);
//   void fitLeastSquares | fit(const std::vector<Measurement>&);
//   optionally bool isValidSample(const std::vector<Measurement>&, const std::vector<std::uint64_t>& accepted,
//                                 std::uint64_t candidate) const;   the degeneracy test of a draw
//   Score score(const std::vector<Measurement>&, double threshold, std::vector<bool>& flags) const;
//   std::vector<std::uint64_t> inlierIndices(const std::vector<Measurement>&, double threshold) const;
// A measurement is an inlier when threshold >= its residual (a NaN residual never is). score writes
// flag j only when the flags hold at least one entry per measurement.
namespace corv::fitting {

// How a model spells its members: the graph builder's models and the colour balance's differ.
namespace traits {

template <class M>
consteval std::size_t sampleSize()
{
    if constexpr (requires { M::kSampleSize; })
        return M::kSampleSize;
    else
        return M::sampleSize;
}

template <class M> struct SampleOf {
    using type = typename M::Measurement;
};
template <class M>
    requires requires { typename M::Sample; }
struct SampleOf<M> {
    using type = typename M::Sample;
};
template <class M> using Sample = typename SampleOf<M>::type;

template <class M, class Minimal> void minimalFit(M& m, const Minimal& samples)
{
    if constexpr (requires { m.minimalFit(samples); })
        m.minimalFit(samples);
    else
        m.fitMinimal(samples);
}

template <class M> void fit(M& m, const std::vector<Sample<M>>& samples)
{
    if constexpr (requires { m.fit(samples); })
        m.fit(samples);
    else
        m.fitLeastSquares(samples);
}

// Models without a degeneracy test accept every candidate.
template <class M>
bool isValidSample(const M& m, const std::vector<Sample<M>>& samples, const std::vector<std::uint64_t>& accepted,
                   std::uint64_t candidate)
{
    if constexpr (requires { m.isValidSample(samples, accepted, candidate); })
        return m.isValidSample(samples, accepted, candidate);
    else
        return true;
}

} // namespace traits

// Inliers and the root of their summed squared residuals.
struct Score {
    std::uint64_t inliers = 0;
    double error = std::numeric_limits<double>::max();
};

namespace detail {

// More inliers, or as many with a strictly smaller error.
inline bool isBetter(const Score& score, const Score& other)
{
    return score.inliers > other.inliers || (score.inliers == other.inliers && score.error < other.error);
}

} // namespace detail

// Hypotheses needed to draw, with the given confidence, one sample of m inliers when `inliers` of
// `total` measurements are inliers; within [minIterations, maxIterations].
template <std::size_t m>
std::uint64_t requiredIterations(std::uint64_t inliers, std::uint64_t total, double confidence,
                                 std::uint64_t minIterations, std::uint64_t maxIterations)
{
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    const double w = 1.0 - (1.0 - static_cast<double>(inliers) / static_cast<double>(total));
    const double p = std::pow(w, static_cast<double>(m));
    if (1.0 - p < epsilon)
        return minIterations;
    const double den = std::log(1.0 - p);
    // the logarithm of the miss probability is taken to the nearest integer before the division
    const double num = std::round(std::log(std::max(epsilon, 1.0 - confidence)));
    if (num <= static_cast<double>(maxIterations) * den)
        return maxIterations;
    const auto q = static_cast<std::uint64_t>(num / den);
    return std::max(minIterations, std::min(q, maxIterations));
}

// Up to m distinct indices drawn uniformly from the first poolSize measurements (all `total` for
// 0), forcedIndex (when not negative) first. Each drawn index is offered once to isValid(accepted,
// candidate); a draw stops short when the pool runs out or after more than 100 refusals.
template <class Valid>
std::vector<std::uint64_t> drawSample(std::mt19937& generator, std::size_t m, std::uint64_t poolSize,
                                      std::int64_t forcedIndex, std::uint64_t total, const Valid& isValid)
{
    if (poolSize == 0)
        poolSize = total;
    std::vector<std::uint64_t> sample;
    sample.reserve(m);
    utils::UsedIndexSet used(m);
    if (forcedIndex >= 0) {
        used.insert(static_cast<std::uint64_t>(forcedIndex));
        sample.push_back(static_cast<std::uint64_t>(forcedIndex));
    }
    while (sample.size() < m) {
        const std::uint64_t free = poolSize - used.size();
        if (free < m - sample.size()) {
            CORV_LOG(log::Debug) << "Could not find enough valid samples [" << m << "] out of " << poolSize;
            return sample;
        }
        const std::uint64_t r = std::uniform_int_distribution<std::uint64_t>(0, free - 1)(generator);
        const std::uint64_t index = used.nthUnusedIndex(r);
        used.insert(index);
        if (isValid(sample, index)) {
            sample.push_back(index);
        } else if (used.size() - sample.size() > 100) {
            CORV_LOG(log::Debug) << "Samples exceeded maximum number of rejected indices";
            return sample;
        }
    }
    return sample;
}

inline std::vector<std::uint64_t> drawSample(std::mt19937& generator, std::size_t m, std::uint64_t poolSize,
                                             std::int64_t forcedIndex, std::uint64_t total)
{
    return drawSample(generator, m, poolSize, forcedIndex, total,
                      [](const std::vector<std::uint64_t>&, std::uint64_t) { return true; });
}

// Indices 0 .. count - 1 in an order shuffled by the generator, cut to the first min(size, count).
inline std::vector<std::size_t> randomSubset(std::mt19937& generator, std::size_t size, std::size_t count)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t k = 1; k < count; ++k)
        std::swap(order[k], order[std::uniform_int_distribution<std::size_t>(0, k)(generator)]);
    order.resize(std::min(size, count));
    return order;
}

template <class Measurement>
std::vector<Measurement> gatherMeasurements(const std::vector<Measurement>& measurements,
                                            const std::vector<std::uint64_t>& indices)
{
    std::vector<Measurement> out;
    out.reserve(indices.size());
    for (const auto i : indices)
        out.push_back(measurements[i]);
    return out;
}
// The RANSAC loop's name for it.
template <class Measurement>
std::vector<Measurement> gatherSamples(const std::vector<Measurement>& measurements,
                                       const std::vector<std::uint64_t>& indices)
{
    return gatherMeasurements(measurements, indices);
}

// Fits the working model to the subset; adopts it, its score and its flags when it scores better
// over all measurements.
template <class Model>
void refitIfBetter(const std::vector<traits::Sample<Model>>& measurements,
                   const std::vector<std::uint64_t>& subset, double threshold, Model& best, Model& working,
                   Score& bestScore, std::vector<bool>& flags, std::vector<bool>& scratch)
{
    traits::fit(working, gatherMeasurements(measurements, subset));
    const Score score = working.score(measurements, threshold, scratch);
    if (detail::isBetter(score, bestScore)) {
        best = working;
        bestScore = score;
        flags = scratch;
    }
}
// The RANSAC loop's name for it.
template <class Model>
void refitAndKeepBest(const std::vector<traits::Sample<Model>>& measurements,
                      const std::vector<std::uint64_t>& subset, double threshold, Model& best, Model& working,
                      Score& bestScore, std::vector<bool>& flags, std::vector<bool>& scratch)
{
    refitIfBetter(measurements, subset, threshold, best, working, bestScore, flags, scratch);
}

// The local optimisation after a new best hypothesis: a least-squares model of the best model's
// inliers at sqrt(2) x threshold, then ten least-squares fits of random inner samples of its
// inliers, each refitted on its own inliers when they outnumber the inner sample.
template <class Model>
void localOptimization(std::mt19937& generator, const std::vector<traits::Sample<Model>>& measurements,
                       double threshold, Model& best, Score& bestScore, std::vector<bool>& flags)
{
    constexpr std::size_t m = traits::sampleSize<Model>();
    const auto wide = best.inlierIndices(measurements, threshold * 1.4142135623730951);
    if (wide.size() < m)
        return;
    Model grown{};
    traits::fit(grown, gatherMeasurements(measurements, wide));
    const auto inliers = grown.inlierIndices(measurements, threshold);
    if (inliers.size() < m)
        return;
    const std::size_t k = inliers.size();
    const auto pool = gatherMeasurements(measurements, inliers);
    const std::size_t s = std::max<std::size_t>(m, std::min<std::size_t>(12, k / 2));
    std::vector<bool> scratch(flags.size());
    std::vector<traits::Sample<Model>> inner;
    for (int pass = 0; pass < 10; ++pass) {
        inner.clear();
        for (const auto j : randomSubset(generator, s, k))
            inner.push_back(pool[j]);
        Model fitted{};
        traits::fit(fitted, inner);
        const Score score = fitted.score(measurements, threshold, scratch);
        if (detail::isBetter(score, bestScore)) {
            best = fitted;
            bestScore = score;
            flags = scratch;
        }
        const auto supporting = fitted.inlierIndices(measurements, threshold);
        if (supporting.size() > s)
            refitIfBetter(measurements, supporting, threshold, best, fitted, bestScore, flags, scratch);
    }
}

// The bookkeeping of progressive sampling: samples come from a pool of the best-ranked
// measurements that grows with the iterations; the run may stop early once a prefix of the ranking
// holds a significant share of inliers.
template <std::size_t m>
struct ProsacState {
    std::uint64_t sampleSize = m;
    double chiSquare = 2.706;
    std::uint64_t total = 0;
    std::vector<bool> flags;
    std::uint64_t stopLength = 0;   // n*
    std::uint64_t stopInliers = 0;  // I*
    std::uint64_t pool = m;         // n
    double tn = 0.0;                // T_n
    std::uint64_t nextGrowth = 1;   // T'_n
    std::uint64_t tN = 0;           // T_N
    std::uint64_t bound = 0;        // k*
    std::uint64_t iteration = 0;    // t

    ProsacState(std::uint64_t n, double confidence, std::uint64_t minIterations, std::uint64_t maxIterations)
        : total(n), flags(n, false), stopLength(n)
    {
        tN = requiredIterations<m>(2 * n / 10, n, confidence, minIterations, maxIterations);
        tn = static_cast<double>(tN);
        for (std::size_t j = 0; j < m; ++j)
            tn *= static_cast<double>(m - j) / static_cast<double>(n - j);
        bound = tN;
    }

    // Grows the pool (by one at most) and draws the iteration's sample.
    template <class Valid>
    std::vector<std::uint64_t> sample(std::mt19937& generator, std::uint64_t i, const Valid& isValid)
    {
        iteration = i;
        if (i > nextGrowth && pool < stopLength) {
            const double next = tn * static_cast<double>(pool + 1) / static_cast<double>(pool + 1 - m);
            nextGrowth += static_cast<std::uint64_t>(std::ceil(next - tn));
            tn = next;
            ++pool;
        }
        if (iteration > nextGrowth)
            return drawSample(generator, m, pool, -1, total, isValid);
        return drawSample(generator, m, pool, static_cast<std::int64_t>(pool - 1), total, isValid);
    }

    // The new bound after a best hypothesis with `inliers` inliers, whose flags are in `flags`.
    std::uint64_t updateTermination(std::uint64_t inliers, double confidence, std::uint64_t minIterations,
                                    std::uint64_t maxIterations, double beta)
    {
        std::uint64_t e = total, h = inliers, a = inliers, n = total;
        double g = static_cast<double>(inliers) / static_cast<double>(total);
        while (n > m) {
            if (a * e > n * h) {
                const double nd = static_cast<double>(n);
                if (static_cast<double>(a) > nd * g + std::sqrt((1.0 - g) * nd * g * chiSquare)) {
                    const auto least = static_cast<std::uint64_t>(
                        std::ceil(static_cast<double>(m) + nd * beta + std::sqrt(nd * beta * (1.0 - beta)) * std::sqrt(chiSquare)));
                    if (a < least)
                        break;
                    e = n;
                    h = a;
                    g = static_cast<double>(a) / nd;
                }
            }
            a -= flags[n - 1] ? 1 : 0;
            --n;
        }
        if (h * stopLength > e * stopInliers) {
            stopLength = e;
            stopInliers = h;
            bound = requiredIterations<m>(h, e, confidence, minIterations, maxIterations);
        }
        return bound;
    }
    // The graph builder's name for the stopping rule, with its fixed beta of 0.1.
    std::uint64_t updateStoppingLength(std::uint64_t inliers, double confidence, std::uint64_t minIterations,
                                       std::uint64_t maxIterations)
    {
        return updateTermination(inliers, confidence, minIterations, maxIterations, 0.1);
    }
};
// The graph builder's name for the PROSAC progression state.
template <std::size_t m> using ProsacSampler = ProsacState<m>;

// The model best supported by the measurements within `threshold`, and the ascending indices of
// its inliers. optimisation 1: local optimisation after every new best hypothesis; 0: one
// least-squares refit of the final inliers. False (inliers untouched) for fewer measurements than
// a sample or when the bound never falls below maxIterations.
enum class RefinementMode { FinalRefit = 0, LocalOptimization = 1 };

template <std::size_t m>
std::uint64_t ransacIterationCount(std::uint64_t inliers, std::uint64_t total, double confidence,
                                   std::uint64_t minIterations, std::uint64_t maxIterations)
{
    return requiredIterations<m>(inliers, total, confidence, minIterations, maxIterations);
}

template <class Model>
struct Ransac {
    using Sample = traits::Sample<Model>;
    static constexpr std::size_t m = traits::sampleSize<Model>();

    static bool run(std::mt19937& generator, Model& model, const std::vector<Sample>& measurements, double threshold,
                    std::vector<std::uint64_t>& inliers, RefinementMode mode, bool usePROSAC, double confidence,
                    std::uint64_t minIterations, std::uint64_t maxIterations)
    {
        return runWithOptimisation(generator, model, measurements, threshold, inliers, static_cast<int>(mode),
                                   usePROSAC, confidence, minIterations, maxIterations);
    }

private:
    // optimisation 1: local optimisation after every new best hypothesis; 0: one least-squares
    // refit of the final inliers; any other value: neither.
    static bool runWithOptimisation(std::mt19937& generator, Model& model, const std::vector<Sample>& measurements,
                                    double threshold, std::vector<std::uint64_t>& inliers, int optimisation,
                                    bool usePROSAC, double confidence, std::uint64_t minIterations,
                                    std::uint64_t maxIterations)
    {
    const std::uint64_t n = measurements.size();
    if (n < m)
        return false;
    Model best = model;
    Score bestScore;
    std::uint64_t bound = maxIterations;
    std::uint64_t i = 1;
    std::vector<bool> noFlags;
    std::optional<ProsacState<m>> prosac;
    if (usePROSAC)
        prosac.emplace(n, confidence, minIterations, maxIterations);
    std::vector<bool>& flags = usePROSAC ? prosac->flags : noFlags;
    if (maxIterations < 2) {
        CORV_LOG(log::Debug) << "Ransac reached maxIter " << 1;
        return false;
    }
    std::array<Sample, m> minimal;
    for (;;) {
        const auto valid = [&](const std::vector<std::uint64_t>& accepted, std::uint64_t candidate) {
            return traits::isValidSample(model, measurements, accepted, candidate);
        };
        const auto sample = usePROSAC ? prosac->sample(generator, i, valid) : drawSample(generator, m, 0, -1, n, valid);
        if (sample.size() < m) {
            if (!(usePROSAC && static_cast<double>(i) < 0.8 * static_cast<double>(bound))) {
                CORV_LOG(log::Info) << "Ransac estimation failed!";
                return false;
            }
        } else {
            for (std::size_t j = 0; j < m; ++j)
                minimal[j] = measurements[sample[j]];
            traits::minimalFit(model, minimal);
            const Score score = model.score(measurements, threshold, flags);
            if (detail::isBetter(score, bestScore)) {
                best = model;
                bestScore = score;
                if (optimisation == 1)
                    localOptimization(generator, measurements, threshold, best, bestScore, flags);
                bound = usePROSAC ? prosac->updateStoppingLength(bestScore.inliers, confidence, minIterations,
                                                                maxIterations)
                                  : requiredIterations<m>(bestScore.inliers, n, confidence, minIterations,
                                                          maxIterations);
            }
        }
        ++i;
        if (i >= bound) {
            if (i < maxIterations)
                break;
            CORV_LOG(log::Debug) << "Ransac reached maxIter " << i;
            return false;
        }
    }
    if (optimisation == 0) {
        traits::fit(model, gatherSamples(measurements, best.inlierIndices(measurements, threshold)));
        std::vector<bool> unused;
        const Score score = model.score(measurements, threshold, unused);
        if (detail::isBetter(score, bestScore)) {
            best = model;
            bestScore = score;
        }
    }
    model = best;
    inliers = best.inlierIndices(measurements, threshold);
    CORV_LOG(log::Debug) << "Ransac" << (usePROSAC ? " (PROSAC)" : "") << " converged in " << i << " iterations and got "
                         << bestScore.inliers << " inliers out of " << n << " samples (error = " << bestScore.error
                         << ").";
    return true;
}
};

// The same loop as a function: optimisation 1 is local optimisation, 0 the final refit, any other
// value neither.
template <class Model>
bool ransac(std::mt19937& generator, Model& model, const std::vector<traits::Sample<Model>>& measurements,
            double threshold, std::vector<std::uint64_t>& inliers, int optimisation, bool usePROSAC,
            double confidence, std::uint64_t minIterations, std::uint64_t maxIterations)
{
    return Ransac<Model>::run(generator, model, measurements, threshold, inliers,
                              static_cast<RefinementMode>(optimisation), usePROSAC, confidence, minIterations,
                              maxIterations);
}

} // namespace corv::fitting
