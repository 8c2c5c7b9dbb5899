#include "kwarel_calibration_impl/StrategyOptions.h"

#include <algorithm>

namespace kwarel::calibration {

FeatureSettings makeFeatureSetSettings(const InitialProcessingSettings& settings) {
  FeatureSettings out;
  out.transformationType = settings.featuresTransformType;
  out.selectionType = settings.keypointSelectorType;
  out.targetNumberOfKeypoints = settings.numberKeypointsToSelect;
  out.detectorType = settings.extraFeatureFlag1 ? 1 : 0;
  out.extractorType = settings.extraFeatureFlag2 ? 1 : 0;
  out.imageScale = settings.featuresImageScale;
  out.imageScaleType = settings.alternativeDescriptorsNorm ? 1 : 0;
  return out;
}

bool locksInternalsAfterSceneBuildup(int32_t internalsOptimStrategy) {
  return internalsOptimStrategy == 1 || internalsOptimStrategy == 2;
}

bool isRigProcessingAllNone(const std::map<uint64_t, RigSecondaryProcType>& rigOptimization) {
  return std::all_of(rigOptimization.begin(), rigOptimization.end(),
                     [](const auto& entry) { return entry.second == RigSecondaryProcType::none; });
}

std::map<uint64_t, OptimIntType> makeInternalsMapForAllSensors(const CameraImageVector& images, OptimIntType value) {
  std::map<uint64_t, OptimIntType> out;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].camera) out[images[i].sensorId()] = value;
  return out;
}

}  // namespace kwarel::calibration
