#pragma once

// Choosing the descriptor matcher of an image pair: the GPU matcher while the GPU has room,
// the CPU matcher otherwise, with the parameters of float or binary descriptors.

#include <functional>
#include <memory>
#include <vector>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcher(bool floatDescriptors, bool passThrough, bool useGpu,
                                                            const LoggerCallbacks& logger);

std::vector<DescriptorMatch> matchImagePair(IDescriptorMatcher& matcher, const FeatureSet& features, std::size_t a,
                                            std::size_t b);

}  // namespace kwarel::calibration
