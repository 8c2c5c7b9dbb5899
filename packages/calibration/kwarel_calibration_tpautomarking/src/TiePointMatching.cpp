/*
 * Finds the best matching pixel per camera for one tie point and returns the observations keyed by
 * score. matchTiePoint groups the input observations into seeds. For each usable seed it loads the
 * visible scene, fits a planar patch and searches the scene's cameras for matches. The best map
 * carries the top match per camera from seed to seed and becomes the result at the end.
 * findTiePointMatchesImpl wraps the run so that thrown errors come back as a value.
 */
#include "kwarel_calibration_tpautomarking/TiePointMatching.h"

#include <cmath>
#include <set>

#include "kwarel_calibration_tpautomarking/Junctions.h"
#include "kwarel_calibration_tpautomarking/MatchSearch.h"

namespace kwarel::tpautomarking {

namespace {

// Scores in the best map fall into bands: this value marks an input observation, values above 1
// are junction matches stored as 1 plus their score, and the rest are plain matches.
constexpr double kOwnScore = 2.0;

ScoredObservations matchTiePoint(Settings settings, const TiePointObservations& observations, const Cameras& cameras,
                                 const ImageProvider& provider, const JunctionMap& junctions,
                                 const JunctionMarkMap& marks, const VisibleScenes& visibleScenes,
                                 const ExecutionContext& context, TaskProgress& node, uint64_t threadCount) {
  validateInputs(settings, observations, cameras, provider, junctions, ExecutionContext());

  std::unordered_map<uint64_t, std::pair<double, ImagePointWithSegments>> best;
  std::unordered_map<uint64_t, CalibCamera> referenceCameras;
  std::set<uint64_t> observing;
  std::unordered_map<uint64_t, Eigen::Vector2d> anchors;
  for (const auto& [point, observation] : observations) {
    const uint64_t index = observation.cameraIndex;
    // try_emplace keeps the first observation of a camera, and its pixel likewise becomes the
    // camera's first anchor.
    best.try_emplace(index, kOwnScore, observation);
    if (referenceCameras.find(index) == referenceCameras.end()) referenceCameras.emplace(index, CalibCamera(cameras[index]));
    observing.insert(cameras[index].imageId);
    anchors.try_emplace(index, observation.pixel);
  }

  // There is one child per observation but the loop uses one per seed, so seeds must not outnumber
  // observations. The final node.finish accounts for children left unused.
  std::vector<TaskProgress> children = node.createNumberedSubtasks("find matches", observations.size());
  const std::vector<SeedObservation> seeds = groupObservations(observations, cameras);
  // minProjectedArea is given in pixels of the pyramid level, so it grows by the squared scale:
  // level 2 multiplies it by 16.
  const double minArea =
      static_cast<double>((int64_t{1} << settings.pyramidLevel) * (int64_t{1} << settings.pyramidLevel)) *
      settings.minProjectedArea;
  const double cosMaxViewAngle = std::cos(settings.maxViewAngle);
  const Loggers loggers = Loggers::of(context);
  const NewJunctionFilter filter = settings.forceJunctions
                                       ? generateCheckForNewJunctionsCbk(junctions, observing, settings.junctionRadius)
                                       : acceptAllFilter();

  VisibleScene scene;
  std::optional<Eigen::Vector3d> loadedPoint;
  uint64_t skipped = 0;
  for (std::size_t s = 0; s < seeds.size(); ++s) {
    const SeedObservation& seed = seeds[s];
    TaskProgress& child = children[s];
    const CalibCamera& own = referenceCameras.at(seed.cameraIndex);
    Eigen::Vector2d ownPixel;
    // A seed whose point does not project into its own camera is only counted here and reported
    // once at the end.
    if (!projectIfVisible(own, seed.worldPoint, ownPixel)) {
      ++skipped;
      continue;
    }
    std::vector<TaskProgress> parts = child.createSubtasks({{0.75, "load visible scene"}, {0.25, "optimize matches"}}, 0.0);
    TaskProgress& loading = parts[0];
    TaskProgress& optimizing = parts[1];
    // Seeds that follow each other with the same world point share one loaded scene. The loading
    // part is still finished below, so its 0.75 share counts either way.
    if (!loadedPoint || !WorldPosEqual()(*loadedPoint, seed.worldPoint)) {
      loadedPoint = seed.worldPoint;
      loadVisibleScene(settings.windowSize, settings.pyramidLevel, seed.worldPoint, cameras, provider, scene,
                       static_cast<int64_t>(threadCount), visibleScenes, filter,
                       [&](double increment) {
                         loading.advance(increment, loggers, context.cancelRequested, context.reportProgress);
                       });
    }
    loading.finish(loggers, context.cancelRequested, context.reportProgress);
    if (scene.size() == 0 && settings.forceJunctions) {
      context.logWarning(
          "There are no junctions matching to the input 3D point in a camera not already considered.");
      child.finish(loggers, context.cancelRequested, context.reportProgress);
      continue;
    }
    const auto slotFound = scene.slotOfCamera.find(seed.cameraIndex);
    // The seed's own camera has to be part of the scene, as it serves as the reference view. Its
    // absence ends the whole run instead of skipping the seed.
    if (slotFound == scene.slotOfCamera.end()) throw std::out_of_range("invalid map<K, T> key");
    const std::size_t slot = slotFound->second;
    Eigen::Vector3d direction;
    Eigen::Vector3d origin;
    if (!scene.cameras[slot].pixelToWorldRay(seed.pixel, direction, origin)) {
      context.logDebug("Failed to initialize patch for image point");
      child.finish(loggers, context.cancelRequested, context.reportProgress);
      continue;
    }
    // Projects the world point onto the ray through the observed pixel. With a unit direction this
    // is the distance along the ray, even if the point lies slightly off it.
    const double depth = (seed.worldPoint - origin).dot(direction);
    const PatchSeed patch =
        initializePatch(settings.pyramidLevel, settings.patchSize, settings.minScore, settings.nccRegularization,
                        cosMaxViewAngle, minArea, seed.pixel, depth, seed.normal, scene.cameras, scene.views, slot);
    if (!patch.valid) {
      context.logDebug("Failed to initialize patch for image point");
      child.finish(loggers, context.cancelRequested, context.reportProgress);
      continue;
    }
    const std::optional<PatchParameters> solved = optimizePatch(settings.patchSize, settings.nccRegularization, patch);
    if (!solved) {
      context.logDebug("Failed to optimize patch for image point");
      child.finish(loggers, context.cancelRequested, context.reportProgress);
      continue;
    }
    const auto [center, normal] = patchPlane<double>(patch.rays, (*solved)[0], (*solved)[1], (*solved)[2]);

    MatchSearchInput input;
    input.refineMatches = settings.refineMatches;
    input.patchSize = settings.patchSize;
    input.beta = settings.nccRegularization;
    input.minScore = settings.minScore;
    input.maxShift = settings.maxShift;
    input.cosMaxViewAngle = cosMaxViewAngle;
    input.minArea = minArea;
    input.refinementMode = settings.refinementMode;
    input.skipAfterMisses = settings.skipAfterMisses;
    input.forceJunctions = settings.forceJunctions;
    input.junctionRadius = settings.junctionRadius;
    input.minJunctionScore = settings.minJunctionScore;
    input.junctionMaxShift = settings.junctionMaxShift;
    input.junctionMaxRotation = settings.junctionMaxRotation;
    input.maxProjectionDrift = settings.maxProjectionDrift;
    input.corners = intersectCornerRays<double>(patch.rays, center, normal);
    input.center = center;
    input.normal = normal;
    // The samples from the seed stay valid after the solve: they come from the fixed pixel window
    // of the reference view, which does not depend on depth, yaw or pitch.
    input.reference = &patch.referenceSamples;
    input.anchorPixels = &anchors;
    input.junctions = &junctions;
    input.inputPoint = seed.worldPoint;
    const std::vector<CameraMatch> matches = findMatchesInScene(input, scene);

    for (std::size_t j = 0; j < matches.size(); ++j) {
      const double y = matches[j].score;
      // matches and scene.cameraIndices run in parallel, one entry per camera slot.
      const uint64_t k = scene.cameraIndices[j];
      // Removes the junction offset before the test: 1.6 against a minimum of 0.7 compares 0.6 and
      // is dropped.
      if (y > 1.0 && y - 1.0 < settings.minJunctionScore) continue;
      // With forced junctions a plain match below 1 is dropped whatever its score; otherwise it
      // only has to reach minScore.
      if (settings.forceJunctions ? y < 1.0 : (y < 1.0 && y < settings.minScore)) continue;
      ImagePointWithSegments candidate{k, matches[j].position, {}};
      // The search input points at anchors, so this position reaches the searches of later seeds.
      // It is overwritten even when the match loses to a better one in best.
      if (settings.forceJunctions) anchors[k] = matches[j].position;
      const auto [entry, inserted] = best.try_emplace(k, y, candidate);
      // candidate was passed to try_emplace as an lvalue, so it is still intact here. On equal
      // scores the earlier match stays.
      if (!inserted && y > entry->second.first) entry->second = {y, std::move(candidate)};
    }
    optimizing.finish(loggers, context.cancelRequested, context.reportProgress);
    child.finish(loggers, context.cancelRequested, context.reportProgress);
    if (context.cancelRequested()) throw UserCanceled();
  }

  ScoredObservations result;
  for (auto& [index, entry] : best) {
    auto& [score, observation] = entry;
    // The exact comparison works because the constant is stored unchanged. Input observations
    // leave with score 1.
    if (score == kOwnScore) {
      result.emplace(1.0, observation);
    } else if (score > 1.0) {
      const auto mark = marks.find(Mark{cameras[index].imageId, observation.pixel});
      // A junction match must carry a position that exists in marks for its image, since the
      // segments are taken from there.
      if (mark == marks.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
      observation.segments = mark->second;
      // Takes the offset off again, so a stored 1.6 is returned as 0.6.
      result.emplace(score - 1.0, observation);
    } else {
      result.emplace(score, observation);
    }
  }
  if (settings.filterIsolatedMatches) result = dropIsolatedMatches(result);
  node.finish(loggers, context.cancelRequested, context.reportProgress);
  if (skipped != 0)
    context.logInfo("Skipped " + std::to_string(skipped) + " images on which the 3D point did not reproject");
  return result;
}

}  // namespace

// matchTiePoint reports cancellation and failed lookups by throwing; captureErrors is the boundary
// that turns this into an EarlyExitState.
sys::Expected<ScoredObservations, EarlyExitState> findTiePointMatchesImpl(
    Settings settings, const TiePointObservations& observations, const Cameras& cameras,
    const ImageProvider& provider, const JunctionMap& junctions, const JunctionMarkMap& marks,
    const VisibleScenes& visibleScenes, const ExecutionContext& context, TaskProgress& node, uint64_t threadCount) {
  return captureErrors<ScoredObservations>([&]() {
    return matchTiePoint(std::move(settings), observations, cameras, provider, junctions, marks, visibleScenes, context,
                         node, threadCount);
  });
}

}  // namespace kwarel::tpautomarking
