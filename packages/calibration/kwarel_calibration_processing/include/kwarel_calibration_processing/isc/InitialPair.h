#pragma once

// The initial pair of the incremental calibration: scoring image pairs by the candidate tracks
// they share, calibrating candidate pairs from scratch and choosing the best one.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/Rotation.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration::isc {

struct CalibCameraPair {
  std::size_t first = 0;
  std::size_t second = 0;
  std::size_t matchCount = 0;  // two observations per track
  double reprojectionError = 0.0;
  double relativeBaseline = 0.0;
  Eigen::Vector3d firstCentre = Eigen::Vector3d::Zero();
  Eigen::Vector3d secondCentre = Eigen::Vector3d::Zero();
  Rotation firstRotation;
  Rotation secondRotation;
  PointTrackVector tracks;
};

struct PairCorrespondences {
  PointPairSet pairs;
  std::size_t positiveCount = 0;
  std::vector<std::size_t> recordIndex;
};

struct EssentialMatrixEstimate {
  Eigen::Matrix3d essential = Eigen::Matrix3d::Identity();
  std::vector<uint64_t> inliers;
};

struct RelativeMotion {
  Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();  // X2 = R X1 + t
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
};

PairCorrespondences pairCorrespondences(std::size_t first, std::size_t second, const PointTrackStructVector& records);
std::optional<EssentialMatrixEstimate> estimateEssentialMatrix(std::size_t first, std::size_t second,
                                                               const CameraImageVector& cameras,
                                                               const PairCorrespondences& correspondences,
                                                               std::size_t minimumInliers,
                                                               const LoggerCallbacks& logger);
PointTrackVector createTracksFromInliers(std::size_t first, std::size_t second, const PointTrackStructVector& records,
                                         const PairCorrespondences& correspondences, const RelativeMotion& motion,
                                         const std::vector<uint64_t>& inliers);
void setPairPosesFromDecomposition(std::size_t first, std::size_t second, const RelativeMotion& motion,
                                   CameraImageVector& cameras);
// Scales the tracks' points, and the poses of those of the two cameras that are calibrated, so
// that the two centres lie a unit distance apart.
void normalizePairBaseline(CameraImage& first, CameraImage& second, PointTrackVector& tracks);

// Calibrates the pair from scratch; the two images end unmarked whatever the outcome.
std::optional<CalibCameraPair> calibrateCameraPair(std::size_t first, std::size_t second,
                                                   const ConfigParameters& config, SceneState& scene,
                                                   std::mt19937& generator, const LoggerCallbacks& logger);

struct PairScore {
  std::size_t first = 0;
  std::size_t second = 0;
  float score = 0.0f;
};

enum class InitialPairStatus : int32_t { Found = 0, NoCandidates = 1, RelaxBlockSize = 2, NoneCalibrated = 3, Cancelled = 4 };

struct InitialPairSearchResult {
  InitialPairStatus status = InitialPairStatus::NoCandidates;
  std::optional<CalibCameraPair> pair;
};

// Scoped names over plain 32-bit values: the states live in the scene's int32 pair-status list.
struct PairState {
  enum : int32_t { Fresh = 0, Released = 1, Tried = 2, Blocked = 3, Exhausted = 4 };
};

void markPairStatusUsed(int32_t& entry);
void blockPairStatus(int32_t& entry);
void releaseBlockedStatus(int32_t& entry);
inline bool isPairCandidateStatus(int32_t value) { return value < 2; }

std::vector<PairScore> scoreCameraPairsByTotalTrackLength(const PointTrackStructVector& records,
                                                          const CameraImageVector& cameras);
std::vector<PairScore> selectInitialPairCandidates(std::size_t limit, const std::vector<PairScore>& scored,
                                                   const SceneState& scene);
void logInitialPairCandidates(const std::vector<PairScore>& candidates, const LoggerCallbacks& logger);
CalibCameraPair chooseBestInitialPair(std::vector<CalibCameraPair> calibrated, const LoggerCallbacks& logger);
InitialPairSearchResult findInitialPair(const std::vector<PairScore>& scored, const ConfigParameters& config,
                                        SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger,
                                        const std::function<bool()>& stop);

}  // namespace kwarel::calibration::isc
