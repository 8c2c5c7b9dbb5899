/*
 * Grows the set of point tracks while cameras are being calibrated, using the scene's initial
 * tracks as candidate records. A track's id is the number of the record it came from, and the
 * index built from the ids tells whether a record already has a track. Records with a track can
 * gain observations, and records without one can be triangulated into a new track. The searches
 * run in parallel, and appends to the shared track vector wait until the parallel part is over.
 * Observations are accepted by their reprojection distance in pixels.
 */
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"

#include <omp.h>

#include <exception>
#include <mutex>
#include <string>

#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"

namespace kwarel::calibration::isc {

namespace {

// An image index outside the scene (a record from another block) counts as not usable instead of
// reading past the calibrated bits.
bool usable(const SceneState& scene, int32_t image) {
  // The range tests must come first, since they guard both reads that follow. The bit in the scene
  // and the flag in the camera record must agree before an observation is used.
  return image >= 0 && static_cast<std::size_t>(image) < scene.calibrated.size() &&
         scene.calibrated[static_cast<std::size_t>(image)] && (*scene.cameras)[static_cast<std::size_t>(image)].calibrated;
}

// Returns 0.0 when the point can't be projected, which would look like a perfect match, so callers
// have to test visible before the distance. Only the index range is checked here, not the
// calibrated state.
double projectedDistance(const SceneState& scene, const Eigen::Vector3d& X, const PointTrackObservationBase& o,
                         bool& visible) {
  Eigen::Vector2d pixel;
  visible = o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < scene.cameras->size() &&
            projectIfVisible(*(*scene.cameras)[static_cast<std::size_t>(o.imageIndex)].camera, X, pixel);
  return visible ? (pixel - o.pixel).norm() : 0.0;
}

// Strictly closer than the threshold.
bool passesReprojection(const SceneState& scene, const Eigen::Vector3d& X, const PointTrackObservationBase& o,
                        double threshold) {
  bool visible;
  const double distance = projectedDistance(scene, X, o, visible);
  return visible && distance < threshold;
}

// Keeps the exception raised by an item of a parallel loop (a later one replaces an earlier one)
// and rethrows it once the loop is over. The appends and this store lock a mutex rather than an
// OpenMP critical section: an allocation failure inside a critical section would not unwind.
class LoopErrors {
 public:
  // An exception must not leave an OpenMP loop body, so it is caught here on the thread that
  // raised it. The remaining items still run.
  template <class F>
  void run(F&& f) {
    try {
      f();
    } catch (...) {
      std::lock_guard lock(mutex_);
      error_ = std::current_exception();
    }
  }
  // Call it after the parallel region, where no worker can still be storing an error; it reads
  // error_ without the lock.
  void rethrow() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::mutex mutex_;
  std::exception_ptr error_;
};

// Triangulates a point from two usable observations, gathers all usable observations that agree
// with it, then recomputes the point from those with weights. It returns false as soon as a step
// fails, and out is written only on success.
bool makeTrackFromCandidate(std::size_t k, double pixelThreshold, double costBound, const SceneState& scene,
                            std::mt19937& engine, const LoggerCallbacks& logger, PointTrack& out) {
  const PointTrackStruct& record = (*scene.initialTracks)[k];
  // Per-thread buffers reused from one record to the next.
  thread_local std::vector<const PointTrackObservationBase*> usableObservations;
  thread_local PointTrack seed;
  usableObservations.clear();
  for (const PointTrackObservationBase& o : record.observations)
    if (usable(scene, o.imageIndex)) usableObservations.push_back(&o);
  if (usableObservations.size() < 2) return false;

  std::size_t first = 0, second = 1;
  // With exactly two observations the pair is fixed and the engine isn't advanced. With 5, both
  // numbers come from 0 to 4, and the second is redrawn until it differs, which can succeed
  // because there are at least 3 to choose from.
  if (usableObservations.size() > 2) {
    std::uniform_int_distribution<std::size_t> draw(0, usableObservations.size() - 1);
    first = draw(engine);
    do second = draw(engine);
    while (second == first);
  }
  seed.observations.clear();
  seed.observations.emplace_back(*usableObservations[first]);
  seed.observations.emplace_back(*usableObservations[second]);
  if (!seed.compute3DPointLinear(*scene.cameras, logger)) return false;

  PointTrack track;
  // The record number becomes the id, which is how buildCandidateTrackIndex finds this track again
  // in later calls.
  track.id = static_cast<int32_t>(k);
  track.position = seed.position;
  track.observations.reserve(usableObservations.size());
  for (const PointTrackObservationBase* o : usableObservations) {
    bool visible;
    const double distance = projectedDistance(scene, seed.position, *o, visible);
    // The threshold itself is still accepted here, unlike in passesReprojection: at a threshold of
    // 2.0, a distance of exactly 2.0 is kept here and refused there.
    if (visible && distance <= pixelThreshold) track.addObservation(*o);
  }
  if (!compute3DPointLinearWithWeights(track, *scene.cameras, 0.05, false, false, logger)) return false;
  // Written as a negation so that a NaN error is refused as well; a plain error > costBound test
  // would let it through.
  if (!(track.error <= costBound)) return false;
  out = std::move(track);
  return true;
}

}  // namespace

// Maps a record number to the position of its track. With 4 records and well observed tracks of
// ids 2, -1 and 2, only entry 2 is filled, and it points to position 2 because the later track
// overwrites the earlier. The entries are positions in the vector, so erasing or reordering tracks
// makes the index stale, while appending doesn't.
CandidateTrackIndex buildCandidateTrackIndex(const PointTrackStructVector& records, const PointTrackVector& tracks) {
  CandidateTrackIndex index(records.size());
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const PointTrack& track = tracks[t];
    if (track.observations.size() < 2 || track.id < 0) continue;
    // A track id past the records would write outside the index; such a track gets no entry.
    if (static_cast<std::size_t>(track.id) >= index.size()) continue;
    index[static_cast<std::size_t>(track.id)] = {t, true};
  }
  return index;
}

// Visits every record once: a record that has a track may extend it in place, any other may yield
// a new track. Returns false only when nothing was added and nothing was extended.
bool augmentTracks(double costBound, double pixelThreshold, const AugmentScope& scope, SceneState& scene,
                   PointTrackVector& tracks, std::mt19937& random, const LoggerCallbacks& logger) {
  const auto stopwatch = Stopwatch::create("INSTRUMENTATION: augmentTracks", 2);
  const PointTrackStructVector& records = *scene.initialTracks;
  const CandidateTrackIndex index = buildCandidateTrackIndex(records, tracks);
  // Takes one number from the caller's generator per call, however many records there are. The
  // workers' own engines start from it, so no engine is shared between threads.
  const uint32_t seed = random();
  std::mutex appendMutex;
  PointTrackVector made;
  uint64_t extended = 0;
  LoopErrors errors;
  const auto n = static_cast<int64_t>(records.size());
#pragma omp parallel
  {
    std::mt19937 engine(seed);
#pragma omp for schedule(dynamic, 512) reduction(+ : extended)
    for (int64_t i = 0; i < n; ++i) {
      // A return inside this lambda ends only the current record, not the loop. The lambda
      // captures by reference, so extended is the worker's private copy that the reduction sums
      // up.
      errors.run([&] {
        const auto k = static_cast<std::size_t>(i);
        const PointTrackStruct& record = records[k];
        if (record.observations.size() < 2) return;
        if (scope.onlyCamera && !record.hasObservationInImage(static_cast<int32_t>(scope.camera))) return;
        if (index[k].present) {
          // Written without a lock: the index leads record k only to a track whose id is k, so two
          // records never reach the same track. The vector itself must not grow during the loop,
          // or this reference would dangle.
          PointTrack& track = tracks[index[k].track];
          bool gained = false;
          for (const PointTrackObservationBase& o : record.observations) {
            if (track.hasObservationInImage(o.imageIndex) || !usable(scene, o.imageIndex)) continue;
            if (!passesReprojection(scene, track.position, o, pixelThreshold)) continue;
            // addObservation stands on the left of the or, so it still runs once gained is true.
            // The other way round, only the first observation would be added.
            gained = track.addObservation(o) || gained;
          }
          // The point is recomputed once, after the loop, so all observations of the record are
          // tested against the same position.
          if (gained) {
            compute3DPointLinearWithWeights(track, *scene.cameras, 0.01, false, false, logger);
            ++extended;
          }
          return;
        }
        PointTrack track;
        if (makeTrackFromCandidate(k, pixelThreshold, costBound, scene, engine, logger, track)) {
          std::lock_guard lock(appendMutex);
          made.push_back(std::move(track));
        }
      });
    }
  }
  // Rethrown before the append, so after an error the new tracks are dropped, while extensions
  // already made in place remain.
  errors.rethrow();

  if (made.empty() && extended == 0) {
    logger.log(10, "Failed to augment tracks.");
    return false;
  }
  // Has to run before the tracks are moved out of made below. A new track seen in images 0, 2 and
  // 5 raises the counter of each of them by one.
  if (scope.onlyCamera)
    for (const PointTrack& track : made)
      for (const PointTrackObservation& o : track.observations) ++scene.trackCountPerImage[static_cast<std::size_t>(o.imageIndex)];
  const std::size_t added = made.size();
  tracks.reserve(tracks.size() + added);
  for (PointTrack& track : made) tracks.push_back(std::move(track));
  logger.log(10, "Augmented tracks: added " + std::to_string(added) + ", extended " + std::to_string(extended));
  return true;
}

// Works in two phases: the parallel loop only reads the tracks and collects track positions with
// the matching observation, then one thread applies them. Returns the number of tracks extended,
// at most one match per track. The camera's calibrated state isn't asked for here, only that the
// point projects close enough.
uint64_t extendTracksWithCameraMatches(uint64_t camera, double pixelThreshold, SceneState& scene,
                                       PointTrackVector& tracks, const LoggerCallbacks& logger) {
  const auto stopwatch = Stopwatch::create("INSTRUMENTATION: extendTracksWithCameraMatches", 2);
  const PointTrackStructVector& records = *scene.initialTracks;
  const auto image = static_cast<int32_t>(camera);
  std::mutex appendMutex;
  std::vector<std::pair<std::size_t, PointTrackObservationBase>> pairs;
  LoopErrors errors;
  const auto n = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < n; ++i) {
    errors.run([&] {
      const PointTrack& track = tracks[static_cast<std::size_t>(i)];
      if (track.hasObservationInImage(image) || track.observations.size() < 2 || track.id < 0) return;
      // A track id past the records has no candidate record; reading it would run off the vector.
      if (static_cast<std::size_t>(track.id) >= records.size()) return;
      const PointTrackStruct& record = records[static_cast<std::size_t>(track.id)];
      PointTrackObservationBase o;
      // The order matters: o is filled by findObservationOfImage, so its ray can be tested only
      // after that call succeeded. An observation with a zero ray is not added.
      if (record.observations.size() < 2 || !findObservationOfImage(record, image, o) || isZeroVector(o.ray)) return;
      if (!passesReprojection(scene, track.position, o, pixelThreshold)) return;
      std::lock_guard lock(appendMutex);
      // Stores the position and a copy of the observation, as o ends with this iteration.
      pairs.emplace_back(static_cast<std::size_t>(i), o);
    });
  }
  errors.rethrow();
  for (const auto& [t, o] : pairs) {
    PointTrack& track = tracks[t];
    track.addObservation(o);
    for (const PointTrackObservation& seen : track.observations)
      ++scene.trackCountPerImage[static_cast<std::size_t>(seen.imageIndex)];
  }
  logger.log(10, "Extended " + std::to_string(pairs.size()) + " tracks with matches from camera " +
                     std::to_string(camera) + " [" + (*scene.cameras)[camera].fileName() + "]");
  return pairs.size();
}

// Triangulates new tracks from records that have their filter flag set, see the given camera and
// have no track yet. The result counts observations, not tracks: two new tracks with 3 and 2
// observations return 5.
uint64_t addTracksWithCameraMatches(uint64_t camera, double pixelThreshold, SceneState& scene,
                                    PointTrackVector& tracks, const LoggerCallbacks& logger) {
  const auto stopwatch = Stopwatch::create("INSTRUMENTATION: addTracksWithCameraMatches", 2);
  const PointTrackStructVector& records = *scene.initialTracks;
  const CandidateTrackIndex index = buildCandidateTrackIndex(records, tracks);
  const std::size_t before = tracks.size();
  const auto image = static_cast<int32_t>(camera);
  uint64_t newMatches = 0;
  LoopErrors errors;
  const auto n = static_cast<int64_t>(records.size());
  // Each worker collects its tracks and they are appended after the loop in worker order, with one
  // reservation: the appends and the counter increments are the same as under a lock inside the
  // loop, and the vector's order no longer depends on which worker finishes first. Tracks found
  // before an exception are still appended before it is rethrown.
  std::vector<PointTrackVector> found;
#pragma omp parallel
  {
#pragma omp single
    // The single construct ends in a barrier, so every worker takes its reference below only after
    // the list has its final size. Resizing later would invalidate those references.
    found.resize(static_cast<std::size_t>(omp_get_num_threads()));
    PointTrackVector& mine = found[static_cast<std::size_t>(omp_get_thread_num())];
#pragma omp for schedule(dynamic, 512)
    for (int64_t i = 0; i < n; ++i) {
      errors.run([&] {
        const auto k = static_cast<std::size_t>(i);
        const PointTrackStruct& record = records[k];
        if (!record.filter || record.observations.size() < 2 || index[k].present ||
            !record.hasObservationInImage(image))
          return;
        PointTrack track;
        // The camera's own observation is let in even if the camera isn't marked as calibrated
        // yet; those of other images must be usable.
        for (const PointTrackObservationBase& o : record.observations)
          if (usable(scene, o.imageIndex) || o.imageIndex == image) track.observations.emplace_back(o);
        if (track.observations.size() < 2 || !track.compute3DPointLinear(*scene.cameras, logger)) return;
        // All observations are judged against the point triangulated from the full set, which
        // isn't recomputed afterwards. Fewer than two survivors drop the track.
        std::erase_if(track.observations, [&](const PointTrackObservation& o) {
          return !passesReprojection(scene, track.position, o, pixelThreshold);
        });
        if (track.observations.size() < 2) return;
        track.id = static_cast<int32_t>(k);
        track.useInBundle = false;
        mine.push_back(std::move(track));
      });
    }
  }
  std::size_t total = 0;
  for (const PointTrackVector& list : found) total += list.size();
  tracks.reserve(tracks.size() + total);
  for (PointTrackVector& list : found)
    for (PointTrack& track : list) {
      for (const PointTrackObservation& o : track.observations)
        ++scene.trackCountPerImage[static_cast<std::size_t>(o.imageIndex)];
      // Reads the observations before the move in the next statement empties the track.
      newMatches += track.observations.size();
      tracks.push_back(std::move(track));
    }
  errors.rethrow();
  logger.log(10, "Added " + std::to_string(tracks.size() - before) + " tracks from camera " + std::to_string(camera) +
                     " [" + (*scene.cameras)[camera].fileName() + "] with " + std::to_string(newMatches) +
                     " new matches, initial number of tracks " + std::to_string(before));
  return newMatches;
}

void cleanTracksAfterAugmentation(PointTrackVector& tracks, const CameraImageVector& cameras,
                                  const LoggerCallbacks& logger) {
  // The removal by weight comes first, so the removal by error works only on the tracks it leaves.
  removeTracksByWeight(tracks, logger, 0.5);
  removeProjectionsByError(cameras, tracks, logger);
}

}  // namespace kwarel::calibration::isc
