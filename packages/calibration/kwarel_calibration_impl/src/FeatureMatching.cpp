/*
 * Matches the descriptors of image pairs and, when geometric verification is selected, filters the
 * matches by fitting a homography or an essential matrix to them. Control runs from matchFeatures
 * through matchingSubStep, which fills one MatchSet and one TwoImageRelationMatrix that its later
 * steps read and change. HomPointsCalculator has to finish before MatchProcessingGeom starts,
 * because the verification drops matches whose bearings are missing or zero. MatchProcessingGeom
 * first picks its pairs in choosePairs and then verifies one chosen pair per step in verifyPair.
 * Its steps share the match set, the relation store and the logger, so one mutex guards the stores
 * and another the logger.
 */
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_imagerelation/GeometricRematching.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_processing/MatcherSelection.h"
#include "kwarel_calibration_processing/RigFeatureMapper.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

namespace fs = std::filesystem;

// An empty map also gives true, as no entry contradicts the condition.
bool allInternalsNone(const std::map<uint64_t, OptimIntType>& internals) {
  return std::all_of(internals.begin(), internals.end(),
                     [](const auto& entry) { return entry.second == OptimIntType::None; });
}

std::vector<DescriptorMatch> matchDescriptors(const DescMat& first, const DescMat& second, bool crossCheck) {
  auto matcher = createDescriptorMatcher("DistFrac");
  setDistFracParameters(*matcher, 1e9f, 0.8f, crossCheck);
  return matcher->match(first, second);
}

// Maps a sub-step's 0 to 100 onto the range from..to of the whole. With from 60 and to 100, a
// value of 50 gives 60 + 40 * 50 / 100 = 80, and 33 gives 73 because the integer division cuts off
// the fraction. Values outside 0 to 100 are clamped, so a sub-step cannot report outside its
// range.
std::function<void(int)> subProgress(const std::function<void(int)>& progress, int from, int to) {
  // An empty callback becomes one that does nothing, so callers can invoke the result without
  // testing it.
  if (!progress) return [](int) {};
  return [progress, from, to](int value) { progress(from + (to - from) * std::clamp(value, 0, 100) / 100); };
}

MatchProcessingGeom::Settings makeMatchProcessingGeomSettings(const InitialProcessingSettings& settings,
                                                              bool verifiedOnly) {
  MatchProcessingGeom::Settings out;
  // This flag decides the relation for the whole step: a homography when set, an essential matrix
  // otherwise. It also decides which stored relations count as the wrong kind in choosePairs.
  out.planar = settings.calibType == 2;
  out.minimalDistanceBetweenImages = settings.minimalDistanceBetweenImages;
  out.useRigMatching = settings.useRigMatching;
  out.allRigsStandard = allRigsStandard(settings.rigOptimization);
  out.inliersThreshold = settings.inliersThreshold;
  out.minimalRequiredMatchesCount = settings.minimalRequiredMatchesCount;
  out.doMatchesCrossCheck = settings.doMatchesCrossCheck;
  out.verifiedOnly = verifiedOnly;
  return out;
}

// --- Descriptor matching ---------------------------------------------------------------------

std::function<std::string(uint64_t)> imagePathOf(const CameraImageVector& images) {
  // The returned function carries its own path list and keeps no reference to the images. An index
  // past the list gives an empty string.
  return [paths = images.imagePaths()](uint64_t i) { return i < paths.size() ? paths[i] : std::string(); };
}


// --- Homogeneous points ----------------------------------------------------------------------

HomPointsCalculator::HomPointsCalculator(FeatureSet& features, const CameraImageVector& images)
    : Worker(1), features_(features), images_(images) {}

bool HomPointsCalculator::stepCount(uint64_t& itemCount) {
  // A feature set read with fewer per-image point lists than keypoint lists gets the missing
  // lists here, before the steps run side by side: a step would otherwise write past the end.
  if (features_.homogeneousPoints().size() < features_.keypoints().size())
    features_.homogeneousPoints().resize(features_.keypoints().size());
  // One step per keypoint list, not per camera image; do_step handles the lists that have no
  // image.
  itemCount = features_.keypoints().size();
  return true;
}

// Each step writes only the point list at its own index, which is why no lock is taken here.
bool HomPointsCalculator::do_step(uint64_t index) {
  const auto& keypoints = features_.keypoints()[index];
  std::vector<double>& out = features_.homogeneousPoints()[index];
  // Three doubles per keypoint, so keypoint 4 occupies elements 12, 13 and 14. Filling with zeros
  // first discards earlier content and marks each keypoint as unusable until its ray is written;
  // usableBearing rejects exactly such zero vectors.
  out.assign(keypoints.size() * 3, 0.0);
  // A keypoint list without a camera image (or one without a camera) keeps zero bearings:
  // reading past the camera images or through an empty camera would crash the step.
  if (index >= images_.size()) return true;
  const auto& camera = images_[index].camera;
  if (!camera) return true;
  for (std::size_t i = 0; i < keypoints.size(); ++i) {
    Eigen::Vector3d ray;
    // A keypoint outside the camera's model keeps a zero bearing, which no estimate uses.
    if (!camera->pixelToRay(Eigen::Vector2d(keypoints[i].x, keypoints[i].y), ray)) continue;
    out[3 * i] = ray.x();
    out[3 * i + 1] = ray.y();
    out[3 * i + 2] = ray.z();
  }
  return true;
}

// --- Geometric verification ------------------------------------------------------------------

namespace {

constexpr uint64_t kGridDivisions = 50;

// An image outside any rig has rigIndex -1 and is therefore not a reference image, whatever its
// rigCameraIndex says.
bool isReferenceImage(const CameraImage& image) { return image.rigIndex != -1 && image.rigCameraIndex == -1; }

// A bearing that a fit can use: finite and not of zero length.
bool usableBearing(const std::vector<double>& bearings, uint32_t keypoint) {
  // The index is widened before the multiplication, so a large 32-bit keypoint number cannot wrap
  // around.
  const std::size_t k = 3 * std::size_t{keypoint};
  // All three coordinates must lie in the list. With 9 doubles, keypoint 2 reads elements 6 to 8
  // and passes, while keypoint 3 would need element 11 and is refused.
  if (k + 2 >= bearings.size()) return false;
  const Eigen::Vector3d b(bearings[k], bearings[k + 1], bearings[k + 2]);
  return b.allFinite() && b.squaredNorm() > 0.0;
}

// The correspondences of a pair are formed one per match with usable bearings on both sides; with
// the others dropped first, a relation's inlier index is an index into the match list.
void dropUnusableMatches(std::vector<DescriptorMatch>& matches, const FeatureSet& features, uint32_t a, uint32_t b) {
  const auto& bearings = features.homogeneousPoints();
  // Without a point list for one of the images no match can have two usable bearings, so the whole
  // list is emptied.
  if (a >= bearings.size() || b >= bearings.size()) {
    matches.clear();
    return;
  }
  // The surviving matches keep their order.
  std::erase_if(matches, [&](const DescriptorMatch& m) {
    return !usableBearing(bearings[a], m.first) || !usableBearing(bearings[b], m.second);
  });
}

std::vector<DescriptorMatch> selectMatches(const std::vector<DescriptorMatch>& matches,
                                           const std::vector<uint64_t>& indices) {
  std::vector<DescriptorMatch> out;
  out.reserve(indices.size());
  // The result follows the order of the indices, and an index past the match list is skipped
  // rather than read.
  for (const uint64_t k : indices)
    if (k < matches.size()) out.push_back(matches[k]);
  return out;
}

std::vector<DescriptorMatch> matchesAboveHalf(const std::vector<DescriptorMatch>& matches) {
  std::vector<DescriptorMatch> out;
  // The comparison is strict: a match scoring exactly 0.5 is left out.
  for (const DescriptorMatch& m : matches)
    if (m.score > 0.5f) out.push_back(m);
  return out;
}

CameraRanges cameraRanges(const RigMapperSide& side) {
  CameraRanges ranges;
  ranges.cameras = side.cameras;
  ranges.rangeStarts = side.blockOffsets;
  // A side without offsets still gets one range starting at 0, so rangeStarts is never empty.
  if (ranges.rangeStarts.empty()) ranges.rangeStarts.push_back(0);
  return ranges;
}

// The inlier blocks of every entry of the mapper, relative to the entry's match list.
std::vector<std::vector<uint64_t>> inlierBlocks(RigFeatureMapper& mapper, const std::vector<uint64_t>& inliers) {
  // The blocks are taken from the mapper one after another in entry order. The reset starts that
  // walk at the first entry again, which matters because verifyPair comes here more than once with
  // the same mapper.
  mapper.resetBlocks();
  std::vector<std::vector<uint64_t>> blocks(mapper.entryCount());
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = mapper.nextInlierBlock(inliers);
  return blocks;
}

// The matching record of one image of a pair as the essential-matrix fit reads it: keypoints,
// bearings and camera (the descriptors only serve the re-matching).
MatchedImage fitImage(const FeatureSet& features, const CameraImageVector& cameras, uint32_t image) {
  MatchedImage m;
  m.imageId = static_cast<int32_t>(image);
  // Keypoints are flattened to x, y, scale, three values each, so match index i refers to the
  // values from 3 * i on.
  for (const Keypoint& k : features.keypoints()[image]) m.keypoints.insert(m.keypoints.end(), {k.x, k.y, k.scale});
  if (image < features.bearings().size()) m.bearings = features.bearings()[image];
  // The image must have a camera. One without it gets only zero bearings from HomPointsCalculator,
  // so verifyPair drops its matches and, with none left, starts no fit.
  m.camera = cameras[image].camera->internalsHandle();
  return m;
}

// One fit of the wanted relation over the mapper's current matches.
void fitRelation(TwoImageRelationBase& relation, RigFeatureMapper& mapper, const FeatureSet& features,
                 const CameraImageVector& cameras, const MatchProcessingGeom::Settings& settings,
                 bool decomposeHomography) {
  // Has to run again after every setMatches, since the homography is estimated from the collected
  // point pairs and not from the match lists themselves.
  mapper.collectPointPairs(kGridDivisions);
  const RigPairEntry& first = mapper.entry(0);
  // The type of the relation selects the fit. A homography is estimated over the point pairs of
  // all entries together, with the camera ranges telling which camera a point belongs to.
  if (auto* homography = dynamic_cast<TwoImageRelationHomography*>(&relation)) {
    homography->estimate(mapper.pointPairs(), {first.firstImage, first.secondImage},
                         cameraRanges(mapper.firstSide()), cameraRanges(mapper.secondSide()), settings.inliersThreshold,
                         decomposeHomography);
  } else {
    // The essential matrix is fitted to the first pair's matches alone. Only its inliers serve
    // here, so it is not decomposed into a pose.
    MatchedImagePair pair;
    pair.images[0] = fitImage(features, cameras, first.firstImage);
    pair.images[1] = fitImage(features, cameras, first.secondImage);
    pair.matches = first.matches;
    // The cast relies on verifyPair creating no relation type other than these two.
    static_cast<TwoImageRelationEssentialMatrix&>(relation).estimate(pair, settings.inliersThreshold, kGridDivisions,
                                                                     false);
  }
}

// The matcher's own account of the matching just done, as the log line's tail.
std::string matcherReport(const IDescriptorMatcher& matcher) {
  const std::string report = matcher.name();
  return report.empty() ? std::string() : " | " + report;
}

// The share in the default stream format (six significant digits: "33.3333").
std::string percentOf(std::size_t part, std::size_t whole) {
  std::ostringstream text;
  // An empty whole is reported as 0 instead of dividing by zero.
  text << (whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text.str();
}

}  // namespace

// The images, features, matches, relations and logger are held by pointer and used during the
// steps, so they must outlive this object. A maxCPUs of 0 is raised to 1.
MatchProcessingGeom::MatchProcessingGeom(const ReMatchResources& resources, Settings settings,
                                         const CameraImageVector* images, const FeatureSet* features,
                                         MatchSet* matches, TwoImageRelationMatrix* relations,
                                         const LoggerCallbacks* logger)
    : Worker(std::max<uint64_t>(resources.maxCPUs, 1)), useGpu_(resources.useGPU), settings_(settings), images_(images),
      features_(features), matches_(matches), relations_(relations), logger_(logger) {
  if (useGpu_) resetAllGpuDevices();
}

MatchProcessingGeom::~MatchProcessingGeom() {
  if (useGpu_) resetAllGpuDevices();
}

const std::vector<std::size_t>& MatchProcessingGeom::choosePairs() {
  const std::size_t n = matches_->pairs.size();
  // Each verified pair ends in setRelation at its match-set position, which must be a slot of the
  // store: a store shorter than the match set (empty at the first matching of a run, or pairs
  // added since) would make every such step throw and fail the whole matching step. The missing
  // slots are added, empty and indexed to their pairs, before the pairs are chosen.
  for (std::size_t k = relations_->relations.size(); k < n; ++k) relations_->insertPair(k, matches_->pairs[k]);
  std::vector<std::size_t> chosen = matches_->unmatchedPairs();
  for (std::size_t k = 0; k < n; ++k) {
    const auto& relation = relations_->relations[k];
    // A pair is also chosen when its slot is empty or holds the other kind of relation. In a
    // planar run a stored relation of kind 0 gives false != true and is fitted anew as a
    // homography.
    if (!relation || (relation->kind() == 1) != settings_.planar) chosen.push_back(k);
  }
  // A pair can be both unmatched and without a relation and then appears twice. Positions 4, 7, 2,
  // 4 become 2, 4, 7; a duplicate left in would have two steps verify and store the same pair. The
  // sort comes first because std::unique removes only neighbouring duplicates.
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

  const CameraImageVector& cameras = *images_;
  // For each pair, the position of the reference-image pair of the same rig that it belongs to, or
  // -1 for none.
  links_.assign(n, -1);
  for (std::size_t k = 0; k < n; ++k) {
    const auto [a, b] = matches_->pairs[k];
    // A pair naming an image past the camera list (a stale match set) links nothing.
    if (a >= cameras.size() || b >= cameras.size()) continue;
    const CameraImage& first = cameras[a];
    const CameraImage& second = cameras[b];
    if (!isReferenceImage(first) || !isReferenceImage(second) || first.rigIndex != second.rigIndex) continue;
    if (static_cast<std::size_t>(first.rigIndex) >= cameras.rigs.size()) continue;
    const std::size_t secondaries = cameras.rigs[static_cast<std::size_t>(first.rigIndex)].relatives.size();
    // For each secondary camera, looks up its image beside reference a and beside reference b, and
    // links the pair of those two. If pair 3 joins references 0 and 5, and camera 0 has images 1
    // and 6 there, a pair (1, 6) at position 8 gets links_[8] = 3.
    for (std::size_t j = 0; j < secondaries; ++j) {
      const uint64_t e = cameras.findRigImage(a, static_cast<int32_t>(j));
      const uint64_t g = cameras.findRigImage(b, static_cast<int32_t>(j));
      // A rig can lack the image of one of its cameras; an index past the list means none was
      // found.
      if (e >= cameras.size() || g >= cameras.size()) continue;
      const std::size_t G = matches_->findPair({static_cast<uint32_t>(e), static_cast<uint32_t>(g)});
      if (G != MatchSet::npos) links_[G] = static_cast<int64_t>(k);
    }
  }

  todo_.clear();
  for (const std::size_t k : chosen) {
    const auto [a, b] = matches_->pairs[k];
    // Such a pair has no enabled images to verify.
    if (a >= cameras.size() || b >= cameras.size()) continue;
    const CameraImage& first = cameras[a];
    const CameraImage& second = cameras[b];
    if (first.status != Enabled || second.status != Enabled) continue;
    if (settings_.planar) {
      // Both images need a geolocation before the distance counts, so pairs without one are not
      // skipped here. The comparison is strict: a pair exactly at the minimal distance is still
      // verified.
      if (first.hasGeolocation() && second.hasGeolocation() &&
          geolocationDistance(first, second, first.geolocation.z(), second.geolocation.z()) <
              settings_.minimalDistanceBetweenImages)
        continue;
      if (first.isRigSecondary() && second.isRigSecondary() && first.rigIndex == second.rigIndex &&
          first.sensorId() == second.sensorId() && links_[k] != -1 && !first.excludedFromPairing &&
          !second.excludedFromPairing && settings_.allRigsStandard)
        continue;
    }
    todo_.push_back(k);
  }
  return todo_;
}

bool MatchProcessingGeom::stepCount(uint64_t& itemCount) {
  itemCount = choosePairs().size();
  return true;
}

void MatchProcessingGeom::log(int level, const std::string& text) {
  // The mutex is not recursive, so log must not be called while logMutex_ is held. It may be
  // called while mutex_ is held, as the end of verifyPair does; taking the two in the opposite
  // order elsewhere could deadlock.
  const std::lock_guard<std::mutex> lock(logMutex_);
  logger_->log(level, text);
}

std::unique_ptr<IDescriptorMatcher> MatchProcessingGeom::newMatcher() const {
  return createDescriptorMatcher(features_->descriptorType() == 1, settings_.doMatchesCrossCheck, useGpu_, *logger_);
}

bool MatchProcessingGeom::do_step(uint64_t index) {
  std::size_t f = 0;
  ImagePair images;
  {
    // Another step may be building a mapper that adds pairs to the match set, which can move the
    // pair list in memory. The pair is therefore copied out under the lock.
    const std::lock_guard<std::mutex> lock(mutex_);
    f = todo_[index];
    images = matches_->pairs[f];
  }
  log(10, "MatchProcessingGeom::do_step " + std::to_string(index) + " is pair index " + std::to_string(f) +
                       " images " + std::to_string(images.first) + "," + std::to_string(images.second));
  // Each step has a matcher of its own, so parallel steps share no matcher state.
  const std::unique_ptr<IDescriptorMatcher> matcher = newMatcher();
  verifyPair(f, *matcher);
  return true;
}

// Verifies the pair at position f in stages: match it if it came empty, fit a relation, re-match
// with the help of that relation, fit again, then store matches and relation. The stores are
// locked only while the mapper is built and the results are saved, so the matching and fitting of
// different pairs run side by side.
void MatchProcessingGeom::verifyPair(std::size_t f, IDescriptorMatcher& matcher) {
  const CameraImageVector& cameras = *images_;
  std::unique_ptr<RigFeatureMapper> mapper;
  {
    // The mapper logs as it is built.
    const std::scoped_lock lock(mutex_, logMutex_);
    const auto [a, b] = matches_->pairs[f];
    const CameraImage& first = cameras[a];
    const CameraImage& second = cameras[b];
    // Only here can the mapper be asked to bring in further pairs of the rig beside f. One image
    // excluded from pairing, or two different rigs, is enough to handle the pair on its own.
    const bool rigMode = settings_.useRigMatching && settings_.planar && first.rigIndex != -1 &&
                         first.rigIndex == second.rigIndex && settings_.allRigsStandard &&
                         !first.excludedFromPairing && !second.excludedFromPairing;
    mapper = std::make_unique<RigFeatureMapper>(images_, features_, *matches_, *relations_, f, rigMode, *logger_);
  }
  const std::size_t entries = mapper->entryCount();

  // Pairs without matches are matched here. Every pair, also one that came with matches, keeps
  // only matches whose homogeneous points are finite and non-zero: one such point makes the
  // RANSAC scores NaN and the fit a wrong relation.
  for (std::size_t i = 0; i < entries; ++i) {
    const RigPairEntry& entry = mapper->entry(i);
    // Works on a copy, which replaces the entry's list only through setMatches once it is
    // filtered.
    std::vector<DescriptorMatch> matches = entry.matches;
    const bool fresh = matches.empty();
    if (fresh) matches = matchImagePair(matcher, *features_, entry.firstImage, entry.secondImage);
    dropUnusableMatches(matches, *features_, entry.firstImage, entry.secondImage);
    if (fresh) {
      log(10, "Pair " + std::to_string(mapper->pairIndex(i)) + " " + std::to_string(entry.firstImage) + "," +
                           std::to_string(entry.secondImage) + " <" +
                           fs::path(cameras[entry.firstImage].path).filename().string() + "(" +
                           std::to_string(features_->keypointCount(entry.firstImage)) + ")," +
                           fs::path(cameras[entry.secondImage].path).filename().string() + "(" +
                           std::to_string(features_->keypointCount(entry.secondImage)) + ")> nr initial " +
                           std::to_string(matches.size()) + matcherReport(matcher));
    }
    mapper->setMatches(i, matches);
  }

  std::shared_ptr<TwoImageRelationBase> relation;
  if (settings_.planar) {
    relation = std::make_shared<TwoImageRelationHomography>();
  } else {
    auto essential = std::make_shared<TwoImageRelationEssentialMatrix>();
    essential->maxIterations = 500;
    relation = essential;
  }
  relation->firstImage = mapper->entry(0).firstImage;
  relation->secondImage = mapper->entry(0).secondImage;
  // With no match at all there is nothing to sample; the pair goes the way of a fit that failed
  // rather than into a RANSAC over an empty set.
  const bool enoughForAFit = mapper->totalMatches() > 0;
  // The first fit only needs its inliers, so the homography is not decomposed yet; that is asked
  // for in the fit after the re-matching.
  if (enoughForAFit) fitRelation(*relation, *mapper, *features_, cameras, settings_, false);
  if (!enoughForAFit) relation->status = RelationEstimationFailed;
  const std::string pairName = std::to_string(f);
  if (relation->status != RelationEstimationFailed)
    log(10, "Pair " + pairName + " [" + std::to_string(entries) + "] relation " +
                         std::to_string(relation->inliers.size()) + "/" + std::to_string(mapper->totalMatches()) +
                         " (" + percentOf(relation->inliers.size(), mapper->pointPairs().size()) + "%)");
  log(10, "pair " + pairName + " fitRematch first fit finished");

  // The inlier count must exceed the minimum: with a minimum of 20, a fit with 20 inliers fails
  // and one with 21 succeeds.
  const bool success =
      relation->status == RelationValid && relation->inliers.size() > settings_.minimalRequiredMatchesCount;
  std::vector<std::vector<DescriptorMatch>> kept(entries);
  if (success) {
    // The inliers of the first fit are saved now because the re-matching replaces the mapper's
    // lists and the second fit replaces the relation's inliers. They are what remains if the
    // second fit is not valid.
    std::vector<std::vector<DescriptorMatch>> firstFit(entries);
    {
      const auto blocks = inlierBlocks(*mapper, relation->inliers);
      for (std::size_t i = 0; i < entries; ++i) firstFit[i] = selectMatches(mapper->entry(i).matches, blocks[i]);
    }
    if (!settings_.verifiedOnly) {
      const std::unique_ptr<IDescriptorMatcher> guided = newMatcher();
      if (auto* homography = dynamic_cast<TwoImageRelationHomography*>(relation.get())) {
        mapper->rematchEntries(*guided, homography->homography, homography->inliers, settings_.inliersThreshold);
      } else {
        const RigPairEntry& entry = mapper->entry(0);
        MatchedImagePair pair;
        // Unlike fitImage, this record is used for its descriptors too, which the re-matching
        // compares.
        pair.images[0] = makeMatchedImage(*features_, cameras, entry.firstImage);
        pair.images[1] = makeMatchedImage(*features_, cameras, entry.secondImage);
        pair.matches = entry.matches;
        // An image whose descriptors are not loaded cannot be re-matched; the pair keeps its
        // matches for the second fit instead of dereferencing a missing descriptor block.
        if (pair.images[0].descriptors && pair.images[1].descriptors)
          rematchGeometric(pair, *guided, static_cast<const TwoImageRelationEssentialMatrix&>(*relation));
        mapper->setMatches(0, pair.matches);
      }
      // Re-matching can bring back keypoints without a usable bearing, so the filter runs again
      // before the second fit. Otherwise inlier indices would no longer line up with the match
      // lists.
      for (std::size_t i = 0; i < entries; ++i) {
        std::vector<DescriptorMatch> matches = mapper->entry(i).matches;
        dropUnusableMatches(matches, *features_, mapper->entry(i).firstImage, mapper->entry(i).secondImage);
        mapper->setMatches(i, matches);
      }
      fitRelation(*relation, *mapper, *features_, cameras, settings_, true);
      log(10, "Re-match pair " + pairName + " inl/tot " + std::to_string(relation->inliers.size()) + "/" +
                           std::to_string(mapper->totalMatches()) + " (" +
                           percentOf(relation->inliers.size(), mapper->pointPairs().size()) + "%) [" +
                           std::to_string(relation->solutionCount()) + "]");
    }
    // With verifiedOnly no second fit took place, so the status is still that of the first fit and
    // the same inliers are selected again. After a second fit only the status counts here; the
    // minimal match count is not applied again.
    const bool secondFitHolds = relation->status == RelationValid;
    const auto blocks = inlierBlocks(*mapper, relation->inliers);
    for (std::size_t i = 0; i < entries; ++i)
      kept[i] = secondFitHolds ? selectMatches(mapper->entry(i).matches, blocks[i]) : std::move(firstFit[i]);
  } else {
    // With verifiedOnly a failed pair keeps no matches, since kept stays empty. Otherwise it keeps
    // the inliers if only the decomposition failed, and in the other cases the matches scoring
    // above one half.
    if (!settings_.verifiedOnly) {
      if (relation->status == RelationEstimationFailed)
        log(20, "Pair " + pairName + " fit did not succeed");
      else if (relation->status == RelationNoPlausibleDecomposition)
        log(20, "Pair " + pairName + " decomposition failed");
      else
        log(20, "Pair " + pairName + " not enough inlier");
      const auto blocks = inlierBlocks(*mapper, relation->inliers);
      for (std::size_t i = 0; i < entries; ++i)
        kept[i] = relation->status == RelationNoPlausibleDecomposition
                      ? selectMatches(mapper->entry(i).matches, blocks[i])
                      : matchesAboveHalf(mapper->entry(i).matches);
    }
  }

  if (success) log(10, "pair " + pairName + " fitRematch save matches BEGIN");
  {
    // Failed pairs are stored and marked as matched too, so an empty list here means examined
    // without result, not still to be matched.
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < entries; ++i) {
      const uint64_t pair = mapper->pairIndex(i);
      matches_->matches[pair] = std::move(kept[i]);
      matches_->matched[pair] = true;
    }
  }
  if (success) {
    log(10, "pair " + pairName + " fitRematch save matches END");
    // The matches now hold the inliers of an essential matrix.
    if (relation->kind() == 0) static_cast<TwoImageRelationEssentialMatrix&>(*relation).setInliersAndOutliers({}, {});
  } else {
    // This is the relation's own reset, not that of the shared pointer: the object survives and is
    // stored below, so the pair's slot does not stay empty.
    relation->reset();
  }

  {
    // The mapper may add secondary pairs (and relation slots) under this lock while another step
    // stores its relations.
    const std::lock_guard<std::mutex> lock(mutex_);
    relations_->setRelation(f, relation);
    for (std::size_t i = 1; i < entries; ++i) {
      // Each further entry needs its own object, because the image numbers differ; writing them
      // into the shared relation would change the one stored for f.
      const std::shared_ptr<TwoImageRelationBase> copy = relation->clone();
      copy->firstImage = mapper->entry(i).firstImage;
      copy->secondImage = mapper->entry(i).secondImage;
      relations_->setRelation(mapper->pairIndex(i), copy);
      log(10, "Pair " + std::to_string(mapper->pairIndex(i)) + " from " + pairName);
    }
  }
}

// --- The step --------------------------------------------------------------------------------

bool matchingSubStep(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                     const CameraImageVector& images, bool preProcessing, const std::vector<uint32_t>& computedImages,
                     FeatureSet& features, TwoImageRelationMatrix& relations, MatchSet& matches,
                     const LoggerCallbacks& logger, std::function<bool()> stop) {
  const std::string stars(53, '*');
  if (logger.info) {
    logger.info(stars);
    logger.info("************ matching        ************************");
    logger.info(stars);
  }
  const FeatureLogger featureLogger(logger);
  // A previous path that is set wins even when it is empty, and then no earlier matches are read
  // at all.
  const std::string& earlier = settings.previousOriginalMatchesPath ? *settings.previousOriginalMatchesPath
                                                                    : settings.originalMatchesPath;
  const PathsAndImageIds known = images.imagePathsAndIds();
  const std::vector<uint64_t>& ids = known.imageIds;
  if (!earlier.empty()) {
    // If the file yields nothing, matches stays as the caller passed it and matching starts from
    // there.
    if (auto read = readMatchSetFile(earlier, known.paths, ids, featureLogger)) matches = std::move(*read);
  }
  // The stored matches are first brought to the wanted pairs, then those of the images in
  // computedImages are invalidated. Both must precede needsMatching, which decides from the result
  // whether the matcher runs.
  matches.setPairs(pairs, ids);
  matches.invalidateImages(computedImages);

  const std::function<void(int)> progress = [&logger](int v) {
    if (logger.progress) logger.progress(v);
  };
  const bool verify = settings.matchingAlgo == static_cast<int32_t>(MatchingAlgorithm::GeometricallyVerified);
  // With verification, matching takes the first 60 percent of the progress and verification the
  // rest: half-done matching reports 30, half-done verification 80. Without it, matching covers
  // the full range.
  const auto matchingProgress = verify ? subProgress(progress, 0, 60) : progress;
  const auto verificationProgress = verify ? subProgress(progress, 60, 100) : std::function<void(int)>([](int) {});

  if (matches.needsMatching()) {
    if (logger.debug) logger.debug("Normal matching needs processing.");
    MatchProcessing worker({settings.maxCPUs, settings.useGpu}, settings.doMatchesCrossCheck, features, matches,
                           imagePathOf(images), logger);
    worker.setCancelCallback(stop);
    if (!worker.runStep("Computing matches", std::max<uint64_t>(settings.maxCPUs, 1), matchingProgress))
      return false;
  } else {
    // Reports the start and the end of this share, so the progress still advances when there is
    // nothing to match.
    matchingProgress(0);
    if (logger.info) logger.info("No additional matching required.");
    matchingProgress(100);
  }
  // Written before the verification, which overwrites the lists in the same match set. The file at
  // matchesPath, written at the end, holds the verified matches; without verification both receive
  // the same content.
  if (settings.writeWorkFiles) writeMatchSetFile(settings.originalMatchesPath, matches);

  if (verify) {
    if (logger.debug) logger.debug("TIR matching");
    // Must come before the count, so that missing relations are counted for the current pairs
    // only.
    relations.restrictToPairs(matches.pairs, images.imagePaths());
    if (relations.missingRelationCount() != 0) {
      HomPointsCalculator points(features, images);
      points.setCancelCallback(stop);
      if (!points.runStep("Calculate homogeneous points", std::max<uint64_t>(settings.maxCPUs, 1), [](int) {}))
        return false;
      // The preProcessing flag becomes verifiedOnly: such a run stops after the first fit, does no
      // re-matching and leaves failed pairs without matches.
      MatchProcessingGeom geom({settings.maxCPUs, settings.useGpu}, makeMatchProcessingGeomSettings(settings, preProcessing), &images,
                               &features, &matches, &relations, &logger);
      geom.setCancelCallback(stop);
      if (!geom.runStep("Computing geometrically verified matches", std::max<uint64_t>(settings.maxCPUs, 1),
                        verificationProgress))
        return false;
      if (settings.writeWorkFiles) {
        // A failed write is only logged; the relations stay in memory and the step still succeeds.
        if (const auto error = writeImageRelations(relations, settings.imageRelationPath); error && logger.error)
          logger.error(error->what());
      }
    }
  }
  if (settings.writeWorkFiles) writeMatchSetFile(settings.matchesPath, matches);
  return true;
}

namespace modules {

FeatureMatchingResult matchFeatures(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                                    const std::vector<uint32_t>& computedImages, const CameraImageVector& images,
                                    FeatureSet& features, bool preProcessing,
                                    const std::unique_ptr<LoggerCallbacks>& loggerPointer,
                                    const InitialProcessingCallbacks& callbacks) {
  // The pointer must not be null, as it is dereferenced before anything else happens.
  const LoggerCallbacks& logger = *loggerPointer;
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  MatchSet matches;
  TwoImageRelationMatrix relations;
  // An empty cancel callback counts as never cancelled. The function is copied, so the workers do
  // not depend on the callbacks object.
  const std::function<bool()> stop = [cancel = callbacks.cancel] { return cancel && cancel(); };
  if (!matchingSubStep(settings, pairs, images, preProcessing, computedImages, features, relations, matches, logger,
                       stop))
    failStep(logger, callbacks, "Feature matching");
  // A cancel request that arrives after the last step still aborts: the finished matches and
  // relations are discarded by the exception.
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished);
  return {std::move(matches), TwoImageRelationMatrix(relations)};
}

}  // namespace modules

}  // namespace kwarel::calibration
