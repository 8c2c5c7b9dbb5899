/*
 * Calibrates a block of images from one sensor and places the result on their geolocations.
 * Keypoints and verified pair matches are computed in parallel and joined into track records; an
 * initial pair is then grown into a scene, bundled, and moved by one rigid transform. An image's
 * index is its identity throughout: the input, features, cameras, track observations and output
 * cameras all use the same position, so none of these lists may be reordered or compacted. Each
 * stage needs the one before it, and a cancel request is looked at during or after the long ones.
 */
#include "kwarel_calibration_impl/BlockCalibration.h"
#include "kwarel_calibration_impl/BlockMatching.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

// Runs body(i) for i in [0, n) on up to `threads` threads; stops handing out items once cancel
// answers true. Answers false when cancelled.
bool forEachItem(std::size_t n, uint64_t threads, const std::function<void(std::size_t)>& body,
                 const std::function<bool()>& cancel, const std::function<void(std::size_t)>& done) {
  // The counter hands each index to exactly one worker, so a body that writes only to its own slot
  // of a presized vector needs no lock.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  std::mutex mutex;
  std::size_t finished = 0;
  auto worker = [&] {
    for (;;) {
      if (stopped.load()) return;
      // Workers call cancel concurrently and outside the mutex, so it must tolerate that. It is
      // asked before an index is taken, so a request arriving after the last item still makes the
      // whole call answer false.
      if (cancel && cancel()) {
        stopped = true;
        return;
      }
      const std::size_t i = next.fetch_add(1);
      if (i >= n) return;
      body(i);
      // The count and the callback share the lock, so done sees 1, 2, 3 and so on, one call at a
      // time, whatever order the items finish in.
      std::lock_guard lock(mutex);
      done(++finished);
    }
  };
  std::vector<std::thread> pool;
  // The calling thread is itself a worker, hence the loop from 1: 8 threads and 3 items give a
  // count of 3 and two spawned threads. Zero threads or zero items still give a count of 1.
  const auto count = std::max<uint64_t>(1, std::min<uint64_t>(threads, n));
  for (uint64_t t = 1; t < count; ++t) pool.emplace_back(worker);
  worker();
  for (auto& thread : pool) thread.join();
  return !stopped.load();
}

// Pairs to match: all of them for small blocks, else each image with its nearest geolocated ones.
std::vector<std::pair<std::size_t, std::size_t>> candidatePairs(const std::vector<BlockImageInput>& images,
                                                                const BlockCalibrationSettings& settings) {
  std::vector<std::pair<std::size_t, std::size_t>> links;
  const std::size_t n = images.size();
  const bool located = std::all_of(images.begin(), images.end(), [](const auto& i) { return i.geolocation.has_value(); });
  // A single image without a geolocation forces the exhaustive list, because the distances below
  // dereference the geolocation of every image. Five images give 10 pairs.
  if (n <= settings.exhaustiveLimit || !located) {
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = a + 1; b < n; ++b) links.emplace_back(a, b);
    return links;
  }
  std::set<std::pair<std::size_t, std::size_t>> unique;
  for (std::size_t a = 0; a < n; ++a) {
    std::vector<std::pair<double, std::size_t>> distances;
    for (std::size_t b = 0; b < n; ++b)
      if (b != a) distances.emplace_back((*images[a].geolocation - *images[b].geolocation).head<2>().norm(), b);
    const auto k = std::min(settings.neighbours, distances.size());
    std::partial_sort(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(k), distances.end());
    // The smaller index goes first, so when image 2 picks 5 and image 5 picks 2 the set holds (2,
    // 5) once. An image can end up in more pairs than settings.neighbours, since others may pick
    // it too. Distances are horizontal; height plays no part.
    for (std::size_t j = 0; j < k; ++j) unique.insert(std::minmax(a, distances[j].second));
  }
  return {unique.begin(), unique.end()};
}

}  // namespace

BlockCalibrationResult calibrateBlock(const std::vector<BlockImageInput>& images,
                                      const BlockCalibrationSettings& settings, const LoggerCallbacks& logger,
                                      const std::function<void(double)>& progress, const std::function<bool()>& cancel) {
  const auto report = [&progress](double percent) {
    if (progress) progress(std::clamp(percent, 0.0, 100.0));
  };
  const auto cancelled = [&cancel] { return cancel && cancel(); };
  if (images.size() < 2) return BlockCalibrationError{"At least two images are needed for a calibration"};
  for (const auto& image : images)
    if (image.sensor.id != images.front().sensor.id)
      return BlockCalibrationError{"Images of more than one sensor cannot be calibrated together"};
  const std::shared_ptr<AbstractCamera> lens = cameraFromSensorDescription(images.front().sensor);
  if (!lens) return BlockCalibrationError{"Unsupported camera model of sensor " + images.front().sensor.name};
  // The same 1 is the key of config.internalsOptimisation below; change both together.
  lens->setId(1);
  const int width = images.front().sensor.width;
  const double focal = std::max(1.0, lens->focal());

  CameraImageVector cameras;
  for (std::size_t i = 0; i < images.size(); ++i) {
    CameraImage image(images[i].path, CalibCamera(*lens, i, ShutterModel::GlobalShutter), images[i].accuracy.x(),
                      images[i].accuracy.z(), OrientationPrior(), 0.0, true);
    image.status = Enabled;
    image.calibrated = false;
    if (images[i].geolocation) image.setGeolocation(images[i].geolocation->x(), images[i].geolocation->y(),
                                                    images[i].geolocation->z());
    cameras.images.push_back(std::move(image));
  }

  // Keypoints: 0-40 %.
  std::vector<ImageFeatures> features(images.size());
  if (!forEachItem(
          images.size(), settings.threads,
          [&](std::size_t i) { features[i] = extractFeatures(images[i].path, width, settings.maxFeatures); }, cancel,
          [&](std::size_t done) { report(40.0 * done / images.size()); }))
    return BlockCalibrationCanceled{};
  // An image without keypoints is only warned about and keeps its place, so that indices stay
  // aligned.
  for (std::size_t i = 0; i < images.size(); ++i)
    if (features[i].pixels.empty() && logger.warning) logger.warning("No keypoints in image " + images[i].path);

  // Verified matches: 40-70 %.
  const auto links = candidatePairs(images, settings);
  std::vector<PairMatches> pairs(links.size());
  // Matching fills the 40 to 70 % range: 50 of 100 pairs done reports 55.
  if (!forEachItem(
          links.size(), settings.threads,
          [&](std::size_t k) { pairs[k] = verifiedMatches(links[k].first, links[k].second, features, cameras, focal); },
          cancel, [&](std::size_t done) { report(40.0 + 30.0 * done / std::max<std::size_t>(links.size(), 1)); }))
    return BlockCalibrationCanceled{};
  PointTrackStructVector records = candidateRecords(features, pairs);
  // The records are built, and nothing below reads the keypoints, so their memory is released
  // before the calibration.
  features.clear();
  if (logger.info) logger.info("Calibration tracks: " + std::to_string(records.size()));

  // Incremental calibration and final bundles: 70-100 %.
  SensorModels sensors{cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  CalibrateProcessingCommon common(Resources{settings.threads, 0}, &sensors, &corrections, 0, &cameras, &records,
                                   cancel ? cancel : [] { return false; }, &logger);
  common.prepareInitialTracks();
  common.analyseAutomaticTiePoints(40);
  std::vector<std::shared_ptr<AbstractCamera>> internals{cameras[0].camera->internals().clone()};
  std::vector<int32_t> pairStatus(cameras.size(), isc::PairFresh);
  // The scene is given pointers to these locals, and common to some of them, so they must outlive
  // both.
  isc::SceneState scene(&internals, &records, &cameras, &pairStatus);
  isc::ConfigParameters config;
  config.threadCount = static_cast<std::size_t>(std::max<uint64_t>(1, settings.threads));
  config.internalsOptimisation = {{1, OptimIntType::None}};
  auto scored = isc::scoreCameraPairsByTotalTrackLength(records, cameras);
  // Ascending order: the pair with the highest score comes last.
  std::sort(scored.begin(), scored.end(),
            [](const isc::PairScore& a, const isc::PairScore& b) { return a.score < b.score; });
  // The fixed seed makes the draws repeatable. One generator serves the initial pair, the
  // sequential calibration and the georeferencing in turn, so an extra draw in one shifts the
  // later ones.
  std::mt19937 generator(42);
  const CancelCheck check = [&] { return cancelled(); };
  const auto initial = isc::findInitialPair(scored, config, scene, generator, logger, check);
  // Tested before the status, so that a search cut short by the user is reported as cancelled and
  // not as a missing initial pair. The same order is kept after the sequential calibration.
  if (cancelled()) return BlockCalibrationCanceled{};
  if (initial.status != isc::InitialPairStatus::Found) return BlockCalibrationError{"No initial pair found"};
  report(75.0);
  auto tracks = isc::calibrateSequentially(*initial.pair, config, scene, generator, logger, check);
  if (cancelled()) return BlockCalibrationCanceled{};
  if (!tracks) return BlockCalibrationError{"The incremental calibration failed"};
  report(90.0);
  runFinalBundleAdjustment(config, scene, *tracks, logger, check);
  if (settings.optimizeInternals) optimizeBlockInternals(common, config, scene, cameras, *tracks);
  if (cancelled()) return BlockCalibrationCanceled{};

  // Onto the geolocations.
  std::vector<Eigen::Vector3d> targets, sources, tolerances;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (!cameras[i].calibrated || !images[i].geolocation) continue;
    targets.push_back(*images[i].geolocation);
    sources.push_back(cameras[i].cameraPosition());
    tolerances.push_back(images[i].accuracy);
  }
  // Two points would leave the rotation about the line joining them undetermined.
  if (targets.size() < 3) return BlockCalibrationError{"Fewer than three calibrated images have a geolocation"};
  const RigidTransform transform = estimateGeoRigidTransform(targets, sources, tolerances, generator);

  BlockCalibrationOutput output;
  output.cameras.resize(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (!cameras[i].calibrated) continue;
    // Cameras and track points get the same rigid transform, which leaves the reprojections
    // unchanged. Uncalibrated images keep a default entry in the output.
    cameras[i].camera->externals().applyTransform(transform);
    output.cameras[i] = cameras[i].camera->toCameraParameter();
  }
  for (const PointTrack& track : *tracks) {
    BlockTrack out;
    out.position = transform.apply(track.position);
    for (const auto& o : track.observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < cameras.size() &&
          cameras[static_cast<std::size_t>(o.imageIndex)].calibrated)
        out.observations.push_back({static_cast<uint64_t>(o.imageIndex), o.pixel});
    // A track seen in images 0, 3 and 5 survives with two observations if 3 is uncalibrated, and
    // is dropped if 5 is as well.
    if (out.observations.size() >= 2) output.tracks.push_back(std::move(out));
  }
  report(100.0);
  return output;
}

}  // namespace kwarel::calibration
