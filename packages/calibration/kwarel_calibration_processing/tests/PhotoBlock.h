/*
 * Prepares a folder of photos for the sequential calibration and solves the same block with COLMAP
 * for comparison. loadBlock fills a Block whose files, cameras and features share one index, which
 * the pairs refer to; calibrateSequentialBlock then works on that Block in place and reports in a
 * SequentialRun. runColmap takes the same files, features and pairs, but hands them over as text
 * files and reads its numbers from the tools' output. meanTrackError and gpsPositions supply
 * figures to judge a result by. All photos are treated as coming from one lens with id 1.
 */
#pragma once

// A real photo block for the incremental calibration: features at half resolution, descriptor
// matches verified by an essential matrix, candidate records over them, the camera records with
// the lens of the photos, and the same keypoints and matches run through COLMAP's mapper.

#include <opencv2/imgcodecs.hpp>

#include <Eigen/Geometry>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "kwarel_calibration_impl/BlockMatching.h"
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/TextScan.h"

namespace kwarel::calibration::photoblock {

namespace fs = std::filesystem;


// The size is assumed, not read from the photos. The lens record, its principal point (2000, 1125)
// and the focal length of about 2344 px all follow from it, so a folder with photos of another
// size needs other constants.
constexpr int kWidth = 4000;
constexpr int kHeight = 2250;
// 3.61 mm lens on the 6.16 mm wide sensor of the FC300S, in pixels of the 4000 px width.
constexpr double kFocal = 3.61 / 6.16 * kWidth;
constexpr std::size_t kMaxFeatures = 20000;

inline ImageFeatures extract(const fs::path& path) { return extractFeatures(path.string(), kWidth, kMaxFeatures); }

// The id is the photo's index in the block. The lens id is 1 for every photo, and
// calibrateSequentialBlock relies on that when it keys the internals setting by 1.
inline CameraImage makeImage(const fs::path& path, uint64_t id) {
  PerspectiveCamera3 lens(kFocal, kWidth / 2.0, kHeight / 2.0, 0.0, 0.0, 0.0, kWidth, kHeight);
  lens.setId(1);
  lens.setNames("FC300S", "FC300S");
  CameraImage image(path.string(), CalibCamera(lens, id, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(),
                    0.0, true);
  image.status = Enabled;
  image.calibrated = false;
  return image;
}

// Mean over tracks of each track's mean residual length, as COLMAP's model analyser reports.
inline double meanTrackError(const CameraImageVector& cameras, PointTrackVector& tracks) {
  double sum = 0;
  std::size_t count = 0;
  for (PointTrack& track : tracks) {
    // Writes the new error into the track, which is why the tracks are not const.
    updateTrackMeanReprojectionError(cameras, track);
    // A negative error marks a track without a usable mean. It is left out of both sum and count,
    // so errors 0.5, 1.5 and -1 give 1.0. With no usable track at all the result is -1.
    if (track.error < 0) continue;
    sum += track.error;
    ++count;
  }
  return count ? sum / static_cast<double>(count) : -1.0;
}

// Latitude, longitude, altitude of every photo, in a local east-north-up frame in metres.
inline std::optional<std::vector<Eigen::Vector3d>> gpsPositions(const std::vector<fs::path>& photos) {
  if (!tillora::testing::hasCommand("exiftool")) return std::nullopt;
  std::vector<Eigen::Vector3d> lla;
  for (const fs::path& photo : photos) {
    // With -n the values are plain signed decimals and with -s3 they come without tag names, so
    // three stream reads in the order latitude, longitude, altitude are enough.
    const auto out = tillora::testing::runCommandChecked("exiftool -n -s3 -GPSLatitude -GPSLongitude -GPSAltitude '" +
                                                         photo.string() + "'");
    if (!out) return std::nullopt;
    std::istringstream in(*out);
    Eigen::Vector3d v;
    in >> v.x() >> v.y() >> v.z();
    // A photo lacking one of the three tags ends the whole call, so a returned vector has one
    // position per photo, at the photo's index.
    if (!in) return std::nullopt;
    lla.push_back(v);
  }
  // The positions are flattened around the first photo, which becomes the origin, so the list
  // needs at least one photo. A degree of latitude gives about 111,319 m; a degree of longitude is
  // shortened by the cosine of the first latitude, to about half of that at 60 degrees. This holds
  // only over a small area.
  constexpr double kEarth = 6378137.0;
  const double lat0 = lla[0].x() * M_PI / 180.0;
  std::vector<Eigen::Vector3d> enu;
  for (const auto& v : lla)
    enu.emplace_back((v.y() - lla[0].y()) * M_PI / 180.0 * kEarth * std::cos(lat0),
                     (v.x() - lla[0].x()) * M_PI / 180.0 * kEarth, v.z() - lla[0].z());
  return enu;
}

// The -1 values stay when the analyser's text lacks the matching line, so a caller can tell an
// unread figure from a real zero.
struct ColmapResult {
  int registered = -1;
  double meanError = -1;
  double mapperSeconds = 0;
  double mapperPeakMiB = 0;  // when /usr/bin/time is there to tell
};

// Returns nothing as soon as one of the COLMAP commands fails. files must lie directly in photos,
// because only their file names are written out, and features[i] must belong to files[i].
inline std::optional<ColmapResult> runColmap(const fs::path& photos, const std::vector<fs::path>& files,
                                      const std::vector<ImageFeatures>& features,
                                      const std::vector<PairMatches>& pairs, const fs::path& work) {
  using tillora::testing::runCommandChecked;
  // Everything in the work folder is deleted, so that no database or model of an earlier run is
  // picked up. Pass a folder that holds nothing else.
  fs::remove_all(work);
  fs::create_directories(work / "keypoints");
  fs::create_directories(work / "sparse");
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::ofstream out(work / "keypoints" / (files[i].filename().string() + ".txt"));
    // COLMAP's text format: a header with keypoint count and descriptor length, then x, y, scale,
    // orientation and 128 descriptor values per keypoint. Orientation and descriptors can be zero
    // because the matches are imported and never computed from them.
    out << features[i].pixels.size() << " 128\n";
    for (std::size_t f = 0; f < features[i].pixels.size(); ++f) {
      out << features[i].pixels[f].x() << " " << features[i].pixels[f].y() << " " << features[i].scales[f] << " 0";
      for (int k = 0; k < 128; ++k) out << " 0";
      out << "\n";
    }
  }
  {
    std::ofstream out(work / "matches.txt");
    for (const PairMatches& p : pairs) {
      if (p.inliers.empty()) continue;
      out << files[p.first].filename().string() << " " << files[p.second].filename().string() << "\n";
      // The numbers are positions in the keypoint files, so those files must keep the order of
      // features[i].pixels. The blank line after the list ends the pair's block.
      for (const auto& [a, b] : p.inliers) out << a << " " << b << "\n";
      out << "\n";
    }
  }
  const std::string db = (work / "db.db").string();
  const std::string quiet = " > /dev/null 2>&1";
  const std::string offscreen = "QT_QPA_PLATFORM=offscreen ";
  if (!runCommandChecked("colmap database_creator --database_path " + db + quiet)) return std::nullopt;
  // One shared camera for all photos, like the single lens id in makeImage. The features must be
  // imported before the matches, which refer to them.
  if (!runCommandChecked("colmap feature_importer --database_path " + db + " --image_path '" + photos.string() +
                         "' --import_path " + (work / "keypoints").string() + " --ImageReader.single_camera 1" + quiet))
    return std::nullopt;
  // The type "inliers" tells COLMAP that the pairs are already verified, so both calibrations
  // start from the same matches.
  if (!runCommandChecked(offscreen + "colmap matches_importer --SiftMatching.use_gpu 0 --database_path " + db +
                         " --match_list_path " + (work / "matches.txt").string() + " --match_type inliers" + quiet))
    return std::nullopt;
  // Started after the imports, so that mapperSeconds covers the mapper alone.
  const auto start = std::chrono::steady_clock::now();
  const bool timed = fs::exists("/usr/bin/time");
  const std::string peakFile = (work / "peak.txt").string();
  // GNU time writes the peak resident memory in KiB to a file of its own, since the command's
  // output is thrown away; 2097152 there becomes 2048 MiB.
  if (!runCommandChecked((timed ? "/usr/bin/time -f %M -o " + peakFile + " " : std::string()) +
                         "colmap mapper --Mapper.num_threads 4 --database_path " + db + " --image_path '" +
                         photos.string() + "' --output_path " + (work / "sparse").string() + quiet))
    return std::nullopt;
  ColmapResult result;
  if (timed) {
    std::ifstream peak(peakFile);
    double kib = 0;
    if (peak >> kib) result.mapperPeakMiB = kib / 1024.0;
  }
  result.mapperSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The mapper numbers its models from 0 and may write several when the block falls apart. Only
  // model 0 is analysed, so photos registered in another model are not counted. Both output
  // streams are captured, whichever the report goes to.
  const auto analysis = runCommandChecked("colmap model_analyzer --path " + (work / "sparse" / "0").string() + " 2>&1");
  if (!analysis) return std::nullopt;
  if (const auto registered = tillora::testing::valueAfter(*analysis, "Registered images: ", tillora::testing::kDigits))
    result.registered = std::stoi(*registered);
  if (const auto error = tillora::testing::numberAfter(*analysis, "Mean reprojection error: ")) result.meanError = *error;
  return result;
}


// The photos of the folder, their camera records, features, verified matches of every pair and
// the candidate records over them.
struct Block {
  std::vector<fs::path> files;
  CameraImageVector cameras;
  std::vector<ImageFeatures> features;
  // One entry for each pair of photos, also when no match survived: 10 photos give 45 entries.
  std::vector<PairMatches> pairs;
  PointTrackStructVector records;
};

inline Block loadBlock(const fs::path& folder, int threads) {
  Block block;
  // The extension is compared exactly, so files ending in .jpg are passed over.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".JPG") block.files.push_back(entry.path());
  // Directory iteration has no fixed order. Sorting comes before the ids are given out, so a photo
  // keeps its id from run to run.
  std::sort(block.files.begin(), block.files.end());
  for (std::size_t i = 0; i < block.files.size(); ++i) block.cameras.images.push_back(makeImage(block.files[i], i));
  // Sized before the parallel loop, so that each thread writes only to its own element and needs
  // no lock. The pairs below are handled the same way.
  block.features.resize(block.files.size());
#pragma omp parallel for schedule(dynamic) num_threads(threads)
  for (std::size_t i = 0; i < block.files.size(); ++i) block.features[i] = extract(block.files[i]);
  std::vector<std::pair<std::size_t, std::size_t>> links;
  for (std::size_t a = 0; a < block.files.size(); ++a)
    for (std::size_t b = a + 1; b < block.files.size(); ++b) links.emplace_back(a, b);
  block.pairs.resize(links.size());
#pragma omp parallel for schedule(dynamic) num_threads(threads)
  for (std::size_t k = 0; k < links.size(); ++k)
    block.pairs[k] = verifiedMatches(links[k].first, links[k].second, block.features, block.cameras, kFocal);
  block.records = candidateRecords(block.features, block.pairs);
  return block;
}

// If no initial pair is found, tracks stays empty, both bundle flags stay false and seconds stays
// 0; check initialPairFound first.
struct SequentialRun {
  std::vector<std::shared_ptr<AbstractCamera>> internals;
  std::vector<int32_t> pairStatus;
  std::unique_ptr<isc::SceneState> scene;
  std::optional<PointTrackVector> tracks;
  bool initialPairFound = false;
  bool finalBundle = false;
  bool internalsBundle = false;
  double seconds = 0.0;
};

// The sequential iteration of a strategy, from the candidate records to the final bundle, then
// the bundle over all parameters that a strategy runs once internals stay fixed below 100 images.
inline SequentialRun calibrateSequentialBlock(Block& block, int threads, const LoggerCallbacks& logger) {
  const auto start = std::chrono::steady_clock::now();
  SequentialRun run;
  CameraImageVector& cameras = block.cameras;
  // The first camera stands for all, as they share one lens, so the block must hold at least one
  // photo.
  SensorModels sensors{cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  CalibrateProcessingCommon common(Resources{.maxCPUs = static_cast<uint64_t>(threads)}, &sensors, &corrections, nullptr, 0, &cameras,
                                   &block.records, [] { return false; }, &logger);
  common.prepareInitialTracks();
  common.analyseAutomaticTiePoints(40);
  run.internals = {cameras[0].camera->internals().clone()};
  // One status per camera, in the order of the block's cameras.
  run.pairStatus.assign(cameras.size(), isc::PairState::Fresh);
  run.scene = std::make_unique<isc::SceneState>(&run.internals, &block.records, &cameras, &run.pairStatus);
  isc::ConfigParameters config;
  config.threadCount = static_cast<std::size_t>(threads);
  // Key 1 is the lens id set in makeImage. The internals stay fixed here and are left to
  // optimizeBlockInternals at the end.
  config.internalsOptimisation = {{1, OptimIntType::None}};
  auto scored = isc::scoreCameraPairsByTotalTrackLength(block.records, cameras);
  std::sort(scored.begin(), scored.end(),
            [](const isc::PairScore& a, const isc::PairScore& b) { return a.score < b.score; });
  // A fixed seed makes runs repeatable. The same generator goes on into calibrateSequentially, so
  // a change in how many numbers the pair search draws also changes the later steps.
  std::mt19937 generator(42);
  const auto never = [] { return false; };
  const auto initial = isc::findInitialPair(scored, config, *run.scene, generator, logger, never);
  run.initialPairFound = initial.status == isc::InitialPairStatus::Found;
  if (!run.initialPairFound) return run;
  run.tracks = isc::calibrateSequentially(*initial.pair, config, *run.scene, generator, logger, never);
  run.finalBundle = runFinalBundleAdjustment(config, *run.scene, *run.tracks, logger, never);
  run.internalsBundle = optimizeBlockInternals(common, config, *run.scene, cameras, *run.tracks);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace kwarel::calibration::photoblock
