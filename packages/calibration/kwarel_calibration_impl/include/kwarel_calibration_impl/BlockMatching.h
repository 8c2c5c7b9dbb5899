#pragma once

// Features, essential-matrix-verified matches and candidate tracks of a photo block (the
// matching that precedes its incremental calibration), and the internals bundle that follows it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Fewest verified matches that make a pair.
constexpr std::size_t kMinimalInliers = 30;

struct ImageFeatures {
  std::vector<Eigen::Vector2d> pixels;
  std::vector<float> scales;
  DescMat descriptors;
};

struct PairMatches {
  std::size_t first = 0, second = 0;
  std::vector<std::pair<uint32_t, uint32_t>> inliers;
};

// Keypoints of the half-resolution image, the strongest `maxFeatures`, in full-resolution pixels.
ImageFeatures extractFeatures(const std::string& path, int fullWidth, std::size_t maxFeatures);

// Descriptor matches kept by an essential matrix within 4 pixels (of a camera of focal length
// `focal` in pixels); no inliers when fewer than kMinimalInliers survive.
PairMatches verifiedMatches(std::size_t a, std::size_t b, const std::vector<ImageFeatures>& features,
                            const CameraImageVector& cameras, double focal);

// Tracks over the verified matches: connected features; an image seen twice in one of them is
// left out of it.
PointTrackStructVector candidateRecords(const std::vector<ImageFeatures>& features,
                                        const std::vector<PairMatches>& pairs);

// After the sequential calibration of a one-camera block: one bundle that frees every internal
// parameter of camera 1 over the cameras in calibration order. Answers the bundle's success.
bool optimizeBlockInternals(CalibrateProcessingCommon& common, const isc::ConfigParameters& config,
                            const isc::SceneState& scene, CameraImageVector& cameras, PointTrackVector& tracks);

}  // namespace kwarel::calibration
