#pragma once

// Small builders and tests over the run's settings that the steps and strategies share.

#include <cstdint>
#include <map>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

// The feature settings of the keypoint step from the run's seven keypoint values.
FeatureSettings makeFeatureSetSettings(const InitialProcessingSettings& settings);

// Internals strategies 1 and 2 lock the internals once the scene is built up.
bool locksInternalsAfterSceneBuildup(int32_t internalsOptimStrategy);

// True when every rig camera's processing type is none (an empty map included).
bool isRigProcessingAllNone(const std::map<uint64_t, RigSecondaryProcType>& rigOptimization);

// One entry per sensor among the images' cameras, all with the given value.
std::map<uint64_t, OptimIntType> makeInternalsMapForAllSensors(const CameraImageVector& images, OptimIntType value);

}  // namespace kwarel::calibration
