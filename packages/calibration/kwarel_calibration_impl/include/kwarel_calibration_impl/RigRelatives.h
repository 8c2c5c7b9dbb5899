#pragma once

// Robust estimation of the relative poses of rig cameras that are to be calibrated: every capture
// with the rig camera's image and its reference image calibrated gives one sample; five rounds
// of weighted (circular) means, zero-mean Gaussian models of the rotation and translation
// residuals and per-sample inlier weights against a constant outlier density combine them. The
// rig records receive the result with its spread, the rig images are re-posed from their
// reference images and the tracks re-triangulated.

#include <cstdint>
#include <map>
#include <string>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// False when no rig camera is of a calibrate type. A rig camera missing from the map throws
// std::out_of_range "invalid map<K, T> key".
bool estimateRigRelatives(CameraImageVector& cameras, PointTrackVector& tracks,
                          const std::map<uint64_t, RigSecondaryProcType>& rigTypes, const LoggerCallbacks& logger);

// A zero-mean Gaussian accumulated from weighted samples (sums of w d d^T and of w) and then
// normalised by the total weight and held within its determinant bounds. False when it had to
// be replaced by an isotropic one.
template <int Dim>
bool normaliseAccumulatedNoise(GaussNoise<double, Dim>& noise);

// "GaussNoise 3x3 determinant: <det> covariance: <matrix>".
std::string describeNoise(const GaussNoise<double, 3>& noise);

}  // namespace kwarel::calibration
