// The trusted-location strategy on the 18 brighton_beach photos after the keypoint, pair,
// matching and track steps: every photo placed at its GPS position and at the orientation of its
// gimbal angles, refined by the bundle schedule, and calibrated at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "BrightonSteps.h"
#include "kwarel_calibration_impl/GeotagStrategy.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_types/Rotation.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

TEST(GeotagStrategyEndToEnd, BrightonBeachPlacedFromGeotagsAndGimbalAngles) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const fs::path work = fs::temp_directory_path() / ("geotag_strategy_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  auto steps = testphotos::runStepsBeforeCalibration(folder, work);
  ASSERT_TRUE(steps) << "a photo without GPS position";
  CameraImageVector& cameras = steps->photos.cameras;
  ASSERT_EQ(cameras.size(), 18u);
  for (CameraImage& image : cameras.images) {
    const auto angles = testphotos::recordedAnglesOfGimbal(image.path);
    ASSERT_TRUE(angles) << image.path;
    image.orientationPrior = OpkPrior(angles->x(), angles->y(), angles->z(), Radians, true);
  }
  const std::vector<Eigen::Vector3d> tags = [&] {
    std::vector<Eigen::Vector3d> out;
    for (const CameraImage& image : cameras.images) out.push_back(image.geolocation);
    return out;
  }();

  const SensorModels models{cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  // The second flight line (DJI_0024-0029, flown the other way) keeps too few tracks through the
  // schedule's thresholds with these tags and loses its calibration in the final camera filter.
  // The third run uses an accuracy filter whose limit every photo passes, so that the images the
  // final camera filter took out are added again by the incremental camera addition.
  const struct {
    CalibrateProcessingGeoTag::PipelineStrategy pipeline;
    int32_t filter;
    const char* name;
  } runs[] = {{CalibrateProcessingGeoTag::PipelineStrategy::Default, 0, "default"},
              {CalibrateProcessingGeoTag::PipelineStrategy::Robust, 0, "robust"},
              {CalibrateProcessingGeoTag::PipelineStrategy::Default, 1, "default, accuracy filter"}};
  for (const auto& run : runs) {
    const auto pipeline = run.pipeline;
    CameraImageVector placed = cameras;
    PointTrackStructVector initial = steps->tracks;
    PointTrackControlVector controls;
    CalibrateProcessingGeoTag::Settings settings;
    settings.internalsOptimType = {{1, OptimIntType::All}};
    settings.externalsOptimType = OptimExtType::All;
    settings.pipelineStrategy = pipeline;
    settings.geotagAccuracyFilter = run.filter;
    settings.geotagAccuracyLimit = 100.0f;
    std::vector<std::string> lines;
    LoggerCallbacks logger;
    logger.info = [&lines](const std::string& t) { lines.push_back(t); };
    logger.warning = [&lines](const std::string& t) { lines.push_back("W " + t); };
    logger.error = [&lines](const std::string& t) { lines.push_back("E " + t); };
    logger.debug = [&lines](const std::string& t) { lines.push_back("D " + t); };
    const auto start = std::chrono::steady_clock::now();
    CalibrateProcessingGeoTag strategy(models, corrections, settings, Resources{.maxCPUs = 4}, placed, controls, initial,
                                       steps->matches, *steps->features, [] { return false; }, logger);
    strategy.init();
    const bool result = strategy.calibrate();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string name = run.name;
    const std::string logName = std::to_string(&run - runs) + ".log";
    {
      std::ofstream out(work / logName);
      for (const auto& line : lines) out << line << "\n";
    }
    ASSERT_TRUE(result) << "see " << (work / logName);
    EXPECT_GE(placed.countCalibratedEnabled(), run.filter == 0 ? 12u : 18u) << "see " << (work / logName);
    EXPECT_EQ(placed.georeferenceStatus, 1);
    PointTrackVector& tracks = strategy.calibratedTracks();
    EXPECT_GT(tracks.size(), 1000u);
    double squared = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < placed.size(); ++i)
      if (placed[i].calibrated) {
        squared += (placed[i].cameraPosition() - tags[i]).squaredNorm();
        ++count;
      }
    const double moved = count ? std::sqrt(squared / static_cast<double>(count)) : -1.0;
    const double error = rmsTrackReprojectionError(placed, tracks);
    EXPECT_LT(error, 1.5);
    std::cout << "Tillora trusted-location strategy (" << name << "): " << placed.countCalibratedEnabled()
              << "/18 calibrated, " << tracks.size() << " tracks, RMS reprojection error " << error
              << " px (scale-normalised), calibrated centres " << moved << " m RMS from their geotags, " << seconds
              << " s\n";
  }
  // TILLORA_KEEP_TEST_WORK keeps the work folder and its logs.
  if (!HasFailure() && !std::getenv("TILLORA_KEEP_TEST_WORK")) fs::remove_all(work);
}
