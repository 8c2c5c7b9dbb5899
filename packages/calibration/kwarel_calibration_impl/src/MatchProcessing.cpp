#include "kwarel_calibration_impl/MatchProcessing.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_processing/MatcherSelection.h"

namespace kwarel::calibration {

namespace fs = std::filesystem;

MatchProcessing::MatchProcessing(const ReMatchProcessing::Resources& resources, bool doMatchesCrossCheck,
                                 const FeatureSet& features, MatchSet& matches,
                                 std::function<std::string(uint64_t)> imageName, const LoggerCallbacks& loggers)
    // A thread count of 0 (unset resources) means one worker thread: a pool needs at least one.
    : Worker(std::max<uint64_t>(resources.maxCPUs, 1)),
      state_(new State{resources, doMatchesCrossCheck, features, std::move(imageName), loggers, {}, matches, {}}) {
  if (!resources.useGPU) return;
  loggers.log(20, "Use GPU = ON");
  resetAllGpuDevices();
}

MatchProcessing::~MatchProcessing() {
  if (state_->resources.useGPU) resetAllGpuDevices();
}

bool MatchProcessing::stepCount(uint64_t& itemCount) {
  State& s = *state_;
  s.pairsToProcess = s.matches.unmatchedPairs();
  itemCount = s.pairsToProcess.size();
  s.loggers.log(20, logLine("Matching: need to process ", s.pairsToProcess.size(), " pairs out of ",
                            s.matches.pairs.size()));
  // A match set whose pairs are all matched answers false, which the worker takes for a failed
  // run: every caller runs the matching only while a pair is unmatched.
  return itemCount != 0;
}

bool MatchProcessing::do_step(uint64_t index) {
  State& s = *state_;
  const std::size_t a = s.pairsToProcess[index];
  const auto [x, y] = s.matches.pairs[a];
  const auto& descriptors = s.features.descriptors();
  // A feature set holding fewer descriptor matrices than images counts those images as invalid
  // too: reading their descriptors would be out of bounds.
  if (x >= s.features.imageCount() || y >= s.features.imageCount() || x >= descriptors.size() ||
      y >= descriptors.size()) {
    s.loggers.log(20, logLine("Matching: ignoring invalid matching pair indices: ", x, " ", y));
    return true;
  }
  const std::string pathX = s.imageName(x), pathY = s.imageName(y);
  const auto matcher =
      createDescriptorMatcher(s.features.descriptorType() == 1, s.doMatchesCrossCheck, s.resources.useGPU, s.loggers);
  std::vector<DescriptorMatch> found = matchImagePair(*matcher, s.features, x, y);
  const std::size_t keypointsX = s.features.keypointCount(x), keypointsY = s.features.keypointCount(y);
  if (found.empty()) {
    s.loggers.log(20, logLine("Empty matches for match pair ", a, " Descriptor sizes: ", keypointsX, ", ", keypointsY));
    return true;
  }
  const auto& ids = s.features.cameraUids();
  const auto idOf = [&ids](std::size_t i) { return i < ids.size() ? ids[i] : 0; };
  s.loggers.log(20, logLine("Pair ", a, ": <", fs::path(pathX).filename().string(), " (", idOf(x), "), ",
                            fs::path(pathY).filename().string(), " (", idOf(y), ")> features: (", keypointsX, ", ",
                            keypointsY, ") matches: ", found.size()));
  const std::string report = matcher->name();
  s.loggers.log(10, logLine("Matched pair indices(", x, ",", y, "), ") + (report.empty() ? "" : " | " + report));
  std::lock_guard lock(s.mutex);
  s.matches.matches[a] = std::move(found);
  s.matches.matched[a] = true;
  return true;
}

}  // namespace kwarel::calibration
