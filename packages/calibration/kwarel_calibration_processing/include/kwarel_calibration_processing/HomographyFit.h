#pragma once

// More image relations for planar scenes: for linked image pairs, a homography between the rays
// of their common candidate tracks is fitted robustly, decomposed into rotation, translation and
// plane-normal solutions, reduced to the plausible ones and stored with a plane-normal record.

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"
#include "kwarel_calibration_imagerelation/homographyEstimator.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_optimization/RansacSupport.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

struct EdgeInfo {
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();  // in the relation graph's reference frame
};

// The relation store of the planar strategy: every relation with its plane-normal record.
class EdgeInfoMatrix : public TwoImageRelationMatrix {
 public:
  struct EdgeRef {
    TwoImageRelationRef relation;
    EdgeInfo* info = nullptr;  // valid until the records grow
  };

  EdgeInfoMatrix() = default;
  explicit EdgeInfoMatrix(const TwoImageRelationMatrix& relations);
  EdgeInfoMatrix(const EdgeInfoMatrix& other);

  EdgeRef edge(uint64_t a, uint64_t b);
  // Adds (or with replaceExisting, replaces) the homography relation a -> b; thread-safe.
  void addHomography(uint64_t a, uint64_t b, const HomographyDecomposer& decomposition, uint64_t total,
                     const std::vector<uint64_t>& inliers, const std::vector<uint64_t>& outliers,
                     bool replaceExisting);
  void restrictToPairs(const std::vector<ImagePair>& pairs, const std::vector<std::string>& names) override;

  std::vector<EdgeInfo> edgeInfo;
};

// Pairs of the rays of the candidate tracks seen in both images (the last observation of each
// image counts); weight the track's weight over its length when it is selected, else 0.
void pointPairsFromtracks(const PointTrackStructVector& tracks, PointPairSet& pairs, std::vector<uint64_t>& indices,
                          std::size_t a, std::size_t b);

// Four-point samples, the scaled symmetric error and local optimisation after every improvement;
// the samples are drawn over every pair with plain sampling, else progressively best first.
RansacStatus runHomographyRansac(std::mt19937& generator, Eigen::Matrix3d& homography, const PointPairSet& pairs,
                                 ScaledSymmetricErrorEstimator& estimator, int32_t refinement, bool plainSampling,
                                 double confidence, uint64_t maxIterations, uint64_t minIterations);

class HomographyFit : public Worker {
 public:
  HomographyFit(const PointTrackStructVector* tracks, const CameraImageVector* cameras, double threshold,
                double minGpsDistance, std::size_t minMatches, const LoggerCallbacks* logger,
                const TwoImageRelationMatrix& store);
  ~HomographyFit() override;

  // Inlier ratio, 0 when the fit failed.
  double fitPair(std::size_t a, std::size_t b, Eigen::Matrix3d& homography, PointPairSet& inlierPairs,
                 std::vector<uint64_t>& inlierTracks, std::vector<uint64_t>& outlierTracks, std::string& message) const;
  void fitLink(std::size_t a, std::size_t b);

  EdgeInfoMatrix& store() { return store_; }

 protected:
  bool prepare_steps(uint64_t& itemCount) override;
  bool do_step(uint64_t index) override;

 private:
  std::string linkName(std::size_t a, std::size_t b) const;

  const CameraImageVector* cameras_;
  const PointTrackStructVector* tracks_;
  std::vector<std::map<int32_t, int32_t>> shared_;
  EdgeInfoMatrix store_;
  bool replaceExisting_;
  std::vector<std::pair<uint32_t, uint32_t>> links_;
  double threshold_;
  double minGpsDistance_;
  std::size_t minMatches_;
  const LoggerCallbacks* logger_;
};

}  // namespace kwarel::calibration
