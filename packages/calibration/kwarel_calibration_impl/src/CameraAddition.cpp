/*
 * Grows a partly calibrated block by one camera at a time. Feature tracks, which join pixels
 * across images, are linked to reconstructed tracks through shared pairs of image index and
 * feature id. Through these links an image not yet calibrated gets 3D to pixel correspondences,
 * from which its pose is estimated and checked. After a success the tracks are extended with the
 * new camera, which gives the next round more links to work with.
 */
#include "kwarel_calibration_impl/CameraAddition.h"

#include <map>
#include <random>
#include <unordered_map>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

using ImageMaps = std::vector<std::unordered_map<int32_t, std::size_t>>;  // feature id -> track

// Observations whose image index lies outside the image list (a track read from another block)
// are passed over everywhere below instead of indexing past the per-image vectors.

bool usable(const CameraImage& image) { return image.calibrated && image.status == Enabled; }

// Gives null if the track does not see the image. The pointer refers into the track's observations
// and is valid until they change.
const PointTrackObservationBase* firstIn(const PointTrackStruct& track, int32_t image) {
  for (const auto& o : track.observations)
    if (o.imageIndex == image) return &o;
  return nullptr;
}

// The order of the two tests matters: the projected pixel is read just when the projection
// succeeded. The distance is in pixels and the limit itself is accepted.
bool seesWithin(const CameraImage& image, const Eigen::Vector3d& X, const Eigen::Vector2d& pixel, double distance) {
  Eigen::Vector2d projected;
  return projectIfVisible(*image.camera, X, projected) && (projected - pixel).norm() <= distance;
}

bool refine(PointTrack& track, const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  return track.refine3DPointWithWeights(cameras, 0.05, false, false, logger);
}

}  // namespace

// Adds the observations of feature tracks to the tracks they are linked to, and triangulates a new
// track from a feature track without a link. Cameras must already carry their calibrated flag and
// pose, as others are passed over.
void extendTracksWithFeatureTracks(const PointTrackStructVector& featureTracks, PointTrackVector& tracks,
                                   const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  const LoggerCallbacks quiet = withDebugSink(logger);
  ImageMaps maps(cameras.size());
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    if (tracks[t].observations.size() < 2) continue;
    // If two tracks hold the same feature of an image, the later one takes the entry.
    for (const auto& o : tracks[t].observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < maps.size())
        maps[static_cast<std::size_t>(o.imageIndex)][o.featureId] = t;
  }
  // A track is listed once for each observation it shares with the feature track, so three shared
  // features list it three times. Later visits test against the position as refined by then.
  std::vector<std::vector<std::size_t>> linked(featureTracks.size());
  for (std::size_t f = 0; f < featureTracks.size(); ++f) {
    if (featureTracks[f].observations.size() < 2) continue;
    for (const auto& o : featureTracks[f].observations) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= maps.size()) continue;
      const auto& map = maps[static_cast<std::size_t>(o.imageIndex)];
      if (const auto found = map.find(o.featureId); found != map.end()) {
        tracks[found->second].id = static_cast<int32_t>(f);
        linked[f].push_back(found->second);
      }
    }
  }
  // The fixed seed repeats the same draws for the same input, which keeps runs comparable.
  std::mt19937 generator(5489u);
  std::size_t created = 0, attached = 0;
  for (std::size_t f = 0; f < featureTracks.size(); ++f) {
    const PointTrackStruct& feature = featureTracks[f];
    if (feature.observations.size() < 2) continue;
    if (!linked[f].empty()) {
      for (const std::size_t t : linked[f]) {
        PointTrack& track = tracks[t];
        std::size_t added = 0;
        for (const auto& o : feature.observations) {
          if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
          const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
          // The feature match alone is not enough: the track's point must also project within 4
          // pixels of the observed feature.
          if (!usable(image) || !seesWithin(image, track.position, o.pixel, 4.0)) continue;
          if (track.addObservation(o)) ++added;
        }
        if (added == 0) continue;
        attached += added;
        refine(track, cameras, quiet);
        track.error = -1.0;
      }
      // A linked feature track does not create a new track, even if nothing could be attached,
      // since its point is already represented.
      continue;
    }
    PointTrack candidate;
    for (const auto& o : feature.observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < cameras.size() &&
          usable(cameras[static_cast<std::size_t>(o.imageIndex)]))
        candidate.addObservation(o);
    if (candidate.observations.size() < 2) continue;
    PointTrack seed;
    // Two observations leave nothing to choose, so both are used and no random number is drawn.
    if (candidate.observations.size() == 2) {
      seed = candidate;
      if (!seed.compute3DPointLinear(cameras, quiet, false)) continue;
    } else {
      // One random pair gives the point, and the observations within 4 pixels of it join in. The
      // redraw ends because there are at least three to pick from. If this pair cannot be
      // triangulated, the feature track is skipped and no other pair is tried.
      std::uniform_int_distribution<std::size_t> pick(0, candidate.observations.size() - 1);
      const std::size_t a = pick(generator);
      std::size_t b = pick(generator);
      while (b == a) b = pick(generator);
      seed.addFullObservation(candidate.observations[a]);
      seed.addFullObservation(candidate.observations[b]);
      if (!seed.compute3DPointLinear(cameras, quiet, false)) continue;
      for (const auto& o : candidate.observations)
        if (seesWithin(cameras[static_cast<std::size_t>(o.imageIndex)], seed.position, o.pixel, 4.0))
          seed.addFullObservation(o);
    }
    if (!refine(seed, cameras, quiet) || seed.error > 0.1) continue;
    seed.id = static_cast<int32_t>(f);
    tracks.push_back(std::move(seed));
    ++created;
  }
  logger.log(20, logLine("nrNew: ", created, " nrAdd: ", attached));
}

// Tries to add uncalibrated cameras, starting each from its geolocation. Rounds go on until no
// candidate has enough links or the attempts run out; the return value is true however many were
// added.
bool addCamerasWithPosition(PointTrackStructVector& featureTracks, CameraImageVector& cameras,
                            PointTrackVector& tracks, const LoggerCallbacks& logger) {
  const LoggerCallbacks quiet = withDebugSink(logger);
  logger.log(20, "*********************************");
  logger.log(20, "*********addCamerasWithPosition**");
  logger.log(20, "*********************************");
  logger.log(20, logLine("addCameras nrCam: ", cameras.countCalibrated(), " nrTracks: ", tracks.size()));
  const std::size_t n = cameras.size();
  std::vector<int64_t> covered(n, 0);
  // A count above 0 takes an image out of the candidates. Track observations add to it below, so
  // an image seen by a track of two or more observations is excluded even without the calibrated
  // flag.
  for (std::size_t i = 0; i < n; ++i) covered[i] = cameras[i].calibrated ? 1 : 0;
  std::vector<bool> tried(n, false);
  std::mt19937 generator(5489u);
  CameraPose3d2d estimator(generator);
  estimator.maxIterations = 500;
  estimator.threshold = 36.0;
  estimator.targetScore = 0.8;
  // The refinement's own limit: the pose's sampling limit shares the name and would drop to 20.
  estimator.CameraPoseOptimizer::maxIterations = 20;
  estimator.minNoiseVariance = 0.1;
  estimator.inlierFraction = 0.1;
  estimator.outlierWeight = 0.01;
  logger.log(15, "Add cameras...");
  // Counts 0 to 10, so one call tries at most 11 cameras, failures included.
  for (int attempt = 0; attempt <= 10; ++attempt) {
    // Maps and links are rebuilt in each round, because an added camera changes the tracks and may
    // append new ones, for which old links would have no entry.
    ImageMaps maps(n);
    std::vector<std::map<std::size_t, int32_t>> links(tracks.size());
    for (std::size_t t = 0; t < tracks.size(); ++t) {
      if (tracks[t].observations.size() < 2) continue;
      for (const auto& o : tracks[t].observations) {
        if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= n) continue;
        maps[static_cast<std::size_t>(o.imageIndex)][o.featureId] = t;
        ++covered[static_cast<std::size_t>(o.imageIndex)];
      }
    }
    for (std::size_t f = 0; f < featureTracks.size(); ++f) {
      if (featureTracks[f].observations.size() < 2) continue;
      for (const auto& o : featureTracks[f].observations) {
        if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= n ||
            covered[static_cast<std::size_t>(o.imageIndex)] <= 0)
          continue;
        const auto& map = maps[static_cast<std::size_t>(o.imageIndex)];
        if (const auto found = map.find(o.featureId); found != map.end()) {
          tracks[found->second].id = static_cast<int32_t>(f);
          ++links[found->second][f];
        }
      }
    }
    // Scores each open image by how many observations it has in feature tracks linked to a
    // reconstructed track.
    std::map<std::size_t, int64_t> candidates;
    for (std::size_t t = 0; t < tracks.size(); ++t)
      for (const auto& [f, count] : links[t])
        for (const auto& o : featureTracks[f].observations) {
          const auto i = static_cast<std::size_t>(o.imageIndex);
          if (o.imageIndex < 0 || i >= n || covered[i] > 0 || tried[i] || cameras[i].status != Enabled) continue;
          ++candidates[i];
        }
    int64_t best = -1, score = 0;
    for (const auto& [i, s] : candidates)
      if (s >= score) {
        // With >= over ascending indices, a tie goes to the higher index: images 4 and 7 with 40
        // each give 7. The score must then exceed 25, so 26 is the least that is tried.
        best = static_cast<int64_t>(i);
        score = s;
      }
    if (best < 0 || score <= 25) {
      logger.log(20, logLine("failed to add: ", best, " nrMat: ", best < 0 ? 0 : score));
      break;
    }
    const auto c = static_cast<std::size_t>(best);
    CameraImage& image = cameras[c];
    logger.log(20, logLine("try add camera: ", image.fileName(), " index: ", c, " nrMat: ", score));
    // Set before the estimation, so that the continue statements below cannot lead to the same
    // camera being picked again.
    tried[c] = true;
    estimator.clearCorrespondences();
    for (std::size_t t = 0; t < tracks.size(); ++t)
      for (const auto& [f, count] : links[t]) {
        const PointTrackObservationBase* o = firstIn(featureTracks[f], static_cast<int32_t>(c));
        Eigen::Vector3d ray;
        if (o && image.camera->pixelToRay(o->pixel, ray))
          estimator.addCorrespondence(tracks[t].position, o->pixel, ray,
                                      static_cast<double>(tracks[t].observations.size()) - 1.0);
      }
    // The estimation starts with zero angles at the geolocation, so the rotation can be sought
    // first with the position given.
    const double start[6] = {0.0, 0.0, 0.0, image.geolocation.x(), image.geolocation.y(), image.geolocation.z()};
    image.camera->externals().setParameters(start, OptimExtType::PositionAndOrientation, true);
    estimator.setCamera(image.camera);
    estimator.estimateRotation(-1);
    // The costlier full pose is estimated just when the rotation at the given position explains
    // too little: a ratio of 0.25 goes straight to the refinement, 0.08 takes this branch.
    if (estimator.inlierRatio < 0.1) {
      logger.log(20, "failed to add getInlierRatio rot");
      estimator.estimate(-1);
      if (estimator.inlierRatio < 0.1) {
        logger.log(20, "failed to add getInlierRatio p3p");
        continue;
      }
    }
    estimator.refine();
    // Written as a negated condition so that a NaN variance is refused as well. The ratio must now
    // exceed 0.1, so exactly 0.1 passes the tests above but not this one.
    if (!(estimator.refinedVariance < 36.0 && estimator.inlierRatio > 0.1)) {
      logger.log(20, "failed to add cov getInlierRatio");
      continue;
    }
    std::size_t attached = 0;
    for (std::size_t t = 0; t < tracks.size(); ++t)
      for (const auto& [f, count] : links[t]) {
        const PointTrackObservationBase* o = firstIn(featureTracks[f], static_cast<int32_t>(c));
        // The limit of 16 pixels is wider than the 4 used when extending tracks, as this pose has
        // just been estimated.
        if (!o || !seesWithin(image, tracks[t].position, o->pixel, 16.0)) continue;
        if (tracks[t].addObservation(*o)) {
          ++attached;
          ++covered[c];
        }
      }
    if (attached >= 10) {
      // Must be set before the tracks are extended, since extendTracksWithFeatureTracks passes
      // over cameras without this flag.
      image.calibrated = true;
      logger.log(20, logLine("added camera with index: ", c, " nrAdd: ", attached));
      covered[c] = 1;
      extendTracksWithFeatureTracks(featureTracks, tracks, cameras, logger);
    } else {
      // Takes back the observations attached above, so that no track keeps leaning on a camera
      // that was not accepted.
      tracks.removeCameraFromTracks(static_cast<int32_t>(c), quiet);
      logger.log(20, logLine("failed to add camera with index: ", c, " nrAdd: ", attached));
    }
  }
  logger.log(20, logLine("addCameras nrCam: ", cameras.countCalibrated(), " nrTracks: ", tracks.size()));
  return true;
}

}  // namespace kwarel::calibration
