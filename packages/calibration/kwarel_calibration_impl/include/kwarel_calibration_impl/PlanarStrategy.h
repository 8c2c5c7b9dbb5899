#pragma once

// The low-texture planar calibration strategy: a nearly flat, weakly textured scene seen from
// above is calibrated block by block from homography relations. A block starts from the best
// geolocated image pair, takes its orientation from the median plane normal and its scale and
// heading from the geolocations, grows one camera at a time through the relations, gets its
// tracks triangulated and its bundles, and is kept or discarded; a discarded block's starting
// pair is not tried again.

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/HomographyFit.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// The vector whose summed L1 distance to all others is smallest (the first on a tie); the sums
// are computed in parallel. Zero for an empty list.
Eigen::Vector3d l1Medoid(const std::vector<Eigen::Vector3d>& vectors);

class CalibrateProcessingHomography {
 public:
  struct Settings {
    int32_t optimizerType = 0;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    OptimExtType externalsOptimType = OptimExtType::All;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    int32_t matchingAlgo = 1;  // 1: geometrically verified
    double inliersThreshold = 10.0;
    double minimalDistanceBetweenImages = 0.0;
    uint64_t minimalRequiredMatchesCount = 20;
    double cauchyLossScaleForGPS = 2.5;
    PairGenerator::Settings pairGeneratorSettings;  // rig re-matching over the ideal ground plane
    MatchProcessingGeom::Settings matchProcessingGeomSettings;  // handed to the rig re-matching
    std::vector<std::string> clusterFiles;  // leftover cluster records to delete
    std::string imageRelationPath;
    std::string matchesPath;
  };

  enum BlockStatus : int32_t { Added = 0, Retry = 1, NoMoreMatches = 2, Stop = 3 };
  // Scoped: its Stop is not the block's Stop.
  enum class BundleStatus : int32_t { Success = 0, RejectBlock = 1, Stop = 2 };
  using FailedPairs = std::vector<std::pair<uint32_t, uint32_t>>;

  CalibrateProcessingHomography(const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections,
                                const Settings& settings, Resources resources, CameraImageVector& cameras,
                                PointTrackControlVector& controls, PointTrackStructVector& tracks,
                                const FeatureSet& features, MatchSet& matches,
                                const TwoImageRelationMatrix& relations, std::function<bool()> cancel,
                                const LoggerCallbacks& logger);

  // Refusal checks (geolocations, matching, relations) and the track preparation.
  bool prepare();
  // False only when cancelled.
  bool run();
  BlockStatus calibrateSeq(PointTrackStructVector& restTracks, FailedPairs& failedPairs, uint32_t attempt);

  // Camera placement inside a block.
  std::size_t calibrateReferenceCamera(std::size_t a, std::size_t b);
  std::size_t calibrateSecondCamera(std::size_t a, std::size_t b);
  std::array<std::size_t, 3> findNextCameraPair();
  int32_t addNextCamera(std::size_t& added);
  bool placeCameraFromRelation(std::size_t a, std::size_t b);
  static std::array<int64_t, 4> footprintRect(int32_t width, int32_t height, const Eigen::Matrix3d& homography,
                                              const CalibCamera& cameraB, const CalibCamera& cameraA);
  static Eigen::Vector2d normalisedToPixel(const CalibCamera& camera, const Eigen::Vector2d& point);

  // Bundles of a block and the oblique-camera rules.
  BundleStatus initialBundleOfNewBlock(std::vector<bool>& blockBits, PointTrackVector& blockTracks);
  void addTracksForRigsAndOptimiseRigRelatives(const std::vector<bool>& blockBits, PointTrackVector& blockTracks);
  BundleStatus fullBundleOfNewBlock(const std::vector<bool>& blockBits, PointTrackVector& blockTracks);
  void fullBundle(PointTrackStructVector& restTracks);
  double obliqueFraction(const std::vector<bool>& bits) const;
  void uncalibrateObliqueCameras(std::vector<bool>& bits);

  // Splits the initial tracks into the block's triangulated tracks and the rest.
  void triangulateBlockTracks(const std::vector<bool>& bits, PointTrackVector& blockTracks,
                              PointTrackStructVector& restTracks);

  PointTrackVector& calibratedTracks() { return common_.calibratedTracks; }

 private:
  friend struct PlanarStrategyTestAccess;

  bool cancelled() const { return common_.stop && common_.stop(); }
  const LoggerCallbacks& log() const { return *common_.callbacks; }
  bool rigsStandard() const;
  bool bundlesSkipped() const;
  bool bundle(const std::vector<uint64_t>& images, const std::map<uint64_t, OptimIntType>& internals,
              OptimExtType externals, int32_t leverArm, int32_t rotationBias, double dampingTolerance,
              double inlierPrior, int32_t rigMode, double gpsWeight, PointTrackVector& tracks,
              PointTrackStructVector* initialTracks = nullptr);
  static std::vector<uint64_t> blockImages(const std::vector<bool>& bits);
  std::map<uint64_t, OptimIntType> noInternals() const;
  void discardBlock(FailedPairs& failedPairs);
  static void logRigRelatives(const std::vector<CameraRig>& rigs, const std::function<void(const std::string&)>& sink);
  void reportProgress(double value) const;

  CalibrateProcessingBase common_;
  Settings settings_;
  EdgeInfoMatrix relations_;
  const FeatureSet& features_;
  MatchSet& matches_;

  // The block being built, renewed by every calibrateSeq call: its placed cameras, and each camera
  // centre's distance from the plane. The placement operations read and write them.
  std::vector<bool> blockBits;
  std::vector<double> distanceFromPlane;
  std::pair<uint32_t, uint32_t> initialPair_{0, 0};
  // The block's median plane normal, which levels the reference camera.
  Eigen::Vector3d medianNormal_ = Eigen::Vector3d::Zero();
};

// Adds the pair, smaller index first; no deduplication.
void addFailedPair(CalibrateProcessingHomography::FailedPairs& failedPairs, std::size_t a, std::size_t b);

}  // namespace kwarel::calibration
