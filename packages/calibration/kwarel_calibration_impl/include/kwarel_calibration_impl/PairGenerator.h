#pragma once

// Which image pairs are worth matching: a flag word per image pair that the pair rules fill, one
// bit per rule, and the collected list of flagged pairs of usable images.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_processing/OverlapEstimator.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using PairList = std::vector<std::pair<uint32_t, uint32_t>>;
using HeightMap = std::unordered_map<std::size_t, double>;

enum PairFlag : int32_t {
  PairMatchAll = 0x001,
  PairExisting = 0x002,
  PairGeoDistance = 0x004,
  PairMtp = 0x008,
  PairMultiCam = 0x010,
  PairConvergingViews = 0x020,
  PairProjectionOverlap = 0x040,
  PairSequential = 0x080,
  PairSimilarity = 0x100,
  PairTriangleSensor = 0x200,
  PairGroundFootprint = 0x400,
  PairPreprocessing = 0x800,
};

class PairGenerator {
 public:
  struct Settings {
    bool matchAll = false;
    bool matchWithGPSTriangulation = true;
    bool matchWithOrientation = false;
    float factorForConversionToMeters = 1.0f;
    uint64_t sliceTreeCentralBucketMinSize = 0;
    uint64_t sliceTreeCentralBucketMatches = 2;
    uint64_t sliceTreeSideBucketMatches = 1;
    int32_t maxPairsCountForMTPMatching = 50;
    int32_t maxNeighbourImagesCountForInterSensorMatching = 0;
    int32_t maxImagesCountForSimilarityMatching = 2;
    int32_t maxSequentialImagesCountForTimeMatching = 2;
    float minOverlapForRematch = 0.3f;
    double maxDistanceForMatching = -1.5;
    bool allRigsStandard = true;
    bool rigPrimaryCameraAdjustableForMatches = true;
    bool standardCalibration = false;
    bool lowTexturePlanar = false;
    bool notLowTexturePlanar = true;
    bool useIdealGroundPlaneOverlap = false;
    double groundPlaneMaxDistance = 0.0;
    double groundPlaneHeight = 0.0;
    double groundPlaneOverlapThreshold = 0.0;
    bool preProcessImagePairs = false;
    uint64_t maxCPUs = 1;
    uint64_t maxRamMB = 0;
    bool useGpu = true;
  };

  PairGenerator(Settings settings, const HeightMap& heights, const CameraImageVector& images,
                const PointTrackVector& tracks, const PointTrackControlVector& controlTracks,
                std::function<bool()> cancel, const LoggerCallbacks* logger);
  virtual ~PairGenerator() = default;

  // Clears every flag; the given pairs become the pair list as they stand.
  virtual void setExistingPairs(const PairList& pairs);
  virtual void generatePairs();
  // Keeps the pairs given to setExistingPairs and adds the control-point and tie-point overlap
  // pairs.
  virtual void generateRematchPairs();
  // Pairs of rig cameras of different sensors whose projections overlap; the pair list becomes
  // every flagged pair. Returns the number of new pairs.
  virtual uint64_t addPairsProjectionOverlap(OverlapEstimator& estimator);
  virtual uint64_t addPairsTrackOverlap(bool log);
  virtual const PairList& pairs() const { return pairs_; }
  virtual void logPairs() const;

  // Pairs whose footprints on flat ground (the settings' footprint distance and height) share
  // more than the threshold of both images; the number of new pairs.
  uint64_t addPairsIdealGroundPlaneOverlap(double threshold);

  // Flagged pairs of usable images not of one rig capture, by first then second index. Mask 2
  // takes any flag; any other mask the pairs sharing a bit with it.
  PairList collectPairs(int32_t mask) const;

  // The rules.
  void markGeometricPairs();
  void addPairsSequential(int32_t window);
  void addPairsGeoDistance(double threshold);
  void addPairsConvergingViews(double medianDistance, double triangleMedian);
  void removePairsByOrientation(double largestAngle);
  void addPairsFromMtps(int32_t partners);
  void addPairsMultiCam(uint64_t window);
  uint64_t addPairsGroundFootprintOverlap(double maxDistance, double height, double threshold);
  double viewingAngle(std::size_t a, std::size_t b) const;
  uint64_t addPairsSurfaceProjectionOverlap(OverlapEstimator& estimator, double threshold, bool rigFilter, bool log);
  uint64_t addPairsTrackSurfaceOverlap(double threshold, bool rigFilter, bool log);

  // Every camera of the sensor (kAllSensors: of every sensor) with a few of its nearest neighbours
  // in the horizontal plane, found in a slice tree over the positions. From the geolocations it
  // returns the median 3-D distance of the pairs it added (100 when fewer than 5 were added); from
  // the calibrated positions a pair is kept only when the two cameras look in nearly the same
  // direction, and the result is 100.
  static constexpr uint64_t kAllSensors = std::numeric_limits<uint64_t>::max();
  double addPairsTriangleSensor(uint64_t sensor, bool fromGeolocation);

  // Pairs of usable images not of one rig capture that no rule flagged, by first then second.
  PairList unflaggedCandidatePairs() const;

 protected:
  int32_t flag(std::size_t i, std::size_t j) const { return flags_(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)); }
  const std::vector<uint64_t>& sensors() const { return sensors_; }
  // Sets the bit in both cells; true when the pair had no flag before.
  bool addPair(std::size_t i, std::size_t j, int32_t bit);
  bool usable(std::size_t i) const;
  double height(std::size_t i) const;
  double distance3d(std::size_t a, std::size_t b) const;
  Eigen::Vector3d unitDirection(std::size_t a, std::size_t b) const;
  Eigen::Vector3d viewingDirection(std::size_t i) const;

  struct TriangleContext {
    bool fromGeolocation = true;
    uint64_t added = 0;
    uint64_t rejected = 0;
    std::vector<double> distances;
  };
  // True when the pair was new and is added.
  bool tryAddTrianglePair(std::size_t u, std::size_t v, TriangleContext& context);

  Settings settings_;
  const HeightMap& heights_;
  const CameraImageVector& images_;
  const PointTrackVector& tracks_;
  const PointTrackControlVector& controlTracks_;
  std::vector<uint64_t> sensors_;
  Eigen::Matrix<int32_t, Eigen::Dynamic, Eigen::Dynamic> flags_;
  PairList pairs_;
  std::function<bool()> cancel_;
  const LoggerCallbacks* logger_;
};

// Adds pairing by descriptor-histogram similarity to the geometric rules.
class PairGeneratorHist : public PairGenerator {
 public:
  PairGeneratorHist(Settings settings, const HeightMap& heights, FeatureSet* features,
                    const CameraImageVector& images, const PointTrackVector& tracks,
                    const PointTrackControlVector& controlTracks, std::function<bool()> cancel,
                    const LoggerCallbacks* logger);

  void generatePairs() override;
  // Each usable image with its `count` most similar usable images (smallest histogram distance).
  void addPairsImageSimilarity(uint64_t count, bool rigFlag);
  // Matches the pairs no rule flagged with the largest-scale keypoints of each image and flags
  // those that verify.
  void addPairsPreprocessing();

 private:
  FeatureSet* features_;
};

// Indices of the keypoints of the largest integer scales: whole scale groups, largest first,
// until at least `limit` are taken.
std::vector<std::size_t> selectLargestScaleKeypoints(const std::vector<Keypoint>& keypoints, std::size_t limit);
// A copy of the features keeping at most about `limit` keypoints per image (the largest scales).
FeatureSet reduceFeatureSet(const FeatureSet& source, std::size_t limit);

// Whether directed overlaps l (of the first image's area) and m (of the second's) pair two images:
// both above the threshold or one unknown (at most 0) and the other above it.
bool overlapAddsPair(float l, float m, double threshold);

// Angle between two directions (radians, 0..pi); 0 when they agree to 1e-15.
double angleBetweenVectors(const Eigen::Vector3d& u, const Eigen::Vector3d& v);
// The same, handing back the rotation axis u x v as well ((1, 0, 0) when the angle is 0).
double angleBetweenVectors(const Eigen::Vector3d& u, const Eigen::Vector3d& v, Eigen::Vector3d& axis);

PairGenerator::Settings makePairGeneratorSettings(const InitialProcessingSettings& settings);

struct SelectedPairs {
  PairList pairs;
  PairList sequentialPairs;
};

// The pairs phase: generates the pairs, reports progress and status, honours a cancel request.
SelectedPairs selectImagePairs(const PairGenerator::Settings& settings, FeatureSet* features,
                               const CameraImageVector& images, const HeightMap& heights,
                               const PointTrackControlVector& controlTracks,
                               const std::unique_ptr<LoggerCallbacks>& logger,
                               const InitialProcessingCallbacks& callbacks);

}  // namespace kwarel::calibration
