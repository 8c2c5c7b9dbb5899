#include "ThresholdSearch.h"

#include "utils/parallelFor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace corv::features {

std::vector<float> thresholdSequence(float start, float decrease, float floor)
{
    std::vector<float> thresholds{start};
    float value = start;
    for (;;) {
        const float next = value * decrease;
        if (!(next > floor) || !(next < value))
            break;
        thresholds.push_back(next);
        value = next;
    }
    return thresholds;
}

namespace {

constexpr std::size_t unknown = std::numeric_limits<std::size_t>::max();

// Predicting costs about two full runs after the first (a detection at the lowest threshold, then
// a detection and a full run side by side); stepping with full runs pays while the target is
// expected within this many thresholds (the estimate below tends to be short).
constexpr double stepGap = 1.5;

// Number of responses above `threshold` in a list sorted from the highest.
std::size_t countAbove(const std::vector<float>& descending, float threshold)
{
    return static_cast<std::size_t>(
        std::partition_point(descending.begin(), descending.end(), [threshold](float r) { return r > threshold; }) -
        descending.begin());
}

class Search {
public:
    Search(const std::vector<float>& thresholds, std::size_t target, const ThresholdProbes& probes)
        : t_(thresholds), target_(target), probes_(probes), last_(thresholds.size() - 1),
          counts_(thresholds.size(), unknown), detected_(thresholds.size()), hasDetection_(thresholds.size(), false)
    {
    }

    ThresholdSearchResult run()
    {
        if (runFull(0) >= target_ || last_ == 0)
            return done(0);
        std::size_t lo = 0;     // every index up to here finds fewer than the target
        std::size_t hi = unknown; // this index finds the target
        for (;;) {
            if (!consistent())
                return stepwise();
            if (hi == unknown && lo == last_)
                return finish(last_);
            const std::size_t upper = hi == unknown ? last_ : hi;
            std::size_t predicted = lo + 1;
            if (const std::size_t m = detectionAbove(lo); m != unknown) {
                predicted = predictFrom(m, lo, std::min(upper, m));
            } else if (!nearTarget(lo)) {
                // One detection at the lowest threshold predicts the count at all the others.
                if (runDetect(last_) >= target_)
                    hi = last_;
                else
                    lo = last_;
                continue;
            }
            if (predicted == lo + 1) {
                if (runFull(predicted) >= target_)
                    return consistent() ? done(predicted) : stepwise();
                if (hi == predicted)
                    return stepwise(); // a detection there had found the target
                lo = predicted;
                continue;
            }
            // The detection that confirms the prediction beside the full run it expects to keep.
            std::vector<float> detected;
            std::vector<float> full;
            utils::parallelFor(0, 2, 2, [&](std::size_t job) {
                if (job == 0)
                    detected = probes_.detect(predicted - 1);
                else
                    full = probes_.full(predicted);
            });
            const std::size_t before = recordDetect(predicted - 1, std::move(detected));
            const std::size_t at = recordFull(predicted, std::move(full));
            if (before >= target_) {
                hi = predicted - 1;
                continue;
            }
            lo = predicted - 1;
            if (at >= target_)
                return consistent() ? done(predicted) : stepwise();
            if (hi == predicted)
                return stepwise(); // a detection there had found the target
            lo = predicted;
        }
    }

private:
    std::size_t runFull(std::size_t k) { return recordFull(k, probes_.full(k)); }

    std::size_t recordFull(std::size_t k, std::vector<float> responses)
    {
        fullResponses_ = std::move(responses);
        ++result_.fullRuns;
        lastFull_ = k;
        counts_[k] = fullResponses_.size();
        return counts_[k];
    }

    std::size_t runDetect(std::size_t k) { return recordDetect(k, probes_.detect(k)); }

    std::size_t recordDetect(std::size_t k, std::vector<float> responses)
    {
        ++result_.detectRuns;
        std::sort(responses.begin(), responses.end(), std::greater<>());
        counts_[k] = responses.size();
        detected_[k] = std::move(responses);
        hasDetection_[k] = true;
        return counts_[k];
    }

    // The probed counts do not fall as the index grows (the threshold falls).
    bool consistent() const
    {
        std::size_t previous = 0;
        for (const std::size_t c : counts_) {
            if (c == unknown)
                continue;
            if (c < previous)
                return false;
            previous = c;
        }
        return true;
    }

    // The nearest index above `lo` with a detection run, or unknown.
    std::size_t detectionAbove(std::size_t lo) const
    {
        for (std::size_t k = lo + 1; k <= last_; ++k)
            if (hasDetection_[k])
                return k;
        return unknown;
    }

    // First index in (lo, upper] where the responses of the run at m reach the target.
    std::size_t predictFrom(std::size_t m, std::size_t lo, std::size_t upper) const
    {
        for (std::size_t k = lo + 1; k <= upper; ++k)
            if (countAbove(detected_[m], t_[k]) >= target_)
                return k;
        return upper;
    }

    // Whether the run at lo (the latest full run there, or a detection) expects the target within
    // a step or two, judged by how much the count grew over the last lowering of the threshold.
    bool nearTarget(std::size_t lo) const
    {
        std::vector<float> sorted;
        const std::vector<float>* responses = &detected_[lo];
        if (lastFull_ == lo) {
            sorted = fullResponses_;
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            responses = &sorted;
        }
        const double count = static_cast<double>(counts_[lo]);
        if (count <= 0.0 || lo + 1 > last_)
            return false;
        const double ratio = static_cast<double>(t_[lo + 1]) / static_cast<double>(t_[lo]);
        if (!(ratio > 0.0 && ratio < 1.0))
            return false;
        const auto before = static_cast<double>(countAbove(*responses, static_cast<float>(t_[lo] / ratio)));
        if (before <= 0.0 || before >= count)
            return false;
        const double growth = count / before;
        return std::log(static_cast<double>(target_) / count) / std::log(growth) <= stepGap;
    }

    ThresholdSearchResult finish(std::size_t k)
    {
        if (lastFull_ != k)
            runFull(k);
        return done(k);
    }

    ThresholdSearchResult done(std::size_t k)
    {
        result_.index = k;
        return result_;
    }

    // The plain search over the probed and unprobed counts.
    ThresholdSearchResult stepwise()
    {
        result_.stepped = true;
        for (std::size_t k = 0;; ++k) {
            const std::size_t c = counts_[k] != unknown ? counts_[k] : runDetect(k);
            if (c >= target_ || k == last_)
                return finish(k);
        }
    }

    const std::vector<float>& t_;
    std::size_t target_;
    const ThresholdProbes& probes_;
    std::size_t last_;
    std::vector<std::size_t> counts_;
    std::vector<std::vector<float>> detected_; // responses of detection runs, highest first
    std::vector<bool> hasDetection_;
    std::vector<float> fullResponses_;
    std::size_t lastFull_ = unknown;
    ThresholdSearchResult result_;
};

} // namespace

ThresholdSearchResult searchThreshold(const std::vector<float>& thresholds, std::size_t target,
                                      const ThresholdProbes& probes)
{
    if (thresholds.empty())
        return {};
    return Search(thresholds, target, probes).run();
}

} // namespace corv::features
