#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace corv::features {

// The thresholds the adaptive extraction tries, highest first: `start`, then each value times
// `decrease` while it still exceeds `floor` (and still falls, so that degenerate settings end).
std::vector<float> thresholdSequence(float start, float decrease, float floor);

// Detection runs on one image at indices of a threshold sequence. Both return the responses of
// the keypoints found (one per keypoint). `full` also computes descriptors; the caller keeps the
// result of its latest call, which is always the run at the index the search returns. One `detect`
// may run on another thread while `full` runs.
struct ThresholdProbes {
    std::function<std::vector<float>(std::size_t)> full;
    std::function<std::vector<float>(std::size_t)> detect;
};

struct ThresholdSearchResult {
    std::size_t index = 0;      // first index whose run finds the target count, else the last index
    std::size_t fullRuns = 0;   // calls of `full`
    std::size_t detectRuns = 0; // calls of `detect`
    bool stepped = false;       // probed counts contradicted each other: every index was checked in turn
};

// Gives the index the plain search gives (run every threshold in turn with descriptors, stop at
// the first that finds `target` keypoints or at the last), with fewer runs: a full run at the
// first threshold; then, unless the count is about to reach the target, one detection at the
// lowest threshold whose responses predict the count at every threshold; the prediction is
// confirmed by a detection at the threshold before it (below the target) and a full run at it
// (at or above the target), run side by side, and corrected by further runs where it was wrong. This relies on
// the count not falling as the threshold falls; whenever two probed counts contradict that, the
// remaining indices are checked one by one from the first, as the plain search does.
ThresholdSearchResult searchThreshold(const std::vector<float>& thresholds, std::size_t target,
                                      const ThresholdProbes& probes);

} // namespace corv::features
