/*
 * Treats the image pairs taken by two shots of the same camera rig as one large pair. The
 * constructor collects the primary pair and, where the rig allows it, one pair per secondary
 * camera; collectPointPairs then joins their correspondences into one list, turned into a common
 * orientation. Inlier indices into that list are split up again by nextInlierBlock when
 * rematchEntries renews the matches of each entry. The block offsets link the two directions, so
 * collectPointPairs has to run before rematchEntries.
 */
#include "kwarel_calibration_processing/RigFeatureMapper.h"

#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_imagerelation/GeometricRematching.h"
#include "kwarel_calibration_imagerelation/PointCorrespondences.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

bool isPrimary(const CameraImage& image) { return image.rigIndex != -1 && image.rigCameraIndex == -1; }

}  // namespace

// Gathers what matching needs for one image. Descriptors and bearings are optional and stay unset
// when the image lies beyond their lists, but keypoints and camera are indexed directly, so image
// must be valid for both.
MatchedImage makeMatchedImage(const FeatureSet& features, const CameraImageVector& cameras, uint32_t image) {
  MatchedImage m;
  m.imageId = static_cast<int32_t>(image);
  if (image < features.descriptors().size())
    m.descriptors = std::make_shared<DescMat>(features.descriptors()[image]);
  // Flattened to three values per keypoint: keypoint 4 starts at element 12.
  for (const Keypoint& k : features.keypoints()[image]) m.keypoints.insert(m.keypoints.end(), {k.x, k.y, k.scale});
  if (image < features.bearings().size()) m.bearings = features.bearings()[image];
  m.camera = cameras[image].camera->internalsHandle();
  return m;
}

// Adds missing secondary pairs to matches and makes room for them in relations, so both may grow
// here. The cameras and features are kept as pointers and must outlive the mapper.
RigFeatureMapper::RigFeatureMapper(const CameraImageVector* cameras, const FeatureSet* features, MatchSet& matches,
                                   TwoImageRelationMatrix& relations, uint64_t W, bool wrapFlag,
                                   const LoggerCallbacks& logger)
    : cameras_(cameras), features_(features) {
  const auto [i, j] = matches.pairs[W];
  const CameraImage& a = (*cameras)[i];
  const CameraImage& b = (*cameras)[j];
  // Wrapping needs two primary images of the same rig; a single secondary excluded from pairing,
  // on either side, turns it off.
  bool wrap = wrapFlag && isPrimary(a) && isPrimary(b) && a.rigIndex == b.rigIndex;
  if (wrap)
    for (const std::size_t s : cameras->rigSecondaryIndices(static_cast<int64_t>(i)))
      wrap = wrap && !(*cameras)[s].excludedFromPairing;
  if (wrap)
    for (const std::size_t s : cameras->rigSecondaryIndices(static_cast<int64_t>(j)))
      wrap = wrap && !(*cameras)[s].excludedFromPairing;
  // The primary plus its relatives: a rig with 3 relatives gives 4 cameras, and k below runs from
  // 0 to 2.
  const std::size_t rigCameras =
      wrap && static_cast<std::size_t>(a.rigIndex) < cameras->rigs.size()
          ? 1 + cameras->rigs[static_cast<std::size_t>(a.rigIndex)].relatives.size()
          : 1;
  logger.log(10, "Pair " + std::to_string(W) + ": RigFeatureMapper wrap " + (wrapFlag ? "1" : "0") + ", " +
                     std::to_string(rigCameras) + " cameras");
  pairEntries.reserve(rigCameras);
  pairIndices.reserve(rigCameras);
  append(i, j, W, matches.matches[W]);
  if (rigCameras <= 1) return;
  // All secondaries are looked up before any pair is added, so a rig image that is missing leaves
  // matches and relations unchanged and only the primary pair in the mapper.
  std::vector<std::pair<uint32_t, uint32_t>> secondaries;
  for (std::size_t k = 0; k + 1 < rigCameras; ++k) {
    const uint64_t e = cameras->findRigImage(static_cast<int64_t>(i), static_cast<int32_t>(k));
    const uint64_t f = cameras->findRigImage(static_cast<int64_t>(j), static_cast<int32_t>(k));
    if (e >= cameras->size() || f >= cameras->size()) return;  // no secondary pair at all
    secondaries.emplace_back(static_cast<uint32_t>(e), static_cast<uint32_t>(f));
  }
  for (const auto& [e, f] : secondaries) {
    std::size_t G = matches.findPair({e, f});
    // The first image of a secondary pair must come from the same shot as i. A pair stored the
    // other way round would exchange source and target within the joined list, hence the
    // exceptions.
    if (G == MatchSet::npos) {
      if (matches.findPair({f, e}) != MatchSet::npos) throw std::logic_error("Rig error: swapped pair");
      G = matches.addPair({e, f});
      // Relations are indexed like the pairs, so the new index G needs a slot.
      if (relations.relations.size() <= G) relations.relations.resize(G + 1);
      logger.log(10, "Add pair " + std::to_string(e) + "," + std::to_string(f) + " with new index " +
                         std::to_string(G));
    } else if (matches.pairs[G] != ImagePair{e, f}) {
      throw std::logic_error("Rig error: swapped pair");
    }
    append(e, f, G, matches.matches[G]);
  }
}

// Keeps the entries, their indices in the match set and the cameras of both sides parallel. The
// matches are copied, so rematching later changes the entry and not the match set.
void RigFeatureMapper::append(uint32_t first, uint32_t second, uint64_t W, const std::vector<DescriptorMatch>& m) {
  pairEntries.push_back({first, second, m});
  pairIndices.push_back(W);
  firstSide_.cameras.push_back((*cameras_)[first].camera->internalsHandle());
  secondSide_.cameras.push_back((*cameras_)[second].camera->internalsHandle());
}

std::size_t RigFeatureMapper::totalMatches() const {
  std::size_t total = 0;
  for (const RigPairEntry& e : pairEntries) total += e.matches.size();
  return total;
}

// Rebuilds the joined list from the current matches of the entries. Offsets record where each
// entry's block starts: blocks of 100, 150 and 80 pairs give 0, 100 and 250.
void RigFeatureMapper::collectPointPairs(uint64_t divisions) {
  pointPairs_.pairs.clear();
  pointPairs_.weightedCount = 0;
  blockOffsets_.clear();
  resetBlocks();
  for (std::size_t i = 0; i < pairEntries.size(); ++i) {
    MatchedImagePair pair;
    pair.images[0] = makeMatchedImage(*features_, *cameras_, pairEntries[i].firstImage);
    pair.images[1] = makeMatchedImage(*features_, *cameras_, pairEntries[i].secondImage);
    pair.matches = pairEntries[i].matches;
    const PointPairSet correspondences = makePointCorrespondences(pair, divisions);
    blockOffsets_.push_back(pointPairs_.pairs.size());
    const Eigen::Matrix3d M = entryRotation(i);
    for (WeightedPointPair p : correspondences.pairs) {
      // Entry 0 already is in the primary's orientation. The others are rotated and divided by z
      // to get back to z = 1: (0.3, 0.6, 1.5) becomes (0.2, 0.4, 1).
      if (i > 0) {
        p.source = M * p.source;
        p.source /= p.source.z();
        p.target = M * p.target;
        p.target /= p.target.z();
      }
      if (p.weight > 0) ++pointPairs_.weightedCount;
      pointPairs_.pairs.push_back(p);
    }
  }
  firstSide_.blockOffsets = blockOffsets_;
  secondSide_.blockOffsets = blockOffsets_;
  firstSide_.cursor = 0;
  secondSide_.cursor = 0;
}

// Entry i belongs to relative i - 1, since the constructor appended the secondaries in rig order.
// One rotation serves both images of an entry because both come from the same rig position; the
// relative's translation is not used.
Eigen::Matrix3d RigFeatureMapper::entryRotation(std::size_t i) const {
  if (i == 0) return Eigen::Matrix3d::Identity();
  const CameraImage& primary = (*cameras_)[pairEntries[0].firstImage];
  return cameras_->rigs[static_cast<std::size_t>(primary.rigIndex)].relatives[i - 1].rotation.matrix();
}

void RigFeatureMapper::rematchEntries(IDescriptorMatcher& matcher, const TwoImageRelationEssentialMatrix& relation,
                                      double threshold) {
  // The relation's pose as a homography: the one of the plane at infinity, x2 ~ Mᵀ x1 (the
  // relation keeps the second camera's orientation M), with the pose as its one decomposition.
  const HomographySolution solution(relation.rotation(0), relation.translation(0), relation.planeNormal(0));
  rematchEntries(matcher, relation.firstImage, relation.secondImage, relation.rotationMatrix.transpose(), {solution},
                 relation.inliers, threshold);
}

// Variant for a bare homography: the relation built from it carries no decomposition.
void RigFeatureMapper::rematchEntries(IDescriptorMatcher& matcher, const Eigen::Matrix3d& H,
                                      const std::vector<uint64_t>& globalInliers, double threshold) {
  rematchEntries(matcher, pairEntries[0].firstImage, pairEntries[0].secondImage, H, {}, globalInliers, threshold);
}

void RigFeatureMapper::rematchEntries(IDescriptorMatcher& matcher, uint64_t firstImage, uint64_t secondImage,
                                      const Eigen::Matrix3d& H, const std::vector<HomographySolution>& decompositions,
                                      const std::vector<uint64_t>& globalInliers, double threshold) {
  // nextInlierBlock continues from where it last stopped, so each pass has to start from a reset.
  resetBlocks();
  for (RigPairEntry& entry : pairEntries) {
    // Taken before the descriptor check below, because a skipped entry must still use up its block
    // or later entries would get the wrong inliers.
    std::vector<uint64_t> inliers = nextInlierBlock(globalInliers);
    // Correspondences are formed one per match; an index past the match list would make the
    // rematching read beyond the entry's matches.
    std::erase_if(inliers, [&entry](uint64_t k) { return k >= entry.matches.size(); });
    MatchedImagePair pair;
    pair.images[0] = makeMatchedImage(*features_, *cameras_, entry.firstImage);
    pair.images[1] = makeMatchedImage(*features_, *cameras_, entry.secondImage);
    // Without loaded descriptors there is nothing to rematch; the entry keeps its matches
    // rather than dereferencing a missing descriptor block.
    if (!pair.images[0].descriptors || !pair.images[1].descriptors) continue;
    pair.matches = entry.matches;
    // Every entry, secondaries included, is rematched with the same H and the image ids of the
    // primary pair.
    const TwoImageRelationHomography relation(firstImage, secondImage, H, decompositions, entry.matches.size(),
                                              inliers, {}, RelationValid);
    rematchGeometricHomography(pair, matcher, relation, threshold);
    // The number of matches can change here, after which the block offsets no longer fit until
    // collectPointPairs runs again.
    entry.matches = std::move(pair.matches);
  }
}

// Returns the next entry's inliers as indices local to its block. The global list must be
// ascending, as the scan stops at the first index beyond the block. With offsets 0, 100, 250 and
// inliers 3, 120, 249, 260 the calls give {3}, {20, 149} and {10}.
std::vector<uint64_t> RigFeatureMapper::nextInlierBlock(const std::vector<uint64_t>& global) {
  std::vector<uint64_t> block;
  if (cursor_ >= blockOffsets_.size()) return block;
  const uint64_t start = blockOffsets_[cursor_];
  const bool last = cursor_ + 1 >= blockOffsets_.size();
  // The last block has no following offset, so it takes all that remains.
  const uint64_t end = last ? ~uint64_t{0} : blockOffsets_[cursor_ + 1];
  while (consumed_ < global.size() && global[consumed_] < end) block.push_back(global[consumed_++] - start);
  ++cursor_;
  return block;
}

}  // namespace kwarel::calibration
