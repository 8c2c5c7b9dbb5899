#pragma once

// The caller's captures turned into the run's internal records: the canonical capture order,
// the sensor sets, the per-sensor pixel ranges, band names and geolocation corrections, the
// keypoint list, the per-image heights and the camera images.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_types/CalibrationApi.h"

namespace kwarel::calibration {

// Stable sort by the smallest sensor id of a capture, then by capture value; the images of a
// capture by sensor id, the reference index following its image.
std::vector<api::Capture> orderCaptures(std::vector<api::Capture> captures);

std::set<uint64_t> collectSensorIds(const std::vector<api::Capture>& captures);
// The images that take part: the reference image of every capture.
const api::ImageRecord& referenceImage(const api::Capture& capture);

// Per sensor, the 8-bit range and the band weights of the last of its images.
PixelRangeMap makePixelRangesAndWeights(const std::vector<api::Capture>& captures);
// Per sensor, its first image's band names ("unknown" for a band without one).
BandNameMap makeBandNames(const std::vector<api::Capture>& captures);
GeoCorrectionMap makeGeoCorrections(const std::vector<api::Capture>& captures);
std::vector<FeatureExtractionImageInfo> makeFeatureExtractionImageInfos(const std::vector<api::Capture>& captures);
HeightMap makeImageHeights(const std::vector<api::Capture>& captures);
// One enabled camera image per capture (its reference image) over one model per sensor, with
// its geolocation, accuracies (horizontal the larger of x and y) and orientation prior.
CameraImageVector makeCameraImageVector(const std::vector<api::Capture>& captures);

}  // namespace kwarel::calibration
