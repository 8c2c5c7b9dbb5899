/*
 * Fits a homography between pairs of images from the tracks they share and stores the usable ones
 * as image relations. prepare_steps counts shared tracks and lists the links worth fitting, then
 * each do_step handles one link: fitPair gathers the point pairs and runs RANSAC, and fitLink
 * judges the inliers, decomposes the homography and adds it to store_. links_ must be filled
 * before a step runs and is only read by the steps, while additions to the store are serialised by
 * a mutex. EdgeInfoMatrix keeps edgeInfo parallel to relations, so the same position addresses
 * both.
 */
#include "kwarel_calibration_processing/HomographyFit.h"

#include <sstream>

#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/SplitByIndices.h"

namespace kwarel::calibration {

EdgeInfoMatrix::EdgeInfoMatrix(const TwoImageRelationMatrix& relations)
    : TwoImageRelationMatrix(relations), edgeInfo(relations.relations.size()) {}

// Reads other without taking its mutex_, so no addHomography may run on other during the copy.
EdgeInfoMatrix::EdgeInfoMatrix(const EdgeInfoMatrix& other)
    : TwoImageRelationMatrix(other), edgeInfo(other.edgeInfo) {}

// Returns an empty EdgeRef when the pair has no relation. Otherwise the result points into
// edgeInfo, and a later call that grows or shrinks that vector can leave the pointer dangling.
EdgeInfoMatrix::EdgeRef EdgeInfoMatrix::edge(uint64_t a, uint64_t b) {
  const uint64_t position = relationIndex(a, b);
  if (position == kNone || position >= relations.size() || !relations[position]) return {};
  if (edgeInfo.size() <= position) edgeInfo.resize(position + 1);
  return {relationRef(position, a), &edgeInfo[position]};
}

void EdgeInfoMatrix::addHomography(uint64_t a, uint64_t b, const HomographyDecomposer& decomposition, uint64_t total,
                                   const std::vector<uint64_t>& inliers, const std::vector<uint64_t>& outliers,
                                   bool replaceExisting) {
  auto relation = std::make_shared<TwoImageRelationHomography>(a, b, decomposition.homography, decomposition.solutions,
                                                               total, inliers, outliers, 4);
  // The relation is built before the lock is taken, so concurrent callers wait only for the
  // insertion and the resize, which must happen together to keep both vectors aligned.
  const std::lock_guard<std::mutex> lock(mutex_);
  const uint64_t position = addRelation(relation, replaceExisting);
  if (position >= edgeInfo.size()) edgeInfo.resize(position + 1);
}

void EdgeInfoMatrix::restrictToPairs(const std::vector<ImagePair>& pairs, const std::vector<std::string>& names) {
  TwoImageRelationMatrix::restrictToPairs(pairs, names);
  // The size is read after the base call, so that edgeInfo matches the relations it leaves.
  edgeInfo.resize(relations.size());
}

// Collects the tracks seen in both images. indices runs parallel to pairs.pairs and holds the
// track number of each pair, which fitPair needs to get from inlier positions back to tracks. Both
// outputs are cleared first, so earlier content is lost.
void pointPairsFromtracks(const PointTrackStructVector& tracks, PointPairSet& pairs, std::vector<uint64_t>& indices,
                          std::size_t a, std::size_t b) {
  const auto timing = Stopwatch::create("pointPairsFromtracks()", 2);
  pairs.pairs.clear();
  pairs.weightedCount = 0;
  indices.clear();
  for (std::size_t k = 0; k < tracks.size(); ++k) {
    const PointTrackStruct& track = tracks[k];
    const PointTrackObservationBase* oa = nullptr;
    const PointTrackObservationBase* ob = nullptr;
    for (const PointTrackObservationBase& o : track.observations) {
      // If a track observes an image more than once, the last observation is used.
      if (o.imageIndex == static_cast<int32_t>(a)) oa = &o;
      if (o.imageIndex == static_cast<int32_t>(b)) ob = &o;
    }
    if (!oa || !ob) continue;
    indices.push_back(k);
    // A track's weight is shared among its observations: weight 1 over 4 observations gives 0.25.
    // Tracks with filter unset stay in the list with weight 0 but are left out of weightedCount.
    const double w = track.filter ? track.weight / static_cast<double>(track.observations.size()) : 0.0;
    pairs.pairs.emplace_back(oa->ray, ob->ray, w);
    if (w != 0.0) ++pairs.weightedCount;
  }
}

// homography serves as the starting value and is overwritten whatever the status, so callers must
// check the status before using it.
RansacStatus runHomographyRansac(std::mt19937& generator, Eigen::Matrix3d& homography, const PointPairSet& pairs,
                                 ScaledSymmetricErrorEstimator& estimator, int32_t refinement, bool plainSampling,
                                 double confidence, uint64_t maxIterations, uint64_t minIterations) {
  HomographyHypothesis hypothesis;
  hypothesis.homography = homography;
  const RansacStatus status =
      ransac_detail::run(generator, hypothesis, pairs, estimator, refinement,
                         plainSampling ? RansacSampling::Uniform : RansacSampling::Progressive, confidence, maxIterations,
                         minIterations);
  homography = hypothesis.homography;
  return status;
}

// tracks, cameras and logger are kept as pointers and must outlive this object. A store that
// already holds relations is extended, and new fits may then replace its entries.
HomographyFit::HomographyFit(const PointTrackStructVector* tracks, const CameraImageVector* cameras, double threshold,
                             double minGpsDistance, std::size_t minMatches, const LoggerCallbacks* logger,
                             const TwoImageRelationMatrix& store)
    : Worker(1), cameras_(cameras), tracks_(tracks), shared_(cameras->size()), store_(store),
      replaceExisting_(!store.relations.empty()), threshold_(threshold), minGpsDistance_(minGpsDistance),
      minMatches_(minMatches), logger_(logger) {}

// Has to happen here: links_ and store_ are destroyed before the Worker base, and a step still
// running would use them.
HomographyFit::~HomographyFit() { stop(); }

std::string HomographyFit::linkName(std::size_t a, std::size_t b) const {
  // Without the closing bracket: each line writes it as part of its own text.
  return "Link " + std::to_string(a) + "," + std::to_string(b) + " <" + (*cameras_)[a].fileName() + "," +
         (*cameras_)[b].fileName();
}

bool HomographyFit::prepare_steps(uint64_t& itemCount) {
  const CameraImageVector& cameras = *cameras_;
  std::size_t enabled = 0;
  for (const CameraImage& image : cameras.images) enabled += image.status == Enabled ? 1 : 0;
  std::ostringstream head;
  head << "fit image relations\n" << cameras.size() << " cameras, " << enabled << " enabled, threshold " << threshold_;
  logger_->log(20, head.str());
  // Fills shared_, which the loop below searches for the number of matches of each pair.
  countMatches(*tracks_, shared_, *logger_);
  links_.clear();
  for (std::size_t i = 0; i < cameras.size(); ++i)
    for (std::size_t j = i + 1; j < cameras.size(); ++j) {
      if (!store_.relations.empty()) {
        const auto ref = store_.edge(i, j);
        // Pairs that already have a usable relation are not fitted again.
        if (ref.relation.isUsable()) continue;
      }
      const CameraImage& a = cameras[i];
      const CameraImage& b = cameras[j];
      if (a.status != Enabled || b.status != Enabled) continue;
      if (a.calibrated && b.calibrated) continue;
      if (a.rigIndex != -1 && b.rigIndex != -1 && a.rigReferenceImage == b.rigReferenceImage) continue;
      // The distance test applies only if both images have a geolocation; a distance equal to
      // minGpsDistance_ is kept.
      if (a.hasGeolocation() && b.hasGeolocation() && (a.geolocation - b.geolocation).norm() < minGpsDistance_) {
        logger_->log(10, linkName(i, j) + "> discarded: GPS distance too small");
        continue;
      }
      const auto found = shared_[i].find(static_cast<int32_t>(j));
      if (found != shared_[i].end() && found->second >= static_cast<int64_t>(minMatches_))
        links_.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
    }
  itemCount = links_.size();
  // Having no links counts as a failure only when the store is empty too; otherwise the existing
  // relations remain as a result.
  return !(store_.relations.empty() && links_.empty());
}

// Returns true even if the fit fails; the failure shows up only in the log and as a relation that
// is not added.
bool HomographyFit::do_step(uint64_t index) {
  const auto timing = Stopwatch::create("HomographyFit::do_step", 2);
  fitLink(links_[index].first, links_[index].second);
  return true;
}

// Returns the share of inliers among all common tracks, or 0 with the reason in message if RANSAC
// fails; in that case homography and the inlier and outlier lists are left untouched.
double HomographyFit::fitPair(std::size_t a, std::size_t b, Eigen::Matrix3d& homography,
                              PointPairSet& inlierPairs, std::vector<uint64_t>& inlierTracks,
                              std::vector<uint64_t>& outlierTracks, std::string& message) const {
  PointPairSet pairs;
  std::vector<uint64_t> indices;
  // Only a guess at the number of common tracks, to save reallocations; the maximum avoids a
  // division by zero.
  const std::size_t reserve = tracks_->size() / std::max<std::size_t>(cameras_->size(), 1);
  pairs.pairs.reserve(reserve);
  indices.reserve(reserve);
  pointPairsFromtracks(*tracks_, pairs, indices, a, b);
  ScaledSymmetricErrorEstimator estimator((*cameras_)[a].camera->internals(), (*cameras_)[b].camera->internals(),
                                          threshold_);
  // A new generator with a fixed seed for each call makes the result of a link independent of the
  // order in which links are fitted.
  std::mt19937 generator(76862);
  // Never read after a failed fit; set only so that copying it is defined.
  Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
  const RansacStatus status =
      runHomographyRansac(generator, H, pairs, estimator, RefineLocalOptimization, true, 0.99, 5000, 0);
  if (status != Success) {
    message = "Fit failed: " + toString(status);
    return 0.0;
  }
  homography = H;
  std::ostringstream text;
  text << "filtered " << pairs.weightedCount << " disregarded " << pairs.pairs.size() - pairs.weightedCount
       << " total " << pairs.pairs.size();
  message = text.str();
  // estimator.inliers holds positions in pairs, not track numbers: with indices 3, 8, 12 and
  // inliers 0 and 2, tracks 3 and 12 are inliers and track 8 is an outlier.
  splitByIndices(indices, estimator.inliers, inlierTracks, outlierTracks);
  inlierPairs = PointPairSet();
  inlierPairs.pairs.reserve(estimator.inliers.size());
  for (const uint64_t i : estimator.inliers) inlierPairs.add(pairs.pairs[i]);
  return static_cast<double>(estimator.inliers.size()) / static_cast<double>(pairs.pairs.size());
}

void HomographyFit::fitLink(std::size_t a, std::size_t b) {
  // Left unset by a failed fit, which returns 0 and so cannot reach the branch that reads it.
  Eigen::Matrix3d H;
  PointPairSet inlierPairs;
  std::vector<uint64_t> inliers, outliers;
  std::string message;
  const double r = fitPair(a, b, H, inlierPairs, inliers, outliers, message);
  const std::size_t total = inliers.size() + outliers.size();
  std::ostringstream line;
  // Both limits must hold: 40 inliers of 100 give 0.4, yet the link is rejected if minMatches_ is
  // 50.
  if (r >= 0.3 && inliers.size() >= minMatches_) {
    HomographyDecomposer decomposer;
    decomposer.setHomography(H);
    decomposeHomography(decomposer, true);
    filterDecompositionSolutions(decomposer, inlierPairs);
    // If filtering leaves no solution, nothing is stored, though the line below still reports the
    // link with 0 solutions.
    if (!decomposer.solutions.empty())
      store_.addHomography(a, b, decomposer, total, inliers, outliers, replaceExisting_);
    line << linkName(a, b) << ">: inlier " << inliers.size() << "/" << total << " (" << 100.0 * r << "%), "
         << decomposer.solutions.size() << " solutions.";
    logger_->log(20, line.str());
    logger_->log(10, message);
  } else if (r > 0) {
    line << linkName(a, b) << ">: Too few inliers (" << inliers.size() << "/" << total << ", " << 100.0 * r << "%)\n"
         << message;
    logger_->log(10, line.str());
  } else {
    logger_->log(20, linkName(a, b) + ">: " + message);
  }
}

}  // namespace kwarel::calibration
