// The calibration entry's set-up without photos: phase callbacks and progress ranges, the
// settings made from the caller's, input conversion and validation and the unreliable-GPS rule.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_impl/InputConversion.h"
#include "kwarel_calibration_impl/InputValidation.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

struct Recorded {
  std::mutex mutex;
  std::vector<std::pair<int, std::string>> lines;
  std::vector<int> progress;
  api::Feedback feedback() {
    api::Feedback f;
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

api::Capture capture(uint64_t sensor, uint64_t value, std::optional<Eigen::Vector3d> accuracy = std::nullopt) {
  api::Capture c;
  api::ImageRecord image;
  image.sensor.id = sensor;
  image.sensor.width = 400;
  image.sensor.height = 300;
  image.sensor.sensorParameters = camera::PerspectiveParameters{0, 350.0, 200.0, 150.0};
  image.sensor.pixelSize = 1.0;
  image.path = "/photos/" + std::to_string(value) + ".jpg";
  image.bandWeights = {{"R", 0.25}, {std::nullopt, 0.5}, {"B", 0.25}};
  image.imageId = 100 + value;
  c.images.push_back(image);
  c.captureValue = value;
  if (accuracy) c.geolocation = api::Geolocation{Eigen::Vector3d(10.0 * value, 5.0, 100.0), *accuracy};
  return c;
}

struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

}  // namespace

TEST(PhaseCallbacks, SubProgressMapsOntoItsRangeInIntegers) {
  struct Case { int a, b, p, expected; };
  const Case cases[] = {{82, 91, 0, 82}, {82, 91, 50, 86}, {82, 91, 100, 91}, {0, 70, 1, 0},
                        {0, 70, 2, 1},   {94, 100, 100, 100}, {76, 79, 99, 78}};
  for (const Case& c : cases) {
    int reached = -1;
    createSubProgress(c.a, c.b, [&reached](int v) { reached = v; })(c.p);
    EXPECT_EQ(reached, c.expected) << c.a << ".." << c.b << " at " << c.p;
  }
}

TEST(PhaseCallbacks, ChannelsAndLevelsInBothDirections) {
  Recorded recorded;
  const LoggerCallbacks logger = makeLoggerCallbacks(recorded.feedback());
  logger.debug("d");
  logger.detail("t");
  logger.status("v");
  logger.info("i");
  logger.warning("w");
  logger.error("e");
  logger.progress(42);
  logger.reportStatus(LoggerCallbacks::ProgressStatus::Started);
  const std::vector<std::pair<int, std::string>> expected{{10, "d"}, {10, "t"}, {15, "v"},
                                                          {20, "i"}, {30, "w"}, {40, "e"}};
  EXPECT_EQ(recorded.lines, expected);
  EXPECT_EQ(recorded.progress, std::vector<int>{42});

  // Back through makeFeedback: 0 comes back as 10, 50 as 40, 25 is dropped.
  recorded.lines.clear();
  const api::Feedback back = makeFeedback(logger);
  for (const int level : {0, 10, 15, 20, 25, 30, 40, 50}) back.log(level, std::to_string(level));
  const std::vector<std::pair<int, std::string>> routed{{10, "0"},  {10, "10"}, {15, "15"}, {20, "20"},
                                                        {30, "30"}, {40, "40"}, {40, "50"}};
  EXPECT_EQ(recorded.lines, routed);

  // Empty members do nothing.
  const LoggerCallbacks quiet = makeLoggerCallbacks(api::Feedback{});
  quiet.info("nothing");
  quiet.progress(5);
}

TEST(PhaseCallbacks, ProgressCallbackAskedOncePerPhase) {
  for (const bool tiePoints : {false, true}) {
    std::vector<std::pair<int32_t, double>> asked;
    const api::StepFeedback progress = [&asked](api::CalibrateStep step, double weight) {
      asked.emplace_back(step, weight);
      return api::Feedback{};
    };
    const InitialProcessingCallbacks callbacks = makeInitialProcessingCallbacks(progress, [] { return false; }, tiePoints);
    std::vector<std::pair<int32_t, double>> expected{{0, 0.0}, {1, 2.0}, {2, 0.0}, {4, 3.0}, {5, 0.0}, {6, 5.0}};
    if (tiePoints) expected.insert(expected.begin() + 3, {3, 2.0});
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(callbacks.logger(CalibrateStep::TiePoints) != nullptr, tiePoints);
    EXPECT_NE(callbacks.logger(CalibrateStep::Calibrate), nullptr);
  }
  EXPECT_THROW(makeInitialProcessingCallbacks({}, {}, false), std::bad_function_call);
}

TEST(CalibrationEntrySettings, PublicSettingsThroughTheirTables) {
  api::CalibrationSettings in;
  in.numberKeypointsToSelect = 5000;
  in.maxDistanceForMatching = api::RelativeDistance{2.0};
  in.externalsOptimType = 2;
  in.calibType = 2;
  in.internalsOptimization = 3;
  in.sensorOptimization[7] = api::SensorOptimization{1, 2, false, true};
  in.sensorOptimization[99] = api::SensorOptimization{0, 2, false, true};  // no image of this sensor
  api::Resources resources;
  resources.maxCPUs = 3;
  resources.maxRamMB = 900;
  resources.resultsFolder = "/work/space";
  resources.paths[0] = "relative/features.bin";
  api::IntermediateResults intermediate;
  const InitialProcessingSettings s = makeInitialProcessingSettings(in, resources, intermediate, {7, 8}, false);
  EXPECT_EQ(s.keypointSelectorType, 1);
  EXPECT_EQ(s.numberKeypointsToSelect, 5000u);
  EXPECT_DOUBLE_EQ(s.maxDistanceForMatching, -2.0);
  EXPECT_EQ(s.externalsOptimType, 4);
  EXPECT_EQ(s.calibType, 2);
  EXPECT_EQ(s.maxCPUs, 3u);
  EXPECT_EQ(s.relativeUncertaintyLimit, 0u);
  const std::map<uint64_t, OptimIntType> internals{{7, OptimIntType::Leading}, {8, OptimIntType::AllPrior}};
  EXPECT_EQ(s.internalsOptimType, internals);
  EXPECT_EQ(s.resultsDir, "/work/space/calibration");
  EXPECT_EQ(s.gcpsPath, "/work/space/calibration/gcps.kwb");
  EXPECT_EQ(s.featuresPath, "relative/features.bin");
  EXPECT_EQ(s.matchesPath, "/work/space/calibration/matches.bin");
  EXPECT_EQ(s.clustersResultsBasePath, "/work/space/calibration/clusters.kwb");
  EXPECT_FALSE(s.previousFeaturesPath);

  // Automatic choices and refusals.
  in.matchingAlgorithm = 2;
  in.rematchType = 3;
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, true).matchingAlgo, 1);
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, true).rematchType, 2);
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, false).matchingAlgo, 0);
  EXPECT_EQ(makeInitialProcessingSettings(in, resources, intermediate, {7}, false).rematchType, 0);
  in.externalsOptimType = 5;
  EXPECT_THROW(makeInitialProcessingSettings(in, resources, intermediate, {7}, false), std::out_of_range);
  in.externalsOptimType = 2;
  in.rigRelativesOptimization = 4;
  try {
    makeInitialProcessingSettings(in, resources, intermediate, {}, false);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unknown rig optimization type");
  }
}

TEST(CalibrationEntrySettings, UnreliableGpsAfterARunOfOneSensor) {
  const Eigen::Vector3d coarse(0.03, 0.01, 0.01), fine(0.02, 0.02, 0.0275);
  std::vector<api::Capture> captures;
  for (int i = 0; i < 99; ++i) captures.push_back(capture(1, i, coarse));
  EXPECT_FALSE(detectUnreliableGps(captures));
  captures.push_back(capture(1, 99));  // without geolocation: neither breaks nor extends
  EXPECT_FALSE(detectUnreliableGps(captures));
  captures.push_back(capture(1, 100, coarse));
  EXPECT_TRUE(detectUnreliableGps(captures));
  // Another sensor restarts the run at 1, a fine one at 0.
  captures.insert(captures.begin() + 50, capture(2, 50, coarse));
  EXPECT_FALSE(detectUnreliableGps(captures));
  captures.erase(captures.begin() + 50);
  captures.insert(captures.begin() + 50, capture(1, 50, fine));
  EXPECT_FALSE(detectUnreliableGps(captures));
}

TEST(CalibrationEntryInputs, CanonicalOrderAndConversion) {
  api::Capture rig = capture(5, 1, Eigen::Vector3d(2, 3, 4));
  api::ImageRecord second = rig.images[0];
  second.sensor.id = 4;
  second.path = "/photos/rig-second.jpg";
  rig.images.push_back(second);
  rig.referenceImageIndex = 0;
  std::vector<api::Capture> captures{capture(7, 3, Eigen::Vector3d(5, 5, 10)), rig, capture(7, 2)};
  captures = orderCaptures(captures);
  ASSERT_EQ(captures.size(), 3u);
  EXPECT_EQ(captures[0].captureValue, 1u);  // smallest sensor 4
  EXPECT_EQ(captures[0].images[0].sensor.id, 4u);
  EXPECT_EQ(captures[0].referenceImageIndex, 1u);  // follows its image
  EXPECT_EQ(captures[1].captureValue, 2u);
  EXPECT_EQ(captures[2].captureValue, 3u);

  const CameraImageVector cameras = makeCameraImageVector(captures);
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(cameras[0].sensorId(), 5u);
  EXPECT_EQ(cameras[0].geolocationAccuracy.x(), 3.0);  // the larger of x and y
  EXPECT_EQ(cameras[0].geolocationAccuracy.z(), 4.0);
  EXPECT_FALSE(cameras[1].hasGeolocation());
  EXPECT_EQ(cameras[1].geolocationAccuracy.x(), 5.0);
  EXPECT_EQ(cameras[2].geolocation.x(), 30.0);
  for (const CameraImage& image : cameras.images) EXPECT_EQ(image.status, Enabled);

  const BandNameMap names = makeBandNames(captures);
  EXPECT_EQ(names.at(7), (std::vector<std::string>{"R", "unknown", "B"}));
  const PixelRangeMap ranges = makePixelRangesAndWeights(captures);
  EXPECT_FLOAT_EQ(ranges.at(7).weightsToObtainLuminance[1], 0.5f);
  EXPECT_EQ(makeGeoCorrections(captures).size(), 2u);
  EXPECT_EQ(makeFeatureExtractionImageInfos(captures)[2].path, "/photos/3.jpg");
}

TEST(CalibrationEntryInputs, ResourcesAndWorkspaceRules) {
  TempFolder folder("calibration_entry_resources");
  api::Resources resources;
  resources.maxCPUs = 1;
  resources.maxRamMB = 100;
  resources.resultsFolder = folder.path.string();
  EXPECT_NO_THROW(validateResources(resources));
  fs::create_directories(folder.path / "inner");  // one empty subfolder is enough
  std::ofstream(folder.path / "file.txt") << "x";
  struct Case { uint64_t cpus, ram; std::string workspace, message; };
  const std::string w = folder.path.string();
  const Case cases[] = {
      {0, 100, w, "Input setting maxCPUs must be greater than zero."},
      {1, 0, w, "Input setting maxRamMB must be greater than zero."},
      {1, 100, w + "/missing", "Workspace " + w + "/missing does not exist."},
      {1, 100, w + "/file.txt", "Workspace " + w + "/file.txt is not a directory."},
      {1, 100, w, "Workspace " + w + " is not empty."},
  };
  for (const Case& c : cases) {
    resources.maxCPUs = c.cpus;
    resources.maxRamMB = c.ram;
    resources.resultsFolder = c.workspace;
    try {
      validateResources(resources);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  // Through the entry: the error, no reported paths, the progress callback never asked.
  int asked = 0;
  const auto out = calibrate({capture(1, 0)}, {}, {}, resources, {}, std::nullopt,
                             [&asked](api::CalibrateStep, double) { ++asked; return api::Feedback{}; }, {});
  const auto* error = std::get_if<api::Error>(&out.result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "Workspace " + w + " is not empty.");
  EXPECT_FALSE(out.featuresPath);
  EXPECT_EQ(asked, 0);
}

TEST(CalibrationEntryInputs, ImageRules) {
  TempFolder folder("calibration_entry_images");
  const fs::path photo = folder.path / "a.jpg";
  std::ofstream(photo) << "not really";
  const auto with = [&](const std::string& path, std::vector<std::pair<std::optional<std::string>, double>> bands) {
    api::Capture c = capture(1, 0);
    c.images[0].path = path;
    c.images[0].bandWeights = std::move(bands);
    return std::vector<api::Capture>{c};
  };
  const std::string p = photo.string();
  struct Case { std::vector<api::Capture> captures; std::string message; };
  const Case cases[] = {
      {with(p, {{"R", 1.0}}), ""},
      {with(p, {{"R", 0.0}, {"G", 1.0}}), ""},
      {with(p + ".missing", {{"R", 1.0}}), "Image " + p + ".missing does not exist."},
      {with(folder.path.string(), {{"R", 1.0}}), "Image " + folder.path.string() + " is a directory."},
      {with(p, {}), "Empty bands in image " + p},
      {with(p, {{"R", 1.5}}), "Invalid weight in image " + p},
      {with(p, {{"R", std::nan("")}}), "Invalid weight in image " + p},
  };
  auto noPixelSize = with(p, {{"R", 1.0}});
  noPixelSize[0].images[0].sensor.pixelSize = 0.0;
  try {
    validateCaptureImages(noPixelSize);
    ADD_FAILURE() << "pixel size 0 passed";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Invalid pixel size for image " + p);
  }
  for (const Case& c : cases) {
    if (c.message.empty()) {
      EXPECT_NO_THROW(validateCaptureImages(c.captures));
      continue;
    }
    try {
      validateCaptureImages(c.captures);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

#include "kwarel_calibration_impl/InputSummary.h"

TEST(InputSummary, SensorPriorsRigsControlPointsAndImages) {
  PerspectiveCamera3 lens(350, 200, 150, 0.01, -0.02, 0.003, 400, 300);
  lens.setId(7);
  lens.setNames("Lens", "Lens");
  CameraImageVector cameras;
  for (int i = 0; i < 2; ++i) {
    CameraImage image("/p/IMG_" + std::to_string(i) + ".jpg", CalibCamera(lens, 10 + i, ShutterModel::GlobalShutter),
                      5, 10, OrientationPrior(), 0.0, true);
    image.status = i == 0 ? Enabled : Disabled;
    cameras.images.push_back(std::move(image));
  }
  const SensorModels sensors{cameras[0].camera->internalsHandle()};
  PixelRangeMap ranges;
  ranges[7].weightsToObtainLuminance = Eigen::Vector3f(0.25f, 0.5f, 0.25f);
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
  EXPECT_THROW(logSensorPriors(sensors, {}, names, log), std::out_of_range);

  lines.clear();
  logRigs(cameras, names, log);
  PointTrackControlVector controls;
  logControlPointSummary(controls, log);
  EXPECT_TRUE(lines.empty());
  controls.points.resize(1);
  controls.points[0].label = "gcp 1";
  controls.points[0].type = CheckPoint;
  controls.points[0].observations.resize(3);
  logControlPointSummary(controls, log);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 control points:", " label \"gcp 1\" type checkPoint 3 clicks"}));

  FeatureSet features = FeatureSet::create(FeatureSettings{}, 0, cameras.imageIds());
  features.keypoints()[0].resize(42);
  LoggerCallbacks logger;
  std::vector<std::string> trace;
  logger.detail = [&trace](const std::string& t) { trace.push_back(t); };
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
  settings.internalsOptimType = {{1234, OptimIntType::All}};
  settings.rigOptimization = {{5, RigSecondaryProcType::optRotRel}};
  settings.keypointSelectorType = 1;
  settings.matchingAlgo = 1;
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
    if (i != 60) EXPECT_EQ(lines[i].first, 20) << lines[i].second;

  // Names that do not exist: the lines before are written, then the refusal.
  struct Case { int32_t calib, pipeline, rematch; std::string message; };
  for (const Case& c : {Case{4, 0, 0, "Invalid CalibrationType"}, Case{0, 2, 0, "Invalid PipelineStrategy"},
                        Case{0, 0, 3, "Invalid ReMatchingAlgorithm"}}) {
    InitialProcessingSettings bad;
    bad.calibType = c.calib;
    bad.pipelineStrategy = c.pipeline;
    bad.rematchType = c.rematch;
    try {
      logInitialProcessingSettings(bad, logger);
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

#include "kwarel_calibration_impl/TiePointStep.h"

TEST(TiePointStep, AutomaticTiePointsBecomeIntersectionTiePoints) {
  const std::map<uint64_t, std::size_t> byId{{100, 0}, {103, 3}, {101, 1}};
  std::vector<api::AutomaticTiePoint> points(2);
  points[0].id = 4294967295u;
  points[0].observations = {{103, 1.5f, 2.5f, {{0.5f, 0.25f}}}, {100, 3.0f, 4.0f, {}}};
  points[1].id = 7;
  points[1].observations = {{103, 5.0f, 6.0f, {}}, {101, 7.0f, 8.0f, {}}};
  const IntersectionTrackVector itps = convertItpsToIntersectionTracks(points, byId);
  ASSERT_EQ(itps.size(), 2u);
  EXPECT_EQ(itps[0].name, "4294967295");
  EXPECT_EQ(itps[1].name, "7");
  EXPECT_TRUE(itps[0].isValid());
  EXPECT_EQ(itps[0].index, -1);
  ASSERT_EQ(itps[0].size(), 2u);
  EXPECT_EQ(itps[0].mark(0).imageIndex, 3);
  EXPECT_EQ(itps[0].mark(0).featureId, 0);
  EXPECT_EQ(itps[1].mark(0).featureId, 1);  // the second mark made in image 3
  EXPECT_EQ(itps[0].mark(0).scale, 2.0);
  EXPECT_EQ(itps[0].mark(0).pixel, Eigen::Vector2d(1.5, 2.5));
  ASSERT_EQ(itps[0].mark(0).points.size(), 1u);
  EXPECT_EQ(itps[0].mark(0).points[0], Eigen::Vector2d(0.5, 0.25));
  points[1].observations.push_back({999, 0, 0, {}});
  EXPECT_THROW(convertItpsToIntersectionTracks(points, byId), std::out_of_range);
}

TEST(TiePointStep, AdapterAnswersAndFeedbackLevels) {
  EXPECT_FALSE(makeTiePointAdapter({}));
  const api::TiePointCallback error = [](const auto&, const api::Feedback&) -> api::TiePointAnswer {
    return api::Error{"no segments"};
  };
  const api::TiePointCallback cancelled = [](const auto&, const api::Feedback&) -> api::TiePointAnswer {
    return api::Cancelled{};
  };
  try {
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
  for (int i = 0; i < 3; ++i)
    cameras.images.emplace_back("/p/" + std::to_string(i) + ".jpg",
                                CalibCamera(lens, 100 + i, ShutterModel::GlobalShutter), 5, 10, OrientationPrior(),
                                0.0, true);
  std::vector<std::pair<uint64_t, uint64_t>> asked;
  const api::TiePointCallback found = [&asked](const auto& pairs, const api::Feedback& feedback) -> api::TiePointAnswer {
    asked = pairs;
    feedback.log(25, "dropped");
    feedback.log(50, "critical");
    api::ITPsAndSegmentGraphs answer;
    answer.tiePoints.resize(1);
    answer.tiePoints[0].observations = {{100, 1, 1, {}}, {102, 2, 2, {}}};
    answer.segmentGraphs[100].junctions.push_back({1.0f, 2.0f, 0.5f});
    return answer;
  };
  std::vector<std::string> info, errors, other;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  logger.error = [&errors](const std::string& t) { errors.push_back(t); };
  logger.warning = [&other](const std::string& t) { other.push_back(t); };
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
