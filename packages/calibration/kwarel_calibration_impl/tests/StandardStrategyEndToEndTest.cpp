// The standard strategy on the 18 brighton_beach photos after the keypoint, pair, matching and
// track steps: one cluster record with every photo calibrated, COLMAP-like reprojection error
// and camera centres on the photos' GPS positions after a similarity fit; a second run writes
// the same record.
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "BrightonPhotos.h"
#include "PhotoPositions.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "kwarel_calibration_impl/TrackGenerator.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

struct Log {
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  Log() {
    logger.info = [this](const std::string& t) { lines.push_back(t); };
    logger.warning = [this](const std::string& t) { lines.push_back("W " + t); };
    logger.error = [this](const std::string& t) { lines.push_back("E " + t); };
  }
  void dump(const fs::path& path) const {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << "\n";
  }
};

std::vector<char> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct StrategyRun {
  bool result = false;
  double seconds = 0.0;
  std::vector<std::string> records;
};

StrategyRun runStandard(CameraImageVector cameras, PointTrackStructVector tracks, const FeatureSet& features,
                        const MatchSet& matches, const fs::path& clusters, uint64_t threads, const fs::path& logPath) {
  fs::create_directories(clusters);
  CalibrateProcessingEssMatrix::Settings settings;
  settings.clustersResultsBasePath = (clusters / "cluster").string();
  settings.internalsOptimType = {{1, OptimIntType::All}};
  const SensorModels models{cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  Log log;
  StrategyRun run;
  const auto start = std::chrono::steady_clock::now();
  CalibrateProcessingEssMatrix strategy(models, corrections, settings, Resources{threads, 0}, cameras, controls,
                                        tracks, &features, &matches, [] { return false; }, log.logger);
  run.result = strategy.calibrate();
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.records = listClusterRecords(clusters.string());
  std::sort(run.records.begin(), run.records.end());
  log.dump(logPath);
  return run;
}

}  // namespace

TEST(StandardStrategyEndToEnd, BrightonBeachOneClusterOnTheGpsPositions) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  testphotos::Photos photos = testphotos::loadPhotos(folder);
  ASSERT_EQ(photos.cameras.size(), 18u);
  const fs::path work = fs::temp_directory_path() / ("standard_strategy_" + std::to_string(::getpid()));
  fs::create_directories(work);

  // The steps before the calibration, with the run's defaults.
  InitialProcessingSettings settings;
  settings.featuresImageScale = 0.5;
  settings.maxCPUs = 4;
  settings.maxRamMB = 8000;
  settings.featuresPath = (work / "features.bin").string();
  settings.initTracksPath = (work / "tracks_initial.kwb").string();
  settings.initCameraImageVectorPath = (work / "cameras_initial.kwb").string();
  settings.originalMatchesPath = (work / "originalMatches.bin").string();
  settings.matchesPath = (work / "matches.bin").string();
  settings.imageRelationPath = (work / "image_relations.kwb").string();
  InitialProcessingCallbacks callbacks;
  auto stepLogger = std::make_unique<LoggerCallbacks>();
  auto [features, processed] =
      modules::extractFeatures(settings, photos.infos, photos.ranges, photos.cameras, stepLogger, callbacks, {});
  HeightMap heights;
  std::vector<Eigen::Vector3d> gps;
  for (std::size_t i = 0; i < 18; ++i) {
    heights[i] = 0.0;
    const auto position = testphotos::utmPosition(photos.cameras[i].path);
    ASSERT_TRUE(position) << photos.cameras[i].path;
    gps.push_back(*position);
    const Eigen::Vector3d relative = *position - gps.front() + Eigen::Vector3d(1000, 1000, 0);
    photos.cameras[i].setGeolocation(relative.x(), relative.y(), position->z());
  }
  const SelectedPairs selected = selectImagePairs(makePairGeneratorSettings(settings), features.get(), photos.cameras,
                                                  heights, PointTrackControlVector(), stepLogger, callbacks);
  auto [matches, relations] = modules::matchFeatures(settings, selected.pairs, processed, photos.cameras, *features,
                                                     false, stepLogger, callbacks);
  const PointTrackStructVector tracks =
      buildTracks(settings, *features, matches, *stepLogger, callbacks, photos.cameras);
  ASSERT_GT(tracks.size(), 1000u);

  const StrategyRun first = runStandard(photos.cameras, tracks, *features, matches, work / "clusters", 4,
                                        work / "first.log");
  ASSERT_TRUE(first.result);
  ASSERT_EQ(first.records.size(), 1u) << "see " << (work / "first.log");
  EXPECT_EQ(fs::path(first.records[0]).filename(), "cluster_000.kwdrec");

  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector calibrated;
  PointTrackControlVector controls;
  Log readLog;
  ASSERT_TRUE(readCameraTracks(first.records[0], header, cameras, calibrated, controls, readLog.logger));
  EXPECT_EQ(header.imageCount, 18u) << "see " << (work / "first.log");
  EXPECT_EQ(header.trackCount, calibrated.size());

  // COLMAP's convention: the mean over the tracks of each track's mean residual.
  double sum = 0.0;
  for (PointTrack& track : calibrated) {
    updateTrackMeanReprojectionError(cameras, track);
    sum += track.error;
  }
  const double meanError = calibrated.empty() ? 0.0 : sum / static_cast<double>(calibrated.size());
  EXPECT_LE(meanError, 1.0);

  // Centres against GPS after a similarity fit.
  std::vector<std::size_t> placed;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].calibrated) placed.push_back(i);
  ASSERT_GE(placed.size(), 3u);
  Eigen::Matrix3Xd source(3, placed.size()), target(3, placed.size());
  for (std::size_t k = 0; k < placed.size(); ++k) {
    source.col(static_cast<Eigen::Index>(k)) = cameras[placed[k]].cameraPosition();
    target.col(static_cast<Eigen::Index>(k)) = gps[placed[k]] - gps.front();
  }
  const Eigen::Matrix4d similarity = Eigen::umeyama(source, target, true);
  double squared = 0.0;
  for (std::size_t k = 0; k < placed.size(); ++k) {
    const Eigen::Vector3d moved =
        (similarity * source.col(static_cast<Eigen::Index>(k)).homogeneous()).head<3>();
    squared += (moved - target.col(static_cast<Eigen::Index>(k))).squaredNorm();
  }
  const double rms = std::sqrt(squared / static_cast<double>(placed.size()));
  EXPECT_LT(rms, 1.0);
  std::cout << "Tillora standard strategy: " << placed.size() << "/18 calibrated, " << calibrated.size()
            << " tracks, mean reprojection error " << meanError << " px, centres " << rms
            << " m RMS from GPS after a similarity fit, " << first.seconds << " s\n";

  // A second run, on one thread, gives the same cluster: the same images, nearly the same tracks and the same
  // centres. (Not to the last bit: the adjustment's elimination order follows the addresses of
  // its parameter blocks, and its sums change in the last digits with them.)
  const StrategyRun second = runStandard(photos.cameras, tracks, *features, matches, work / "again", 1,
                                         work / "second.log");
  ASSERT_EQ(second.records.size(), 1u);
  ClusterSummary again;
  CameraImageVector againCameras;
  PointTrackVector againTracks;
  ASSERT_TRUE(readCameraTracks(second.records[0], again, againCameras, againTracks, controls, readLog.logger));
  EXPECT_EQ(again.imageCount, header.imageCount);
  EXPECT_NEAR(static_cast<double>(again.trackCount), static_cast<double>(header.trackCount),
              0.01 * static_cast<double>(header.trackCount));
  double largest = 0.0, spread = 0.0;
  for (const std::size_t i : placed) {
    ASSERT_TRUE(againCameras[i].calibrated) << i;
    largest = std::max(largest, (againCameras[i].cameraPosition() - cameras[i].cameraPosition()).norm());
    spread = std::max(spread, (cameras[i].cameraPosition() - cameras[placed[0]].cameraPosition()).norm());
  }
  EXPECT_LT(largest, 1e-3 * spread);
  std::cout << "second run: " << again.trackCount << " tracks, centres within " << largest / spread
            << " of the block's extent\n";
  if (!HasFailure()) fs::remove_all(work);
}
