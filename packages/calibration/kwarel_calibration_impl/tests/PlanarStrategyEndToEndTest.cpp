// The low-texture planar strategy on the 18 brighton_beach photos after the keypoint, pair,
// matching and track steps, with homography relations fitted over the candidate tracks: the
// run goes to its end; its figures are printed.
#include <gtest/gtest.h>

#include <regex>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <unistd.h>

#include "BrightonSteps.h"
#include "kwarel_calibration_impl/PlanarStrategy.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

// Both tests send the photos through the same chain. The steps before calibration give cameras,
// features, matches and tracks; HomographyFit derives image relations from a prepared copy of the
// tracks; CalibrateProcessingHomography then takes those relations together with the tracks from
// the earlier steps, and prepare() has to succeed before run(). The first test holds the result
// against fixed accuracy bounds, the second compares two runs with each other. Each test works in
// its own temporary folder, which it deletes only when no check has failed, so that a failing run
// can be inspected.
TEST(PlanarStrategyEndToEnd, BrightonBeachRunsToItsEnd) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  // The process id keeps test processes running at the same time apart. An id can come round
  // again, so leftovers under the same name are cleared before the folder is made.
  const fs::path work = fs::temp_directory_path() / ("planar_strategy_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  auto steps = testphotos::runStepsBeforeCalibration(folder, work);
  ASSERT_TRUE(steps) << "a photo without GPS position";
  // A reference, not a copy: the strategy is given this same object, and the figures below are
  // read from its images after the run.
  CameraImageVector& cameras = steps->photos.cameras;

  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) {
#pragma omp critical(planar_e2e_log)
    // A vector can't take push_back from several OpenMP threads at once, so the named critical
    // section lets them append one at a time.
    lines.push_back(t);
  };
  logger.warning = [&lines](const std::string& t) { lines.push_back("W " + t); };
  logger.error = [&lines](const std::string& t) { lines.push_back("E " + t); };
  const auto start = std::chrono::steady_clock::now();
  // The relations are fitted over the tracks as the strategy prepares them (rays, grid selection).
  const SensorModels models{cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  // The preparation and the fit work on this vector, while the strategy further down is handed
  // steps->tracks.
  PointTrackStructVector rays = steps->tracks;
  {
    CalibrateProcessingCommon common(Resources{.maxCPUs = 4}, &models, &corrections, nullptr, 0, &cameras, &rays,
                                     [] { return false; }, &logger);
    common.prepareInitialTracks();
    common.analyseAutomaticTiePoints(100);
  }
  HomographyFit fit(&rays, &cameras, 4.0, 0.0, 20, &logger, TwoImageRelationMatrix());
  ASSERT_TRUE(fit.runStep("Calculating more image relations", 4, [](int) {}));
  // The store can hold null entries, so the check counts the valid relations and shows the full
  // size only in the failure message.
  ASSERT_GT(fit.store().validRelationCount(), 0u) << fit.store().relations.size() << " relations";
  const TwoImageRelationMatrix relations = fit.store();
  // The clock was started before the tracks were prepared, so this time covers the preparation as
  // well as the fit.
  const double fitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  PointTrackControlVector controls;
  CalibrateProcessingHomography::Settings settings;
  settings.internalsOptimType = {{1, OptimIntType::All}};
  settings.imageRelationPath = (work / "image_relations.kwb").string();
  CalibrateProcessingHomography strategy(models, corrections, settings, Resources{.maxCPUs = 4}, cameras, controls,
                                         steps->tracks, *steps->features, steps->matches, relations,
                                         [] { return false; }, logger);
  ASSERT_TRUE(strategy.prepare()) << ::testing::PrintToString(lines);
  const auto runStart = std::chrono::steady_clock::now();
  ASSERT_TRUE(strategy.run());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
  {
    // The inner scope closes the stream, so the log is complete on disk before its path is
    // printed. It is written ahead of the checks, so a missed bound still leaves it behind.
    std::ofstream out(work / "planar.log");
    for (const auto& line : lines) out << line << "\n";
  }
  PointTrackVector& tracks = strategy.calibratedTracks();
  double squared = 0.0;
  std::size_t calibrated = 0;
  for (const CameraImage& image : cameras.images)
    if (image.isCalibratedAndEnabled()) {
      ++calibrated;
      squared += (image.cameraPosition() - image.geolocation).squaredNorm();
    }
  // With no calibrated camera the division would be 0/0, so -1 marks that case; it would pass the
  // upper bound on rms, and it is the check on the calibrated count that fails then. Example: 18
  // cameras each 2 m from their geotag sum to 72, and sqrt(72 / 18) gives 2 m.
  const double rms = calibrated ? std::sqrt(squared / static_cast<double>(calibrated)) : -1.0;
  const double error = rmsTrackReprojectionError(cameras, tracks);
  double meanSum = 0.0;
  for (PointTrack& track : tracks) {
    // This refreshes track.error in place, so it must come before the sum reads it. Each track
    // then weighs the same however many photos see it: errors of 1 and 2 px average to 1.5.
    updateTrackMeanReprojectionError(cameras, track);
    meanSum += track.error;
  }
  const double meanError = tracks.empty() ? 0.0 : meanSum / static_cast<double>(tracks.size());
  std::cout << "Tillora planar strategy: " << relations.validRelationCount() << " homography relations in "
            << fitSeconds << " s; " << calibrated << "/18 calibrated, " << tracks.size()
            << " tracks, mean reprojection error " << meanError << " px, RMS " << error
            << " px (scale-normalised), centres " << rms
            << " m RMS from their geotags, " << seconds << " s (log " << (work / "planar.log") << ")\n";
  EXPECT_GE(calibrated, 15u);  // 18 in the runs seen
  EXPECT_LT(error, 1.5);
  EXPECT_LT(meanError, 2.0);  // 1.14 px in the runs seen
  EXPECT_LT(rms, 3.0);
  // Searching with rfind from position 0 matches only at the start of a line, so a warning stored
  // with its "W " prefix doesn't count.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("RESULT for time Calibrate processing ", 0) == 0; }));
  if (!HasFailure()) fs::remove_all(work);
}

// Two runs of the strategy on the same photos, their relations fitted on 4 threads and on 1 and
// the strategy run on 4 and on 2, place every camera at the same pose and keep the same tracks.
TEST(PlanarStrategyEndToEnd, BrightonBeachTwoRunsGiveTheSameBlock) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const fs::path work = fs::temp_directory_path() / ("planar_repeat_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  auto steps = testphotos::runStepsBeforeCalibration(folder, work);
  ASSERT_TRUE(steps) << "a photo without GPS position";
  const SensorModels models{steps->photos.cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  const LoggerCallbacks quiet;
  // Cameras and tracks are copied inside the lambda, so both fits start from the same input and
  // differ only in their thread count.
  const auto fitRelations = [&](uint64_t threads) {
    CameraImageVector cameras = steps->photos.cameras;
    PointTrackStructVector rays = steps->tracks;
    CalibrateProcessingCommon common(Resources{.maxCPUs = threads}, &models, &corrections, nullptr, 0, &cameras, &rays,
                                     [] { return false; }, &quiet);
    common.prepareInitialTracks();
    common.analyseAutomaticTiePoints(100);
    HomographyFit fit(&rays, &cameras, 4.0, 0.0, 20, &quiet, TwoImageRelationMatrix());
    // The ASSERT macros return without a value, which a lambda returning a result can't do, so
    // EXPECT is used here and in the run lambda below.
    EXPECT_TRUE(fit.runStep("Calculating more image relations", threads, [](int) {}));
    return fit.store();
  };
  // Fitted on 4 threads and on 1, the relations come out in different orders of completion.
  const TwoImageRelationMatrix fourThreads = fitRelations(4), oneThread = fitRelations(1);
  // The three per-camera vectors run in parallel: index i is the same photo in each, and
  // uncalibrated photos are entered too.
  struct Run {
    std::vector<Eigen::Vector3d> centres;
    std::vector<Eigen::Vector3d> angles;
    std::vector<bool> calibrated;
    std::vector<std::string> lines;
    std::size_t tracks = 0;
  };
  auto run = [&](uint64_t threads, const TwoImageRelationMatrix& relations) {
    Run out;
    CameraImageVector cameras = steps->photos.cameras;
    PointTrackStructVector tracks = steps->tracks;
    MatchSet matches = steps->matches;
    PointTrackControlVector controls;
    LoggerCallbacks logger;
    logger.info = [&out](const std::string& t) {
#pragma omp critical(planar_repeat_log)
      // Timing lines are left out, so neither their number nor their place affects the comparison
      // of the logs.
      if (t.rfind("RESULT for time", 0) != 0) out.lines.push_back(t);
    };
    CalibrateProcessingHomography::Settings settings;
    settings.internalsOptimType = {{1, OptimIntType::All}};
    settings.imageRelationPath = (work / ("relations_" + std::to_string(threads) + ".kwb")).string();
    // The store's copies share their relations, and the strategy settles multiple solutions in them.
    TwoImageRelationMatrix own = relations;
    // The loop variable is a reference so that the clone replaces the pointer held in own; null
    // entries stay null.
    for (auto& relation : own.relations)
      if (relation) relation = relation->clone();
    CalibrateProcessingHomography strategy(models, corrections, settings, Resources{.maxCPUs = threads}, cameras, controls,
                                           tracks, *steps->features, matches, own, [] { return false; }, logger);
    EXPECT_TRUE(strategy.prepare());
    EXPECT_TRUE(strategy.run());
    out.tracks = strategy.calibratedTracks().size();
    for (const CameraImage& image : cameras.images) {
      out.calibrated.push_back(image.isCalibratedAndEnabled());
      out.centres.push_back(image.cameraPosition());
      out.angles.push_back(image.camera->externals().rotation().angles());
    }
    return out;
  };
  const Run first = run(4, fourThreads), second = run(2, oneThread);
  EXPECT_EQ(first.calibrated, second.calibrated);
  EXPECT_EQ(first.tracks, second.tracks);
  // The bundles' solver sums on several threads and orders by address: the poses may part within
  // its tolerances (a millionth of the block's extent, a microradian), not more.
  double extent = 0.0;
  // The extent is the largest distance between two camera centres of the first run. For a block
  // 200 m across, the tolerance below is 0.2 mm.
  for (const Eigen::Vector3d& a : first.centres)
    for (const Eigen::Vector3d& b : first.centres) extent = std::max(extent, (a - b).norm());
  for (std::size_t i = 0; i < first.centres.size(); ++i) {
    EXPECT_LE((first.centres[i] - second.centres[i]).norm(), 1e-6 * extent) << i;
    EXPECT_LE((first.angles[i] - second.angles[i]).cwiseAbs().maxCoeff(), 1e-6) << i;
  }
  // The same steps in the same order: the first line where the runs part, numbers aside, if any.
  const auto words = [](const std::string& line) {
    // Signs, decimals and exponents are taken in with the digits, so "kept 12 at 3.5e-2 px"
    // becomes "kept # at # px".
    static const std::regex number("[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?");
    return std::regex_replace(line, number, "#");
  };
  // The loop below stops at the end of the shorter log, so extra lines in one run show up only
  // here.
  EXPECT_EQ(first.lines.size(), second.lines.size());
  for (std::size_t k = 0; k < std::min(first.lines.size(), second.lines.size()); ++k)
    if (words(first.lines[k]) != words(second.lines[k])) {
      // The lines are printed with their numbers intact, and only the first difference is
      // reported, since one changed step can shift all the lines after it.
      ADD_FAILURE() << "line " << k << ":\n" << first.lines[k] << "\n" << second.lines[k];
      break;
    }
  if (!HasFailure()) fs::remove_all(work);
}
