/*
 * Recovers camera poses and 3D tracks from matched images by growing clusters one image at a time.
 * Each try ranks image pairs by shared tracks, solves a few of them through the essential matrix,
 * starts from the best and then repeatedly adds the image that sees the most cluster tracks, with
 * local and global bundle adjustments in between. A finished cluster is written to its own record,
 * and tracks among the images it did not use feed the next try. The methods share the cameras with
 * their calibrated flags, the list of initial tracks and one random engine. The id of a calibrated
 * track is its index in that list, so the list must not be reordered while a cluster grows.
 */
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <omp.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"
#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"
#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "sys/file/FileSystem.h"
#include "kwarel_calibration_processing/OverlapEstimator.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_types/SceneTransform.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration {

namespace {

using Parameters = ICalibrationBundle::AdjustmentParameters;

// A ray whose components are all practically zero counts as "no ray stored".
bool hasStoredRay(const PointTrackObservationBase& o) { return o.ray.cwiseAbs().maxCoeff() >= 1e-10; }

// The observation of the struct in the image that carries a ray (the last one of several).
const PointTrackObservationBase* observationWithRay(const PointTrackStruct& track, std::size_t image) {
  const PointTrackObservationBase* found = nullptr;
  for (const PointTrackObservationBase& o : track.observations)
    if (o.imageIndex == static_cast<int32_t>(image) && hasStoredRay(o)) found = &o;
  return found;
}

// Observations can carry -1 for an unset image, so this is tested before an image index is used to
// read cameras or flags.
bool validIndex(int32_t image, std::size_t n) { return image >= 0 && static_cast<std::size_t>(image) < n; }

// Pixel distance between the point's projection into the image and the pixel; infinite when it
// does not project visibly.
double projectionDistance(const CameraImage& image, const Eigen::Vector3d& X, const Eigen::Vector2d& pixel) {
  Eigen::Vector2d projected;
  // Infinity fails each comparison with a pixel limit, so callers need no separate visibility
  // test.
  if (!projectIfVisible(*image.camera, X, projected)) return std::numeric_limits<double>::infinity();
  return (projected - pixel).norm();
}

// The angles and the position of a camera; a rolling shutter's motion parameters are not part of
// its pose.
void readPose(const CameraImage& image, Rotation& rotation, Eigen::Vector3d& position) {
  double pose[6];
  image.camera->externals().getParameters(pose, OptimExtType::PositionAndOrientation);
  // The six parameters arrive as three angles followed by three coordinates.
  rotation = Rotation(pose[0], pose[1], pose[2]);
  position = Eigen::Vector3d(pose[3], pose[4], pose[5]);
}

void placeCamera(CameraImage& image, const Rotation& rotation, const Eigen::Vector3d& position) {
  image.camera->externals().setRotation(rotation, false);
  image.camera->externals().setPosition(position, true);
}

// Moves the scene so that the two cameras lie a unit distance apart.
void scaleToUnitBaseline(std::size_t a, std::size_t b, CameraImageVector& cameras, PointTrackVector& tracks) {
  isc::normalizePairBaseline(cameras[a], cameras[b], tracks);
}

}  // namespace

// The state of one cluster while it grows.
struct CalibrateProcessingEssMatrix::Cluster {
  // Indices of the initial pair. They stay fixed while the cluster grows, because fixScaleFromGps
  // is given this pair after each added image.
  std::size_t first = 0, second = 0;
  PointTrackVector tracks;
  // clusterImages marks the members of the cluster. newImages marks those whose observations have
  // not yet been used to create tracks; addPointsToTracks clears it when it has finished.
  std::vector<bool> clusterImages, newImages;
  // Set once the initial pair has been fitted to its geotags. From then on rig secondaries may be
  // added as well, the partners of an added rig image are placed through the rig, and the bundles
  // run with a rig mode other than 0.
  bool scaleFromGps = false;
  bool allRigsStandard = true;
  // Eligible images besides the initial pair, which is why the loop compares nUpdated with
  // nRemaining + 2.
  int32_t nRemaining = 0;
  int32_t updateFrequency = 100;
  // Starts at 2 because the initial pair already belongs to the cluster.
  int32_t nUpdated = 2;
  // Counts only rejections for a poor pose, not candidates dropped for too few matches.
  int32_t nrFailed = 0;
  // Steers findMoreTracks: 0 means nothing was added since the last call, a positive value counts
  // additions, and a negative one asks for all cluster images to be gone through again.
  int32_t nrAddedSinceGlob = 2;
  // Sum of the match candidates of the images added so far. growCluster compares new candidates
  // with 30 percent of its average.
  double total = 0.0;
  int32_t updateEvery = 40;
  double toleranceB = 0.05;
  // One entry per image. An image with a positive entry is passed over when candidates are
  // counted.
  std::vector<int32_t> failCounter;
  std::size_t referenceImage = 0;
  std::size_t lastNrAdd = 0;
  double lastLocalError = 0.0;
  // Footprint overlap on the calibrated tracks, for the rig step's re-matching.
  std::unique_ptr<OverlapEstimator> overlap;
};

CalibrateProcessingEssMatrix::CalibrateProcessingEssMatrix(
    const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections, const Settings& settings,
    Resources resources, CameraImageVector& cameras, PointTrackControlVector& controls,
    PointTrackStructVector& tracks, const FeatureSet* features, MatchSet* matches,
    std::function<bool()> cancel, const LoggerCallbacks& logger)
    : common_(resources, &cameraModels, &geoCorrections, &controls, settings.optimizerType, &cameras, &tracks, std::move(cancel),
              &logger),
      settings_(settings), features_(features), matches_(matches) {
  // Taken from the tracks as they come in, before they are prepared and filtered below. The error
  // limits of the whole strategy are divided by this scale.
  featureScale_ = meanFeatureScale(tracks);
  // A fixed seed makes the random picks repeatable from run to run. The engine is shared by
  // several steps, so adding, removing or reordering a draw changes all later ones.
  randomEngine_.seed(5489u);
  log().log(20, "********************************");
  log().log(20, "*******CalibrateProcessing******");
  log().log(20, "********************************");
  common_.prepareTracks();
  std::size_t n = 0;
  for (const CameraImage& image : cameras.images) n += image.status == Enabled && !image.isRigSecondary();
  // The fewer images there are, the more tracks the grid filter is asked for, within 10 to 40.
  // With 99 images x is 200 and is limited to 40, with 999 it is 20, and with 4999 it is 4 and is
  // raised to 10. Adding 1 avoids a division by zero when no image counts.
  const double x = 20000.0 / static_cast<double>(n + 1);
  log().log(20, logLine("CalibrateProcessing Standard ", x));
  common_.filterTracksByGrid(static_cast<uint32_t>(std::clamp(static_cast<int64_t>(x), int64_t{10}, int64_t{40})));
}

// Builds a symmetric table of how strongly two images are connected. Each shared track adds its
// number of observations, so long tracks weigh more: a track seen in images 0, 1 and 2 adds 3 to
// each of the pairs 0-1, 0-2 and 1-2, in both directions, while a two-image track adds 2.
MatchCountMatrix CalibrateProcessingEssMatrix::computeTrackMatches(const PointTrackStructVector& tracks,
                                                                   std::size_t imageCount) {
  MatchCountMatrix matches(imageCount);
  for (const PointTrackStruct& track : tracks) {
    const auto& obs = track.observations;
    const auto n = static_cast<int32_t>(obs.size());
    for (std::size_t i = 0; i < obs.size(); ++i)
      for (std::size_t j = i + 1; j < obs.size(); ++j) {
        const int32_t a = obs[i].imageIndex, b = obs[j].imageIndex;
        // Two observations of one image give no pair (an image never pairs with itself as an
        // initial pair), and an unset image index (-1) would index before the first map.
        if (a == b || a < 0 || b < 0) continue;
        const auto needed = static_cast<std::size_t>(std::max(a, b)) + 1;
        // An image index beyond the given count enlarges the table instead of writing past its
        // end.
        if (matches.size() < needed) matches.resize(needed);
        matches[static_cast<std::size_t>(a)][b] += n;
        matches[static_cast<std::size_t>(b)][a] += n;
      }
  }
  return matches;
}

// Runs one cluster attempt after another until calibrateSeq answers Done or the run is cancelled.
// After Continue the next attempt works on the leftover tracks; after Failed it works on the same
// tracks, with the changed marks in camTry leading it to other pairs. The result is false only for
// a cancelled run, so true does not promise that any camera was calibrated.
bool CalibrateProcessingEssMatrix::calibrate() {
  const int64_t start = currentTicks();
  CameraImageVector& cameras = *common_.cameras;
  // Lives across all attempts. It records which images have already served in an initial pair, and
  // this is what makes a repeated attempt choose differently.
  std::vector<int32_t> camTry(cameras.size(), NotTried);

  // Stale cluster records of an earlier run in the clusters folder.
  const std::filesystem::path folder = std::filesystem::path(settings_.clustersResultsBasePath).parent_path();
  // A base path without a folder part has an empty parent, so the current directory is searched in
  // that case.
  const std::vector<std::string> stale = listClusterRecords(folder.empty() ? "." : folder.string());
  std::size_t removed = 0;
  for (const std::string& path : stale) {
    try {
      // A record that cannot be deleted does not stop the run. The exception is swallowed, and the
      // shortfall in the count leads to a single warning afterwards.
      removed += sys::file::removeAll(sys::file::toPath(path)) > 0 ? 1 : 0;
    } catch (const std::filesystem::filesystem_error&) {
      // counted as not removed
    }
  }
  if (removed < stale.size()) log().log(30, "Not all cluster files could be removed.");

  PointTrackStructVector remaining;
  log().log(15, "Compute number of matches");
  // Computed once from the full track list and kept for all attempts, although the list shrinks
  // after each finished cluster. The weights can therefore overstate what is left for a pair;
  // computeEssentialMatrix counts the correspondences that really remain.
  const MatchCountMatrix trackMatches = computeTrackMatches(*common_.initialTracks, cameras.size());

  bool updateInternals = false;
  for (const auto& [id, model] : cameras.internalsById()) {
    std::ostringstream description;
    model->print(description);
    log().log(20, description.str());
    // One distortion-free sensor that is not spherical is enough to allow the refinement of
    // internals for the whole run. globalBundle still decides for each sensor by its own setting
    // and by the number of calibrated images.
    if (model->sensorModel() != SensorSpherical && model->isDistortionFree()) updateInternals = true;
  }

  for (int64_t i = 0;;) {
    if (cancelled()) break;
    const std::string clusterFile = clusterFileName(settings_.clustersResultsBasePath, i);
    // This equals the square root of 2 divided by the feature scale: about 1.41 for scale 1 and
    // about 2.83 for scale 0.5. The same limit is handed down to triangulation and to the stop
    // criteria of the bundles.
    const double maxError = std::sqrt(2.0 / (featureScale_ * featureScale_));
    const CalibrateSeqStatus status = calibrateSeq(updateInternals, *common_.initialTracks, trackMatches, camTry,
                                                   remaining, clusterFile, settings_.minimalRequiredMatchesCount,
                                                   64.0, maxError);
    // The swap makes the leftover tracks the new initial tracks. remaining is then emptied,
    // because completeCluster appends to it after a kept cluster.
    if (status == Continue) {
      common_.initialTracks->swap(remaining);
      remaining.clear();
    }
    // Counts failed attempts too, so the numbers in the names of the cluster files can have gaps.
    ++i;
    log().log(10, logLine(" trycount: ", i, " nrTracks: ", common_.initialTracks->size()));
    if (status == Done) break;
  }
  const int64_t end = currentTicks();
  log().log(20, logLine("RESULT for time Calibrate processing ", formatDuration(start, end, true), " / ",
                     elapsedMinutes(start, end), " min."));
  return !cancelled();
}

// Estimates the relative pose of two images from the tracks they share and triangulates the
// inliers. It returns the number of inliers, or 0 when there are fewer than minPoints
// correspondences or the RANSAC fails; rotation and translation are then left untouched and
// calibratedTracks is empty. On success each new track holds two observations and the index of its
// source track as id.
std::size_t CalibrateProcessingEssMatrix::computeEssentialMatrix(const PointTrackStructVector& tracks,
                                                                 const CameraImageVector& cameras, std::size_t first,
                                                                 std::size_t second, Rotation& rotation,
                                                                 Eigen::Vector3d& translation,
                                                                 PointTrackVector& calibratedTracks,
                                                                 std::size_t minPoints, double maxPixelError) {
  log().log(10, logLine("Compute essential matrix track size: ", tracks.size(), " cam size: ", cameras.size(),
                     " pair: ", first, "<->", second));
  calibratedTracks.clear();
  // The observation of the track in the image that supplies its bearing: the last one there whose
  // bearing is finite. Taking a later observation with an infinite or NaN bearing would put that
  // bearing into the RANSAC and the triangulation, so such an observation never supplies one.
  const auto observationIn = [](const PointTrackStruct& track, std::size_t image) {
    const PointTrackObservationBase* found = nullptr;
    for (const PointTrackObservationBase& o : track.observations)
      if (o.imageIndex == static_cast<int32_t>(image) && o.ray.allFinite()) found = &o;
    return found;
  };
  WeightedPointPairs correspondences;
  correspondences.pairs.reserve(2048);
  // Runs parallel to the correspondences, so an inlier number can be traced back to its track.
  std::vector<int32_t> trackIndex;
  trackIndex.reserve(2048);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Tracks whose filter flag is false take no part in the estimation.
    if (!tracks[i].filter) continue;
    const PointTrackObservationBase* inFirst = observationIn(tracks[i], first);
    const PointTrackObservationBase* inSecond = observationIn(tracks[i], second);
    if (!inFirst || !inSecond) continue;
    correspondences.add(WeightedPointPair(inFirst->ray, inSecond->ray, 1.0));
    trackIndex.push_back(static_cast<int32_t>(i));
  }
  const std::size_t n = correspondences.size();
  if (n < minPoints) {
    log().log(10, logLine("Compute essential matrix not enough points: ", n, " min: ", minPoints));
    return 0;
  }
  log().log(10, logLine("Compute essential matrix with ", n, " points."));
  const double f1 = cameras[first].camera->internals().focal();
  const double f2 = cameras[second].camera->internals().focal();
  // Turns a pixel limit into one on the normalised image plane by averaging the inverse focal
  // lengths. With both focals at 1000 and 20 pixels this gives (0.001 + 0.001) * 20 * 0.5 = 0.02.
  const double threshold = (1.0 / f1 + 1.0 / f2) * maxPixelError * 0.5;
  MultipleSolutionErrorEstimator<TwoSidedSampsonErrorEstimator> estimator{TwoSidedSampsonErrorEstimator(
      cameras[first].camera->internalsHandle(), cameras[second].camera->internalsHandle(), threshold)};
  log().log(10, logLine("Focal cam1: ", f1, "  cam2: ", f2));
  EssentialMatrixModel model;
  // A generator of its own, so the number of RANSAC draws does not shift the sequence of the
  // shared engine.
  std::mt19937 generator = makeRansacGenerator();
  const RansacStatus status =
      Ransac::run(generator, model, correspondences, estimator, RefineNone, kUniformSampling, 0.99, 5000, 500);
  if (status != Success) {
    log().log(40, "Essential matrix RANSAC failed: " + toString(status));
    return 0;
  }
  const std::vector<uint64_t>& inliers = estimator.inliers;
  log().log(10, logLine("Essential matrix RANSAC found ", inliers.size(), " inliers."));
  Eigen::Matrix3d chosenRotation;
  Eigen::Vector3d chosenTranslation;
  // An essential matrix allows several combinations of rotation and translation. Only the inliers
  // vote on the choice, so that wrong matches have no say in it.
  EssentialMatrixDecomposer::chooseSolution(model.selectedSolution(), WeightedPointPairSubset(correspondences, inliers),
                                            chosenRotation, chosenTranslation);
  rotation.setProperMatrix(chosenRotation);
  translation = chosenTranslation;
  // The second camera maps a point X1 of the first camera's frame to R X1 + t, so the first
  // frame sees the second centre at -R^T t: the triangulation takes R^T.
  std::vector<WeightedPointPair> rays;
  rays.reserve(inliers.size());
  for (const uint64_t k : inliers) rays.push_back(correspondences[k]);
  const std::vector<Eigen::Vector3d> points =
      triangulateBearingPairs(rotation.matrix().transpose(), translation, rays);
  // points and inliers run in step: points[k] belongs to inliers[k]. Both lookups find an
  // observation, because only tracks with one in each image became correspondences.
  for (std::size_t k = 0; k < inliers.size(); ++k) {
    const int32_t index = trackIndex[inliers[k]];
    const PointTrackStruct& track = tracks[static_cast<std::size_t>(index)];
    PointTrack calibrated;
    calibrated.observations.reserve(2);
    calibrated.observations.emplace_back(*observationIn(track, first));
    calibrated.observations.emplace_back(*observationIn(track, second));
    calibrated.position = points[k];
    calibrated.id = index;
    calibratedTracks.push_back(std::move(calibrated));
  }
  return inliers.size();
}

// Lists the strongest image pairs that may still start a cluster, heaviest first and at most
// initialPairCount_ of them. An empty list tells calibrateSeq that it has to relax its marks or
// finish.
std::vector<CalibrateProcessingEssMatrix::init_frame_t> CalibrateProcessingEssMatrix::collectInitialPairs(
    const std::vector<int32_t>& camTry, const MatchCountMatrix& trackMatches, bool allRigsStandard) const {
  const CameraImageVector& cameras = *common_.cameras;
  // Both images of a pair must pass. A rig secondary may start a cluster only when not all rigs
  // are in standard mode, and an image that was tried before qualifies only after it has been
  // relaxed.
  const auto eligible = [&](std::size_t i) {
    const CameraImage& image = cameras[i];
    return image.status == Enabled && !image.calibrated && (!image.isRigSecondary() || !allRigsStandard) &&
           i < camTry.size() && (camTry[i] == NotTried || camTry[i] == Relaxed);
  };
  std::vector<init_frame_t> list;
  for (std::size_t i = 0; i < cameras.size() && i < trackMatches.size(); ++i) {
    if (!eligible(i)) continue;
    for (const auto& [j, weight] : trackMatches[i]) {
      if (j < 0 || static_cast<std::size_t>(j) >= cameras.size() || !eligible(static_cast<std::size_t>(j))) continue;
      // The first entry whose weight is not larger: a later candidate goes before equal ones.
      const auto place = std::partition_point(list.begin(), list.end(), [weight = weight](const init_frame_t& f) {
        return f.nrMatches > static_cast<uint32_t>(weight);
      });
      // The list is full and the pair is weaker than all its entries.
      if (place == list.end() && list.size() >= initialPairCount_) continue;
      // The table is symmetric, so the pair 3-8 is offered again as 8-3 with the same weight. The
      // entry at the insertion place is therefore compared in both directions.
      if (place != list.end() &&
          ((place->first == static_cast<int32_t>(i) && place->second == j) ||
           (place->first == j && place->second == static_cast<int32_t>(i))))
        continue;
      init_frame_t frame;
      frame.first = static_cast<int32_t>(i);
      frame.second = j;
      frame.nrMatches = static_cast<uint32_t>(weight);
      list.insert(place, frame);
      // The insertion pushed one pair too many into the list, and the weakest one at the end falls
      // off.
      if (list.size() > initialPairCount_) list.resize(initialPairCount_);
    }
  }
  return list;
}

// Without a mask it lists all images, calibrated or not; with one, only the marked images. The
// mask must have an entry for each image.
std::vector<uint64_t> CalibrateProcessingEssMatrix::imageList(const std::vector<bool>* only) const {
  std::vector<uint64_t> images;
  for (std::size_t i = 0; i < common_.cameras->size(); ++i)
    if (!only || (*only)[i]) images.push_back(i);
  return images;
}

std::map<uint64_t, OptimIntType> CalibrateProcessingEssMatrix::noInternals() const {
  std::map<uint64_t, OptimIntType> out;
  for (const CameraImage& image : common_.cameras->images) out[image.camera->internals().id()] = OptimIntType::None;
  return out;
}

// Common entry to the bundle adjustment for the pair, local, global and final steps. The callers
// do not read the answer; they remove bad tracks and projections afterwards, whether the
// adjustment succeeded or not.
bool CalibrateProcessingEssMatrix::bundle(const std::vector<uint64_t>& images,
                                          const std::map<uint64_t, OptimIntType>& internals,
                                          const Parameters& parameters, int32_t rigMode, int32_t trackDivision,
                                          PointTrackVector& tracks, PointTrackStructVector* candidates,
                                          const std::function<bool()>* stopCheck) {
  ICalibrationBundle::AdjustmentControl control;
  // Each sensor starts out fixed and the caller's map overrides single entries, so an empty map
  // keeps all internals as they are.
  control.internalsOptimization = noInternals();
  for (const auto& [sensor, type] : internals) control.internalsOptimization[sensor] = type;
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
  ICalibrationBundle::BundleImages selection;
  selection.images = images;
  selection.adjustStructure = true;
  // The stop function is copied and the copy is captured by the callback below. An empty function
  // means that the adjustment is not interrupted.
  const std::function<bool()> stop = stopCheck != nullptr ? *stopCheck : common_.stop;
  // The bundle reports a failed adjustment itself and answers false; anything else that goes
  // wrong on the way (a bundle type the build does not have) is not a failed adjustment and ends
  // the run.
  return common_.runBundle(control, parameters, selection, rigMode, settings_.rigOptimization,
                           ICalibrationGeoBundle::GeoWeight{}, trackDivision,
                           BundleData{common_.cameras, &tracks, nullptr, candidates},
                           [stop](uint64_t) { return stop && stop(); });
}

// Solves one candidate pair on its own and stores the two resulting poses in frame. The candidates
// are worked through one after another on the same cameras, so the calibrated flags are taken back
// on success as well, and calibrateSeq puts the stored poses of the winner back later.
CalibrateProcessingEssMatrix::CalibrateSeqStatus CalibrateProcessingEssMatrix::calInitialPair(
    init_frame_t& frame, std::size_t minMatches, double maxError, const PointTrackStructVector& tracks,
    PointTrackVector& calibrated) {
  CameraImageVector& cameras = *common_.cameras;
  // A cheap test before the RANSAC. A two-image track contributes 2 to nrMatches, so this lets
  // through pairs with little more than half of minMatches such tracks; the inlier count below is
  // the stricter test.
  if (frame.nrMatches <= minMatches) return Failed;
  const auto a = static_cast<std::size_t>(frame.first), b = static_cast<std::size_t>(frame.second);
  log().log(20, logLine("Init frame: ", a, " ", b, " nrMatches: ", frame.nrMatches / 2, " ", cameras[a].fileName(), " ",
                     cameras[b].fileName()));
  Rotation rotation;
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  const std::size_t inliers = computeEssentialMatrix(tracks, cameras, a, b, rotation, translation,
                                                     calibrated, 20, 20.0);
  log().log(10, logLine("Nr inliers essential matrix: ", inliers));
  if (inliers <= minMatches || cancelled()) return Failed;
  isc::setPairPosesFromDecomposition(a, b, isc::RelativeMotion{rotation.matrix(), translation}, cameras);
  const auto unmark = [&] { cameras[a].calibrated = cameras[b].calibrated = false; };
  // The pair is dropped when a fifth or more of its projections have to be removed. The flags have
  // not been set yet at this point, so there is nothing to take back.
  if (removeProjectionsByError(cameras, calibrated, log()) >= 0.2) {
    log().log(10, "failed project percentage");
    return Failed;
  }
  double e = rmsTrackReprojectionError(cameras, calibrated);
  // A generous first limit, as the pose has not been adjusted yet. With scale 1 it is 25; each
  // spherical camera multiplies it by 6, so one gives 150 and two give 900.
  double v = 25.0 / featureScale_;
  for (const std::size_t i : {a, b})
    if (cameras[i].camera->internals().sensorModel() == SensorSpherical) v *= 6.0;
  if (e < v) {
    log().log(10, logLine("init error ok: ", e, " < ", v));
  } else {
    log().log(10, logLine("failed error init: ", e, " threshold: ", v));
    return Failed;
  }
  cameras[a].calibrated = cameras[b].calibrated = true;
  scaleToUnitBaseline(a, b, cameras, calibrated);
  Parameters pairParameters;
  pairParameters.initialDamping = 1.0;
  pairParameters.toleranceB = 0.05;
  pairParameters.rmsStopThreshold = 0.1;
  // Only the second image is passed for adjustment, so the first one holds the frame of the pair.
  bundle({b}, {}, pairParameters, 0, 0, calibrated);
  removeTracksByWeight(calibrated, log(), 0.5);
  e = rmsTrackReprojectionError(cameras, calibrated);
  // After the adjustment the limit is a tenth of the basic one before it, and spherical cameras no
  // longer get an allowance.
  if (e >= 2.5 / featureScale_) {
    log().log(10, logLine("failed error init ", e, " ", 2.5 / featureScale_));
    unmark();
    return Failed;
  }
  // Only a perspective first camera goes through this test, which also fills in the median
  // relative baseline that calibrateSeq uses in the score of the pair.
  if (cameras[a].camera->internals().sensorModel() == SensorPerspective) {
    if (removeTracksVarianceBaseline(cameras, calibrated, log(), 10.0, &frame.medianRelBaseline) >= 0.2) {
      log().log(10, "failed variance baseline");
      unmark();
      return Failed;
    }
  }
  std::vector<bool> pairImages(cameras.size(), false);
  pairImages[a] = pairImages[b] = true;
  // A separate copy, because addPointsToTracks clears newImages while the set of cluster images
  // has to survive.
  std::vector<bool> newImages = pairImages;
  addPointsToTracks(tracks, calibrated, cameras, newImages, pairImages, randomEngine_, maxError);
  // The tracks just added have not influenced the pose yet, so the pair is adjusted and cleaned a
  // second time.
  bundle({b}, {}, pairParameters, 0, 0, calibrated);
  removeTracksByWeight(calibrated, log(), 0.5);
  if (removeProjectionsByError(cameras, calibrated, log()) >= 0.2) {
    log().log(10, "Failed project final percentage");
    unmark();
    return Failed;
  }
  // The adjustments have moved the second camera, so the baseline is brought back to length 1
  // before the poses are stored.
  scaleToUnitBaseline(a, b, cameras, calibrated);
  readPose(cameras[a], frame.rotation1, frame.position1);
  readPose(cameras[b], frame.rotation2, frame.position2);
  unmark();
  log().log(10, "_________________________");
  return Done;
}

// Brings the calibrated tracks up to date with the cluster. A source track without a calibrated
// counterpart is triangulated from its observations in the new images, while an existing one is
// extended by observations from any cluster image. newImages is all false afterwards, so the
// caller must not expect to read it again.
void CalibrateProcessingEssMatrix::addPointsToTracks(const PointTrackStructVector& tracks, PointTrackVector& calibrated,
                                                     const CameraImageVector& cameras, std::vector<bool>& newImages,
                                                     const std::vector<bool>& clusterImages,
                                                     std::mt19937& randomEngine, double maxError) {
  const std::size_t n = cameras.size();
  log().log(20, logLine("Add points to tracks allSize: ", tracks.size(), " recSize: ", calibrated.size(),
                     " the: ", maxError, ", ", pointDistanceLimit_));
  // Maps a source track to its place in calibrated, with -1 for none. A calibrated track that has
  // shrunk to fewer than two observations counts as absent, so its source may be triangulated
  // anew. New tracks are only appended, which keeps the stored places valid during the loop.
  std::vector<int64_t> trackOf(tracks.size(), -1);
  for (std::size_t k = 0; k < calibrated.size(); ++k)
    if (calibrated[k].observations.size() > 1 && calibrated[k].id >= 0 &&
        static_cast<std::size_t>(calibrated[k].id) < tracks.size())
      trackOf[static_cast<std::size_t>(calibrated[k].id)] = static_cast<int64_t>(k);
  const std::size_t before = calibrated.size();
  std::size_t nrAdd = 0;
  const TrackTriangulationContext context(&cameras, &log());
  const CameraImageVector& views = *context.cameras;
  const auto inNew = [&](int32_t image) { return validIndex(image, n) && newImages[static_cast<std::size_t>(image)]; };
  const auto inCluster = [&](int32_t image) {
    return validIndex(image, n) && clusterImages[static_cast<std::size_t>(image)];
  };
  for (std::size_t h = 0; h < tracks.size(); ++h) {
    const PointTrackStruct& record = tracks[h];
    if (record.observations.size() < 2) continue;
    if (trackOf[h] < 0) {
      PointTrack candidate;
      for (const PointTrackObservationBase& o : record.observations) {
        if (!inNew(o.imageIndex)) continue;
        if (cameras[static_cast<std::size_t>(o.imageIndex)].calibrated) {
          candidate.observations.emplace_back(o);
        } else {
          log().log(10, "trying to add track with uncalibrated camera: ");
          log().log(20, logLine(record));
        }
      }
      candidate.id = static_cast<int32_t>(h);
      // With exactly two observations there is nothing to choose: both are triangulated, and the
      // track is kept if its error is within maxError.
      if (candidate.observations.size() == 2) {
        if (candidate.compute3DPointLinear(views, log()) &&
            compute3DPointLinearWithWeights(candidate, views, 0.05, true, false, log()) &&
            candidate.error <= maxError)
          calibrated.push_back(std::move(candidate));
      } else if (candidate.observations.size() > 2) {
        // With three or more, two random observations give a first position and the others join
        // only if they project close to it. One wrong observation thus spoils the track only when
        // it is among the two drawn.
        std::uniform_int_distribution<std::size_t> pick(0, candidate.observations.size() - 1);
        const std::size_t i = pick(randomEngine);
        std::size_t j = pick(randomEngine);
        while (j == i) j = pick(randomEngine);
        PointTrack track;
        track.id = static_cast<int32_t>(h);
        track.observations = {candidate.observations[i], candidate.observations[j]};
        if (!track.compute3DPointLinear(views, log())) continue;
        for (const PointTrackObservation& o : candidate.observations) {
          // Skips the two observations that are already in the track and keeps it at one
          // observation per image.
          if (track.hasObservationInImage(o.imageIndex)) continue;
          if (projectionDistance(cameras[static_cast<std::size_t>(o.imageIndex)], track.position, o.pixel) <=
              pointDistanceLimit_)
            track.observations.push_back(o);
        }
        if (compute3DPointLinearWithWeights(track, views, 0.05, true, false, log()) && track.error <= maxError)
          calibrated.push_back(std::move(track));
      }
      continue;
    }
    // The reference stays valid, because nothing is appended to calibrated on this path.
    PointTrack& track = calibrated[static_cast<std::size_t>(trackOf[h])];
    bool added = false;
    for (const PointTrackObservationBase& o : record.observations) {
      // This tests for cluster images, not just new ones, so an observation refused earlier gets
      // another chance once the point has moved.
      if (!inCluster(o.imageIndex) || track.hasObservationInImage(o.imageIndex)) continue;
      const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
      if (!image.calibrated || projectionDistance(image, track.position, o.pixel) > pointDistanceLimit_) continue;
      track.observations.emplace_back(o);
      ++nrAdd;
      added = true;
    }
    // The new position is computed inside the condition. It runs whenever an observation was
    // added, and the tests behind it only decide whether the track is traced, so the order of the
    // operands matters.
    if (added && compute3DPointLinearWithWeights(track, views, 0.01, true, false, log()) && maxError <= track.error &&
        log().trace)
      log().trace(logLine(track));
  }
  std::size_t cleared = 0;
  // Clearing the marks here keeps the next call from going through the same images again.
  for (std::size_t i = 0; i < newImages.size(); ++i) {
    cleared += newImages[i];
    newImages[i] = false;
  }
  log().log(20, logLine("NrNew: ", calibrated.size() - before, " nrAdd: ", nrAdd, " from: ", cleared, " images"));
}

// Adjusts all calibrated images and tracks together and then removes what no longer fits. The
// internals of a sensor are released only if updateInternals is set, its own setting is not None
// and at least 50 images are calibrated; even then only as Leading, whatever the setting asks for.
void CalibrateProcessingEssMatrix::globalBundle(PointTrackVector& calibrated, PointTrackStructVector& tracks,
                                                CameraImageVector& cameras, bool scaleFromGps, bool updateInternals,
                                                int32_t filter, double error, const std::function<bool()>& stop) {
  const std::size_t calibratedCount = cameras.countCalibrated();
  std::map<uint64_t, OptimIntType> internals;
  bool leading = false;
  for (const auto& [sensor, type] : settings_.internalsOptimType) {
    const bool lead = updateInternals && type != OptimIntType::None && calibratedCount >= 50;
    internals[sensor] = lead ? OptimIntType::Leading : OptimIntType::None;
    leading = leading || lead;
  }
  Parameters parameters;
  parameters.initialDamping = 100.0;
  parameters.dampingTolerance = 1e-6;
  parameters.toleranceA = leading ? 1e-30 : 0.001;
  parameters.toleranceB = 0.01;
  parameters.rmsStopThreshold = error;
  parameters.relativeDecreaseStopThreshold = 0.0;
  parameters.toleranceC = 1e-5;
  parameters.forceFlag = false;
  parameters.count = 10;
  parameters.maxIterations = 50;
  // Rigs are used in the adjustment only when the scene has taken its scale from geotags and all
  // rigs are in standard mode.
  const int32_t rigMode = !cameras.rigs.empty() && scaleFromGps && allRigsStandard(settings_.rigOptimization);
  bundle(imageList(nullptr), internals, parameters, rigMode, filter, calibrated, &tracks, &stop);
  removeTracksByWeight(calibrated, log(), 0.5);
  removeProjectionsByError(cameras, calibrated, log());
  // Small scenes of up to 10 images get an extra test for weak baselines, with a limit of 1.0
  // instead of the 10.0 used for the initial pair.
  if (calibratedCount <= 10) removeTracksVarianceBaseline(cameras, calibrated, log(), 1.0, nullptr);
}

// Adds tracks for the images that joined since the last call and, when needed, adjusts everything.
// It returns true only when nrAddedSinceGlob is 0, meaning that nothing has changed; growCluster
// takes that as the sign to stop.
bool CalibrateProcessingEssMatrix::findMoreTracks(bool updateInternals, int32_t& nrAddedSinceGlob,
                                                  PointTrackStructVector& tracks, PointTrackVector& calibrated,
                                                  CameraImageVector& cameras, std::vector<bool>& newImages,
                                                  const std::vector<bool>& clusterImages,
                                                  std::vector<int32_t>& failCounter, std::mt19937& randomEngine,
                                                  int32_t filter, double error, double& toleranceB, bool scaleFromGps,
                                                  const std::function<bool()>& stop) {
  removeShortTracks(calibrated, log());
  toleranceB = 0.05;
  const int32_t g = nrAddedSinceGlob;
  if (g == 0) return true;
  // A negative count makes all cluster images new again, so all source tracks are offered once
  // more.
  if (g < 0) newImages = clusterImages;
  addPointsToTracks(tracks, calibrated, cameras, newImages, clusterImages, randomEngine, error);
  // The larger set of tracks may help images that were refused before, so their failure marks are
  // lifted.
  if (g > 0) std::fill(failCounter.begin(), failCounter.end(), 0);
  const double rms = logTrackReprojectionStatistics(cameras, calibrated, "Find more tracks", log().info);
  // For example, 3 added images with an error of 1.2 get new tracks but no global adjustment. With
  // 5 images, or an error of 2.5 or more, the adjustment runs.
  if (g < 0 || g > 4 || rms >= 2.5)
    globalBundle(calibrated, tracks, cameras, scaleFromGps, updateInternals, filter, error, stop);
  // With the count at 0, a second call without a new image in between returns true at once.
  nrAddedSinceGlob = 0;
  return false;
}

// Estimates the pose of image c from 3D points of the cluster that c also observes. It returns the
// number of correspondences. If that is below minMatches, no pose is estimated and variance and
// inlierRatio are 0, which would look like a perfect variance, so the caller has to test the count
// first.
std::size_t CalibrateProcessingEssMatrix::estimatePoseFromTracks(std::size_t c, std::size_t r,
                                                                 const PointTrackVector& calibrated,
                                                                 std::size_t minMatches, double& variance,
                                                                 double& inlierRatio) {
  CameraImageVector& cameras = *common_.cameras;
  const PointTrackStructVector& tracks = *common_.initialTracks;
  Rotation rotation;
  Eigen::Vector3d position;
  // The new camera starts at the pose of the reference image, its best connected neighbour in the
  // cluster.
  readPose(cameras[r], rotation, position);
  placeCamera(cameras[c], rotation, position);
  CameraPose3d2d estimator(randomEngine_);
  estimator.setCamera(cameras[c].camera);
  isc::setCameraAdditionPoseSettings(estimator);
  // Gathered in track order on this thread: appended under a lock from several threads, the
  // correspondences would come in thread-timing order, and the RANSAC, which samples them by
  // position, would give another pose on every run of the same photos. A calibrated track that
  // names no struct track (id -1 or beyond the list) has no struct observations to look at.
  for (const PointTrack& track : calibrated) {
    if (track.observations.size() < 2 || track.id < 0 || static_cast<std::size_t>(track.id) >= tracks.size()) continue;
    const PointTrackStruct& record = tracks[static_cast<std::size_t>(track.id)];
    if (record.observations.size() < 2) continue;
    const PointTrackObservationBase* o = observationWithRay(record, c);
    if (!o) continue;
    // The weight grows with the support of the point: one seen in two images counts 1, one seen in
    // five counts 4.
    estimator.addCorrespondence(track.position, o->pixel, o->ray, static_cast<double>(track.observations.size()) - 1.0);
  }
  const std::size_t n = estimator.points.size();
  variance = 0.0;
  inlierRatio = 0.0;
  if (n < minMatches) return n;
  try {
    estimator.estimate(-1);
    estimator.refine();
  } catch (const std::exception& e) {
    // An estimation that throws (a degenerate set of correspondences) rejects the candidate like a
    // pose of too large a variance, instead of ending the whole calibration.
    log().log(10, logLine("Pose estimation failed: ", e.what()));
    variance = std::numeric_limits<double>::infinity();
    return n;
  }
  variance = estimator.refinedVariance;
  inlierRatio = estimator.inlierRatio;
  return n;
}

// Tries the estimated pose on the tracks. Tracks of the cluster are extended into image c, source
// tracks that are not in the cluster yet are triangulated with it, and addedCount tells afterwards
// how many observations each image shares with c through these tracks. On refusal the calibrated
// flag of c is taken back and false is returned.
bool CalibrateProcessingEssMatrix::acceptCandidate(Cluster& cluster, std::size_t c, std::size_t minMatches,
                                                   std::vector<int32_t>& addedCount) {
  CameraImageVector& cameras = *common_.cameras;
  const PointTrackStructVector& tracks = *common_.initialTracks;
  const std::size_t n = cameras.size();
  cameras[c].calibrated = true;
  std::vector<char> trackSeen(tracks.size(), 0);
  std::fill(addedCount.begin(), addedCount.end(), 0);
  std::size_t nrAdd = 0;
  const auto countTrack = [&](const PointTrack& track) {
    for (const PointTrackObservation& o : track.observations)
      if (validIndex(o.imageIndex, n)) ++addedCount[static_cast<std::size_t>(o.imageIndex)];
    ++nrAdd;
  };
  const auto threads = static_cast<int>(std::max<uint64_t>(common_.resources.maxCPUs, 1));

  // Existing tracks extended into c: decided in parallel, applied in track order.
  const auto m = static_cast<int64_t>(cluster.tracks.size());
  // One slot per track, so the threads write to separate elements. The pointers lead into the
  // initial tracks, which must not change before the loop below has used them.
  std::vector<const PointTrackObservationBase*> extension(cluster.tracks.size(), nullptr);
#pragma omp parallel for schedule(dynamic, 1024) num_threads(threads)
  for (int64_t k = 0; k < m; ++k) {
    const PointTrack& track = cluster.tracks[static_cast<std::size_t>(k)];
    if (track.observations.size() < 2 || track.id < 0 || static_cast<std::size_t>(track.id) >= tracks.size()) continue;
    const PointTrackStruct& record = tracks[static_cast<std::size_t>(track.id)];
    if (record.observations.size() < 2 || track.hasObservationInImage(static_cast<int32_t>(c))) continue;
    const PointTrackObservationBase* o = observationWithRay(record, c);
    if (o && projectionDistance(cameras[c], track.position, o->pixel) <= pointDistanceLimit_)
      extension[static_cast<std::size_t>(k)] = o;
  }
  for (std::size_t k = 0; k < cluster.tracks.size(); ++k) {
    PointTrack& track = cluster.tracks[k];
    // Marks each track that is already in the cluster, extended or not, so that the second stage
    // does not create it a second time.
    if (track.observations.size() > 1 && track.id >= 0 && static_cast<std::size_t>(track.id) < tracks.size())
      trackSeen[static_cast<std::size_t>(track.id)] = 1;
    if (!extension[k]) continue;
    track.observations.emplace_back(*extension[k]);
    countTrack(track);
  }
  log().log(10, logLine("number of points from p3p added to tracks: ", nrAdd));
  if (nrAdd <= minMatches) {
    cameras[c].calibrated = false;
    return false;
  }

  // New tracks from the struct tracks seen in c and in the cluster.
  const auto s = static_cast<int64_t>(tracks.size());
  std::vector<PointTrack> created(tracks.size());
  // Elements of char instead of bool on purpose: std::vector<bool> packs several flags into one
  // word, and threads writing neighbouring flags would then race.
  std::vector<char> made(tracks.size(), 0);
#pragma omp parallel for schedule(dynamic, 1024) num_threads(threads)
  for (int64_t i = 0; i < s; ++i) {
    const PointTrackStruct& record = tracks[static_cast<std::size_t>(i)];
    if (!record.filter || record.observations.size() < 2 || trackSeen[static_cast<std::size_t>(i)]) continue;
    const PointTrackObservationBase* inC = nullptr;
    for (const PointTrackObservationBase& o : record.observations)
      if (o.imageIndex == static_cast<int32_t>(c)) inC = &o;
    if (!inC) continue;
    PointTrack track;
    track.observations.emplace_back(*inC);
    // A struct track joined by the tie-point steps can hold two observations of one image; the new
    // track keeps the first, as two rays of one image would enter the triangulation twice.
    for (const PointTrackObservationBase& o : record.observations)
      if (validIndex(o.imageIndex, n) && cluster.clusterImages[static_cast<std::size_t>(o.imageIndex)] &&
          hasStoredRay(o) && !track.hasObservationInImage(o.imageIndex))
        track.observations.emplace_back(o);
    if (track.observations.size() < 2) continue;
    // An empty logger for the worker threads, so messages from the triangulation do not reach the
    // callbacks in parallel.
    LoggerCallbacks quiet;
    if (!track.compute3DPointLinear(cameras, quiet)) continue;
    auto& obs = track.observations;
    // The negated comparison also removes observations whose distance is infinite or NaN.
    obs.erase(std::remove_if(obs.begin(), obs.end(),
                             [&](const PointTrackObservation& o) {
                               return !(projectionDistance(cameras[static_cast<std::size_t>(o.imageIndex)],
                                                           track.position, o.pixel) < pointDistanceLimit_);
                             }),
              obs.end());
    if (obs.size() < 2) continue;
    track.id = static_cast<int32_t>(i);
    created[static_cast<std::size_t>(i)] = std::move(track);
    made[static_cast<std::size_t>(i)] = 1;
  }
  // Appending in index order on one thread keeps the order of the tracks independent of thread
  // timing, and with it all later steps that depend on that order.
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!made[i]) continue;
    trackSeen[i] = 1;
    countTrack(created[i]);
    cluster.tracks.push_back(std::move(created[i]));
  }
  if (nrAdd <= minMatches) {
    cameras[c].calibrated = false;
    log().log(10, logLine("failed to add nrAdd <= theAdd ", nrAdd, " ", minMatches));
    cluster.tracks.removeCameraFromTracks(static_cast<int32_t>(c), log());
    return false;
  }
  // The error is measured around the new image, with 30 percent of its own count as the limit: for
  // 200 observations in c the limit is 60.
  const double localError = localReprojectionError(cameras, cluster.tracks, addedCount,
                                                   static_cast<int32_t>(addedCount[c] * 0.3));
  log().log(20, logLine("Add image: ", cameras[c].fileName(), " with: ", nrAdd, " matches and error: ", localError));
  cluster.lastNrAdd = nrAdd;
  cluster.lastLocalError = localError;
  return true;
}

// Adds images until none is left, nothing changes any more or the run is cancelled. Each round
// picks the image that sees the most cluster tracks, estimates its pose, checks it against the
// tracks and adjusts the neighbourhood. When a candidate falls short, findMoreTracks is usually
// called to enrich the tracks, and the loop ends when that brings nothing new.
void CalibrateProcessingEssMatrix::growCluster(Cluster& cluster, const MatchCountMatrix& trackMatches,
                                               std::size_t minMatches, double maxPoseVariance, double maxError,
                                               bool updateInternals) {
  CameraImageVector& cameras = *common_.cameras;
  const std::size_t n = cameras.size();
  std::vector<std::size_t> candidateCount(n, 0);
  std::vector<int32_t> addedCount(n, 0);
  std::size_t candidate = cluster.second;
  bool stop = false;
  // Binds the state of the cluster, so the loop only has to name the error limit. It returns true
  // when no image was added since the last call.
  const auto more = [&](double error) {
    return findMoreTracks(updateInternals, cluster.nrAddedSinceGlob, *common_.initialTracks, cluster.tracks, cameras,
                          cluster.newImages, cluster.clusterImages, cluster.failCounter, randomEngine_,
                          cluster.updateEvery, error, cluster.toleranceB, cluster.scaleFromGps, common_.stop);
  };
  while (!stop) {
    if (cancelled()) break;
    // Falls as the cluster grows and is passed to the bundles as track division: 4000/3 is limited
    // to 40 at the start, 199 images give 20, and from 399 images on it is 10.
    cluster.updateEvery = std::clamp(4000 / (cluster.nUpdated + 1), 10, 40);
    if (cluster.nUpdated == cluster.nRemaining + 2) {
      log().log(10, logLine("done calibrating updated == nrRemainingImages ", cluster.nUpdated, " ", cluster.nRemaining));
      break;
    }
    // Counts for each free image how many observations it has in the source tracks behind the
    // cluster's tracks. Images that are on hold after a failure, calibrated or already in the
    // cluster are left out.
    std::fill(candidateCount.begin(), candidateCount.end(), 0);
    for (const PointTrack& track : cluster.tracks) {
      if (track.observations.size() < 2 || track.id < 0 ||
          static_cast<std::size_t>(track.id) >= common_.initialTracks->size())
        continue;
      for (const PointTrackObservationBase& o : (*common_.initialTracks)[static_cast<std::size_t>(track.id)].observations) {
        if (!validIndex(o.imageIndex, n)) continue;
        const auto i = static_cast<std::size_t>(o.imageIndex);
        if (cluster.failCounter[i] < 1 && !cameras[i].calibrated && !cluster.clusterImages[i]) ++candidateCount[i];
      }
    }
    std::size_t d = 1;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
      const CameraImage& image = cameras[i];
      // An image left out of pairing (a rig secondary processed as none, a thinned capture) is
      // placed through its rig, never on its own.
      const bool qualifies = image.status == Enabled && !image.excludedFromPairing &&
                             (!image.isRigSecondary() || cluster.scaleFromGps || !cluster.allRigsStandard);
      // With >= the later of two images with equal counts wins. As d starts at 1, an image without
      // any shared track does not qualify.
      if (qualifies && candidateCount[i] >= d) {
        candidate = i;
        d = candidateCount[i];
        found = true;
      }
    }
    if (!found) d = 1;
    log().log(10, logLine("try camera ", candidate, cameras[candidate].isRigSecondary() ? " (secondary)" : " (normal)"));
    // With minMatches 20, a best count of 10 or less is not worth a pose estimation. More tracks
    // are looked for instead, and the loop ends if no image was added since the last search.
    if (d <= minMatches / 2) {
      log().log(10, logLine("##failed to add maxM ", d, " ", minMatches));
      stop = more(maxError);
      continue;
    }
    // A threshold relative to the earlier additions: with a total of 900 and 4 images it is 900 *
    // 0.3 / 3 = 90. It applies only after 20 or more additions without a refresh and to counts up
    // to 200. The refresh sets nrAddedSinceGlob to 0, so the same image is not held up again right
    // away.
    const double sumMaxM = cluster.total * 0.3 / (cluster.nUpdated - 1);
    if (static_cast<double>(d) <= sumMaxM && cluster.nrAddedSinceGlob > 19 && d <= 200) {
      log().log(10, logLine("failed to add sumMaxM ", d, " ", sumMaxM));
      more(maxError);
      continue;
    }
    log().log(20, logLine("Best image to add: ", cameras[candidate].fileName(), " with ", d, " match candidates"));
    log().log(10, logLine("addTheMaxM: ", sumMaxM));
    // Picks the calibrated cluster image with the strongest connection to the candidate as the
    // start for the pose. If there is none, the reference of the previous round stays in use.
    int32_t bestWeight = -1;
    if (candidate < trackMatches.size())
      for (const auto& [j, weight] : trackMatches[candidate]) {
        if (!validIndex(j, n) || static_cast<std::size_t>(j) == candidate) continue;
        const auto k = static_cast<std::size_t>(j);
        if (cluster.clusterImages[k] && cameras[k].calibrated && weight > bestWeight) {
          bestWeight = weight;
          cluster.referenceImage = k;
        }
      }
    log().log(10, logLine("bestExist : ", cluster.referenceImage, " ", cameras[cluster.referenceImage].fileName(),
                       " maxMat ", bestWeight, " failed: ", cluster.nrFailed, " ", "nrAddedSinceGlob: ",
                       cluster.nrAddedSinceGlob, " ", "nrCal ", cluster.nUpdated, "/", cluster.nRemaining));
    // Entered before the attempt, so each way of failing below leaves the mark. Every added image
    // lowers it by 1, so a refused image sits out until two others have joined, unless
    // findMoreTracks clears the marks earlier.
    cluster.failCounter[candidate] += 2;
    if (d <= minMatches) {
      log().log(10, logLine("##failed to add nrMat ", d, " ", minMatches));
      stop = more(maxError);
      continue;
    }
    double variance = 0.0, inlierRatio = 0.0;
    const std::size_t m =
        estimatePoseFromTracks(candidate, cluster.referenceImage, cluster.tracks, minMatches, variance, inlierRatio);
    // This has to come before the test of the variance, which is 0 when there were too few
    // correspondences.
    if (m < minMatches) {
      log().log(10, logLine("failed to add nrCorr ", m, " ", minMatches));
      stop = more(maxError);
      continue;
    }
    // The expected number of inliers must exceed minMatches. With 50 correspondences and a ratio
    // of 0.3 only 15 remain, so a minimum of 20 refuses the image.
    if (variance >= maxPoseVariance || static_cast<double>(minMatches) >= static_cast<double>(m) * inlierRatio) {
      log().log(10, logLine("failed to add det/inliers ", variance, " (", maxPoseVariance, ") ",
                         static_cast<double>(m) * inlierRatio, " (", minMatches, ")"));
      if (cluster.nrFailed > 999) {
        stop = true;
        log().log(10, logLine("nrFailed >= maxFailed ", cluster.nrFailed, " ", 1000));
      }
      // With at most one image added to the initial pair, a poor pose is taken as a sign of a weak
      // start, and the cluster is ended.
      if (cluster.nUpdated <= 3) {
        stop = true;
        log().log(10, logLine("updated <= 3 ", cluster.nUpdated));
      }
      // Refreshes the tracks at the first failure and then at every fifth. The answer is ignored
      // here, so this call does not end the loop.
      if (cluster.nrFailed % 5 == 0) more(maxError);
      ++cluster.nrFailed;
      continue;
    }
    if (!acceptCandidate(cluster, candidate, minMatches, addedCount)) continue;
    const std::size_t c = candidate;
    cluster.nUpdated += 1;
    cluster.total += static_cast<double>(d);
    cluster.clusterImages[c] = true;
    cluster.newImages[c] = true;
    // Needs the scale from geotags, because the offsets between rig cameras can only be applied in
    // a scene of matching scale.
    if (cluster.scaleFromGps && cameras[c].rigIndex != -1 && cluster.allRigsStandard)
      placeRigPartners(cluster, c, maxError, updateInternals);
    if (log().progress)
      log().progress(static_cast<int>(static_cast<double>(cluster.nUpdated) / (cluster.nRemaining + 2) * 100.0));

    // Local bundle around the new image.
    if (cluster.lastLocalError >= maxError || cluster.nUpdated < 6) {
      int32_t sum = 0;
      // Counts the images that share more than 30 percent of the observations of the new image,
      // itself included. If this equals the size of the cluster, the whole cluster is closely tied
      // together, and stronger damping is used.
      for (std::size_t i = 0; i < n; ++i) sum += addedCount[i] > 0.3 * addedCount[c];
      int32_t threshold = 1;
      double damping = 1.0;
      if (cluster.nUpdated < 6) {
        damping = sum == cluster.nUpdated ? 100.0 : 1.0;
      } else if (sum == cluster.nUpdated) {
        threshold = 25;
        damping = 100.0;
      } else {
        // Limits the adjustment to images that are well connected to the new one: with 200
        // observations in c, an image needs more than 60.
        threshold = static_cast<int32_t>(addedCount[c] * 0.3);
      }
      // A rig secondary inherits the count of its reference image if that is higher, so it is
      // adjusted along with the reference even when it shares few tracks itself.
      std::vector<double> values(addedCount.begin(), addedCount.end());
      if (cluster.scaleFromGps)
        for (std::size_t i = 0; i < n; ++i) {
          const CameraImage& image = cameras[i];
          if (image.calibrated && image.isRigSecondary() && image.rigReferenceImage >= 0 &&
              static_cast<std::size_t>(image.rigReferenceImage) < n)
            values[i] = std::max(values[i], static_cast<double>(addedCount[static_cast<std::size_t>(image.rigReferenceImage)]));
        }
      std::vector<uint64_t> images;
      for (std::size_t i = 0; i < n; ++i)
        if (values[i] > threshold) images.push_back(i);
      TrackSubset subset(values, threshold, cluster.tracks, log());
      Parameters local;
      local.initialDamping = damping;
      local.toleranceB = 0.05;
      local.rmsStopThreshold = maxError;
      bundle(images, {}, local, cluster.scaleFromGps ? 1 : 0, 0, subset.tracks);
      removeTracksByWeight(subset.tracks, log(), 0.5);
      removeProjectionsByError(cameras, subset.tracks, log());
    }
    logTrackReprojectionStatistics(cameras, cluster.tracks, "Add", log().info);
    // The local step was not enough, so the whole scene is adjusted, and tracks that still exceed
    // maxError are removed.
    if (rmsTrackReprojectionError(cameras, cluster.tracks) >= 2.5) {
      Parameters global;
      global.toleranceB = 0.01;
      global.rmsStopThreshold = maxError / 10.0;
      bundle(imageList(nullptr), {}, global, cluster.scaleFromGps ? 1 : 0, cluster.updateEvery, cluster.tracks,
             common_.initialTracks);
      removeTracksByWeight(cluster.tracks, log(), 0.5);
      removeProjectionsByError(cameras, cluster.tracks, log());
      rmsTrackReprojectionError(cameras, cluster.tracks);
      removeTracksByError(cluster.tracks, maxError, log());
      logTrackReprojectionStatistics(cameras, cluster.tracks, "remerror", log().info);
    }
    cluster.nrAddedSinceGlob += 1;
    // Brings images that are on hold one step closer to another attempt.
    for (int32_t& f : cluster.failCounter)
      if (f > 0) --f;
    // With a frequency of 100 this applies at 10, 110 and 210 images. All marks are lifted, and
    // the count of -1 makes findMoreTracks go through all cluster images again and run the global
    // adjustment.
    if (cluster.nUpdated % cluster.updateFrequency == 10) {
      log().log(10, "optimize every updatevery ");
      std::fill(cluster.failCounter.begin(), cluster.failCounter.end(), 0);
      cluster.nrAddedSinceGlob = -1;
      more(maxError / 10.0);
    }
    log().log(20, logLine("Updated ", cluster.nUpdated, "/", cluster.nRemaining, " (", n, ") ", " trackSize: ",
                       cluster.tracks.size(), " nrAdd: ", cluster.lastNrAdd,
                       cameras[c].isRigSecondary() ? " (rig secondary)" : ""));
    log().log(20, "***********************");
    // A cluster scaled from geotags is kept on the geolocations of its initial pair. Any other has
    // no outside reference and is aligned to a local frame through its members.
    if (cluster.scaleFromGps) {
      fixScaleFromGps(cameras, cluster.tracks,
                      {static_cast<uint32_t>(cluster.first), static_cast<uint32_t>(cluster.second)}, log());
      continue;
    }
    std::vector<int32_t> members;
    for (std::size_t i = 0; i < n; ++i)
      if (cluster.clusterImages[i]) members.push_back(static_cast<int32_t>(i));
    alignToLocalFrame(cameras, members, cluster.tracks, log(), 10.0, 0.2, false, false);
  }
}

// Places the other cameras of a rig capture without estimating them. If c is a secondary, its
// reference camera is derived from it first; the enabled secondaries then follow from the
// reference. Called only for an image with a rig index, since that index is used to look up the
// rig.
void CalibrateProcessingEssMatrix::placeRigPartners(Cluster& cluster, std::size_t c, double maxError,
                                                    bool updateInternals) {
  CameraImageVector& cameras = *common_.cameras;
  const std::size_t n = cameras.size();
  const auto place = [&](std::size_t image, const RigPose& pose) {
    CameraExternals& externals = cameras[image].camera->externals();
    externals.setRotation(pose.rotation, true);
    externals.setPosition(pose.position, true);
    cameras[image].calibrated = true;
    cluster.nUpdated += 1;
    cluster.clusterImages[image] = cluster.newImages[image] = true;
  };
  int32_t placed = 0;
  // A primary image serves as its own master; for a secondary this is replaced below.
  std::size_t master = c;
  if (cameras[c].isRigSecondary()) {
    const int64_t m = cameras[c].rigReferenceImage;
    // A capture without a reference image (-1, or an index beyond the images) ends the rig step
    // like a reference that is not enabled: reading it would be out of bounds.
    if (m < 0 || static_cast<std::size_t>(m) >= n || cameras[static_cast<std::size_t>(m)].status != Enabled) return;
    master = static_cast<std::size_t>(m);
    const CameraExternals& own = cameras[c].camera->externals();
    const CameraRig& rig = cameras.rigs.at(static_cast<std::size_t>(cameras[c].rigIndex));
    place(master, rig.referencePose(static_cast<std::size_t>(cameras[c].rigCameraIndex), own.rotation(),
                                    own.position()));
    log().log(10, logLine("Calibrated master camera ", master, " ", cameras[master].fileName(),
                          " for secondary camera ", c));
    // Images that are excluded from pairing get a pose but are not counted, as they are not among
    // the images the loop tries to add on their own.
    placed += cameras[c].excludedFromPairing ? 0 : 1;
  }
  const CameraRig& rig = cameras.rigs.at(static_cast<std::size_t>(cameras[master].rigIndex));
  for (std::size_t l = 0; l < rig.relatives.size(); ++l) {
    const uint64_t s = cameras.findRigImage(static_cast<int64_t>(master), static_cast<int32_t>(l));
    // Image c keeps the pose estimated for it, and rig positions without an enabled image are
    // passed over.
    if (s >= n || s == c || cameras[s].status != Enabled) continue;
    place(s, cameras.rigSecondaryPose(s));
    log().log(10, logLine("Calibrated secondary camera ", s, " ", cameras[s].fileName(), " from master camera ",
                          master));
    placed += cameras[s].excludedFromPairing ? 0 : 1;
  }
  if (placed == 0) return;
  log().log(20, logLine("Calibrated ", placed, " rig cameras"));
  // Without a feature set or match set (a strategy run given none) there is nothing to re-match.
  if (features_ != nullptr && matches_ != nullptr)
    ReMatchProcessing::rematchInit({common_.resources.maxCPUs, common_.resources.useGpu}, settings_.doMatchesCrossCheck,
                                   settings_.pairGeneratorSettings, cameras, *cluster.overlap, *common_.initialTracks,
                                   cluster.tracks, *features_, *matches_, common_.stop, log());
  // The newly placed images have no tracks yet. They are added here with a tenth of the usual
  // error as the stop value, which also sets nrAddedSinceGlob back to 0.
  findMoreTracks(updateInternals, cluster.nrAddedSinceGlob, *common_.initialTracks, cluster.tracks, cameras,
                 cluster.newImages, cluster.clusterImages, cluster.failCounter, randomEngine_, cluster.updateEvery,
                 maxError / 10.0, cluster.toleranceB, cluster.scaleFromGps, common_.stop);
  cluster.nUpdated += placed;
}

// Carries out one attempt: it collects and solves candidate pairs, starts a cluster from the best
// one, grows it and hands it to completeCluster. Done means that no pair is left to try, Failed
// that the caller should try again with the same tracks, and any other answer comes from
// completeCluster.
CalibrateProcessingEssMatrix::CalibrateSeqStatus CalibrateProcessingEssMatrix::calibrateSeq(
    bool updateInternals, PointTrackStructVector& tracks, const MatchCountMatrix& trackMatches, std::vector<int32_t>& camTry,
    PointTrackStructVector& remainingTracks, const std::string& clusterFile, std::size_t minMatches,
    double maxPoseVariance, double maxError) {
  CameraImageVector& cameras = *common_.cameras;
  const std::size_t n = cameras.size();
  log().log(20, "*******************************");
  log().log(20, "*********CalibrateSeq**********");
  log().log(20, "*******************************");
  const bool internalOptimisation =
      std::any_of(settings_.internalsOptimType.begin(), settings_.internalsOptimType.end(),
                  [](const auto& entry) { return entry.second != OptimIntType::None; });
  log().log(20, logLine(clusterFile, " updateInternals: ", updateInternals ? "yes" : "no", " internal opt: ",
                     internalOptimisation ? "yes" : "no"));
  log().log(20, logLine("FeatureScale: ", featureScale_, " error: ", maxError, " track size: ", tracks.size()));
  Cluster cluster;
  // A quarter of the images, but at least 100: with 1000 images the full refresh comes every 250.
  cluster.updateFrequency = std::max<int32_t>(100, static_cast<int32_t>(n / 4));
  cluster.allRigsStandard = allRigsStandard(settings_.rigOptimization);
  log().log(15, "Initialize calibration");

  std::vector<init_frame_t> candidates = collectInitialPairs(camTry, trackMatches, cluster.allRigsStandard);
  if (candidates.empty()) {
    log().log(30, "No initial frame");
    bool relaxed = false;
    // Pairs whose cluster was thrown away get one more chance. Once tried again they become
    // TriedAfterRelax, which is not turned back into Relaxed, so this branch runs out of entries
    // and the search can end with Done.
    for (int32_t& t : camTry)
      if (t == ClusterDiscarded) {
        t = Relaxed;
        relaxed = true;
      }
    if (!relaxed) return Done;
    log().log(20, "Relax cluster restrictions");
    return Failed;
  }
  if (cancelled()) return Failed;
  // Keeps the memory that an image was relaxed. completeCluster reads it to spare such a cluster
  // from the size test.
  const auto markTried = [&camTry](int32_t image) {
    int32_t& t = camTry[static_cast<std::size_t>(image)];
    t = t == Relaxed ? TriedAfterRelax : Tried;
  };
  std::vector<PointTrackVector> pairTracks(candidates.size());
  std::vector<bool> calibratedPair(candidates.size(), false);
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    // Each call overwrites the poses of its two cameras, and candidates may share an image. Only
    // the poses stored in the candidate are reliable after this loop.
    const CalibrateSeqStatus result = calInitialPair(candidates[k], minMatches, maxError, tracks, pairTracks[k]);
    if (cancelled()) return Failed;
    calibratedPair[k] = result == Done;
    if (result == Failed) {
      markTried(candidates[k].first);
      markTried(candidates[k].second);
      pairTracks[k].clear();
    }
  }
  if (std::none_of(calibratedPair.begin(), calibratedPair.end(), [](bool b) { return b; })) {
    log().log(20, "All initial frames rejected.");
    return Failed;
  }
  double maxBaseline = 0.0;
  std::size_t maxTracks = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    maxBaseline = std::max(maxBaseline, candidates[k].medianRelBaseline);
    maxTracks = std::max(maxTracks, pairTracks[k].size());
  }
  std::optional<std::size_t> chosen;
  double best = 0.0;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const init_frame_t& f = candidates[k];
    const std::size_t count = pairTracks[k].size();
    const double trackScore = maxTracks == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(maxTracks);
    // Both parts of the score are relative to the best candidate. With 300 of at most 400 tracks
    // and a baseline of 0.04 against at most 0.05, it is 0.75 * 0.8 = 0.6. If no candidate has a
    // baseline, this part is 1 for all of them and the tracks alone decide.
    const double baselineScore = maxBaseline > 0 ? f.medianRelBaseline / maxBaseline : 1.0;
    const double score = baselineScore * trackScore;
    log().log(20, logLine("Init frame ", k + 1, " ", f.first, " -> ", f.second, ": ", f.nrMatches,
                       " matches, median rel baseline ", f.medianRelBaseline, " (", baselineScore, ")", " cal tracks ",
                       count, " (", trackScore, ")", " score ", score));
    // With the strict comparison the first of equal candidates wins, and a candidate with a score
    // of 0 is not chosen.
    if (count > 0 && score > best) {
      best = score;
      chosen = k;
    }
  }
  if (!chosen) {
    log().log(30, "No good initial frame");
    return Failed;
  }
  log().log(15, "Calibrate");
  const init_frame_t& pair = candidates[*chosen];
  cluster.first = static_cast<std::size_t>(pair.first);
  cluster.second = static_cast<std::size_t>(pair.second);
  cluster.tracks = std::move(pairTracks[*chosen]);
  pairTracks.clear();
  log().log(20, logLine("Select initial pair ", cluster.first, " ", cameras[cluster.first].fileName(), " - ",
                     cluster.second, " ", cameras[cluster.second].fileName()));
  // Puts back the poses stored by calInitialPair, because solving later candidates may have moved
  // these cameras.
  placeCamera(cameras[cluster.first], pair.rotation1, pair.position1);
  placeCamera(cameras[cluster.second], pair.rotation2, pair.position2);
  cameras[cluster.first].calibrated = cameras[cluster.second].calibrated = true;
  if (!cameras.rigs.empty() && cluster.allRigsStandard && cameras[cluster.first].hasGeolocation() &&
      cameras[cluster.second].hasGeolocation()) {
    // The pair's two centres onto their geotags: scale and shift, and the turn of the baseline.
    // Each camera added afterwards keeps the scene on the pair's geolocations (fixScaleFromGps).
    const CameraImage& a = cameras[cluster.first];
    const CameraImage& b = cameras[cluster.second];
    const Eigen::Vector3d baseline = b.cameraPosition() - a.cameraPosition();
    const Eigen::Vector3d target = b.geolocation - a.geolocation;
    // Two photos tagged at one spot (or two coinciding centres) give no scale: fitting them would
    // shrink the whole cluster to a point, so the pair is then left in its own frame.
    if (baseline.norm() > 0 && target.norm() > 0) {
      OptimiseRigidTransform3D fit({a.geolocation, b.geolocation}, {a.cameraPosition(), b.cameraPosition()},
                                   &randomEngine_);
      // Two pairs fit exactly; a refinement would have no residual to weigh.
      fit.computeInitialTransform();
      const RigidTransform transform = fit.resultTransform();
      cluster.tracks.applyRigidTransform(cameras, transform, log());
      log().log(10, logLine("Transform: ", transform));
      for (const CameraImage* image : {&a, &b})
        log().log(10, logLine("orig ", image->cameraPosition().transpose(), " gps ", image->geolocation.transpose()));
      // Set only after the scene has really been transformed, since from here on rig offsets and
      // rig bundles rely on the metric scale.
      cluster.scaleFromGps = true;
      log().log(20, "Obtain scale from GPS");
    }
  }
  // The pair counts as tried even if its cluster succeeds, so a later attempt does not start from
  // it again.
  markTried(pair.first);
  markTried(pair.second);
  cluster.clusterImages.assign(n, false);
  cluster.clusterImages[cluster.first] = cluster.clusterImages[cluster.second] = true;
  // A copy: both images of the pair count as new for the first search for tracks.
  cluster.newImages = cluster.clusterImages;
  cluster.failCounter.assign(n, 0);
  cluster.referenceImage = cluster.first;
  cluster.overlap = std::make_unique<OverlapEstimator>(&cameras, &cluster.tracks, common_.stop, &log(), 20, 60.0);
  // Runs after the pair has been flagged as calibrated, so it leaves the pair out, and after
  // scaleFromGps has been decided, because that determines whether rig secondaries count.
  for (const CameraImage& image : cameras.images)
    cluster.nRemaining += image.status == Enabled && !image.calibrated &&
                          (!image.isRigSecondary() || cluster.scaleFromGps || !cluster.allRigsStandard);
  logTrackReprojectionStatistics(cameras, cluster.tracks, "Start calibrating", log().info);

  growCluster(cluster, trackMatches, minMatches, maxPoseVariance, maxError, updateInternals);
  return completeCluster(cluster, updateInternals, camTry, remainingTracks, clusterFile, maxError);
}

// Finishes a grown cluster: a last search for tracks, a final adjustment and cleaning, and then
// the decision to keep or discard it. A kept cluster is written to its file and leaves only tracks
// between unused images. A discarded one loses its calibrated flags and passes on all tracks.
CalibrateProcessingEssMatrix::CalibrateSeqStatus CalibrateProcessingEssMatrix::completeCluster(
    Cluster& cluster, bool updateInternals, std::vector<int32_t>& camTry, PointTrackStructVector& remainingTracks,
    const std::string& clusterFile, double maxError) {
  CameraImageVector& cameras = *common_.cameras;
  const std::size_t n = cameras.size();
  const PointTrackStructVector& tracks = *common_.initialTracks;
  log().log(20, "***********************");
  log().log(20, "****Cluster done*******");
  log().log(20, "***********************");
  const auto uncalibrateCluster = [&] {
    for (std::size_t i = 0; i < n; ++i)
      if (cluster.clusterImages[i]) cameras[i].calibrated = false;
  };
  // No image could be added to the initial pair. All tracks stay available, and as the pair is
  // already marked as tried, the next attempt starts elsewhere.
  if (cluster.nUpdated <= 2) {
    log().log(20, "Less than 3 cameras in cluster, ignored");
    uncalibrateCluster();
    remainingTracks = tracks;
    return remainingTracks.size() < 3 ? Done : Continue;  // nothing to report
  } else {
    cluster.newImages = cluster.clusterImages;
    // Must not be 0, or findMoreTracks would return without adding anything. The value 1 offers
    // all cluster images again but runs the global adjustment only at an error of 2.5 or more, as
    // the final one follows anyway.
    cluster.nrAddedSinceGlob = 1;
    findMoreTracks(updateInternals, cluster.nrAddedSinceGlob, *common_.initialTracks, cluster.tracks, cameras,
                   cluster.newImages, cluster.clusterImages, cluster.failCounter, randomEngine_, cluster.updateEvery,
                   maxError, cluster.toleranceB, cluster.scaleFromGps, common_.stop);

    // Final bundle.
    const bool manyImages = cameras.countCalibrated() >= 50;
    std::map<uint64_t, OptimIntType> internals;
    for (const auto& [sensor, type] : settings_.internalsOptimType)
      internals[sensor] = manyImages && (type == OptimIntType::Leading || type == OptimIntType::All)
                              ? OptimIntType::Leading
                              : OptimIntType::None;
    Parameters final;
    final.toleranceA = 1e-30;
    final.toleranceB = 0.01;
    final.rmsStopThreshold = maxError / 10.0;
    final.relativeDecreaseStopThreshold = 0.0;
    // The final adjustment uses rig mode 2 for a cluster scaled from geotags, where the
    // adjustments during growth use 1.
    bundle(imageList(nullptr), internals, final, cluster.scaleFromGps ? 2 : 0, cluster.updateEvery, cluster.tracks,
           common_.initialTracks);
    const bool perspective =
        cameras[cluster.referenceImage].camera->internals().sensorModel() == SensorPerspective;
    // The result is read per image below: 0 means the cluster made no use of the image, so its
    // observations may go to the next cluster.
    const std::vector<int32_t> imageUse = cleanUpClusterTracks(cameras, cluster.tracks, cluster.clusterImages,
                                                               cluster.allRigsStandard, perspective, "final", log());

    bool relaxedCluster = false;
    for (std::size_t i = 0; i < n; ++i)
      relaxedCluster = relaxedCluster || (cluster.clusterImages[i] && (camTry[i] == Relaxed || camTry[i] == TriedAfterRelax));
    bool discard = false;
    // Discards a cluster that has at most 50 images and covers no more than a quarter of the rest:
    // 30 images with 200 remaining go, 60 stay. A relaxed cluster is exempt, since it has already
    // failed this way once, but it still needs 20 tracks.
    if (cluster.nUpdated <= cluster.nRemaining / 4 && cluster.nUpdated <= 50 && !relaxedCluster) {
      log().log(20, logLine("Cluster too small: ", cluster.nUpdated, "/", cluster.nRemaining));
      discard = true;
    } else if (cluster.tracks.size() < 20) {
      log().log(20, logLine("Not enough tracks (", cluster.tracks.size(), ")"));
      discard = true;
    }
    if (discard) {
      uncalibrateCluster();
      remainingTracks = tracks;
      // Only the two starting images get the mark that allows a later relaxation. Those already
      // tried after a relaxation keep theirs, or the search could go round in circles.
      for (const std::size_t i : {cluster.first, cluster.second})
        if (camTry[i] != TriedAfterRelax) camTry[i] = ClusterDiscarded;
    } else {
      // A cluster record that cannot be written is said on the error channel: block merging
      // would otherwise lose the cluster's cameras with only the writer's warning.
      if (!writeCameraTracks(clusterFile, cameras, cluster.tracks, *common_.controlPoints, false, log(),
                             cluster.clusterImages))
        log().log(40, "Failed to write the cluster record " + clusterFile);
      // Cuts the observations of used images out of each track. A track in images 1, 2, 7 and 9
      // goes on with 7 and 9 if the cluster used 1 and 2; if it also used 7, a single observation
      // is left and the track is dropped.
      for (const PointTrackStruct& record : tracks) {
        PointTrackStruct rest;
        rest.filter = record.filter;
        rest.weight = record.weight;
        for (const PointTrackObservationBase& o : record.observations)
          if (validIndex(o.imageIndex, n) && imageUse[static_cast<std::size_t>(o.imageIndex)] == 0)
            rest.observations.push_back(o);
        if (rest.observations.size() > 1) remainingTracks.push_back(std::move(rest));
      }
      if (common_.calibratedTracks.empty())
        common_.calibratedTracks = cluster.tracks;
      else
        common_.calibratedTracks.clear();
    }
  }
  log().log(10, "Calibrated images in this cluster: ");
  std::size_t inCluster = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!cameras[i].calibrated || cameras[i].status != Enabled || !cluster.clusterImages[i]) continue;
    ++inCluster;
    log().log(10, logLine(cameras[i].fileName(), " [updated ", 1, "]"));
  }
  log().log(20, logLine(inCluster, "/", cameras.countEnabled(), " images in this cluster"));
  // With fewer than 3 tracks left another cluster has no prospect, so the whole search ends here.
  return remainingTracks.size() < 3 ? Done : Continue;
}

}  // namespace kwarel::calibration
