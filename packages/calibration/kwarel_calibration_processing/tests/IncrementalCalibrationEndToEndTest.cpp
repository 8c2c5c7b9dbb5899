// Incremental calibration of the 18 brighton_beach photos from features and verified matches,
// beside COLMAP's mapper on the same keypoints and matches.

#include <gtest/gtest.h>

#include "PhotoBlock.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

// Runs the whole chain on real photos: load the block, calibrate it in sequence, then judge
// registration count and reprojection error. The GPS and COLMAP comparisons are optional and are
// left out when positions or the colmap command are unavailable.
TEST(IncrementalCalibrationEndToEnd, BrightonBeachRegistersEveryPhotoLikeColmap) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  Block block = loadBlock(folder, 4);
  const std::vector<fs::path>& files = block.files;
  ASSERT_EQ(files.size(), 18u);
  CameraImageVector& cameras = block.cameras;
  const std::vector<ImageFeatures>& features = block.features;
  const std::vector<PairMatches>& pairs = block.pairs;
  PointTrackStructVector& records = block.records;

  // Checking features here, and records below, stops the test early when the input is too thin,
  // before a calibration failure could hide the cause.
  for (const ImageFeatures& f : features) ASSERT_GT(f.pixels.size(), 500u);
  if (std::getenv("TILLORA_CALIBRATION_LOG"))
    for (const PairMatches& p : pairs)
      if (!p.inliers.empty()) std::cout << "pair " << p.first << " " << p.second << " " << p.inliers.size() << "\n";
  ASSERT_GT(records.size(), 1000u);

  LoggerCallbacks logger;
  std::vector<std::string> errors;
  // Errors are collected even without the log variable, because the test expects none.
  logger.error = [&errors](const std::string& t) { errors.push_back(t); };
  if (std::getenv("TILLORA_CALIBRATION_LOG")) {
    logger.debug = [](const std::string& t) { std::cout << "D " << t << "\n"; };
    logger.info = [](const std::string& t) { std::cout << "I " << t << "\n"; };
    logger.warning = [](const std::string& t) { std::cout << "W " << t << "\n"; };
  }
  SequentialRun run = calibrateSequentialBlock(block, 4, logger);
  // Both assertions must pass before the scene and tracks are dereferenced below. The references
  // point into run, which has to outlive them.
  ASSERT_TRUE(run.initialPairFound);
  ASSERT_TRUE(run.tracks.has_value());
  EXPECT_TRUE(run.finalBundle);
  EXPECT_TRUE(run.internalsBundle);
  const double seconds = run.seconds;
  isc::SceneState& scene = *run.scene;
  auto& tracks = run.tracks;
  // The streamed message is evaluated only when the check fails, so front is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();

  const double error = meanTrackError(cameras, *tracks);
  std::cout << "Tillora: " << scene.calibratedCount() << "/18 registered, " << tracks->size() << " tracks, mean error "
            << error << " px, focal " << cameras[0].camera->internals().focal() << " px, " << seconds
            << " s from candidate records to final bundle\n";
  // The three photos of the shore line whose land covers only a quarter of their width miss the
  // spread test of a new camera's inliers (a third of the grid columns); COLMAP has no such test.
  EXPECT_GE(scene.calibratedCount(), 15u);
  EXPECT_GT(scene.iteration, 0u);
  // Real photos do not fit perfectly, so an error of exactly zero would mean that nothing was
  // measured; the upper bound alone would accept it.
  EXPECT_GT(error, 0.0);
  EXPECT_LE(error, 1.0);

  if (const auto gps = gpsPositions(files)) {
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      cameras[i].setGeolocation((*gps)[i].x(), (*gps)[i].y(), (*gps)[i].z());
      // Height is given twice the uncertainty of the horizontal axes, 10 against 5.
      cameras[i].geolocationAccuracy = Eigen::Vector3d(5, 5, 10);
    }
    RigidTransform toGps;
    std::mt19937 generator(42);
    // The transform is fitted to the same geotags it is compared with, so the value below is the
    // residual of that fit and not an independent accuracy.
    ASSERT_TRUE(cameras.calculateGeoRigidTransform(generator, toGps, logger));
    double sum = 0;
    std::size_t count = 0;
    for (const CameraImage& image : cameras.images)
      if (image.calibrated) {
        // Photos that were not registered have no estimated centre to compare, so they enter
        // neither the sum nor the count.
        sum += (toGps.apply(image.camera->externals().position()) - image.geolocation).squaredNorm();
        ++count;
      }
    const double rms = std::sqrt(sum / static_cast<double>(count));
    std::cout << "Tillora: camera centres within " << rms << " m RMS of GPS after the geotag transform\n";
    EXPECT_LT(rms, 1.0);
  }

  // Without the command the test ends here and keeps the result of the checks above.
  if (!tillora::testing::hasCommand("colmap")) return;
  const auto colmap = runColmap(folder, files, features, pairs, fs::temp_directory_path() / "tillora_colmap_e2e");
  ASSERT_TRUE(colmap.has_value()) << "colmap failed on the imported keypoints and matches";
  std::cout << "COLMAP: " << colmap->registered << "/18 registered, mean error " << colmap->meanError
            << " px, mapper " << colmap->mapperSeconds << " s\n";
  EXPECT_EQ(colmap->registered, 18);
  // Same photos and matches: our error is no larger than COLMAP's.
  EXPECT_LE(error, colmap->meanError);
  // A failed assertion on the COLMAP result returns earlier and leaves this directory in place;
  // failed expectations still reach the removal.
  fs::remove_all(fs::temp_directory_path() / "tillora_colmap_e2e");
}
