#pragma once

// Guided matching of a calibrated block: every keypoint is assigned to the tracks whose
// projections surround it (a Delaunay triangulation of the observed track pixels per image), and
// the keypoints assigned to one track are matched between every pair of its images. Re-matching
// gains new correspondences from it at a small cost.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// The key of the image pair (a, b), a < b, among n images: b + n * a, in 64 bits (32 bits mix
// pairs beyond 65,536 images).
inline uint64_t imagePairKey(uint64_t a, uint64_t b, uint64_t n) { return b + n * a; }
inline std::pair<int32_t, int32_t> imagePairOfKey(uint64_t key, uint64_t n) {
  return {static_cast<int32_t>(key / n), static_cast<int32_t>(key % n)};
}

// The jittered frame of points 10 pixels outside a width x height image: rows at -10 and
// height + 10, columns at -10 and width + 10, every (size + 20) / 100 pixels (at least 1), each
// coordinate moved by a standard normal draw of the generator.
std::vector<Eigen::Vector2d> imageFramePoints(int32_t width, int32_t height, std::mt19937& generator);

// Track-cell subdivision of the re-matching bundle for that many images: 4000 / (images + 1),
// within 10 to 40.
int32_t rematchSubdivision(std::size_t images);

// The match work file for re-matching: a missing file gives an empty set; one that exists but
// cannot be read gives an empty set too, with an error line, and `keep` set: the file must then
// be left as it is, not replaced by the new pairs alone (that lost every earlier match of the run).
MatchSet readRematchMatches(const std::string& path, const CameraImageVector& cameras, const LoggerCallbacks& loggers,
                            bool& keep);


class ReMatchProcessing {
 public:
  using Resources = ReMatchResources;
  struct Settings {
    bool isObliqueScene = false;
    int32_t bundleType = 0;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    int32_t externalsOptimType = 4;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    double cauchyLossScaleForGPS = 2.5;
    PairGenerator::Settings pairGeneratorSettings;
    bool doMatchesCrossCheck = false;
    bool robustRematch = false;  // new tracks within 20 px instead of 2.5
    std::string featuresPath;
    std::string matchesPath;
  };
  enum class OptimiseType { Rematch = 0, Reoptimise = 1 };
  // Second threshold of the rig-track addition: 10 px for a known rig geometry, 100 px while it
  // is being estimated.
  enum class GeometryEstimate { Known = 0, Estimate = 1 };
  enum class SkipRigRematch { Never = 0, WithoutNewPairs = 1 };
  // Per track, per image: the keypoints near the track's projections there.
  using NearTrackTable = std::vector<std::map<uint32_t, std::vector<int32_t>>>;

  // The whole re-matching. Everything passed by reference is kept by reference: the caller keeps it
  // alive as long as this object. The third list (the frame's tracks) and the adjustment data are
  // only handed to the bundle, the control points only to the pair generator.
  ReMatchProcessing(const HeightMap& pairTable, const SensorModels& sensors, const GeoCorrectionMap& geoCorrections,
                    Settings settings, Resources resources, CameraImageVector& cameras, PointTrackVector& tracks,
                    IntersectionTrackVector& adjustmentData, PointTrackControlVector& controlPoints,
                    PointTrackStructVector& thirdList, std::function<bool()> cancel, const LoggerCallbacks& loggers);

  // The whole re-matching: pairs from the camera positions (0-10 %), matches near the tracks
  // (10-60 %), the georeferenced bundle and track clean-up (60-100 %), then images left with at
  // most 20 tie-point and 4 control-point observations disabled. Throws std::runtime_error on a
  // failed phase, AbortProcessing when cancelled.
  void run(bool reoptimize);
  // Pairs the camera positions suggest that the match work file lacks are matched (the file is
  // written back when some were); the matches become tracks within the error threshold. A match
  // file that exists but cannot be read is left as it is, with an error line.
  bool rematchCameraPositions(const FeatureSet& features);
  bool optimize(OptimiseType type);

  // Throws AbortProcessing when cancelled.
  bool computeMatchesNearTrack(const FeatureSet& features, NearTrackTable& table);
  // The matches of every image pair that two tracks' keypoints gave, pairs ascending; the matches
  // of one pair in track order.
  bool newMatches(const FeatureSet& features, std::vector<std::vector<DescriptorMatch>>& matches,
                  std::vector<std::pair<int32_t, int32_t>>& pairs);
  // The matches near the tracks added to the tracks (new tracks, longer tracks). Throws
  // AbortProcessing when cancelled.
  bool rematchCalibratedCameras(const FeatureSet& features);

  // Pairs whose footprints overlap on the estimator's surface are added to the match set, the new
  // ones matched (one thread) and their matches merged into the track structures (ratio 0.9).
  // The match set is not written.
  static void rematchInit(const Resources& resources, bool crossCheck, const PairGenerator::Settings& pairSettings,
                          const CameraImageVector& cameras, OverlapEstimator& overlap,
                          PointTrackStructVector& trackStructures, const PointTrackVector& tracks,
                          const FeatureSet& features, MatchSet& matches, std::function<bool()> cancel,
                          const LoggerCallbacks& loggers);
  // Pairs that overlap on an ideal ground plane are added to the match set and the new ones
  // matched (one thread); then rig tracks are added from every pair's matches, and tracks seen from
  // one rig station only or projecting outside their images removed. With WithoutNewPairs nothing
  // happens when the ground plane added no pair. A given relation store keeps only the relations
  // of the generator's pairs. The geometric matching settings and the matching algorithm have no
  // effect.
  static void rematchRig(const Resources& resources, const PairGenerator::Settings& pairSettings,
                         const MatchProcessingGeom::Settings& geomSettings, GeometryEstimate estimate,
                         SkipRigRematch skip, const FeatureSet& features, MatchingAlgorithm matchingAlgorithm,
                         PointTrackVector& tracks, const CameraImageVector& cameras, MatchSet& matches,
                         TwoImageRelationMatrix* relations, std::function<bool()> cancel,
                         const LoggerCallbacks& loggers);
  // rematchRig over the feature and match work files; the match work file is written back, also
  // when nothing changed. A missing match file starts empty; one that exists but cannot be read is
  // left as it is (an error line) and the work goes on from an empty set without writing it.
  static void rematchRigFromFiles(const Resources& resources, const PairGenerator::Settings& pairSettings,
                                  const MatchProcessingGeom::Settings& geomSettings, GeometryEstimate estimate,
                                  SkipRigRematch skip, MatchingAlgorithm matchingAlgorithm,
                                  const std::string& featuresPath, const std::string& matchesPath,
                                  const CameraImageVector& cameras, PointTrackVector& tracks,
                                  std::function<bool()> cancel, const LoggerCallbacks& loggers);

 private:
  friend struct ReMatchProcessingTestAccess;

  const HeightMap& pairTable;
  const SensorModels& sensors;
  const GeoCorrectionMap& geoCorrections;
  Settings settings;
  Resources resources;
  CameraImageVector& cameras;
  PointTrackVector& tracks;
  IntersectionTrackVector& adjustmentData;
  PointTrackControlVector& controlPoints;
  PointTrackStructVector& thirdList;
  // Weight of the geolocation terms (GPS and IMU alike) in the re-optimisation bundle.
  double geoWeightScale = 1.0;
  std::function<bool()> cancel;
  const LoggerCallbacks& loggers;
  std::function<void(int)> progress;
};

}  // namespace kwarel::calibration
