#pragma once

// Small builders and tests over the run's settings that the steps and strategies share.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/GeotagStrategy.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PlanarStrategy.h"
#include "kwarel_calibration_impl/RigProcessing.h"
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

// The feature settings of the keypoint step from the run's seven keypoint values.
FeatureSettings makeFeatureSetSettings(const InitialProcessingSettings& settings);

// The bias-type selector of control-point processing: true (1) unless the geolocation bias is a
// translation.
bool geolocationBiasNotTranslation(const InitialProcessingSettings& settings);

// Internals strategies 1 and 2 lock the internals once the scene is built up.
bool locksInternalsAfterSceneBuildup(int32_t internalsOptimStrategy);

// True when every rig camera's processing type is none (an empty map included); the bundles
// ask the same of an internals map: every sensor None.
bool isRigProcessingAllNone(const std::map<uint64_t, RigSecondaryProcType>& rigOptimization);
bool isRigProcessingAllNone(const std::map<uint64_t, OptimIntType>& rigOptimization);

// One entry per sensor among the images' cameras, all with the given value.
std::map<uint64_t, OptimIntType> makeInternalsMapForAllSensors(const CameraImageVector& images, OptimIntType value);

// Every entry of the map set to one value.
template <typename Map, typename Value>
void setAllEntries(Map& map, Value value) {
  for (auto& entry : map) entry.second = value;
}

// The option records of the strategies and processing classes, each from the run's settings.
CalibrateProcessingEssMatrix::Settings makeStandardOptions(const InitialProcessingSettings& settings);
CalibrateProcessingSequential::Settings makeScalableOptions(const InitialProcessingSettings& settings);
CalibrateProcessingGeoTag::Settings makeTrustedLocationOptions(const InitialProcessingSettings& settings);
CalibrateProcessingHomography::Settings makePlanarOptions(const InitialProcessingSettings& settings,
                                                          const std::vector<std::string>& blockFiles);
// The internals are locked (all none) when the internals strategy locks them after the scene
// build-up.
CameraRigProcessing::Settings makeRigProcessingOptions(const InitialProcessingSettings& settings);
ReMatchProcessing::Settings makeRematchOptions(const InitialProcessingSettings& settings);
GeoreferenceProcessing::Settings makeGeoreferenceSettings(const InitialProcessingSettings& settings,
                                                          const std::vector<std::string>& blockFiles);

}  // namespace kwarel::calibration
