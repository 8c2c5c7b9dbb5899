#pragma once

// Descriptor matching of every pair of a match set not yet matched, one pair per worker step.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// A pair becomes matched only when its images gave at least one match; an empty pair is tried
// again by the next run.
class MatchProcessing : public Worker {
 public:
  MatchProcessing(const ReMatchProcessing::Resources& resources, bool doMatchesCrossCheck, const FeatureSet& features,
                  MatchSet& matches, std::function<std::string(uint64_t)> imageName, const LoggerCallbacks& loggers);
  ~MatchProcessing() override;

  // The pairs that were unmatched when the last run started, ascending (re-matching reads them).
  const std::vector<std::size_t>& pairsToProcess() const { return state_->pairsToProcess; }

 protected:
  // The worker machinery's slot for the step count: stepCount.
  bool prepare_steps(uint64_t& itemCount) override { return stepCount(itemCount); }
  bool do_step(uint64_t index) override;

 private:
  // The unmatched pairs become the steps; logs their count. Always true (see the definition).
  bool stepCount(uint64_t& itemCount);

  struct State {
    ReMatchProcessing::Resources resources;
    bool doMatchesCrossCheck;
    const FeatureSet& features;
    std::function<std::string(uint64_t)> imageName;
    const LoggerCallbacks& loggers;
    // The matched flags share the words of one bit set.
    std::mutex mutex;
    MatchSet& matches;
    std::vector<std::size_t> pairsToProcess;
  };
  std::unique_ptr<State> state_;
};

}  // namespace kwarel::calibration
