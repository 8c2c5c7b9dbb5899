/*
 * Extends an existing match set with new image pairs, matches them and turns the result into
 * further tracks. Both routes follow the same steps: a PairGenerator is told the known pairs and
 * proposes more by overlap, the MatchSet takes the new list, and MatchProcessing runs if the set
 * still needs matching. The rig route then also filters the tracks it has built.
 * rematchRigFromFiles wraps that route with loading and saving, where the save depends on whether
 * the matches file could be read at the start.
 */
#include <filesystem>
#include <system_error>
#include <utility>

#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

// Returns an empty set both for a missing file and for an unreadable one; keep tells the two
// apart. It is true just for a file that exists but could not be read, and the caller must then
// not write to that path, or the old matches would be lost.
MatchSet readRematchMatches(const std::string& path, const CameraImageVector& cameras, const LoggerCallbacks& loggers,
                            bool& keep) {
  std::error_code error;
  // The error_code overload makes exists() return false on a file system error instead of
  // throwing.
  const bool present = !path.empty() && std::filesystem::exists(path, error);
  std::optional<MatchSet> read =
      present ? readMatchSet(path, cameras.imagePaths(), cameras.imageIds(), FeatureLogger(loggers)) : std::nullopt;
  keep = present && !read;
  if (keep)
    loggers.log(40, "Could not read the matches file " + path + ": it is left as it is and re-matching starts "
                    "without its matches.");
  return read ? std::move(*read) : MatchSet();
}

// Extends trackStructures in place. Each early return leaves them as they were: no new overlapping
// pair, nothing to match, a matching run without success, or a run that had no pairs to process.
void ReMatchProcessing::rematchInit(const Resources& resources, bool crossCheck,
                                    const PairGenerator::Settings& pairSettings, const CameraImageVector& cameras,
                                    OverlapEstimator& overlap, PointTrackStructVector& trackStructures,
                                    const PointTrackVector& tracks, const FeatureSet& features, MatchSet& matches,
                                    std::function<bool()> cancel, const LoggerCallbacks& loggers) {
  const HeightMap noHeights;
  const PointTrackControlVector noControls;
  PairGenerator generator(pairSettings, noHeights, cameras, tracks, noControls, cancel, &loggers);
  generator.setExistingPairs(matches.pairs);
  if (generator.addPairsProjectionOverlap(overlap) == 0) return;
  matches.setPairs(generator.pairs(), cameras.imageIds());
  if (!matches.needsMatching()) return;
  MatchProcessing matching({1, resources.useGPU}, crossCheck, features, matches, imagePathOf(cameras), loggers);
  matching.setCancelCallback(cancel);
  const bool matched = matching.runStep("", std::max<uint64_t>(resources.maxCPUs, 1), [](int) {});
  if (!matched || matching.pairsToProcess().empty()) return;
  // Hands addMatchedTracks the pairs of this run alone, so that pairs matched earlier are not
  // selected again.
  const std::vector<uint64_t> selected(matching.pairsToProcess().begin(), matching.pairsToProcess().end());
  addMatchedTracks(cameras, matches.pairs, matches.matches, features.keypoints(), features.depths(), selected,
                   trackStructures, 0.9, loggers);
}

// Changes tracks, matches and, if given, relations in place. If matching does not succeed, the
// tracks stay untouched, though matches and relations have already received the new pair list.
void ReMatchProcessing::rematchRig(const Resources& resources, const PairGenerator::Settings& pairSettings,
                                   const MatchProcessingGeom::Settings& /*geomSettings*/, GeometryEstimate estimate,
                                   SkipRigRematch skip, const FeatureSet& features,
                                   MatchingAlgorithm /*matchingAlgorithm*/, PointTrackVector& tracks,
                                   const CameraImageVector& cameras, MatchSet& matches,
                                   TwoImageRelationMatrix* relations, std::function<bool()> cancel,
                                   const LoggerCallbacks& loggers) {
  const HeightMap noHeights;
  const PointTrackControlVector noControls;
  PairGenerator generator(pairSettings, noHeights, cameras, tracks, noControls, cancel, &loggers);
  generator.setExistingPairs(matches.pairs);
  const uint64_t added = generator.addPairsIdealGroundPlaneOverlap(0.0);
  // With WithoutNewPairs, zero added pairs end the work here. With another value of skip, rig
  // tracks are still built from the matches already present.
  if (skip == SkipRigRematch::WithoutNewPairs && added == 0) return;
  const std::vector<uint64_t> ids = cameras.imageIds();
  matches.setPairs(generator.pairs(), ids);
  if (relations != nullptr) relations->restrictToPairs(generator.pairs(), cameras.imagePaths());
  if (matches.needsMatching()) {
    MatchProcessing matching({1, resources.useGPU}, false, features, matches, imagePathOf(cameras), loggers);
    matching.setCancelCallback(cancel);
    if (!matching.runStep("Matching rig cameras", std::max<uint64_t>(resources.maxCPUs, 1), [](int) {})) return;
  }
  const double rigThreshold = estimate == GeometryEstimate::Estimate ? 100.0 : 10.0;
  // A null pointer becomes an empty matrix, as addRigTracks takes a matrix and not a pointer.
  const TwoImageRelationMatrix relationCopy = relations != nullptr ? *relations : TwoImageRelationMatrix();
  addRigTracks(cameras, matches.pairs, matches.matches, features.keypoints(), features.depths(), 2.5, rigThreshold,
               relationCopy, tracks, loggers);
  // Both filters have to follow addRigTracks; run earlier, they would miss the tracks it adds.
  tracks.removeRigTracks(cameras, loggers);
  removeProjectionsByError(cameras, tracks, loggers);
}

void ReMatchProcessing::rematchRigFromFiles(const Resources& resources, const PairGenerator::Settings& pairSettings,
                                            const MatchProcessingGeom::Settings& geomSettings,
                                            GeometryEstimate estimate, SkipRigRematch skip,
                                            MatchingAlgorithm matchingAlgorithm, const std::string& featuresPath, const std::string& matchesPath,
                                            const CameraImageVector& cameras, PointTrackVector& tracks,
                                            std::function<bool()> cancel, const LoggerCallbacks& loggers) {
  // Without a set of its own the manager takes the file's settings (keypoint scale and kind). A
  // features file that cannot be read leaves the set as far as it was read, or empty.
  FeatureManager manager{FeatureLogger(loggers)};
  manager.readKwb(featuresPath, cameras.pathImageIdPairs(), true);
  // The set is dereferenced in the call to rematchRig, so a null one must be replaced first.
  if (!manager.featureSet) manager.install(makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0));
  bool unreadable = false;
  MatchSet matches = readRematchMatches(matchesPath, cameras, loggers, unreadable);
  rematchRig(resources, pairSettings, geomSettings, estimate, skip, *manager.featureSet, matchingAlgorithm, tracks,
             cameras, matches, nullptr, std::move(cancel), loggers);
  // Written also when nothing changed, but never over a file that could not be read; the result
  // of the write is not looked at.
  if (!unreadable) writeMatchSet(matchesPath, matches);
}

}  // namespace kwarel::calibration
