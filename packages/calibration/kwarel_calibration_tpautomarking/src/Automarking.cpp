/*
 * Extends tie points to further cameras, either a whole set on several threads or a single one on
 * the calling thread's path. The set variant validates its inputs, derives junctions from the
 * segment graphs, optionally preloads the scenes, and then lets workers match one tie point at a
 * time. The single variants skip the survey and preloading and call the same matcher directly with
 * empty scenes. Inside the set variant errors travel as exceptions, and the public function wraps
 * them into the returned Expected.
 */
#include "kwarel_calibration_tpautomarking/Automarking.h"

#include <algorithm>
#include <mutex>
#include <tuple>

#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/ThreadCount.h"
#include "kwarel_calibration_tpautomarking/Junctions.h"
#include "kwarel_calibration_tpautomarking/Preloading.h"
#include "kwarel_calibration_tpautomarking/TiePointMatching.h"

namespace kwarel::tpautomarking {

namespace {

// Result for a tie point that could not be extended: its own observations with score 1.0, the
// value that dropIsolatedMatches keeps unconditionally.
ScoredObservations ownObservations(const TiePointObservations& observations) {
  ScoredObservations fallback;
  for (const auto& [point, observation] : observations) fallback.emplace(1.0, observation);
  return fallback;
}

// One world point found in withoutCandidate is enough to give up on the whole tie point. The set
// stays empty when preloading is off, because no survey runs then, so the early return lets every
// tie point through.
bool isHopeless(const TiePointObservations& observations, const WorldPointSet& withoutCandidate) {
  if (withoutCandidate.empty()) return false;
  const Eigen::Vector3d* previous = nullptr;
  for (const auto& [point, observation] : observations) {
    // Neighbouring entries with an equal world point would repeat the same lookup, so only the
    // first of such a run is tested.
    if (previous != nullptr && WorldPosEqual()(*previous, point)) continue;
    previous = &point;
    if (withoutCandidate.count(point) != 0) return true;
  }
  return false;
}

// Bundles references only and owns nothing. The referenced objects must stay alive until the
// workers have finished; extendTiePoints guarantees this by keeping them in its own frame or its
// parameters.
struct RunData {
  const Settings& settings;
  const Cameras& cameras;
  const ImageProvider& provider;
  const JunctionMap& junctions;
  const JunctionMarkMap& marks;
  const VisibleScenes& scenes;
  const WorldPointSet& withoutCandidate;
  const ExecutionContext& context;
};

// Matches every tie point on `threads` threads; a worker that meets an exception stores it and
// stops its block, and the first stored error is returned after the region.
std::optional<EarlyExitState> runWorkers(const RunData& run, const TiePoints& tiePoints,
                                         std::vector<TaskProgress>& children, int threads, MatchResults& results) {
  // The blocks address tie points by position, so pointers to the entries are collected once. They
  // stay valid because tiePoints is not modified during the run.
  std::vector<const TiePoints::value_type*> order;
  order.reserve(tiePoints.size());
  for (const auto& entry : tiePoints) order.push_back(&entry);
  // Guards results and cursor, and is also handed to runInBlocks together with error. Code that
  // runs while it is held blocks the other workers, so matching must stay outside it.
  std::mutex resultsLock;
  std::size_t cursor = 0;
  std::optional<EarlyExitState> error;

  const auto handle = [&](const TiePoints::value_type& entry) {
    const uint32_t index = entry.first;
    const TiePointObservations& observations = entry.second;
    if (isHopeless(observations, run.withoutCandidate)) {
      run.context.logInfo("Cannot extend ITP " + std::to_string(index) + " to new cameras, skipping it.");
      ScoredObservations fallback = ownObservations(observations);
      std::lock_guard<std::mutex> lock(resultsLock);
      results[index] = std::move(fallback);
      // Progress children are handed out in order of arrival, not by tie point index. Each handled
      // tie point takes exactly one, so children needs at least as many entries as tiePoints; at()
      // throws otherwise.
      TaskProgress& child = children.at(cursor);
      ++cursor;
      child.finish(Loggers::of(run.context), run.context.cancelRequested, run.context.reportProgress);
      return;
    }
    // The lock covers only the choice of the child. The pointer remains usable afterwards because
    // children is not resized while workers run, and no other worker receives the same element.
    TaskProgress* child = nullptr;
    {
      std::lock_guard<std::mutex> lock(resultsLock);
      child = &children.at(cursor);
      ++cursor;
    }
    auto matched = findTiePointMatchesImpl(run.settings, observations, run.cameras, run.provider, run.junctions,
                                           run.marks, run.scenes, run.context, *child, 1);
    ScoredObservations taken;
    // A failed match is not an error of the run: the tie point keeps its own observations and the
    // worker goes on. Only an exception ends a block early.
    if (!matched.hasValue()) {
      run.context.logInfo("Failed extending ITP " + std::to_string(index) + " to new cameras.");
      taken = ownObservations(observations);
    } else {
      taken = std::move(matched).value();
    }
    std::lock_guard<std::mutex> lock(resultsLock);
    results[index] = std::move(taken);
  };

  runInBlocks(order.size(), threads, [&](std::size_t i) { handle(*order[i]); }, resultsLock, error);
  return error;
}

// Settings are taken by value because validateInputs may switch forceJunctions off; the later
// steps must see that changed copy.
MatchResults extendTiePoints(Settings settings, const TiePoints& tiePoints, const Cameras& cameras,
                             const ImageProvider& provider, const SegmentGraphs& segmentGraphs,
                             uint64_t memoryLimitMiB, uint64_t threadCount, const ExecutionContext& context) {
  validateInputs(settings, tiePoints, cameras, provider, segmentGraphs, ExecutionContext());
  TaskProgress root("Multiple intersection tie points match finder");
  root.advance(0.0, Loggers::of(context), context.cancelRequested, context.reportProgress);
  std::vector<TaskProgress> subtasks = root.createSubtasks(subtaskWeights(settings.preloadVisibleScenes), 0.0);

  JunctionMap junctions;
  JunctionMarkMap marks;
  if (!segmentGraphs.empty()) {
    std::tie(junctions, marks) = junctionsFromSegmentGraphs(segmentGraphs, settings.strongSegmentScore,
                                                            settings.segmentScore, settings.minJunctionDegree);
  }
  const int threads = boundedThreadCount(threadCount);

  VisibleScenes scenes;
  WorldPointSet withoutCandidate;
  if (settings.preloadVisibleScenes) {
    SceneSurvey survey = surveyTiePoints(settings, tiePoints, cameras, junctions);
    // Copied before the memory check, so hopeless tie points are still skipped when preloading
    // itself is dropped for lack of space.
    withoutCandidate = survey.withoutCandidate;
    const uint64_t estimate = preloadEstimateMiB(settings.windowSize, survey.entryCount());
    // A limit of 0 means no limit. Otherwise only an estimate strictly above the limit prevents
    // preloading: with a limit of 4096, an estimate of 4096 still preloads.
    if (memoryLimitMiB != 0 && estimate > memoryLimitMiB) {
      context.logInfo("Not enough space to preload all images. Skipping it.");
      // The progress shares are laid out again without a preloading part. Scenes stay empty, and
      // matching continues without preloaded images.
      subtasks = root.createSubtasks(subtaskWeights(false), 0.0);
    } else {
      if (auto error = preloadVisibleScenes(settings, survey, cameras, provider, subtasks[0], context, threads, scenes))
        throw *error;
      subtasks[0].finish(Loggers::of(context), context.cancelRequested, context.reportProgress);
      context.logInfo("Finished preloading visible scene.");
    }
  }

  // Bound only now, since the assignment to subtasks above would leave an earlier reference
  // dangling. Matching uses index 1 whether or not preloading ran.
  TaskProgress& findMatches = subtasks[1];
  std::vector<TaskProgress> children = findMatches.createNumberedSubtasks("tie point match finder", tiePoints.size());
  MatchResults results;
  const RunData run{settings, cameras, provider, junctions, marks, scenes, withoutCandidate, context};
  // runWorkers returns only the first stored error. Throwing it here discards the partial results
  // and leaves the matching progress unfinished.
  if (auto error = runWorkers(run, tiePoints, children, threads, results)) throw *error;
  findMatches.finish(Loggers::of(context), context.cancelRequested, context.reportProgress);
  context.logInfo("Finished extending ITP tracks.");
  return results;
}

}  // namespace

sys::Expected<MatchResults, EarlyExitState> findMultipleIntersectionTiePointMatches(
    Settings settings, const TiePoints& tiePoints, const Cameras& cameras, const ImageProvider& provider,
    const SegmentGraphs& segmentGraphs, uint64_t memoryLimitMiB, uint64_t threadCount,
    const ExecutionContext& context) {
  // The lambda captures by reference, which is fine only because it is run before this function
  // returns.
  return captureErrors<MatchResults>([&]() {
    return extendTiePoints(settings, tiePoints, cameras, provider, segmentGraphs, memoryLimitMiB, threadCount,
                           context);
  });
}

sys::Expected<ScoredObservations, EarlyExitState> findIntersectionTiePointMatches(
    Settings settings, const TiePointObservations& observations, const Cameras& cameras,
    const ImageProvider& provider, const SegmentGraphs& segmentGraphs, const ExecutionContext& context) {
  TaskProgress root("intersection tie point match finder");
  root.advance(0.0, Loggers::of(context), context.cancelRequested, context.reportProgress);
  JunctionMap junctions;
  JunctionMarkMap marks;
  // Without segment graphs both maps stay empty, and the matcher works without junctions.
  if (!segmentGraphs.empty()) {
    std::tie(junctions, marks) = junctionsFromSegmentGraphs(segmentGraphs, settings.strongSegmentScore,
                                                            settings.segmentScore, settings.minJunctionDegree);
  }
  return findTiePointMatchesImpl(settings, observations, cameras, provider, junctions, marks, VisibleScenes(),
                                 context, root, 0);
}

sys::Expected<ScoredImagePoints, EarlyExitState> findTiePointMatches(Settings settings,
                                                                     const ImagePointObservations& observations,
                                                                     const Cameras& cameras,
                                                                     const ImageProvider& provider,
                                                                     const ExecutionContext& context) {
  TaskProgress root("tie point match finder");
  root.advance(0.0, Loggers::of(context), context.cancelRequested, context.reportProgress);
  TiePointObservations withSegments;
  // The matcher expects observations with segments, so plain points are wrapped with an empty
  // segment list; the segments are stripped again from the result below.
  for (const auto& [point, observation] : observations)
    withSegments.emplace(point, ImagePointWithSegments{observation.cameraIndex, observation.pixel, {}});
  auto found = findTiePointMatchesImpl(settings, withSegments, cameras, provider, JunctionMap(), JunctionMarkMap(),
                                       VisibleScenes(), context, root, 0);
  // An error passes through unchanged, before value() is touched.
  if (!found.hasValue()) return found.error();
  ScoredImagePoints points;
  for (const auto& [score, observation] : found.value()) points.emplace(score, ImagePoint{observation.cameraIndex, observation.pixel});
  return points;
}

}  // namespace kwarel::tpautomarking
