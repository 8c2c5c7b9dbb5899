#include "../src/ThresholdSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using namespace corv::features;

namespace {

std::vector<float> sequence(std::size_t size)
{
    std::vector<float> t{0.001f};
    while (t.size() < size)
        t.push_back(t.back() * 0.8f);
    return t;
}

// A detector whose run at index k finds counts[k] keypoints. Their responses spread over the
// higher thresholds so that the run predicts counts[j] + bias keypoints at each j < k (kept
// within 0..counts[k] and non-decreasing in j, as responses of one run must be).
struct FakeDetector {
    std::vector<float> thresholds;
    std::vector<std::size_t> counts;
    long bias = 0;
    std::size_t fullRuns = 0;
    std::size_t detectRuns = 0;
    std::size_t lastFull = 99999;

    std::vector<float> responses(std::size_t k) const
    {
        std::vector<float> r;
        // Above the threshold before the first: the count extrapolated one step back.
        const long step = counts.size() > 1 ? static_cast<long>(counts[1]) - static_cast<long>(counts[0]) : 0;
        std::size_t predicted = static_cast<std::size_t>(
            std::clamp<long>(static_cast<long>(counts[0]) - step, 0, static_cast<long>(counts[k])));
        r.insert(r.end(), predicted, 3.0f * thresholds[0]);
        for (std::size_t j = 0; j <= k; ++j) {
            long p = j == k ? static_cast<long>(counts[k]) : static_cast<long>(counts[j]) + bias;
            p = std::clamp<long>(p, static_cast<long>(predicted), static_cast<long>(counts[k]));
            const float upper = j == 0 ? 1.2f * thresholds[0] : thresholds[j - 1];
            const float value = 0.5f * (upper + thresholds[j]); // above thresholds[j], not above the one before
            r.insert(r.end(), static_cast<std::size_t>(p) - predicted, value);
            predicted = static_cast<std::size_t>(p);
        }
        return r;
    }

    ThresholdProbes probes()
    {
        ThresholdProbes p;
        p.full = [this](std::size_t k) {
            ++fullRuns;
            lastFull = k;
            return responses(k);
        };
        p.detect = [this](std::size_t k) {
            ++detectRuns;
            return responses(k);
        };
        return p;
    }
};

// What running every threshold in turn gives.
std::size_t plainSearch(const std::vector<std::size_t>& counts, std::size_t target)
{
    for (std::size_t k = 0; k < counts.size(); ++k)
        if (counts[k] >= target)
            return k;
    return counts.size() - 1;
}

// Counts rising by `step` from `first`, then flat at `ceiling`.
std::vector<std::size_t> rising(std::size_t size, std::size_t first, std::size_t step, std::size_t ceiling = 1u << 30)
{
    std::vector<std::size_t> c(size);
    for (std::size_t k = 0; k < size; ++k)
        c[k] = std::min(first + k * step, ceiling);
    return c;
}

ThresholdSearchResult runSearch(FakeDetector& fake, std::size_t target)
{
    fake.thresholds = sequence(fake.counts.size());
    const auto result = searchThreshold(fake.thresholds, target, fake.probes());
    EXPECT_EQ(fake.lastFull, result.index) << "the latest full run must be the one returned";
    EXPECT_EQ(result.fullRuns, fake.fullRuns);
    EXPECT_EQ(result.detectRuns, fake.detectRuns);
    return result;
}

} // namespace

TEST(ThresholdSequence, LowersByTheFactorWhileAboveTheFloor)
{
    const auto t = thresholdSequence(0.001f, 0.8f, 0.0004f);
    // 0.001, 0.0008, 0.00064, 0.000512, 0.0004096; the next (0.00032768) is not above the floor.
    ASSERT_EQ(t.size(), 5u);
    float expected = 0.001f;
    for (const float v : t) {
        EXPECT_EQ(v, expected); // the same float products as lowering step by step
        expected *= 0.8f;
    }
    EXPECT_EQ(thresholdSequence(0.0001f, 0.8f, 0.001f).size(), 1u); // the start runs even below the floor
    EXPECT_EQ(thresholdSequence(0.001f, 1.0f, 0.0f).size(), 1u);    // a factor that does not lower ends at once
    const auto underflow = thresholdSequence(0.001f, 0.5f, -1.0f); // a floor below zero: ends at zero
    EXPECT_EQ(underflow.back(), 0.0f);
    EXPECT_LT(underflow.size(), 200u);
}

TEST(ThresholdSearch, CasesGiveThePlainSearchIndex)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> counts;
        std::size_t target;
        long bias;
        std::size_t maxRuns; // full + detection runs at most
    };
    const std::vector<Case> cases = {
        {"reached at the first threshold", rising(31, 4000, 300), 3500, 0, 1},
        {"only threshold", {100}, 3500, 0, 1},
        {"one step", rising(31, 3300, 300), 3500, 0, 2},
        {"two steps", rising(31, 2950, 300), 3500, 0, 4},
        {"middle, exact prediction", rising(31, 1000, 280), 3500, 0, 4},
        {"middle, prediction a little high", rising(31, 1000, 280), 3500, 13, 5},
        {"middle, prediction far too high", rising(31, 1000, 280), 3500, 900, 8},
        {"middle, prediction too low", rising(31, 1000, 280), 3500, -400, 8},
        {"count equals the target", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}, 900, 0, 4},
        {"reached at the last threshold", rising(31, 100, 100), 3100, 0, 4},
        {"never reached", rising(31, 100, 50, 2000), 3500, 0, 3},
        {"nothing found anywhere", std::vector<std::size_t>(31, 0), 3500, 0, 3},
        {"target zero", rising(31, 0, 10), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDetector fake;
        fake.counts = c.counts;
        fake.bias = c.bias;
        const auto result = runSearch(fake, c.target);
        EXPECT_EQ(result.index, plainSearch(c.counts, c.target));
        EXPECT_LE(result.fullRuns + result.detectRuns, c.maxRuns);
        EXPECT_FALSE(result.stepped);
    }
}

TEST(ThresholdSearch, FarTargetCostsFewRunsInsteadOfOnePerThreshold)
{
    FakeDetector fake;
    fake.counts = rising(31, 1000, 250); // 3500 first reached at index 10
    const auto result = runSearch(fake, 3500);
    EXPECT_EQ(result.index, 10u);
    EXPECT_EQ(result.fullRuns, 2u);   // the first threshold and the answer
    EXPECT_EQ(result.detectRuns, 2u); // the lowest threshold and the one before the answer
}

TEST(ThresholdSearch, ContradictingCountsFallBackToCheckingEveryIndex)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> counts;
        std::size_t target;
    };
    const std::vector<Case> cases = {
        // The lowest threshold finds fewer than the first: every index is checked in turn.
        {"lowest below first", {500, 600, 1200, 90, 90, 90, 90, 90, 90, 90}, 1000},
        {"lowest below first, never reached", {500, 600, 700, 90, 90, 90, 90, 90, 90, 90}, 1000},
        // The detection before the predicted index finds fewer than a higher threshold did.
        {"dip before the answer", {100, 200, 300, 400, 500, 600, 700, 50, 1100, 1200, 1300, 1400}, 1000},
        // The answer's full run finds fewer than the detection at the lowest threshold.
        {"full run above lowest", {100, 200, 300, 2000, 400, 500, 600, 700, 800, 900, 1000, 1500}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDetector fake;
        fake.counts = c.counts;
        const auto result = runSearch(fake, c.target);
        EXPECT_EQ(result.index, plainSearch(c.counts, c.target));
        EXPECT_TRUE(result.stepped);
    }
}

TEST(ThresholdSearch, RandomMonotoneCountsAndPredictionErrors)
{
    std::mt19937 rng(20);
    for (int trial = 0; trial < 3000; ++trial) {
        const std::size_t size = 1 + rng() % 40;
        std::vector<std::size_t> counts(size);
        std::size_t c = rng() % 3000;
        for (auto& v : counts) {
            v = c;
            c += rng() % 3 == 0 ? 0 : rng() % 600; // flat stretches included
        }
        const std::size_t target = rng() % 8000;
        FakeDetector fake;
        fake.counts = counts;
        fake.bias = static_cast<long>(rng() % 401) - 200;
        const auto result = runSearch(fake, target);
        ASSERT_EQ(result.index, plainSearch(counts, target)) << "trial " << trial;
        EXPECT_FALSE(result.stepped);
        if (::testing::Test::HasFailure())
            return;
    }
}
