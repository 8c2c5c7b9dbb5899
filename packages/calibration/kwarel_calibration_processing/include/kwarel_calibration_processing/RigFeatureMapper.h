#pragma once

// A rig capture matched as one wide camera: the pair of primary images and the pairs of their
// corresponding secondary images, with their correspondences in the primary camera's frame, and
// the verification's inliers split back per pair.

#include <cstdint>
#include <memory>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

class CameraImageVector;

// The matching record of one image: its descriptors, keypoints, bearings and camera.
MatchedImage makeMatchedImage(const FeatureSet& features, const CameraImageVector& cameras, uint32_t image);

// An entry keeps image indices and reads the feature tables and cameras when it needs them
// (makeMatchedImage): pointers into those per-image vectors would dangle once a table is resized,
// and the matching would then read freed memory.
struct RigPairEntry {
  uint32_t firstImage = 0;
  uint32_t secondImage = 0;
  std::vector<DescriptorMatch> matches;
};

struct RigMapperSide {
  std::vector<std::shared_ptr<const AbstractCamera>> cameras;
  std::vector<uint64_t> blockOffsets;
  uint64_t cursor = 0;
};

class RigFeatureMapper {
 public:
  // Throws std::logic_error "Rig error: swapped pair" when a secondary pair is stored the other
  // way round in the match set.
  RigFeatureMapper(const CameraImageVector* cameras, const FeatureSet* features, MatchSet& matches,
                   TwoImageRelationMatrix& relations, uint64_t pairIndex, bool wrap, const LoggerCallbacks& logger);

  const RigPairEntry& entry(std::size_t i) const { return pairEntries[i]; }
  std::size_t entryCount() const { return pairEntries.size(); }
  std::size_t totalMatches() const;
  uint64_t pairIndex(std::size_t i) const { return pairIndices[i]; }
  void setMatches(std::size_t i, const std::vector<DescriptorMatch>& matches) { pairEntries[i].matches = matches; }
  void resetBlocks() {
    cursor_ = 0;
    consumed_ = 0;
  }

  // The correspondences of every entry, secondary ones turned into the primary camera's frame.
  void collectPointPairs(uint64_t divisions);
  // The next entry's share of the sorted global inlier indices, relative to its first record.
  std::vector<uint64_t> nextInlierBlock(const std::vector<uint64_t>& globalInliers);

  // Guided rematching of every entry after an essential-matrix fit over pointPairs(), under the
  // homography of the relation's pose; each entry keeps its block of the relation's inliers.
  void rematchEntries(IDescriptorMatcher& matcher, const TwoImageRelationEssentialMatrix& relation, double threshold);
  // The same guided by a fitted homography H of the pair, each entry keeping its block of
  // `inliers` (indices into pointPairs(), ascending).
  void rematchEntries(IDescriptorMatcher& matcher, const Eigen::Matrix3d& H, const std::vector<uint64_t>& inliers,
                      double threshold);

  const PointPairSet& pointPairs() const { return pointPairs_; }
  const std::vector<uint64_t>& blockOffsets() const { return blockOffsets_; }
  const RigMapperSide& firstSide() const { return firstSide_; }
  const RigMapperSide& secondSide() const { return secondSide_; }

 private:
  friend struct RigFeatureMapperTestAccess;

  // Every entry rematched under one homography relation of the two images.
  void rematchEntries(IDescriptorMatcher& matcher, uint64_t firstImage, uint64_t secondImage, const Eigen::Matrix3d& H,
                      const std::vector<HomographySolution>& decompositions, const std::vector<uint64_t>& inliers,
                      double threshold);
  // The rig's relative rotation that takes entry i's normalised points into the primary frame.
  Eigen::Matrix3d entryRotation(std::size_t i) const;
  void append(uint32_t first, uint32_t second, uint64_t pairIndex, const std::vector<DescriptorMatch>& matches);

  const CameraImageVector* cameras_;
  const FeatureSet* features_;
  std::vector<RigPairEntry> pairEntries;
  std::vector<uint64_t> pairIndices;
  PointPairSet pointPairs_;
  std::vector<uint64_t> blockOffsets_;
  uint64_t cursor_ = 0;
  uint64_t consumed_ = 0;
  RigMapperSide firstSide_;
  RigMapperSide secondSide_;
};

}  // namespace kwarel::calibration
