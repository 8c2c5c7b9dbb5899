/*
 * Chooses between the GPU and the processor matcher, sets its parameters for the descriptor type,
 * and matches image pairs with it. createDescriptorMatcher() passes the live machine state to
 * createDescriptorMatcherFor(), which makes the choice from the probes it is given.
 */
#include "kwarel_calibration_processing/MatcherSelection.h"

#include "MatcherResources.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"

namespace kwarel::calibration {

// The full qualification is needed: inside this struct the plain names gpuUsable and
// processorLoadPercent would find the members, not the free functions.
MatcherResources MatcherResources::system() {
  return {[] { return ::kwarel::calibration::gpuUsable(); }, [] { return gpuDeviceCount(); }, [] { return gpuTasksRunning(); },
          [] { return ::kwarel::calibration::processorLoadPercent(); }};
}

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcher(bool floatDescriptors, bool passThrough, bool useGpu,
                                                            const LoggerCallbacks& logger) {
  return createDescriptorMatcherFor(floatDescriptors, passThrough, useGpu, logger, MatcherResources::system());
}

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcherFor(bool floatDescriptors, bool passThrough, bool useGpu,
                                                               const LoggerCallbacks& logger,
                                                               const MatcherResources& resources) {
  bool gpu = false;
  if (useGpu && resources.gpuUsable && resources.gpuUsable()) {
    const int32_t devices = resources.deviceCount ? resources.deviceCount() : 0;
    const int32_t tasks = resources.tasksRunning ? resources.tasksRunning() : 0;
    // Two devices take the GPU up to 15 running tasks; from 16 on it is taken only when the
    // processor is loaded above 90 percent. The load is read only in that second case, and an
    // unset load probe leaves the work to the processor.
    gpu = tasks < 8 * devices || (resources.processorLoadPercent && resources.processorLoadPercent() > 90);
  }
  auto matcher = createDescriptorMatcher(std::string(gpu ? "DistFracCuda" : "DistFrac"));
  if (floatDescriptors) {
    logger.log(10, "Matcher: Setting float params");
    setDistFracParameters(*matcher, 1000000.0f, 0.66f, passThrough);
  } else {
    setDistFracParameters(*matcher, static_cast<std::int32_t>(50), 0.8f, passThrough);
  }
  return matcher;
}

std::vector<DescriptorMatch> matchImagePair(IDescriptorMatcher& matcher, const FeatureSet& features, std::size_t a,
                                            std::size_t b) {
  // An image the feature set holds no descriptors for has nothing to match.
  const auto& descriptors = features.descriptors();
  if (a >= descriptors.size() || b >= descriptors.size()) return {};
  return matcher.match(descriptors[a], descriptors[b]);
}

}  // namespace kwarel::calibration
