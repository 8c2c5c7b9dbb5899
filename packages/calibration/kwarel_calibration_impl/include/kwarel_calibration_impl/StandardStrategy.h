#pragma once

// The standard calibration strategy: the scene is calibrated as a sequence of clusters. Each
// cluster starts from the best initial image pair among the images still free (relative pose
// from an essential matrix), grows one image at a time by robust pose estimation with local and
// global bundle adjustments, gets a final bundle and its filters, and is written to its cluster
// record file when it is kept; the tracks that its images do not use go on to the next cluster.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/isc/InitialPair.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/Rotation.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CalibrateProcessingEssMatrix {
 public:
  struct Settings {
    PairGenerator::Settings pairGeneratorSettings;
    int32_t optimizerType = 0;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    uint64_t minimalRequiredMatchesCount = 20;
    std::string clustersResultsBasePath;
    bool doMatchesCrossCheck = false;
  };

  enum CalibrateSeqStatus : int32_t { Failed = 0, Continue = 1, Done = 2 };
  enum CamTryStatus : int32_t { NotTried = 0, Tried = 1, ClusterDiscarded = 2, TriedAfterRelax = 3, Relaxed = -1 };

  // One initial pair candidate; the poses are (omega, phi, kappa, x, y, z) of the cameras.
  struct init_frame_t {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t nrMatches = 0;
    double medianRelBaseline = 0.0;
    Rotation rotation1;
    Rotation rotation2;
    Eigen::Vector3d position1 = Eigen::Vector3d::Zero();
    Eigen::Vector3d position2 = Eigen::Vector3d::Zero();
  };

  CalibrateProcessingEssMatrix(const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections,
                               const Settings& settings, Resources resources, CameraImageVector& cameras,
                               PointTrackControlVector& controls, PointTrackStructVector& tracks,
                               const FeatureSet* features, MatchSet* matches, std::function<bool()> cancel,
                               const LoggerCallbacks& logger);

  // The whole run; false only when cancelled.
  bool calibrate();

  // Calibrated tracks of the run's single kept cluster (empty after a second kept cluster).
  const PointTrackVector& calibratedTracks() const { return common_.calibratedTracks; }

  // The relative pose of the pair from the bearings of the tracks seen in both, with one
  // two-observation calibrated track per inlier (its id names its track). Returns the inlier
  // count, 0 on failure (then the rotation and translation are untouched and no track is written).
  // The rotation and translation map a point X1 of the first camera's frame to R X1 + t.
  std::size_t computeEssentialMatrix(const PointTrackStructVector& tracks, const CameraImageVector& cameras,
                                     std::size_t first, std::size_t second, Rotation& rotation,
                                     Eigen::Vector3d& translation, PointTrackVector& calibratedTracks,
                                     std::size_t minPoints, double maxPixelError);

  // Tracks grown from the struct tracks into the images: new tracks from the newImages'
  // observations, extensions of calibrated tracks into calibrated cluster images. Clears newImages.
  void addPointsToTracks(const PointTrackStructVector& tracks, PointTrackVector& calibrated,
                         const CameraImageVector& cameras, std::vector<bool>& newImages,
                         const std::vector<bool>& clusterImages, std::mt19937& randomEngine, double maxError);

 private:
  friend struct StandardStrategyTestAccess;
  struct Cluster;

  // Per image, the weight of every other image: each track of n observations adds n per pair of
  // its observations in two different images.
  static MatchCountMatrix computeTrackMatches(const PointTrackStructVector& tracks, std::size_t imageCount);

  // The candidate list of one attempt: the best-weighted pairs of eligible images (at most five).
  std::vector<init_frame_t> collectInitialPairs(const std::vector<int32_t>& camTry,
                                                const MatchCountMatrix& trackMatches, bool allRigsStandard) const;
  CalibrateSeqStatus calInitialPair(init_frame_t& frame, std::size_t minMatches, double maxError,
                                    const PointTrackStructVector& tracks, PointTrackVector& calibrated);

  // One cluster attempt.
  CalibrateSeqStatus calibrateSeq(bool updateInternals, PointTrackStructVector& tracks,
                                  const MatchCountMatrix& trackMatches,
                                  std::vector<int32_t>& camTry, PointTrackStructVector& remainingTracks,
                                  const std::string& clusterFile, std::size_t minMatches, double maxPoseVariance,
                                  double maxError);


  bool cancelled() const { return common_.stop && common_.stop(); }
  const LoggerCallbacks& log() const { return *common_.callbacks; }
  // With candidates, their viewing rays follow the internals the bundle adjusts.
  bool bundle(const std::vector<uint64_t>& images, const std::map<uint64_t, OptimIntType>& internals,
              const ICalibrationBundle::AdjustmentParameters& parameters, int32_t rigMode, int32_t trackDivision,
              PointTrackVector& tracks, PointTrackStructVector* candidates = nullptr,
              const std::function<bool()>* stop = nullptr);
  std::vector<uint64_t> imageList(const std::vector<bool>* only) const;
  std::map<uint64_t, OptimIntType> noInternals() const;
  // True when nothing can be done any more (no image added since the last global step).
  bool findMoreTracks(bool updateInternals, int32_t& nrAddedSinceGlob, PointTrackStructVector& tracks,
                      PointTrackVector& calibrated, CameraImageVector& cameras, std::vector<bool>& newImages,
                      const std::vector<bool>& clusterImages, std::vector<int32_t>& failCounter,
                      std::mt19937& randomEngine, int32_t filter, double error, double& toleranceB,
                      bool scaleFromGps, const std::function<bool()>& stop);
  void globalBundle(PointTrackVector& calibrated, PointTrackStructVector& tracks, CameraImageVector& cameras,
                    bool scaleFromGps, bool updateInternals, int32_t filter, double error,
                    const std::function<bool()>& stop);
  std::size_t estimatePoseFromTracks(std::size_t candidate, std::size_t reference, const PointTrackVector& calibrated,
                                     std::size_t minMatches, double& variance, double& inlierRatio);
  bool acceptCandidate(Cluster& cluster, std::size_t candidate, std::size_t minMatches,
                       std::vector<int32_t>& addedCount);
  void growCluster(Cluster& cluster, const MatchCountMatrix& trackMatches, std::size_t minMatches,
                   double maxPoseVariance, double maxError, bool updateInternals);
  // With a scale from GPS: the rig partners of an accepted image placed through the rig, then
  // re-matched on the block's surface.
  void placeRigPartners(Cluster& cluster, std::size_t c, double maxError, bool updateInternals);
  CalibrateSeqStatus completeCluster(Cluster& cluster, bool updateInternals, std::vector<int32_t>& camTry,
                                     PointTrackStructVector& remainingTracks, const std::string& clusterFile,
                                     double maxError);

  CalibrateProcessingBase common_;
  Settings settings_;
  double pointDistanceLimit_ = 16.0;
  double featureScale_ = 0.0;
  uint32_t initialPairCount_ = 5;
  std::mt19937 randomEngine_;
  const FeatureSet* features_;
  MatchSet* matches_;
};

}  // namespace kwarel::calibration
