#pragma once

// The caller's captures and control points turned into the run's internal records: the canonical
// capture order (every later index refers to it), the sensor sets and the image-id map, the
// per-sensor pixel ranges, band names and geolocation corrections, the keypoint list, the
// per-image heights, the camera images with their rigs, and the control-point tracks with their
// constraints. The flat image index of an image is its position when the captures are taken in
// order and the images of each capture in order.

#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration {

// Stable sort by the smallest sensor id of a capture, then by time; the images of a capture by
// sensor id, the reference index following its image (an index naming no image becomes the
// number of images).
std::vector<Capture> orderCaptures(std::vector<Capture> captures);

// The sensors of all images.
std::unordered_set<uint64_t> collectSensorIds(const std::vector<Capture>& captures);
// The sensors of the captures of two or more images whose secondaries all carry both relatives.
std::unordered_set<uint64_t> collectRigSensorIds(const std::vector<Capture>& captures);
// Image id -> flat image index; the first image with an id keeps it.
std::map<uint64_t, uint64_t> mapImageIdsToIndices(const std::vector<Capture>& captures);

// Per sensor: under each pixel type the range of the last such image (none when it gave none),
// and the band weights of its last image.
PixelRangeMap makePixelRangesAndWeights(const std::vector<Capture>& captures);
// Per sensor, its first image's band names ("unknown" for a band without one).
BandNameMap makeBandNames(const std::vector<Capture>& captures);
GeoCorrectionMap makeGeoCorrections(const std::vector<Capture>& captures);
// One entry per image in flat order: normalised path, sensor and pixel type.
std::vector<FeatureExtractionImageInfo> makeFeatureExtractionImageInfos(const std::vector<Capture>& captures);
// Flat image index -> the capture's height (0 without one).
HeightMap makeImageHeights(const std::vector<Capture>& captures);

// The same sensors in the same order give the same key.
uint64_t rigKey(const Capture& capture);
// The rig of a capture of two or more images, relative to its reference image; a secondary
// without both relatives throws std::invalid_argument "Capture does not have rig relatives".
CameraRig makeRig(const Capture& capture);
// One rig record per distinct sensor combination, then one enabled camera image per image with
// its orientation prior, accuracies, shutter, initial pose and rig membership; finally the rig
// processing types of the sensors applied (a rig sensor without one throws std::out_of_range).
CameraImageVector makeCameraImageVector(const std::vector<Capture>& captures,
                                        const std::map<uint64_t, RigSecondaryProcType>& rigOptimization);

struct ControlPointRecords {
  OrientationConstraintVector orientationConstraints;
  ScaleConstraintVector scaleConstraints;
  PointTrackControlVector controlPoints;
};
// Control points in label order (ground control points as "3DGCP", tie points as "MTP") with
// their marks as observations on the flat image indices, then the constraints by name.
ControlPointRecords makeControlPointConstraints(const ControlPointConstraints& constraints,
                                                const std::map<uint64_t, uint64_t>& imageIndices);

}  // namespace kwarel::calibration
