// The calibration entry's set-up without photos: phase callbacks and progress ranges, the
// caller's records and the settings made from them, input conversion and validation and the
// unreliable-GPS rule.
#include <gtest/gtest.h>

#include <memory>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>

#include <unistd.h>

#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_impl/InputConversion.h"
#include "kwarel_calibration_impl/InputValidation.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_processing/BundlePriorProviders.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

// Collects what passes through a Feedback, so a test can compare log lines and percentages
// afterwards. Both lambdas made by feedback() hold a pointer to this object, so it has to outlive
// the Feedback and whatever is built from it. The mutex covers appending from several threads; the
// tests read the vectors without it, after the calls have returned.
struct Recorded {
  std::mutex mutex;
  std::vector<std::pair<int, std::string>> lines;
  std::vector<int> progress;
  Feedback feedback() {
    Feedback f;
    f.log = [this](int32_t level, const std::string& text) {
      std::lock_guard lock(mutex);
      lines.emplace_back(level, text);
    };
    f.progress = [this](int32_t percent) {
      std::lock_guard lock(mutex);
      progress.push_back(percent);
    };
    return f;
  }
};

// Builds one image whose fields pass the entry's rules apart from the file's existence. The
// principal point 200, 150 is the centre of the 400 by 300 sensor, and the band weights add up to
// 1. The second band has no name on purpose: the band-name test expects it to come out as
// "unknown".
CaptureImage imageOf(uint64_t sensor, const std::string& path, uint64_t id) {
  CaptureImage image;
  image.sensor.id = sensor;
  image.sensor.width = 400;
  image.sensor.height = 300;
  image.sensor.sensorParameters = camera::PerspectiveParameters{0, 350.0, 200.0, 150.0};
  image.sensor.pixelSize = 1.0;
  image.path = path;
  image.bands = {{"R", 0.25}, {std::nullopt, 0.5}, {"B", 0.25}};
  image.id = id;
  return image;
}

// One number drives the path, image id, time and x position, so a test can recognise a capture
// after reordering. For example capture(7, 3, accuracy) gives /photos/3.jpg, id 103, time 3 and
// position (30, 5, 100). Without an accuracy the capture has no position at all, not a position of
// unknown quality.
Capture capture(uint64_t sensor, uint64_t value, std::optional<Eigen::Vector3d> accuracy = std::nullopt) {
  Capture c;
  c.images.push_back(imageOf(sensor, "/photos/" + std::to_string(value) + ".jpg", 100 + value));
  c.time = static_cast<double>(value);
  if (accuracy) c.position = PositionPrior{Eigen::Vector3d(10.0 * value, 5.0, 100.0), *accuracy};
  return c;
}

// A rig capture: one image per sensor, the secondaries with their relatives to the reference.
Capture rigCapture(const std::vector<uint64_t>& sensors, uint64_t reference, uint64_t value) {
  // The reference argument is an index into the sensors list, not a sensor id. Image ids are 1000
  // * value + i, so rigCapture({9, 4}, 0, 1) gives sensor 9 the id 1000 as reference and sensor 4
  // the id 1001 as secondary.
  Capture c;
  for (std::size_t i = 0; i < sensors.size(); ++i) {
    CaptureImage image = imageOf(sensors[i], "/rig/" + std::to_string(value) + "_" + std::to_string(i) + ".tif",
                                 1000 * value + i);
    // The reference keeps its relatives empty because the others are measured against it. Offsets
    // grow with the index i: the secondary at index 1 sits at (0.02, 0, 0) and the one at index 2
    // at (0.04, 0, 0), which tells the secondaries apart in the checks.
    if (i != reference) {
      image.sensor.rigRelativeOrientation = ValueWithAccuracy{Eigen::Vector3d(0.01 * i, 0, 0), Eigen::Vector3d::Constant(0.1)};
      image.sensor.rigRelativePosition = ValueWithAccuracy{Eigen::Vector3d(0.02 * i, 0, 0), Eigen::Vector3d::Constant(0.01)};
    }
    c.images.push_back(image);
  }
  c.referenceImageIndex = reference;
  c.time = static_cast<double>(value);
  return c;
}

// A folder that lives as long as the object. The process id in the name keeps test processes
// running side by side apart, but two folders made in one process need different names, since the
// second would wipe the first.
struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    // Clearing first matters when an earlier process with the same id left its folder behind:
    // create_directories accepts an existing folder with its contents, and the workspace tests
    // depend on starting from an empty one.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

// Turns a refusal into a string, so accepted and refused inputs can share one table. An empty
// result stands for "nothing was thrown", which means an exception with empty text would look the
// same. Anything not derived from std::exception passes through and fails the calling test.
template <typename Function>
std::string messageOf(Function&& function) {
  try {
    function();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(PhaseCallbacks, SubProgressMapsOntoItsRangeInIntegers) {
  // The expected values follow a + (b - a) * p / 100 with the fraction cut off. For 82..91 at 50
  // this is 82 + 450 / 100 = 86, and for 76..79 at 99 it is 76 + 297 / 100 = 78. Rounding would
  // give 87 and 79, and 0..70 at 1 would give 1 rather than 0.
  struct Case { int a, b, p, expected; };
  const Case cases[] = {{82, 91, 0, 82}, {82, 91, 50, 86}, {82, 91, 100, 91}, {0, 70, 1, 0},
                        {0, 70, 2, 1},   {94, 100, 100, 100}, {76, 79, 99, 78}};
  for (const Case& c : cases) {
    // Starts at -1, a value none of the cases expects, so a sub-progress that never calls its
    // target fails here instead of passing by accident.
    int reached = -1;
    createSubProgress(c.a, c.b, [&reached](int v) { reached = v; })(c.p);
    EXPECT_EQ(reached, c.expected) << c.a << ".." << c.b << " at " << c.p;
  }
}

TEST(PhaseCallbacks, ChannelsAndLevelsInBothDirections) {
  Recorded recorded;
  // Six text channels go out over five levels: debug and trace both arrive as 10, so a receiver of
  // the Feedback cannot tell them apart. The progress status has no counterpart in a Feedback,
  // which is why the call below leaves no trace in either recorded vector.
  const LoggerCallbacks logger = makeLoggerCallbacks(recorded.feedback());
  logger.debug("d");
  logger.trace("t");
  logger.verbose("v");
  logger.info("i");
  logger.warning("w");
  logger.error("e");
  logger.progress(42);
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  const std::vector<std::pair<int, std::string>> expected{{10, "d"}, {10, "t"}, {15, "v"},
                                                          {20, "i"}, {30, "w"}, {40, "e"}};
  EXPECT_EQ(recorded.lines, expected);
  EXPECT_EQ(recorded.progress, std::vector<int>{42});

  // Back through makeFeedback: 0 comes back as 10, 50 as 40, 25 is dropped.
  recorded.lines.clear();
  const Feedback back = makeFeedback(logger);
  // Eight levels go in and seven lines come out. Each level is routed to a logger channel, which
  // then writes with its own level: 50 goes to the error channel and returns as 40. The text holds
  // the level as it was given, so both numbers can be compared.
  for (const int level : {0, 10, 15, 20, 25, 30, 40, 50}) back.log(level, std::to_string(level));
  const std::vector<std::pair<int, std::string>> routed{{10, "0"},  {10, "10"}, {15, "15"}, {20, "20"},
                                                        {30, "30"}, {40, "40"}, {40, "50"}};
  EXPECT_EQ(recorded.lines, routed);

  // The Feedback outlives the logger it was made from, as the tie-point callback may keep it.
  recorded.lines.clear();
  // Declared outside the inner block so that it survives the logger. The check holds if
  // makeFeedback copies the logger's callables: had it kept a reference, the line logged at 30
  // would run the overwritten warning function or touch a destroyed object.
  Feedback kept;
  {
    auto shortLived = std::make_unique<LoggerCallbacks>(makeLoggerCallbacks(recorded.feedback()));
    kept = makeFeedback(*shortLived);
    shortLived->warning = [](const std::string&) {};  // overwritten, then destroyed
  }
  kept.log(30, "after");
  kept.progress(7);
  EXPECT_EQ(recorded.lines, (std::vector<std::pair<int, std::string>>{{30, "after"}}));
  // Looks at the last entry, since the progress vector is not cleared between the parts of this
  // test and still begins with the 42 from above.
  EXPECT_EQ(recorded.progress.back(), 7);

  // Empty members do nothing.
  const LoggerCallbacks quiet = makeLoggerCallbacks(Feedback{});
  quiet.info("nothing");
  quiet.progress(5);
}

TEST(PhaseCallbacks, DefaultLoggerCanBeCalledOnEveryMember) {
  const LoggerCallbacks logger;
  // These six members share one type and can be walked through by pointer. The two progress
  // members take other arguments and are checked one by one below. ASSERT_TRUE comes before the
  // call so that an empty member ends the test with a clear message.
  for (const auto* member : {&logger.debug, &logger.error, &logger.info, &logger.verbose, &logger.trace,
                             &logger.warning}) {
    ASSERT_TRUE(*member);
    EXPECT_NO_THROW((*member)("nothing"));
  }
  ASSERT_TRUE(logger.progress);
  ASSERT_TRUE(logger.progressStatus);
  EXPECT_NO_THROW(logger.progress(50));
  EXPECT_NO_THROW(logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished));
  EXPECT_NO_THROW(logger.log(20, "nothing"));

  // The cancellation exception has no text of its own to carry.
  const AbortProcessing thrown;
  const AbortProcessing copy(thrown);
  // The runtime may copy an exception object while it is thrown or caught by value, and a copy
  // constructor that throws at that point ends the program through std::terminate. Giving this
  // class a member with a throwing copy would break the build here.
  static_assert(std::is_nothrow_copy_constructible_v<AbortProcessing>);
  (void)copy;
  static_assert(!std::is_constructible_v<AbortProcessing, std::string>);
}

TEST(PhaseCallbacks, ProgressCallbackAskedOncePerPhase) {
  // Runs the same set-up with and without a tie-point callback. The difference is one more
  // question, for step 3, which is also the one logger that may be null.
  for (const bool tiePoints : {false, true}) {
    std::vector<std::pair<int32_t, double>> asked;
    // Notes each question in the order it comes, so a phase asked twice, left out or asked too
    // early changes the vector. The empty Feedback returned here is a valid answer: the loggers
    // made from it are still there, but silent.
    const ProgressCallback progress = [&asked](CalibrateStep step, double weight) {
      asked.emplace_back(static_cast<int32_t>(step), weight);
      return Feedback{};
    };
    const InitialProcessingCallbacks callbacks = makeInitialProcessingCallbacks(progress, [] { return false; }, tiePoints);
    std::vector<std::pair<int32_t, double>> expected{{0, 0.0}, {1, 2.0}, {2, 0.0}, {4, 3.0}, {5, 0.0}, {6, 5.0}};
    // Step 3 belongs between 2 and 4, which is position 3 of the list. The weights of the other
    // steps stay the same, so they add up to 10 without tie points and to 12 with them.
    if (tiePoints) expected.insert(expected.begin() + 3, {3, 2.0});
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(callbacks.loggers[static_cast<std::size_t>(CalibrateStep::TiePoints)] != nullptr, tiePoints);
    EXPECT_NE(callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Calibrate)], nullptr);
  }
  // The progress callback is required, unlike the tie-point callback: the first question put to an
  // empty std::function throws. The empty cancellation function passed beside it is not the cause,
  // as the exception comes from asking for a phase's Feedback.
  EXPECT_THROW(makeInitialProcessingCallbacks({}, {}, false), std::bad_function_call);
}

TEST(CalibrationRecords, DefaultSettingsAreTheDocumentedOnes) {
  // Pins the values a caller gets by leaving fields alone. Changing one of them changes the
  // results of callers who never set it, so a failing line here marks a change of behaviour and
  // not just of a number.
  const CalibrationSettings s;
  EXPECT_FALSE(s.numberKeypointsToSelect);
  EXPECT_FALSE(s.keypointsByDoGLevels);
  EXPECT_EQ(s.featuresImageScale, 1.0);
  EXPECT_FALSE(s.alternativeDescriptorsNorm);
  EXPECT_FALSE(s.doMatchesCrossCheck);
  EXPECT_EQ(s.matchingAlgo, 0);
  EXPECT_FALSE(s.matchAll);
  EXPECT_TRUE(s.matchWithGPSTriangulation);
  EXPECT_FALSE(s.matchWithOrientation);
  EXPECT_EQ(s.factorForConversionToMeters, 1.0f);
  EXPECT_EQ(s.sliceTreeCentralBucketMinSize, 0);
  EXPECT_EQ(s.sliceTreeCentralBucketMatches, 2);
  EXPECT_EQ(s.sliceTreeSideBucketMatches, 1);
  EXPECT_EQ(s.maxPairsCountForMTPMatching, 50);
  EXPECT_EQ(s.maxNeighbourImagesCountForInterSensorMatching, 0);
  EXPECT_EQ(s.maxImagesCountForSimilarityMatching, 2);
  EXPECT_EQ(s.maxSequentialImagesCountForTimeMatching, 2);
  EXPECT_EQ(s.minOverlapForRematch, 0.3f);
  // The active alternative is asserted before its value is read, since std::get<1> throws
  // std::bad_variant_access when the other one is active. The index also carries meaning: 1.5 is a
  // relative distance here, while the same number in alternative 0 would be an absolute one.
  ASSERT_EQ(s.maxDistanceForMatching.index(), 1u);  // relative
  EXPECT_EQ(std::get<1>(s.maxDistanceForMatching), 1.5);
  EXPECT_FALSE(s.useIdealGroundPlaneOverlap);
  EXPECT_EQ(s.idealGroundPlaneMaxDistance, 15.0);
  EXPECT_EQ(s.idealGroundPlaneHeight, 1.5);
  EXPECT_EQ(s.idealGroundPlaneOverlapThreshold, 0.4);
  EXPECT_FALSE(s.preProcessImagePairs);
  EXPECT_FALSE(s.useOnlySequentialPairsForITPs);
  EXPECT_FALSE(s.useRigMatching);
  EXPECT_EQ(s.minimalRequiredMatchesCount, 20u);
  EXPECT_EQ(s.minimalDistanceBetweenImages, 0.0);
  EXPECT_EQ(s.calibType, 0);
  EXPECT_EQ(s.pipelineStrategy, 0);
  EXPECT_EQ(s.internalsOptimType, 2);
  EXPECT_EQ(s.internalsOptimStrategy, 0);
  EXPECT_EQ(s.externalsOptimType, 2);
  EXPECT_EQ(s.rigOptimizationType, 2);
  EXPECT_EQ(s.leverarmOptimType, 0);
  EXPECT_FALSE(s.isObliqueScene);
  EXPECT_EQ(s.rematchType, 0);
  EXPECT_FALSE(s.doUncertainties);
  EXPECT_TRUE(s.geolocationBiasIsTranslation);
  EXPECT_FALSE(s.extendItps);
  EXPECT_FALSE(s.useDepthInAccurateCameraExternalMeasurementsBundle);
  EXPECT_EQ(s.gpsLossScale, 0);
  EXPECT_FALSE(s.scalableStrategyFlag);
  EXPECT_EQ(s.trustedLocationMode.index(), 0u);
  EXPECT_TRUE(s.sensorSpecificSettings.empty());
  // Callable defaults of the callback records.
  const Feedback quiet;
  quiet.log(20, "nothing");
  quiet.progress(5);
}

// What a default record holds before the entry writes the run's values over it; the pre-matching
// of the pair step starts from it too.
TEST(CalibrationEntrySettings, DefaultRecordBeforeTheEntryFillsIt) {
  // This is the internal record, apart from the public CalibrationSettings checked above. Its
  // defaults count where code uses the record without going through makeInitialProcessingSettings,
  // so they are pinned separately.
  const InitialProcessingSettings s;
  EXPECT_EQ(s.matchingAlgo, 0);
  EXPECT_EQ(s.maxCPUs, 1u);
  EXPECT_EQ(s.maxRamMB, 0u);
  EXPECT_TRUE(s.useGpu);
  EXPECT_FALSE(s.doMatchesCrossCheck);
  EXPECT_EQ(s.inliersThreshold, 10.0);
  // The value check alone could not notice a change of type, because a double holding 1.0 also
  // equals 1.0f. For a factor such as 0.1 the two types hold different numbers, so the type is
  // fixed as well.
  static_assert(std::is_same_v<decltype(s.factorForConversionToMeters), float>);
  EXPECT_EQ(s.factorForConversionToMeters, 1.0f);
  EXPECT_EQ(s.featuresTransformType, 0);
  EXPECT_EQ(s.internalsOptimStrategy, 0);
  EXPECT_EQ(s.pipelineStrategy, 0);
  EXPECT_EQ(s.rematchType, 0);
}

TEST(CalibrationEntrySettings, DefaultsThroughTheTables) {
  Resources resources;
  resources.workspace = "/work/space";
  // The arguments are the public settings, the resources, the earlier results, the ids of the
  // sensors, the ids of those that belong to a rig, and whether GPS is unreliable. Sensor 8 is in
  // both sets and gets an internals entry and a rig entry; sensor 7 gets the internals entry
  // alone.
  const InitialProcessingSettings s = makeInitialProcessingSettings({}, resources, {}, {7, 8}, {8}, false);
  EXPECT_EQ(s.keypointSelectorType, 0);
  EXPECT_EQ(s.numberKeypointsToSelect, 10000u);
  EXPECT_EQ(s.externalsOptimType, OptimExtType::All);
  const std::map<uint64_t, OptimIntType> internals{{7, OptimIntType::All}, {8, OptimIntType::All}};
  EXPECT_EQ(s.internalsOptimType, internals);
  const std::map<uint64_t, RigSecondaryProcType> rigs{{8, RigSecondaryProcType::optRotRelWithSubset}};
  EXPECT_EQ(s.rigOptimization, rigs);
  // One signed number replaces the two-way choice of the public setting: relative distances become
  // negative and absolute ones stay positive. The relative default of 1.5 arrives as -1.5, while
  // an absolute 30.0 further down arrives as 30.0.
  EXPECT_DOUBLE_EQ(s.maxDistanceForMatching, -1.5);
  EXPECT_EQ(s.inliersThreshold, 10.0);
  // The public gpsLossScale is a choice, not the scale itself: the default 0 selects 2.5 here, and
  // 1 selects 10.0 in the next test.
  EXPECT_EQ(s.cauchyLossScaleForGPS, 2.5);
  EXPECT_FALSE(s.doMatchesCrossCheck);
  EXPECT_TRUE(s.matchWithGPSTriangulation);
  EXPECT_EQ(s.idealGroundPlaneMaxDistance, 15.0);
  EXPECT_EQ(s.idealGroundPlaneOverlapThreshold, 0.4);
  EXPECT_EQ(s.trustedLocationModeKind, 0);
  EXPECT_EQ(s.relativeUncertaintyLimit, 0u);
  EXPECT_TRUE(s.writeWorkFiles);
  // Results go into a "calibration" subfolder of the workspace, and the default file paths are
  // built below it. The paths of earlier results have no such default: they stay empty unless the
  // caller hands them in.
  EXPECT_EQ(s.resultsDir, "/work/space/calibration");
  EXPECT_EQ(s.gcpsPath, "/work/space/calibration/gcps.kwb");
  EXPECT_EQ(s.imageRelationPath, "/work/space/calibration/image_relations.kwb");
  EXPECT_EQ(s.initTracksPath, "/work/space/calibration/tracks_initial.kwb");
  EXPECT_EQ(s.orientationConstraintsPath, "/work/space/calibration/orientation_constraints.kwb");
  EXPECT_FALSE(s.previousFeaturesPath || s.previousMatchesPath || s.previousOriginalMatchesPath);
}

TEST(CalibrationEntrySettings, PublicSettingsThroughTheirTables) {
  CalibrationSettings in;
  // A given number switches the keypoint selector from 0 to 1. With keypointsByDoGLevels also set,
  // the selector becomes 2, as checked further down. With neither, it stays 0 and the number falls
  // back to 10000.
  in.numberKeypointsToSelect = 5000;
  in.maxDistanceForMatching = MatchingDistance{std::in_place_index<1>, 2.0};
  in.externalsOptimType = 2;
  in.calibType = 2;
  in.internalsOptimType = 3;
  in.doMatchesCrossCheck = true;
  in.gpsLossScale = 1;
  // The public counts are 64 bits wide and the internal ones keep the low 32 bits. 4294967296 + 5
  // therefore arrives as 5, and the pair count below, 4294967296 + 7, as 7.
  in.sliceTreeCentralBucketMinSize = (int64_t{1} << 32) + 5;
  in.maxPairsCountForMTPMatching = (int64_t{1} << 32) + 7;
  in.trustedLocationMode = TrustedLocationMode{std::in_place_index<2>, 9};
  // The three values are the sensor's internals type, its rig optimization type and whether it
  // ignores its rig. Sensor 7 takes its internals type 1, Leading, in place of the global 3. Its
  // rig type 2 leaves no trace, as 7 is not among the rig sensors.
  in.sensorSpecificSettings[7] = SensorSpecificSettings{1, 2, false};
  in.sensorSpecificSettings[9] = SensorSpecificSettings{0, 1, true};   // a rig sensor that ignores its rig
  // With the ignore flag off, the rig type 3 counts and becomes optIndepend. Sensor 9 has the flag
  // on and becomes "ignore" whatever its own type 1 says.
  in.sensorSpecificSettings[10] = SensorSpecificSettings{0, 3, false};
  in.sensorSpecificSettings[99] = SensorSpecificSettings{0, 2, false};  // no image of this sensor
  Resources resources;
  resources.maxCPUs = 3;
  resources.maxRamMB = 900;
  resources.workspace = "/work/space";
  resources.featuresPath = "relative/features.bin";
  IntermediateResults intermediate;
  intermediate.previousMatchesPath = "/old//run/./matches.bin";
  // Sensor 8 has no entry of its own and falls back to the global internals type 3, AllPrior.
  // Sensor 99 has an entry but is not in the sensor set, so neither result map may contain it;
  // comparing whole maps catches a stray key.
  const InitialProcessingSettings s = makeInitialProcessingSettings(in, resources, intermediate, {7, 8, 9, 10}, {9, 10}, false);
  EXPECT_EQ(s.keypointSelectorType, 1);
  EXPECT_EQ(s.numberKeypointsToSelect, 5000u);
  EXPECT_DOUBLE_EQ(s.maxDistanceForMatching, -2.0);
  EXPECT_EQ(s.externalsOptimType, OptimExtType::All);
  EXPECT_EQ(s.calibType, 2);
  EXPECT_EQ(s.maxCPUs, 3u);
  EXPECT_TRUE(s.doMatchesCrossCheck);
  EXPECT_EQ(s.cauchyLossScaleForGPS, 10.0);
  EXPECT_EQ(s.sliceTreeCentralBucketMinSize, 5u);
  EXPECT_EQ(s.maxPairsCountForMTPMatching, 7);
  EXPECT_EQ(s.trustedLocationModeKind, 2);
  EXPECT_EQ(s.trustedLocationModeValue, 9);
  const std::map<uint64_t, OptimIntType> internals{
      {7, OptimIntType::Leading}, {8, OptimIntType::AllPrior}, {9, OptimIntType::None}, {10, OptimIntType::None}};
  EXPECT_EQ(s.internalsOptimType, internals);
  const std::map<uint64_t, RigSecondaryProcType> rigs{{9, RigSecondaryProcType::ignore},
                                                      {10, RigSecondaryProcType::optIndepend}};
  EXPECT_EQ(s.rigOptimization, rigs);
  // A path from the caller is passed on as it is, even a relative one, and is not joined to the
  // workspace. The matches path was not given and so gets its default place in the results folder.
  EXPECT_EQ(s.featuresPath, "relative/features.bin");
  EXPECT_EQ(s.matchesPath, "/work/space/calibration/matches.bin");
  EXPECT_EQ(s.clustersResultsBasePath, "/work/space/calibration/clusters.kwb");
  EXPECT_FALSE(s.previousFeaturesPath);
  // The text survives unchanged, with its double slash and its "/./" part. Path objects could
  // compare equal after normalising, but whoever compares these settings as strings sees the
  // caller's spelling.
  EXPECT_EQ(s.previousMatchesPath, "/old//run/./matches.bin");
  in.numberKeypointsToSelect = 5000;
  in.keypointsByDoGLevels = true;
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, {}, false).keypointSelectorType, 2);
  in.maxDistanceForMatching = MatchingDistance{std::in_place_index<0>, 30.0};
  EXPECT_DOUBLE_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, {}, false).maxDistanceForMatching, 30.0);

  // Automatic choices and refusals.
  in.matchingAlgo = 2;
  in.pipelineStrategy = 2;
  in.rematchType = 3;
  // For these three settings the highest accepted value means "choose for me", and the
  // unreliable-GPS flag decides. Matching algorithm 2 becomes 1 with the flag and 0 without,
  // pipeline strategy 2 likewise, and rematch type 3 becomes 2 or 0.
  const InitialProcessingSettings unreliable = makeInitialProcessingSettings(in, resources, intermediate, {7}, {}, true);
  const InitialProcessingSettings reliable = makeInitialProcessingSettings(in, resources, intermediate, {7}, {}, false);
  EXPECT_EQ(unreliable.matchingAlgo, 1);
  EXPECT_EQ(unreliable.pipelineStrategy, 1);
  EXPECT_EQ(unreliable.rematchType, 2);
  EXPECT_EQ(reliable.matchingAlgo, 0);
  EXPECT_EQ(reliable.pipelineStrategy, 0);
  EXPECT_EQ(reliable.rematchType, 0);
  // The flag is set in this call, so the result 0 shows that an unknown value is not treated as
  // the automatic choice, which would have given 1.
  in.matchingAlgo = 7;  // out of range: falls back to 0
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, {}, true).matchingAlgo, 0);
  // Takes the settings by value and passes no sensors, so a refusal has to come from the global
  // values themselves and not from applying them to a sensor. The earlier text-valued paths and
  // limits stay valid, leaving the one changed field as the cause.
  const auto refusal = [&](CalibrationSettings changed) {
    return messageOf([&] { makeInitialProcessingSettings(changed, resources, intermediate, {}, {}, false); });
  };
  CalibrationSettings bad = in;
  bad.externalsOptimType = 5;
  EXPECT_EQ(refusal(bad), "invalid map<K, T> key");
  // Starting again from the valid record undoes the previous bad value. Without this the earlier
  // field would still be wrong, and with several messages being identical the test could pass for
  // the wrong reason.
  bad = in;
  bad.leverarmOptimType = 4;
  EXPECT_EQ(refusal(bad), "invalid map<K, T> key");
  bad = in;
  bad.calibType = 4;
  EXPECT_EQ(refusal(bad), "invalid map<K, T> key");
  bad = in;
  bad.internalsOptimStrategy = 3;
  EXPECT_EQ(refusal(bad), "invalid map<K, T> key");
  bad = in;
  bad.internalsOptimType = -1;
  EXPECT_EQ(refusal(bad), "invalid map<K, T> key");
  bad = in;
  bad.rigOptimizationType = 4;  // even without rig captures
  EXPECT_EQ(refusal(bad), "Unknown rig optimization type");
  bad = in;
  // A per-sensor value needs its sensor to be present, so this case calls the function directly
  // with 10 as a sensor of a rig. The entry for 10 already exists with the valid type 3, and just
  // that type is replaced.
  bad.sensorSpecificSettings[10].rigOptimizationType = 4;
  EXPECT_EQ(messageOf([&] { makeInitialProcessingSettings(bad, resources, intermediate, {10}, {10}, false); }),
            "Unknown rig optimization type");
}

// Every value each table-read setting can take, and what the processing receives for it: the
// external-parameter choice becomes None, PositionAndOrientation or All, the other four keep
// their numbers (the global internals type reaching every sensor without an entry of its own).
TEST(CalibrationEntrySettings, EveryTableReadValueAsTheProcessingReceivesIt) {
  enum Setting { Externals, LeverArm, Calibration, Strategy, Internals };
  struct Case { Setting setting; int given; int received; };
  // The externals rows are the ones where the number changes: 1 becomes 3 and 2 becomes 4. Code
  // that hands the public number straight through would pass each of the other rows, so these rows
  // are what shows that the table is used.
  const Case cases[] = {
      {Externals, 0, 0}, {Externals, 1, 3}, {Externals, 2, 4},
      {LeverArm, 0, 0}, {LeverArm, 1, 1}, {LeverArm, 2, 2}, {LeverArm, 3, 3},
      {Calibration, 0, 0}, {Calibration, 1, 1}, {Calibration, 2, 2}, {Calibration, 3, 3},
      {Strategy, 0, 0}, {Strategy, 1, 1}, {Strategy, 2, 2},
      {Internals, 0, 0}, {Internals, 1, 1}, {Internals, 2, 2}, {Internals, 3, 3}};
  Resources resources;
  resources.workspace = "/work/space";
  for (const Case& c : cases) {
    CalibrationSettings in;
    // The received value as an integer (an enumeration by its value).
    std::function<int32_t(const InitialProcessingSettings&)> received;
    switch (c.setting) {
      case Externals:
        in.externalsOptimType = c.given;
        received = [](const InitialProcessingSettings& s) { return static_cast<int32_t>(s.externalsOptimType); };
        break;
      case LeverArm:
        in.leverarmOptimType = c.given;
        received = [](const InitialProcessingSettings& s) { return static_cast<int32_t>(s.leverarmOptimType); };
        break;
      case Calibration:
        in.calibType = c.given;
        received = [](const InitialProcessingSettings& s) { return s.calibType; };
        break;
      case Strategy:
        in.internalsOptimStrategy = c.given;
        received = [](const InitialProcessingSettings& s) { return s.internalsOptimStrategy; };
        break;
      case Internals: in.internalsOptimType = c.given; break;
    }
    const InitialProcessingSettings s = makeInitialProcessingSettings(in, resources, {}, {4, 5}, {}, false);
    // The same expectation runs for many rows, so a failure needs the row's data. The setting is
    // an unscoped enum and prints as its number, for example 4 for Internals.
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << " given " << c.given);
    if (received) {
      EXPECT_EQ(received(s), c.received);
    } else {
      const std::map<uint64_t, OptimIntType> every{{4, static_cast<OptimIntType>(c.received)},
                                                   {5, static_cast<OptimIntType>(c.received)}};
      EXPECT_EQ(s.internalsOptimType, every);
    }
  }
}

TEST(CalibrationEntrySettings, DepthProvidersHandedOnWithTheirConfidence) {
  // Without depth inputs from the caller there is no internal record either, rather than one with
  // empty functions, so later code can test a single optional.
  EXPECT_FALSE(makeDepthInputs(std::nullopt));
  ApiDepthInputs depth;
  std::string asked;
  depth.depthMap = [&asked](const std::string& path) -> std::optional<ApiDepthMap> {
    asked = path;
    // Two rows and three columns with different extents, so swapped dimensions would show in
    // cols() below. The cell (1, 2) read later is the last one and exists in this orientation
    // alone.
    return ApiDepthMap::Constant(2, 3, 4.5f);
  };
  // A provider may have nothing for an image. The empty optional has to come through as empty, as
  // the last line checks, instead of turning into a blank map.
  depth.confidenceMap = [](const std::string&) -> std::optional<ApiConfidenceMap> { return std::nullopt; };
  const std::optional<DepthInputs> inputs = makeDepthInputs(depth);
  ASSERT_TRUE(inputs);
  EXPECT_EQ(inputs->confidenceThreshold, 1.5);
  const auto map = inputs->depthMap("/photos/1.jpg");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->cols(), 3);
  EXPECT_EQ((*map)(1, 2), 4.5f);
  EXPECT_EQ(asked, "/photos/1.jpg");
  EXPECT_FALSE(inputs->confidenceMap("/photos/1.jpg"));
}

TEST(CalibrationEntrySettings, UnreliableGpsAfterARunOfOneSensor) {
  // The larger x accuracy of 0.03 is what makes the first one coarse. Its three values add up to
  // 0.05, less than the 0.0675 of the fine one, so a rule working on the sum would sort the two
  // the wrong way round.
  const Eigen::Vector3d coarse(0.03, 0.01, 0.01), fine(0.02, 0.02, 0.0275);
  std::vector<Capture> captures;
  // Builds 99 coarse captures, one short of the run that counts. The capture without a position
  // added next brings the list to 100 entries and still does not tip the rule, so geolocated
  // captures are counted and not list entries.
  for (int i = 0; i < 99; ++i) captures.push_back(capture(1, i, coarse));
  EXPECT_FALSE(detectUnreliableGps(captures));
  captures.push_back(capture(1, 99));  // without geolocation: neither breaks nor extends
  EXPECT_FALSE(detectUnreliableGps(captures));
  // The 100th coarse capture of sensor 1 completes the run, although the list now holds 101
  // entries. The gap at index 99 did not start the count again.
  captures.push_back(capture(1, 100, coarse));
  EXPECT_TRUE(detectUnreliableGps(captures));
  // Another sensor restarts the run at 1, a fine one at 0.
  captures.insert(captures.begin() + 50, capture(2, 50, coarse));
  EXPECT_FALSE(detectUnreliableGps(captures));
  // The foreign sensor has to go before the fine capture takes its place, so that the fine one
  // alone is responsible for the result.
  captures.erase(captures.begin() + 50);
  captures.insert(captures.begin() + 50, capture(1, 50, fine));
  EXPECT_FALSE(detectUnreliableGps(captures));
}

TEST(CalibrationEntryInputs, CanonicalOrderAndConversion) {
  // Sensor 9 is the reference and listed first, while 4 has the smaller id. Ordering must
  // therefore swap the two images and move the reference index from 0 to 1 with them; leaving the
  // index alone would make the secondary the reference.
  Capture rig = rigCapture({9, 4}, 0, 1);
  rig.position = PositionPrior{Eigen::Vector3d(1, 2, 3), Eigen::Vector3d(2, 3, 4)};
  rig.height = 12.5;
  std::vector<Capture> captures{capture(7, 3, Eigen::Vector3d(5, 5, 10)), rig, capture(7, 2)};
  captures[0].orientation = OrientationPrior{Eigen::Vector3d(4.0, 0.0, -4.0), Eigen::Vector3d(0.1, 0.2, 0.3)};
  // With equal sensor and time there is nothing left to sort by, so a stable sort is needed to
  // keep the capture from photo 3 ahead of the one from photo 2. An unstable one could change the
  // image indices from run to run.
  captures[2].time = 3.0;  // the same time as capture 3: input order kept
  captures = orderCaptures(captures);
  ASSERT_EQ(captures.size(), 3u);
  EXPECT_EQ(captures[0].time, 1.0);  // smallest sensor 4
  EXPECT_EQ(captures[0].images[0].sensor.id, 4u);
  EXPECT_EQ(captures[0].referenceImageIndex, 1u);  // follows its image
  EXPECT_EQ(captures[1].images[0].path, "/photos/3.jpg");
  EXPECT_EQ(captures[2].images[0].path, "/photos/2.jpg");
  EXPECT_EQ(collectSensorIds(captures), (std::unordered_set<uint64_t>{4, 7, 9}));
  EXPECT_EQ(collectRigSensorIds(captures), (std::unordered_set<uint64_t>{4, 9}));
  // Indices count images across the ordered captures, not captures. The rig takes 0 and 1 with
  // sensor 4 first, so id 1001 has index 0 and id 1000 has index 1; the two single captures follow
  // with 2 and 3.
  const std::map<uint64_t, uint64_t> ids = mapImageIdsToIndices(captures);
  EXPECT_EQ(ids, (std::map<uint64_t, uint64_t>{{1000, 1}, {1001, 0}, {103, 2}, {102, 3}}));

  const std::map<uint64_t, RigSecondaryProcType> rigTypes{{4, RigSecondaryProcType::optRotRel},
                                                          {9, RigSecondaryProcType::optRotRel}};
  // Needs the ordered captures, as the image indices, the rig numbering and the reference links
  // below come from that order. The map has to hold a type for both rig sensors; a missing one is
  // refused, as shown further down.
  CameraImageVector cameras = makeCameraImageVector(captures, rigTypes);
  ASSERT_EQ(cameras.size(), 4u);
  ASSERT_EQ(cameras.rigs.size(), 1u);
  // The rig is named after the id of its reference sensor as text, and has one relative because
  // the reference itself is not listed among them.
  EXPECT_EQ(cameras.rigs[0].name, "9");
  EXPECT_EQ(cameras.rigs[0].referenceSensorId, 9u);
  ASSERT_EQ(cameras.rigs[0].relatives.size(), 1u);
  EXPECT_EQ(cameras.rigs[0].relatives[0].sensorId, 4u);
  EXPECT_EQ(cameras.rigs[0].relatives[0].translation, Eigen::Vector3d(0.02, 0, 0));
  EXPECT_EQ(cameras[0].sensorId(), 4u);
  EXPECT_EQ(cameras[0].rigIndex, 0);
  EXPECT_EQ(cameras[0].rigCameraIndex, 0);  // secondary before the reference
  EXPECT_EQ(cameras[1].rigCameraIndex, -1);
  // This is an index into the image vector, not a position within the capture or an image id:
  // image 0 points to image 1, which holds the reference sensor 9.
  EXPECT_EQ(cameras[0].rigReferenceImage, 1);
  EXPECT_EQ(cameras[2].rigIndex, -1);
  // The horizontal accuracy is a single figure for both axes, taken from the worse one. The prior
  // (2, 3, 4) therefore gives 3 horizontally and keeps 4 for the height.
  EXPECT_EQ(cameras[0].geolocationAccuracy.x(), 3.0);  // the larger of x and y
  EXPECT_EQ(cameras[0].geolocationAccuracy.z(), 4.0);
  EXPECT_EQ(cameras[1].geolocation, Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(cameras[1].camera->externals().position(), Eigen::Vector3d(1, 2, 3));
  EXPECT_FALSE(cameras[3].hasGeolocation());
  // An image without a position still carries an accuracy, 5.0 here, so the number says nothing
  // about whether a position exists. Code has to ask hasGeolocation() first.
  EXPECT_EQ(cameras[3].geolocationAccuracy.x(), 5.0);
  EXPECT_EQ(cameras[2].geolocation.x(), 30.0);
  // Angles wrapped once into [-pi, pi]; the initial rotation is the pose the recorded angles
  // mean: the public record gives them back, and the bundle's orientation prior is that pose.
  const OpkPrior& prior = cameras[2].orientationPrior;
  EXPECT_TRUE(prior.valid);
  // The input angles are in radians and lie just outside the range: 4.0 becomes about -2.283 and
  // -4.0 about 2.283. The accuracies are not angles to wrap and pass through unchanged, as the 0.2
  // for phi shows.
  EXPECT_NEAR(prior.omegaRadians(), 4.0 - 2 * M_PI, 1e-12);
  EXPECT_NEAR(prior.kappaRadians(), 2 * M_PI - 4.0, 1e-12);
  EXPECT_NEAR(prior.phiAccuracyRadians(), 0.2, 1e-12);
  double omega = 0, phi = 0, kappa = 0;
  // The angles are read back from the rotation because a mix-up of axis order or sign between
  // prior and pose would leave the prior itself looking right. The looser 1e-9 leaves room for the
  // trip through the rotation.
  cameras[2].camera->externals().rotation().opkAngles(omega, phi, kappa);
  EXPECT_NEAR(omega, prior.omegaRadians(), 1e-9);
  EXPECT_NEAR(phi, prior.phiRadians(), 1e-9);
  EXPECT_NEAR(kappa, prior.kappaRadians(), 1e-9);
  bundle::Measurement3 tie;
  // Asserted because the provider fills the measurement through its argument, and the mean is
  // worth comparing only when it reports success. The argument 2 is the image index of photo 3,
  // the one with an orientation.
  ASSERT_TRUE(BundleExternalsPriorProvider(cameras).rotationPrior(2, tie));
  EXPECT_TRUE(tie.mean.isApprox(cameras[2].camera->externals().rotation().angles(), 1e-9));
  EXPECT_FALSE(cameras[3].orientationPrior.valid);
  EXPECT_EQ(cameras[2].camera->imageId(), 103u);
  for (const CameraImage& image : cameras.images) EXPECT_EQ(image.status, Enabled);

  const HeightMap heights = makeImageHeights(captures);
  // The height belongs to the capture and is given to each of its images, so 12.5 appears for both
  // rig images. A capture without a height yields an entry of 0.0 and not a missing key.
  EXPECT_EQ(heights.at(0), 12.5);
  EXPECT_EQ(heights.at(1), 12.5);
  EXPECT_EQ(heights.at(3), 0.0);
  const BandNameMap names = makeBandNames(captures);
  EXPECT_EQ(names.at(7), (std::vector<std::string>{"R", "unknown", "B"}));
  // One correction per capture, hence 3 and not the 4 images: the images of a rig share theirs.
  EXPECT_EQ(makeGeoCorrections(captures).size(), 3u);
  const auto infos = makeFeatureExtractionImageInfos(captures);
  ASSERT_EQ(infos.size(), 4u);
  EXPECT_EQ(infos[2].path, "/photos/3.jpg");
  EXPECT_EQ(infos[0].sensorId, 4u);

  // A rig sensor without its processing type, and a shutter type outside the table.
  EXPECT_EQ(messageOf([&] { makeCameraImageVector(captures, {{9, RigSecondaryProcType::none}}); }),
            "invalid map<K, T> key");
  // Shutter type 0 is global and 1 is rolling; 2 is the first number without a meaning. The same
  // vector is then changed to 1, which shows that the rest of the capture was acceptable.
  std::vector<Capture> rolling{capture(7, 1)};
  rolling[0].images[0].shutterType = 2;
  EXPECT_EQ(messageOf([&] { makeCameraImageVector(rolling, {}); }), "invalid map<K, T> key");
  rolling[0].images[0].shutterType = 1;
  EXPECT_TRUE(makeCameraImageVector(rolling, {}).hasRollingShutter());

  // A rolling shutter's known motion over half its readout is where its pose model starts; the
  // position prior and the angles stay as they were.
  rolling = {capture(7, 1, Eigen::Vector3d(2, 2, 4))};
  rolling[0].images[0].shutterType = 1;
  EXPECT_TRUE(makeCameraImageVector(rolling, {}).images[0].camera->externals().readoutDisplacement().isZero(0.0));
  // The motion covers half the readout, so the stored displacement is twice as large: 0.3 becomes
  // 0.6. The position itself describes the middle, and positionAt(1.0) adds half the displacement
  // to it: 10 + 0.6 / 2 = 10.3, 5 - 0.1 / 2 = 4.95 and 100 + 0.02 / 2 = 100.01.
  rolling[0].images[0].rollingShutterMotion = Eigen::Vector3d(0.3, -0.05, 0.01);
  const CameraImageVector moving = makeCameraImageVector(rolling, {});
  // A reference into the vector held by "moving", which therefore has to stay alive until the last
  // check. Taking it from a temporary vector would leave it dangling after the statement.
  const CameraExternals& externals = moving.images[0].camera->externals();
  EXPECT_TRUE(externals.readoutDisplacement().isApprox(Eigen::Vector3d(0.6, -0.1, 0.02)));
  EXPECT_TRUE(externals.positionAt(1.0).isApprox(Eigen::Vector3d(10.3, 4.95, 100.01)));
  EXPECT_EQ(externals.position(), Eigen::Vector3d(10, 5, 100));
  // A global shutter has nowhere to put one.
  rolling[0].images[0].shutterType = 0;
  EXPECT_TRUE(makeCameraImageVector(rolling, {}).images[0].camera->externals().readoutDisplacement().isZero(0.0));
}

TEST(CalibrationEntryInputs, RigsShareTheirRecordAndNumberTheirSecondaries) {
  // Two captures of one rig followed by one of another, with 3 + 3 + 2 = 8 images. The reference
  // index 1 names sensor 2 in the first two, and sensor 1 is shared by both rigs, so a rig cannot
  // be told from a single sensor.
  std::vector<Capture> captures{rigCapture({1, 2, 3}, 1, 1), rigCapture({1, 2, 3}, 1, 2), rigCapture({1, 5}, 0, 3)};
  std::map<uint64_t, RigSecondaryProcType> types;
  for (const uint64_t sensor : {1, 2, 3, 5}) types[sensor] = RigSecondaryProcType::none;
  CameraImageVector cameras = makeCameraImageVector(orderCaptures(captures), types);
  ASSERT_EQ(cameras.rigs.size(), 2u);
  ASSERT_EQ(cameras.size(), 8u);
  // Secondaries are numbered in image order with the reference skipped. For sensors 1, 2, 3 with 2
  // as reference this gives 0, -1, 1, so the third image has number 1 and not 2.
  EXPECT_EQ(cameras[0].rigCameraIndex, 0);
  EXPECT_EQ(cameras[1].rigCameraIndex, -1);
  EXPECT_EQ(cameras[2].rigCameraIndex, 1);
  EXPECT_EQ(cameras[3].rigIndex, 0);  // the second capture of the same sensors
  // A reference image points to itself: index 4 is the middle image of the second capture, whose
  // images are 3, 4 and 5. Code can follow this link from any image of a rig without treating the
  // reference as a special case.
  EXPECT_EQ(cameras[4].rigReferenceImage, 4);
  EXPECT_EQ(cameras[6].rigIndex, 1);
  // Secondaries of sensors processed as none take no part in pairing.
  EXPECT_TRUE(cameras[0].excludedFromPairing);
  EXPECT_FALSE(cameras[1].excludedFromPairing);
  // The key depends on which sensors take part. The two compared captures differ in image order,
  // time and even in the reference, sensor 2 against sensor 3, and still share it; the third
  // capture has other sensors and gets another key.
  EXPECT_EQ(rigKey(captures[0]), rigKey(rigCapture({3, 1, 2}, 0, 9)));
  EXPECT_NE(rigKey(captures[0]), rigKey(captures[2]));

  // A secondary without relatives.
  Capture broken = rigCapture({1, 2}, 0, 4);
  // Removing one of the two relatives is enough. The capture then counts as no rig for collecting
  // sensor ids, so even its reference sensor 1 is left out, while asking for the rig itself is
  // refused.
  broken.images[1].sensor.rigRelativePosition.reset();
  EXPECT_EQ(collectRigSensorIds({broken}), std::unordered_set<uint64_t>{});
  EXPECT_EQ(messageOf([&] { makeRig(broken); }), "Capture does not have rig relatives");
}

TEST(CalibrationEntryInputs, PixelRangesAndWeightsOfEachSensorAndPixelType) {
  // Three images of sensor 7 disagree about type, range and bands, and the result depends on their
  // order. Ranges are kept by sensor and pixel type, weights by sensor, and in both cases a later
  // image replaces what an earlier one gave.
  std::vector<Capture> captures{capture(7, 1), capture(7, 2), capture(7, 3), capture(8, 4)};
  captures[0].images[0].pixelType = ioimage::PixelType::UInt16;
  captures[0].images[0].pixelRange = PixelRange{0, 4095};
  captures[1].images[0].pixelRange = PixelRange{10, 200};
  captures[2].images[0].bands = {{"R", 0.5}, {"G", 0.25}, {"B", 0.125}, {"N", 0.125}};
  const PixelRangeMap ranges = makePixelRangesAndWeights(captures);
  ASSERT_EQ(ranges.size(), 2u);
  const auto& seven = ranges.at(7);
  EXPECT_EQ(seven.weights, (std::vector<double>{0.5, 0.25, 0.125, 0.125}));  // the last image's four bands
  // The key 2 is the number of the 16-bit type, the same one the extraction record shows at the
  // end of this test. The third image is 8-bit and does not disturb this entry, though it clears
  // the range 10 to 200 under key 0.
  ASSERT_EQ(seven.pixelRanges.count(2), 1u);
  EXPECT_EQ(std::get<ioimage::PixelRange>(seven.pixelRanges.at(2)).max, 4095.0f);
  EXPECT_EQ(seven.pixelRanges.count(0), 0u);  // the last 8-bit image gave none
  // What keypoint extraction reads an image with: the range given, else the type's full one.
  const auto sixteen = ioimage::converters::makePixelRangeAndWeights(ioimage::PixelType::UInt16, seven);
  EXPECT_EQ(std::get<ioimage::PixelRange>(sixteen.range).max, 4095.0f);
  const auto eight = ioimage::converters::makePixelRangeAndWeights(ioimage::PixelType::UInt8, ranges.at(8));
  EXPECT_EQ(std::get<ioimage::PixelRange>(eight.range).max, 255.0f);
  EXPECT_EQ(makeFeatureExtractionImageInfos(captures)[0].pixelType, 2);
}

TEST(CalibrationEntryInputs, ControlPointsAndConstraintsConverted) {
  ControlPointConstraints in;
  GroundControlPoint g;
  // The marks are written with id 101 first, but the map sorts them by image id. The observations
  // therefore come out with 100 in front, whose image index is 4, and the checks on observation 0
  // and 1 depend on that.
  g.marks = {{101, Mark{10, 20, 2}}, {100, Mark{30, 40, 1}}};
  g.position = Eigen::Vector3d(1, 2, 3);
  g.uncertainties = Eigen::Vector3d(0.02, 0.03, 0.05);
  in.controlPoints["G"] = g;
  TiePoint t;
  t.marks = {{100, Mark{5, 6, 1}}, {102, Mark{7, 8, 3}}};
  in.controlPoints["T"] = t;
  in.scaleConstraints["S"] = ScaleConstraint{"T", "G", 12.0, 0.1};
  // Both the axis and the tolerance change form on the way. Axis 2 of the public record becomes 3,
  // counted from one, and the accuracy of pi / 180 radians becomes 1 degree plus the cosine
  // tolerance 1 - cos(1 degree), about 0.00015.
  in.orientationConstraints["O"] = OrientationConstraint{"G", "T", 2, M_PI / 180.0};
  const std::map<uint64_t, uint64_t> indices{{100, 4}, {101, 0}, {102, 2}};
  // Validation comes before conversion: it checks that marks and constraints name known images and
  // points, which the conversion then looks up to replace them by numbers.
  EXPECT_NO_THROW(validateControlPointConstraints(in, indices));
  const ControlPointRecords out = makeControlPointConstraints(in, indices);
  ASSERT_EQ(out.controlPoints.size(), 2u);
  const PointTrackControl& gcp = out.controlPoints[0];
  EXPECT_EQ(gcp.label, "G");
  EXPECT_EQ(gcp.number, 0u);
  EXPECT_EQ(gcp.id, -1);
  EXPECT_EQ(gcp.type, GCP3D);
  EXPECT_EQ(toString(gcp.type), "3DGCP");
  EXPECT_EQ(gcp.referencePosition, Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(gcp.position, Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(gcp.accuracy, Eigen::Vector3d(0.02, 0.03, 0.05));
  // A point with a known position takes part in the bundle from the start. The tie point below has
  // no position yet and begins inactive and unmeasured, with an accuracy of zero that stands for
  // "none".
  EXPECT_TRUE(gcp.active && gcp.measured && gcp.useInBundle);
  ASSERT_EQ(gcp.observations.size(), 2u);
  EXPECT_EQ(gcp.observations[0].imageIndex, 4);  // id 100 first
  EXPECT_EQ(gcp.observations[1].pixel, Eigen::Vector2d(10, 20));
  EXPECT_EQ(gcp.observations[1].scale, 2.0);
  EXPECT_EQ(gcp.observations[1].reprojectionWeight, 1.0);
  const PointTrackControl& mtp = out.controlPoints[1];
  EXPECT_EQ(toString(mtp.type), "MTP");
  EXPECT_EQ(mtp.number, 1u);
  EXPECT_FALSE(mtp.active || mtp.measured);
  EXPECT_EQ(mtp.accuracy, Eigen::Vector3d::Zero());
  ASSERT_EQ(out.scaleConstraints.size(), 1u);
  // Constraints refer to points by number, and the numbers follow the alphabetical order of the
  // labels: G is 0 and T is 1. The constraint was given from T to G, so the pair reads 1, 0 and
  // its direction is kept.
  EXPECT_EQ(out.scaleConstraints[0].firstPoint, 1u);
  EXPECT_EQ(out.scaleConstraints[0].secondPoint, 0u);
  EXPECT_EQ(out.scaleConstraints[0].distance, 12.0);
  EXPECT_EQ(out.scaleConstraints[0].distanceAccuracy, 0.1);
  EXPECT_EQ(out.scaleConstraints[0].name, "S");
  ASSERT_EQ(out.orientationConstraints.size(), 1u);
  EXPECT_EQ(out.orientationConstraints[0].axis, 3);
  EXPECT_NEAR(out.orientationConstraints[0].angleAccuracyDegrees, 1.0, 1e-12);
  EXPECT_NEAR(out.orientationConstraints[0].cosineTolerance, 1.0 - std::cos(M_PI / 180.0), 1e-15);
  // No control points at all is a valid input and gives empty records, so callers need no special
  // case.
  EXPECT_EQ(makeControlPointConstraints({}, {}).controlPoints.size(), 0u);
}

TEST(CalibrationEntryInputs, ControlPointRules) {
  const std::map<uint64_t, uint64_t> indices{{1, 0}, {2, 1}};
  const auto gcp = [](std::map<uint64_t, Mark> marks, Eigen::Vector3d sigma) {
    GroundControlPoint g;
    g.marks = std::move(marks);
    g.uncertainties = sigma;
    return g;
  };
  const Eigen::Vector3d ok(0.02, 0.02, 0.05);
  const std::map<uint64_t, Mark> two{{1, Mark{}}, {2, Mark{}}};
  struct Case { ControlPointConstraints constraints; std::string message; };
  // Each case keeps its own copy of the constraints, so changing the working copy afterwards does
  // not affect cases already added. An empty message marks an input that has to pass.
  std::vector<Case> cases;
  const auto add = [&cases](ControlPointConstraints c, std::string message) { cases.push_back({std::move(c), std::move(message)}); };
  ControlPointConstraints base;
  base.controlPoints["A"] = gcp(two, ok);
  base.controlPoints["B"] = TiePoint{two};
  add(base, "");
  // Each variant adds one broken item to a set known to be valid, which ties the message to that
  // item. The first case, the unchanged base, proves that the base itself raises nothing.
  ControlPointConstraints c = base;
  c.controlPoints["G1"] = gcp({{1, Mark{}}}, ok);
  add(c, "Control point 'G1': Tie point has only 1 marks");
  c = base;
  c.controlPoints["T1"] = TiePoint{{{1, Mark{}}, {17, Mark{}}}};
  add(c, "Control point 'T1': Tie point has non-existing camera ID 17");
  c = base;
  // The lower bound is 1e-6 and not zero, and the bound itself is refused. A scale of 1e-6
  // therefore fails although it is a positive number; 2e-6 is accepted in the checks at the end.
  c.controlPoints["T2"] = TiePoint{{{1, Mark{}}, {2, Mark{0, 0, 1e-6}}}};
  add(c, "Control point 'T2': Tie point scale must be strictly positive.");
  c = base;
  c.controlPoints["G2"] = gcp(two, Eigen::Vector3d(0.02, 0.02, 0));
  add(c, "Control point 'G2': Tie point uncertainty sigma must be strictly positive.");
  c = base;
  c.scaleConstraints["S"] = ScaleConstraint{"X", "A", 1, 1};
  add(c, "Control point X in scale constraint S does not exist.");
  // Writing to the same key replaces the previous constraint, so the set again holds a single
  // broken one. With two in it, the message would depend on which of them is looked at first.
  c.scaleConstraints["S"] = ScaleConstraint{"A", "Y", 1, 1};
  add(c, "Control point Y in scale constraint S does not exist.");
  c.scaleConstraints["S"] = ScaleConstraint{"A", "A", 1, 1};
  add(c, "Scale constraint S has identical control points: A");
  c.scaleConstraints["S"] = ScaleConstraint{"A", "B", 0, 1};
  add(c, "Scale constraint S must be strictly positive.");
  // NaN has to be refused along with zero and negative values. A test written as "value <= limit"
  // would let it through, since each ordered comparison with NaN is false.
  c.scaleConstraints["S"] = ScaleConstraint{"A", "B", 1, std::nan("")};
  add(c, "Uncertainties in scale constraint S must be strictly positive.");
  c = base;
  c.orientationConstraints["O"] = OrientationConstraint{"X", "A", 0, 1};
  add(c, "Control point X in orientation constraint O does not exist.");
  c.orientationConstraints["O"] = OrientationConstraint{"A", "Y", 0, 1};
  add(c, "Control point Y in orientation constraint O does not exist.");
  c.orientationConstraints["O"] = OrientationConstraint{"A", "A", 0, 1};
  add(c, "Orientation constraint O has identical control points.A");
  // Axes 0, 1 and 2 exist, so 3 and -1 are the nearest values outside on either side. The number
  // is signed, and a check of the upper end alone would miss the second one.
  c.orientationConstraints["O"] = OrientationConstraint{"A", "B", 3, 1};
  add(c, "Orientation constraint O has invalid axis 3");
  c.orientationConstraints["O"] = OrientationConstraint{"A", "B", -1, 1};
  add(c, "Orientation constraint O has invalid axis -1");
  c.orientationConstraints["O"] = OrientationConstraint{"A", "B", 2, 0};
  add(c, "Uncertainties in orientation constraint O must be strictly positive.");
  for (const Case& k : cases)
    EXPECT_EQ(messageOf([&] { validateControlPointConstraints(k.constraints, indices); }), k.message) << k.message;

  EXPECT_EQ(messageOf([] { validateSensorSpecificSettings({7}, {{7, {}}}); }), "");
  EXPECT_EQ(messageOf([] { validateSensorSpecificSettings({7}, {{7, {}}, {8, {}}}); }),
            "Sensor specific settings for sensor 8 set, but sensor not present in input cameras.");
  EXPECT_TRUE(isStrictlyPositive(Eigen::Vector3d(2e-6, 1, 1)));
  EXPECT_FALSE(isStrictlyPositive(Eigen::Vector3d(1e-6, 1, 1)));
  // Infinity is larger than the limit and still refused, so the value has to be finite too. For a
  // vector one component at the limit is enough to fail, as the line above shows.
  EXPECT_FALSE(isStrictlyPositive(std::numeric_limits<double>::infinity()));
}

// Through the entry, in the order the rules are applied: the captures, then the control points
// against the images' ids, then the per-sensor settings; each refusal before any phase.
TEST(CalibrationEntryInputs, ControlPointsAndSensorSettingsRefusedThroughTheEntry) {
  TempFolder folder("calibration_entry_controls");
  fs::create_directories(folder.path / "work");
  const fs::path photo = folder.path / "a.jpg";
  // The content is not a picture. That is enough, because the checks on the captures need the file
  // to exist, and the run is refused before anything would have to decode it.
  std::ofstream(photo) << "not really";
  std::vector<Capture> captures{capture(7, 1), capture(7, 2)};
  for (Capture& c : captures) c.images[0].path = photo.string();
  Resources resources;
  resources.maxRamMB = 100;
  resources.workspace = (folder.path / "work").string();
  ControlPointConstraints controls;
  // Both inputs are wrong at the same time: image 17 does not exist, and no image has sensor 8.
  // The message received then shows which check runs first.
  controls.controlPoints["T1"] = TiePoint{{{101, Mark{}}, {17, Mark{}}}};
  CalibrationSettings settings;
  settings.sensorSpecificSettings[8] = SensorSpecificSettings{};
  int asked = 0;
  const ProgressCallback progress = [&asked](CalibrateStep, double) {
    ++asked;
    return Feedback{};
  };
  // The entry reports a refusal in its result and does not throw, so the error is taken from the
  // variant. The captures and resources are shared by both calls, and the workspace has to stay
  // empty in between or the second would fail on that rule instead.
  const auto errorOf = [&](const ControlPointConstraints& c, const CalibrationSettings& s) {
    const CalibrationOutput out = calibrate(captures, c, s, resources, {}, std::nullopt, progress, {});
    const auto* error = std::get_if<Error>(&out.result);
    return error ? error->message : std::string("no error");
  };
  EXPECT_EQ(errorOf(controls, settings), "Control point 'T1': Tie point has non-existing camera ID 17");
  // With the control points repaired and the sensor settings still wrong, the second message
  // appears. This proves both the order of the checks and that the first one was the only obstacle
  // before the second.
  controls.controlPoints["T1"] = TiePoint{{{101, Mark{}}, {102, Mark{}}}};
  EXPECT_EQ(errorOf(controls, settings),
            "Sensor specific settings for sensor 8 set, but sensor not present in input cameras.");
  // No phase was asked for its Feedback and nothing was written, so a caller can correct the input
  // and start again in the same workspace.
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(fs::is_empty(folder.path / "work"));
}

TEST(CalibrationEntryInputs, ResourcesAndWorkspaceRules) {
  TempFolder folder("calibration_entry_resources");
  Resources resources;
  resources.maxCPUs = 1;
  resources.maxRamMB = 100;
  resources.workspace = folder.path.string();
  EXPECT_NO_THROW(validateResources(resources));
  fs::create_directories(folder.path / "inner");  // one empty subfolder is enough
  const std::string w = folder.path.string();
  // The folder just made holds no files, yet counts as content. The check looks at the direct
  // entries of the workspace and not for files further down.
  EXPECT_EQ(messageOf([&] { validateResources(resources); }), "Workspace " + w + " is not empty.");
  std::ofstream(folder.path / "file.txt") << "x";
  struct Case { uint64_t cpus, ram; std::string workspace, message; };
  // The rows also fix the order of the rules. The first has zero CPUs and a missing workspace, and
  // reports the CPUs. The file in the fifth row exists but cannot be a workspace, and so gets its
  // own message instead of the one about missing folders.
  const Case cases[] = {
      {0, 100, w + "/missing", "Input setting maxCPUs must be greater than zero."},
      {1, 0, w, "Input setting maxRamMB must be greater than zero."},
      {1, 100, w + "/missing", "Workspace " + w + "/missing does not exist."},
      {1, 100, "", "Workspace  does not exist."},
      {1, 100, w + "/file.txt", "Workspace " + w + "/file.txt is not a directory."},
      {1, 100, w, "Workspace " + w + " is not empty."},
  };
  for (const Case& c : cases) {
    resources.maxCPUs = c.cpus;
    resources.maxRamMB = c.ram;
    resources.workspace = c.workspace;
    EXPECT_EQ(messageOf([&] { validateResources(resources); }), c.message);
  }
  // Through the entry: the error, no reported paths, the progress callback never asked.
  int asked = 0;
  // The resources still hold the last row of the table, a workspace with content. The capture
  // names a photo that this test never creates, so the workspace message also shows that the
  // resources are checked before the image files.
  const auto out = calibrate({capture(1, 0)}, {}, {}, resources, {}, std::nullopt,
                             [&asked](CalibrateStep, double) { ++asked; return Feedback{}; }, {});
  const auto* error = std::get_if<Error>(&out.result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "Workspace " + w + " is not empty.");
  EXPECT_FALSE(out.featuresPath);
  EXPECT_EQ(asked, 0);
}

TEST(CalibrationEntryInputs, ImageRules) {
  TempFolder folder("calibration_entry_images");
  const fs::path photo = folder.path / "a.jpg";
  std::ofstream(photo) << "not really";
  const std::string p = photo.string();
  // Makes a valid capture with a real file and one band, then applies a single change. The path
  // and the folder are taken by reference, so they have to outlive the calls, which they do as
  // locals of the test.
  const auto with = [&](std::function<void(Capture&)> change) {
    Capture c = capture(1, 0);
    c.images[0].path = p;
    c.images[0].bands = {{"R", 1.0}};
    change(c);
    return std::vector<Capture>{c};
  };
  struct Case { std::vector<Capture> captures; std::string message; };
  // Many rows come in pairs around a limit: weights 0 and 1 pass and 1.0000001 fails, a range
  // starting at 0 passes and one at -1 fails, accuracies of 2e-6 pass and 1e-6 fails. Moving a
  // limit or turning "less than" into "less or equal" breaks one side of a pair.
  const Case cases[] = {
      {with([](Capture&) {}), ""},
      {with([](Capture& c) { c.images[0].bands = {{"R", 0.0}, {"G", 1.0}}; }), ""},
      {with([&](Capture& c) { c.images[0].path = p + ".missing"; }), "Image " + p + ".missing does not exist."},
      {with([&](Capture& c) { c.images[0].path = folder.path.string(); }),
       "Image " + folder.path.string() + " is a directory."},
      {with([](Capture& c) { c.images[0].multiPage = 1; }), "Image " + p + " is multi-page, not supported."},
      {with([](Capture& c) { c.images[0].pixelRange = PixelRange{0, 255}; }), ""},
      {with([](Capture& c) { c.images[0].pixelRange = PixelRange{-1, 255}; }), "Invalid pixel range for image " + p},
      {with([](Capture& c) {
         c.images[0].pixelType = ioimage::PixelType::UInt16;
         c.images[0].pixelRange = PixelRange{0, 4095};
       }),
       ""},
      {with([](Capture& c) { c.images[0].sensor.pixelSize = 0.0; }), ""},  // no rule on the pixel size
      {with([](Capture& c) { c.images[0].bands.clear(); }), "Empty bands in image " + p},
      {with([](Capture& c) { c.images[0].bands = {{"R", 1.0000001}}; }), "Invalid weight in image " + p},
      {with([](Capture& c) { c.images[0].bands = {{"R", std::nan("")}}; }), "Invalid weight in image " + p},
      {with([](Capture& c) { c.images[0].shutterType = 1; }), ""},
      {with([](Capture& c) {
         c.images[0].shutterType = 1;
         // A rolling shutter alone is accepted in the row before. The second image is what makes
         // this capture a rig, and the combination is refused.
         c.images.push_back(c.images[0]);
       }),
       "Rolling shutter is not supported in rigs."},
      {with([](Capture& c) { c.position = PositionPrior{Eigen::Vector3d::Zero(), Eigen::Vector3d(2e-6, 1, 1)}; }), ""},
      {with([](Capture& c) { c.position = PositionPrior{Eigen::Vector3d::Zero(), Eigen::Vector3d(1e-6, 1, 1)}; }),
       "Position uncertainties must be positive."},
      {with([](Capture& c) { c.orientation = OrientationPrior{Eigen::Vector3d::Zero(), Eigen::Vector3d(1, 0, 1)}; }),
       "Rotation uncertainties must be positive."},
  };
  for (const Case& c : cases) EXPECT_EQ(messageOf([&] { validateCaptures(c.captures); }), c.message) << c.message;
  // This check looks at the images a capture has and finds nothing wrong when there are none. The
  // emptiness is caught by validateCaptureShapes, so both are needed, and the shapes have to come
  // first.
  EXPECT_EQ(messageOf([] { validateCaptures({Capture{}}); }), "");  // a capture without images passes here

  // Before ordering: captures without images or without a reference image are refused.
  const auto shaped = [](std::size_t images, uint64_t reference) {
    Capture c;
    c.images.resize(images);
    c.referenceImageIndex = reference;
    return c;
  };
  EXPECT_EQ(messageOf([&] { validateCaptureShapes({shaped(1, 0), shaped(3, 2)}); }), "");
  // The number in the message counts from zero in the order the caller gave. After ordering it
  // would point at a different capture, another reason for checking first.
  EXPECT_EQ(messageOf([&] { validateCaptureShapes({shaped(1, 0), shaped(0, 0)}); }), "Capture 1 has no images");
  EXPECT_EQ(messageOf([&] { validateCaptureShapes({shaped(2, 2)}); }), "Capture 0 names no reference image");
  // Through the entry the shapes are checked before the captures are ordered, the resources
  // after it.
  const auto messageOfRun = [&](const Capture& capture, const Resources& resources) {
    const auto out = calibrate({capture}, {}, {}, resources, {}, std::nullopt, {}, {});
    const auto* error = std::get_if<Error>(&out.result);
    return error ? error->message : std::string("no error");
  };
  Resources resources;
  // Zero CPUs is wrong as well, so the next two calls show the order: a bad shape is reported
  // ahead of the resources, and once the shape is right the CPUs come up.
  resources.maxCPUs = 0;
  resources.maxRamMB = 100;
  EXPECT_EQ(messageOfRun(shaped(2, 2), resources), "Capture 0 names no reference image");
  EXPECT_EQ(messageOfRun(shaped(2, 1), resources), "Input setting maxCPUs must be greater than zero.");
  TempFolder shapesFolder("calibration_entry_shapes");
  resources.maxCPUs = 1;
  resources.workspace = shapesFolder.path.string();
  EXPECT_EQ(messageOfRun(shaped(2, 2), resources), "Capture 0 names no reference image");
}

#include "kwarel_calibration_impl/InputSummary.h"

TEST(InputSummary, SensorPriorsRigsControlPointsAndImages) {
  PerspectiveCamera3 lens(350, 200, 150, 0.01, -0.02, 0.003, 400, 300);
  // The id links the lens to the ranges and names below, which are both looked up by sensor 7.
  // Without it the first log call would already fail on the lookup.
  lens.setId(7);
  lens.setNames("Lens", "Lens");
  CameraImageVector cameras;
  for (int i = 0; i < 2; ++i) {
    CameraImage image("/p/IMG_" + std::to_string(i) + ".jpg", CalibCamera(lens, 10 + i, ShutterModel::GlobalShutter),
                      5, 10, OpkPrior(), 0.0, true);
    image.status = i == 0 ? Enabled : Disabled;
    cameras.images.push_back(std::move(image));
  }
  // One handle stands for the lens although two images use it, so the log describes the sensor
  // once.
  const SensorModels sensors{cameras[0].camera->internalsHandle()};
  PixelRangeMap ranges;
  ranges[7].weights = {0.25, 0.5, 0.25};
  const BandNameMap names{{7, {"R", "G", "B"}}};
  std::vector<std::string> lines;
  const LogFunction log = [&lines](const std::string& t) { lines.push_back(t); };
  logSensorPriors(sensors, ranges, names, log);
  const std::vector<std::string> expected{"Sensor priors:",
                                          "Sensor 7: Lens [ R G B ]",
                                          "Resolution: 400x300",
                                          "focal length f in px: 350",
                                          "principal point (cx, cy) in px: (200, 150)",
                                          "Type: Perspective",
                                          "radial K1: 0.01",
                                          "radial K2: -0.02",
                                          "radial K3: 0.003",
                                          "Band weights: 0.25, 0.5, 0.25"};
  EXPECT_EQ(lines, expected);
  // The ranges are empty here. The error must appear even when nobody listens, as the last check
  // of this block shows: the lookup may not be skipped just because the channel is empty.
  EXPECT_THROW(logSensorPriors(sensors, {}, names, log), std::out_of_range);
  // An empty channel writes nothing, and a missing entry is still the lookup's error.
  EXPECT_NO_THROW(logSensorPriors(sensors, ranges, names, LogFunction()));
  EXPECT_THROW(logSensorPriors(sensors, {}, names, LogFunction()), std::out_of_range);

  // Cleared so that the two calls below have to leave the list empty. With no rigs and no control
  // points even the heading is left out.
  lines.clear();
  logRigs(cameras, names, log);
  PointTrackControlVector controls;
  logControlPointSummary(controls, log);
  EXPECT_TRUE(lines.empty());
  // Fills in the fields the summary prints: the label in quotes, the type by its name and the
  // number of observations as clicks.
  controls.points.resize(1);
  controls.points[0].label = "gcp 1";
  controls.points[0].type = CheckPoint;
  controls.points[0].observations.resize(3);
  logControlPointSummary(controls, log);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 control points:", " label \"gcp 1\" type checkPoint 3 clicks"}));

  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0);
  // Just the first image gets keypoints, so the counts 42 and 0 prove that each line reads its own
  // image. The second image is disabled and is still listed.
  features.keypoints()[0].resize(42);
  LoggerCallbacks logger;
  std::vector<std::string> trace;
  // Replaces the trace channel alone; the others keep their silent defaults. Finding the lines
  // here therefore proves which channel they use. The map of rig types passed below is empty,
  // which gives "N/A" for the mode.
  logger.trace = [&trace](const std::string& t) { trace.push_back(t); };
  logImageSummary(cameras, features, {}, logger);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "Image 0 IMG_0.jpg enabled: 1, number of features: 42, is rig secondary: 0, secondary "
                       "processing mode: N/A",
                       "Image 1 IMG_1.jpg enabled: 0, number of features: 0, is rig secondary: 0, secondary "
                       "processing mode: N/A"}));
}

#include "kwarel_calibration_impl/SettingsLog.h"

TEST(SettingsLog, EveryLineInOrderWithItsChannel) {
  InitialProcessingSettings settings;
  // One sensor in each map adds one indented line each, so the total is 63 + 1 + 1 = 65. The
  // positions checked below shift when a setting is added in the middle or a map grows.
  settings.internalsOptimType = {{1234, OptimIntType::All}};
  settings.rigOptimization = {{5, RigSecondaryProcType::optRotRel}};
  settings.keypointSelectorType = 1;
  settings.matchingAlgo = 1;
  // This setting is written as a bare number, so an unknown 7 is printed and not refused. The
  // settings that are printed by name behave differently, as the last part of the test shows.
  settings.internalsOptimStrategy = 7;
  std::vector<std::pair<int, std::string>> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.emplace_back(20, t); };
  logger.debug = [&lines](const std::string& t) { lines.emplace_back(10, t); };
  logInitialProcessingSettings(settings, logger);
  ASSERT_EQ(lines.size(), 65u);  // 63 fixed lines, one sensor in each map
  EXPECT_EQ(lines[1].second, "Initial processing settings: ");
  EXPECT_EQ(lines[10].second, "previousFeaturesPath: no Path provided");
  EXPECT_EQ(lines[12].second, "keypointSelectorType: CustomNumberOfKeypoints (Using setting: numberKeypointsToSelect)");
  EXPECT_EQ(lines[26].second, "matchingAlgo: 1 - GeometricallyVerified");
  EXPECT_EQ(lines[47].second, "calibType: Standard");
  EXPECT_EQ(lines[49].second, "internalsOptimStrategy: 7");
  EXPECT_EQ(lines[51].second, "\tSensor 1234: 2 - All");
  EXPECT_EQ(lines[52].second, "externalsOptimType: 4 - All");
  EXPECT_EQ(lines[57].second, "geolocationBiasIsTranslation: 1");
  EXPECT_EQ(lines[60], (std::pair<int, std::string>{10, "cauchyLossScaleForGPS: 2.5"}));
  EXPECT_EQ(lines.back().second, "\tSensor 5: optRotRel");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (i != 60) { EXPECT_EQ(lines[i].first, 20) << lines[i].second; }

  // Names that do not exist: the lines before are written, then the refusal.
  struct Case { int32_t calib, pipeline, rematch; std::string message; };
  // Each case has one value just past the named ones and leaves the other two at 0, so the message
  // belongs to that setting. The rematch type 3 and pipeline strategy 2 are the automatic choices
  // of the public settings, which have to be resolved before this record is logged.
  for (const Case& c : {Case{4, 0, 0, "Invalid CalibrationType"}, Case{0, 2, 0, "Invalid PipelineStrategy"},
                        Case{0, 0, 3, "Invalid ReMatchingAlgorithm"}}) {
    InitialProcessingSettings bad;
    bad.calibType = c.calib;
    bad.pipelineStrategy = c.pipeline;
    bad.rematchType = c.rematch;
    try {
      logInitialProcessingSettings(bad, logger);
      // Reached when the call returns without throwing. Without this line a missing refusal would
      // go unnoticed, since the check in the handler would never run.
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

#include "kwarel_calibration_impl/TiePointStep.h"

TEST(TiePointStep, AutomaticTiePointsBecomeIntersectionTiePoints) {
  // The ids and indices deliberately do not run in parallel: id 103 is image 3 and no image has
  // index 2, so confusing an id, a position in the list and an index shows up at once.
  const std::map<uint64_t, std::size_t> byId{{100, 0}, {103, 3}, {101, 1}};
  std::vector<AutomaticTiePoint> points(2);
  // The largest 32-bit unsigned number. Stored in a signed type on the way it would be named "-1".
  points[0].id = 4294967295u;
  points[0].observations = {{103, 1.5f, 2.5f, {{0.5f, 0.25f}}}, {100, 3.0f, 4.0f, {}}};
  points[1].id = 7;
  points[1].observations = {{103, 5.0f, 6.0f, {}}, {101, 7.0f, 8.0f, {}}};
  const IntersectionTrackVector itps = convertItpsToIntersectionTracks(points, byId);
  ASSERT_EQ(itps.size(), 2u);
  EXPECT_EQ(itps[0].name, "4294967295");
  EXPECT_EQ(itps[1].name, "7");
  for (const ImageMarkSet& itp : itps) {
    EXPECT_EQ(itp.reserved, 1);
    EXPECT_FALSE(itp.isValid());  // triangulated later
    EXPECT_EQ(itp.score, 0.0);
    EXPECT_EQ(itp.position, Eigen::Vector3d::Zero());
  }
  EXPECT_EQ(itps[0].index, -1);
  ASSERT_EQ(itps[0].size(), 2u);
  EXPECT_EQ(itps[0].mark(0).imageIndex, 3);
  EXPECT_EQ(itps[0].mark(0).featureId, 0);
  // Feature numbers count the marks within an image and run on across points. Image 3 has its
  // first mark in point 0 and its second in point 1, giving 0 and 1. Restarting for each point
  // would give two marks of one image the same number.
  EXPECT_EQ(itps[1].mark(0).featureId, 1);  // the second mark made in image 3
  // The observation has no scale of its own, so the conversion supplies this fixed value.
  EXPECT_EQ(itps[0].mark(0).scale, 2.0);
  EXPECT_EQ(itps[0].mark(0).pixel, Eigen::Vector2d(1.5, 2.5));
  ASSERT_EQ(itps[0].mark(0).points.size(), 1u);
  EXPECT_EQ(itps[0].mark(0).points[0], Eigen::Vector2d(0.5, 0.25));

  // Two observations in one image stay two marks of that image, numbered in turn.
  std::vector<AutomaticTiePoint> twice(1);
  twice[0].observations = {{101, 1.0f, 1.0f, {}}, {101, 9.0f, 9.0f, {}}};
  // The numbering begins again with each call: image 1 already received a mark in the conversion
  // above, and its first one here is 0 again.
  const IntersectionTrackVector doubled = convertItpsToIntersectionTracks(twice, byId);
  ASSERT_EQ(doubled[0].size(), 2u);
  EXPECT_EQ(doubled[0].mark(0).imageIndex, 1);
  EXPECT_EQ(doubled[0].mark(1).imageIndex, 1);
  EXPECT_EQ(doubled[0].mark(0).featureId, 0);
  EXPECT_EQ(doubled[0].mark(1).featureId, 1);
  EXPECT_EQ(doubled[0].mark(1).pixel, Eigen::Vector2d(9.0, 9.0));

  // An id without an image stops the whole conversion, rather than dropping the one observation.
  points[1].observations.push_back({999, 0, 0, {}});
  EXPECT_THROW(convertItpsToIntersectionTracks(points, byId), std::out_of_range);
}

TEST(TiePointStep, AdapterAnswersAndFeedbackLevels) {
  // No callback gives an empty adapter, so whoever holds it can tell by a simple test that there
  // is no tie-point step to run.
  EXPECT_FALSE(makeTiePointAdapter({}));
  const TiePointCallback error = [](const auto&, const Feedback&) -> TiePointAnswer {
    return Error{"no segments"};
  };
  const TiePointCallback cancelled = [](const auto&, const Feedback&) -> TiePointAnswer {
    return Cancelled{};
  };
  try {
    // The callback answers with a value, while the phases stop by exception. The adapter
    // translates: an error becomes a runtime_error with the same text, and a cancellation becomes
    // AbortProcessing, so that it can be told from a failure.
    makeTiePointAdapter(error)({}, {});
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no segments");
  }
  EXPECT_THROW(makeTiePointAdapter(cancelled)({}, {}), AbortProcessing);

  // The callback sees the pairs as image ids; its log levels reach the phase's channels.
  PerspectiveCamera3 lens(350, 200, 150, 0, 0, 0, 400, 300);
  lens.setId(1);
  CameraImageVector cameras;
  // The images get ids 100 to 102 at indices 0 to 2. The callback speaks in ids and the processing
  // in indices, and the distance of 100 makes it plain which one arrived.
  for (int i = 0; i < 3; ++i)
    cameras.images.emplace_back("/p/" + std::to_string(i) + ".jpg",
                                CalibCamera(lens, 100 + i, ShutterModel::GlobalShutter), 5, 10, OpkPrior(),
                                0.0, true);
  std::vector<std::pair<uint64_t, uint64_t>> asked;
  const TiePointCallback found = [&asked](const auto& pairs, const Feedback& feedback) -> TiePointAnswer {
    asked = pairs;
    // Level 25 lies between two known levels and reaches no channel. Level 50 goes to the error
    // channel. The warning channel is watched too, as it would be the likely place for a value
    // rounded up.
    feedback.log(25, "dropped");
    feedback.log(50, "critical");
    ITPsAndSegmentGraphs answer;
    answer.tiePoints.resize(1);
    answer.tiePoints[0].observations = {{100, 1, 1, {}}, {102, 2, 2, {}}};
    // Segment graphs stay keyed by image id on the way back, as the lookup with 100 at the end
    // shows, whereas the marks of the tie points are converted to indices: id 102 becomes index 2.
    answer.segmentGraphs[100].junctions.push_back({1.0f, 2.0f, 0.5f});
    return answer;
  };
  std::vector<std::string> info, errors, other;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  logger.error = [&errors](const std::string& t) { errors.push_back(t); };
  logger.warning = [&other](const std::string& t) { other.push_back(t); };
  // The pairs go in as indices and have to reach the callback as ids: (0, 2) becomes (100, 102)
  // and (1, 2) becomes (101, 102). The closing line with the count comes from this function and
  // not from the callback, which never logs at the info level.
  const ExtractedItps extracted = extractItps({{0, 2}, {1, 2}}, cameras, makeTiePointAdapter(found), logger);
  EXPECT_EQ(asked, (std::vector<std::pair<uint64_t, uint64_t>>{{100, 102}, {101, 102}}));
  EXPECT_EQ(errors, std::vector<std::string>{"critical"});
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(info, std::vector<std::string>{"Extracted 1 ITPs"});
  ASSERT_EQ(extracted.itps.size(), 1u);
  EXPECT_EQ(extracted.itps[0].mark(1).imageIndex, 2);
  ASSERT_EQ(extracted.segmentGraphs.count(100), 1u);
  EXPECT_EQ(extracted.segmentGraphs.at(100).junctions.size(), 1u);
}
