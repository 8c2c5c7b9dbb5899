// The sequential strategy on the 18 brighton_beach photos after the keypoint, pair, matching and
// track steps, then block georeferencing and block merging: one scene with every photo calibrated
// and the camera centres on the photos' GPS positions.
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include "BrightonSteps.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/BlockMerging.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

// The callbacks capture this, so a Log has to stay at its address and outlive whatever was given
// its logger; the callbacks of a copy would still append to the first object's lines. Info lines
// are stored as they come, the other levels with a letter in front.
struct Log {
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  Log() {
    logger.info = [this](const std::string& t) { lines.push_back(t); };
    logger.warning = [this](const std::string& t) { lines.push_back("W " + t); };
    logger.error = [this](const std::string& t) { lines.push_back("E " + t); };
    logger.debug = [this](const std::string& t) { lines.push_back("D " + t); };
  }
  // Opening the stream empties the file, so repeated calls with the same path leave one complete
  // log rather than repeated parts.
  void dump(const fs::path& path) const {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << "\n";
  }
};

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct MergedScene {
  CameraImageVector cameras;
  PointTrackVector tracks;
  std::size_t calibrated = 0;
  // Stays at -1 when no camera is calibrated, which still passes an upper bound, so the number of
  // calibrated cameras has to be checked beside it.
  double gpsRms = -1.0;  // centres against their geotags, no fit
  double reprojection = 0.0;
  double seconds = 0.0;
};

// Each record onto its geotags, then one scene over the photos.
MergedScene georeferenceAndMerge(const std::vector<std::string>& records, const CameraImageVector& photos,
                                 const fs::path& work, Log& log) {
  MergedScene scene;
  const auto start = std::chrono::steady_clock::now();
  // The models come from the first photo alone, so the list must hold at least one photo.
  const SensorModels models{photos[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  GeoreferenceProcessing::Settings geo;
  geo.clusterFiles = records;
  geo.internalsOptimType = {{1, OptimIntType::None}};
  {
    // The merge below gets the record paths and not this object, so the moved poses have to reach
    // it through the files. The scope ends the object before those files are read again.
    GeoreferenceProcessing georeference(4, models, corrections, geo, [] { return false; }, log.logger);
    georeference.transformGeoReferenceClusters();
  }
  // The merge fills in the scene's own list, and the caller's photos stay as they were for the
  // next strategy.
  scene.cameras = photos;
  EXPECT_TRUE(mergeClusters(records, (work / "cameras_calibrated.kwb").string(),
                            (work / "tracks_calibrated.kwb").string(), true, Eigen::Vector3d::Zero(), scene.cameras,
                            scene.tracks, log.logger));
  // Taken before the error sums, so the time covers georeferencing and merging only.
  scene.seconds = seconds(start);
  EXPECT_TRUE(fs::exists(work / "cameras_calibrated.kwb"));
  EXPECT_TRUE(fs::exists(work / "tracks_calibrated.kwb"));
  double squared = 0.0;
  for (std::size_t i = 0; i < scene.cameras.size(); ++i) {
    if (!scene.cameras[i].isCalibratedAndEnabled()) continue;
    ++scene.calibrated;
    // Both points are compared directly, without a fit, so any leftover shift, rotation or scale
    // counts in full.
    squared += (scene.cameras[i].cameraPosition() - scene.cameras[i].geolocation).squaredNorm();
  }
  // The mean runs over calibrated cameras only, and the check avoids dividing by zero. Two cameras
  // 0.3 m and 0.4 m off give sqrt((0.09 + 0.16) / 2), about 0.35 m.
  if (scene.calibrated) scene.gpsRms = std::sqrt(squared / static_cast<double>(scene.calibrated));
  scene.reprojection = rmsTrackReprojectionError(scene.cameras, scene.tracks);
  return scene;
}

}  // namespace

TEST(SequentialStrategyEndToEnd, BrightonBeachClustersGeoreferencedAndMergedOntoTheGpsPositions) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  // The process id keeps simultaneous runs apart. Leftovers under the same name are removed first,
  // as old records in the folder would be listed along with the new ones.
  const fs::path work = fs::temp_directory_path() / ("sequential_strategy_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work / "clusters");
  auto steps = testphotos::runStepsBeforeCalibration(folder, work);
  ASSERT_TRUE(steps) << "a photo without GPS position";
  ASSERT_EQ(steps->photos.cameras.size(), 18u);
  ASSERT_GT(steps->tracks.size(), 1000u);

  // The strategy writes its cluster records.
  CameraImageVector cameras = steps->photos.cameras;
  // The strategy gets copies of cameras and tracks because calibrating changes the cameras it is
  // given, and the standard strategy further down must start from the same input.
  PointTrackStructVector tracks = steps->tracks;
  const SensorModels models{cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingSequential::Settings settings;
  settings.initialPairCandidates = 10;  // as the scene calibration step sets them
  settings.maxVarianceTrackFraction = 0.5;
  settings.threads = 4;
  settings.internalsOptimType = {{1, OptimIntType::All}};
  // Only a base for names: the record of iteration 0 becomes clusters_cls0.kwdrec in the same
  // folder.
  settings.clustersBasePath = (work / "clusters" / "clusters.kwb").string();
  Log log;
  auto start = std::chrono::steady_clock::now();
  {
    CalibrateProcessingSequential strategy(models, corrections, settings, cameras, controls, tracks,
                                           [] { return false; }, log.logger);
    ASSERT_TRUE(strategy.calibrate());
  }
  const double strategySeconds = seconds(start);
  std::vector<std::string> records = listClusterRecords((work / "clusters").string());
  // Text order puts cls10 before cls2, but cls0 still comes first, which is all the name check
  // below relies on.
  std::sort(records.begin(), records.end());
  // Written before the assertion, so the file named in its message exists when it fails.
  log.dump(work / "sequential.log");
  ASSERT_FALSE(records.empty()) << "see " << (work / "sequential.log");
  EXPECT_EQ(fs::path(records[0]).filename(), "clusters_cls0.kwdrec");

  // Each record onto its geotags, then one scene. The addition of the incremental calibration
  // asks a new camera's inliers to cover half the image's columns (a third on retries); the first
  // flight line overlaps the others on a quarter of the width only, so its six photos stay out.
  const MergedScene merged = georeferenceAndMerge(records, steps->photos.cameras, work, log);
  // Rewrites the same file, now with the lines from georeferencing and merging added.
  log.dump(work / "sequential.log");
  // 18 photos less the six of the first flight line leave 12; a run that also places some of those
  // six passes too.
  EXPECT_GE(merged.calibrated, 12u) << "see " << (work / "sequential.log");
  EXPECT_LT(merged.gpsRms, 1.0);
  EXPECT_LT(merged.reprojection, 1.5);
  std::cout << "Tillora sequential strategy: " << records.size() << " cluster record(s) in " << strategySeconds
            << " s; georeferenced and merged in " << merged.seconds << " s: " << merged.calibrated
            << "/18 calibrated, " << merged.tracks.size() << " tracks, RMS reprojection error "
            << merged.reprojection << " px (scale-normalised), centres " << merged.gpsRms << " m RMS from GPS\n";

  // The standard strategy's record through the same georeferencing and merging: every photo.
  fs::create_directories(work / "standard");
  {
    // Fresh copies again, so that no pose from the sequential run reaches this one.
    CameraImageVector standardCameras = steps->photos.cameras;
    PointTrackStructVector standardTracks = steps->tracks;
    CalibrateProcessingEssMatrix::Settings standard;
    standard.clustersResultsBasePath = (work / "standard" / "cluster").string();
    standard.internalsOptimType = {{1, OptimIntType::All}};
    // Features and matches are passed as pointers into steps, which therefore has to live until
    // this strategy is done.
    CalibrateProcessingEssMatrix strategy(models, corrections, standard, Resources{.maxCPUs = 4}, standardCameras, controls,
                                          standardTracks, steps->features.get(), &steps->matches,
                                          [] { return false; }, log.logger);
    ASSERT_TRUE(strategy.calibrate());
  }
  const auto standardRecords = listClusterRecords((work / "standard").string());
  // A second record would mean the photos were split into clusters, so the test stops here rather
  // than judge a merged result as one block.
  ASSERT_EQ(standardRecords.size(), 1u);
  // The subfolder keeps the merged files apart. With the first work folder, the existence checks
  // would find the files of the sequential run and prove nothing.
  const MergedScene whole = georeferenceAndMerge(standardRecords, steps->photos.cameras, work / "standard", log);
  log.dump(work / "sequential.log");
  // Exact, unlike the lower bound of 12 above: this strategy has to place the first flight line as
  // well.
  EXPECT_EQ(whole.calibrated, 18u);
  EXPECT_LT(whole.gpsRms, 1.0);
  std::cout << "Standard strategy's record georeferenced and merged in " << whole.seconds << " s: "
            << whole.calibrated << "/18 calibrated, " << whole.tracks.size() << " tracks, " << whole.reprojection
            << " px, centres " << whole.gpsRms << " m RMS from GPS\n";
  // TILLORA_KEEP_TEST_WORK keeps the work folder and its logs.
  if (!HasFailure() && !std::getenv("TILLORA_KEEP_TEST_WORK")) fs::remove_all(work);
}
