// The georeferencing steps of a run on a synthetic block: control-point processing with GPS,
// block georeferencing whose task fails, and the rematch step's failure and cancellation.
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unistd.h>

#include "LogLines.h"
#include "GeoBundleSteps.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_impl/StrategyOptions.h"
#include "kwarel_calibration_types/SceneTransform.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace kwarel::calibration {
// Reaches the triangulation pass of the tie points, which the georeferencing runs first.
struct GCPProcessingTestAccess {
  static void triangulateItps(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                              const LoggerCallbacks& logger) {
    GCPProcessing::triangulateItps(cameras, itps, logger);
  }
};
}  // namespace kwarel::calibration

namespace {

using Lines = testlog::LogLines;

// What the georeferencing asks of a finished strategy: its calibrated tracks.
struct FinishedStrategy {
  PointTrackVector tracks;
  const PointTrackVector& calibratedTracks() const { return tracks; }
};

// The synthetic block at its true poses, geotagged at its true centres, one calibrated track per
// ground point.
struct Scene {
  synthetic::Block block = synthetic::makeBlock(6, 2, 600, 0.0);
  PointTrackVector tracks;
  PointTrackControlVector controls;
  IntersectionTrackVector itps;
  ScaleConstraintVector scales;
  OrientationConstraintVector orientations;
  Scene() {
    synthetic::placeAtTruth(block);
    for (std::size_t i = 0; i < block.cameras.size(); ++i) {
      const Eigen::Vector3d& c = block.centres[i];
      block.cameras[i].setGeolocation(c.x(), c.y(), c.z());
      block.cameras[i].status = Enabled;
    }
    for (std::size_t p = 0; p < block.points.size(); ++p) {
      std::vector<int32_t> images;
      for (const auto& o : block.tracks[p].observations) images.push_back(o.imageIndex);
      tracks.push_back(synthetic::trackOf(block, block.points[p], images, 0.2));
    }
  }
  SensorModels sensors() const { return {block.cameras[0].camera->internalsHandle()}; }
  double largestCentreOffset() const {
    double largest = 0.0;
    for (std::size_t i = 0; i < block.cameras.size(); ++i)
      largest = std::max(largest, (block.cameras[i].cameraPosition() - block.centres[i]).norm());
    return largest;
  }
};

InitialProcessingSettings settingsFor(const Scene& scene) {
  InitialProcessingSettings settings;
  settings.maxCPUs = 2;
  settings.internalsOptimType = {{scene.block.cameras[0].sensorId(), OptimIntType::None}};
  return settings;
}

RigidTransform someSimilarity() {
  return RigidTransform(Eigen::Matrix3d(Eigen::AngleAxisd(0.3, Eigen::Vector3d(0.1, 0.2, 1.0).normalized())),
                        Eigen::Vector3d(40.0, -20.0, 3.0), 0.7);
}

fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TEST(ControlPointProcessing, OptionsLockTheInternalsAsTheStrategySays) {
  InitialProcessingSettings settings;
  settings.internalsOptimType = {{1, OptimIntType::All}, {2, OptimIntType::Leading}};
  PointTrackControlVector tiePointsOnly;
  tiePointsOnly.points.resize(2);
  tiePointsOnly.points[0].type = MTP;
  tiePointsOnly.points[1].type = MTPCheckPoint;
  PointTrackControlVector withCheckPoint = tiePointsOnly;
  withCheckPoint.points[1].type = CheckPoint;
  struct Case { int32_t strategy; const PointTrackControlVector* controls; bool locked; };
  const Case cases[] = {{0, &tiePointsOnly, false}, {1, &withCheckPoint, true}, {2, &tiePointsOnly, true},
                        {2, &withCheckPoint, false}};
  for (const Case& c : cases) {
    settings.internalsOptimStrategy = c.strategy;
    const GCPProcessing::Options options = makeGcpProcessingOptions(settings, *c.controls);
    EXPECT_EQ(options.internalsOptimType.at(1) == OptimIntType::None, c.locked) << c.strategy;
    EXPECT_EQ(options.internalsOptimType.size(), 2u);
  }
  struct Divisor { std::size_t images; int64_t divisor; };
  for (const Divisor d : {Divisor{0, 40}, Divisor{99, 40}, Divisor{100, 39}, Divisor{362, 11}, Divisor{363, 10},
                          Divisor{5000, 10}})
    EXPECT_EQ(geoBundleTrackDivisor(d.images), d.divisor) << d.images;
}

// Of ten calibrated geolocated images, 8 with a usable weight ask for the second pass and 9 do
// not; images without a calibration are not counted whatever their status. Only a control point
// with measured 3-D coordinates asks for it, whatever its type.
TEST(ControlPointProcessing, SecondPassWhenTooFewCalibratedGeotagsKeptTheirWeight) {
  struct Case { std::size_t lowWeight; std::size_t uncalibratedOfThem; GCPType type; bool measured; bool second; };
  const Case cases[] = {{2, 0, GCP3D, true, true},  {1, 0, GCP3D, true, false}, {2, 0, MTP, false, false},
                        {2, 2, GCP3D, true, false}, {3, 1, GCP3D, true, true},  {0, 0, GCP3D, true, false},
                        {2, 0, GCP3D, false, false}, {2, 0, GCP2D, false, false}, {2, 0, CheckPoint, true, true}};
  for (const Case& c : cases) {
    Scene scene;
    ASSERT_EQ(scene.block.cameras.size(), 12u);
    for (std::size_t i = 10; i < 12; ++i) scene.block.cameras[i].geolocation.setZero();
    for (std::size_t i = 0; i < c.lowWeight; ++i) scene.block.cameras[i].positionWeight = 0.05;
    for (std::size_t i = 0; i < c.uncalibratedOfThem; ++i) scene.block.cameras[i].calibrated = false;
    PointTrackControlVector controls;
    controls.points.resize(1);
    controls.points[0].type = c.type;
    controls.points[0].measured = c.measured;
    EXPECT_EQ(needsSecondControlPointPass(scene.block.cameras, controls), c.second)
        << c.lowWeight << " " << c.uncalibratedOfThem << " " << c.type << " " << c.measured;
  }
}

TEST(ControlPointProcessing, UndefinedTypeIsRefusedBeforeAnything) {
  Scene scene;
  Lines lines;
  InitialProcessingCallbacks callbacks;
  for (const int32_t type : {-1, 4}) {
    try {
      processControlPoints(settingsFor(scene), type, scene.sensors(), {}, lines.logger, callbacks, {},
                           scene.block.cameras, scene.tracks, scene.itps, scene.controls, scene.scales,
                           scene.orientations, {});
      ADD_FAILURE() << type;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Undefined processing type for GCPProcessing");
    }
  }
  EXPECT_FALSE(Lines::has(lines.info, "******* GCPProcessing *********"));
}

TEST(ControlPointProcessing, PipelinePassRefinesWithGpsAndGroupsTheCameras) {
  Scene scene;
  Lines lines;
  std::vector<int> progress;
  lines.logger.progress = [&progress](int p) { progress.push_back(p); };
  InitialProcessingCallbacks callbacks;
  processControlPoints(settingsFor(scene), 1, scene.sensors(), {}, lines.logger, callbacks, {}, scene.block.cameras,
                       scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
  EXPECT_TRUE(Lines::has(lines.info, "******* GCPProcessing *********"));
  EXPECT_TRUE(Lines::has(lines.verbose, "Optimizing with geoinformation"));
  EXPECT_TRUE(Lines::has(lines.info, "GPS bias after bundle: "));
  EXPECT_LT(scene.largestCentreOffset(), 0.05);
  EXPECT_EQ(scene.block.cameras.countCalibratedEnabled(), scene.block.cameras.size());
  EXPECT_GT(scene.tracks.size(), 500u);
  for (const CameraImage& image : scene.block.cameras.images) EXPECT_EQ(image.blockIndex, 0);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);
}

TEST(ControlPointProcessing, ReoptimisationWithoutControlPointsFitsTheGeolocations) {
  Scene scene;
  Lines lines;
  scene.tracks.applyRigidTransform(scene.controls, scene.block.cameras, someSimilarity(), lines.logger);
  ASSERT_GT(scene.largestCentreOffset(), 10.0);
  InitialProcessingCallbacks callbacks;
  // The pipeline pass leaves a scene that control points cannot place where it is ...
  Scene moved = scene;
  InitialProcessingSettings settings = settingsFor(scene);
  settings.externalsOptimType = OptimExtType::None;  // and nothing to optimise: no bundle at all
  processControlPoints(settings, 1, moved.sensors(), {}, lines.logger, callbacks, {}, moved.block.cameras,
                       moved.tracks, moved.itps, moved.controls, moved.scales, moved.orientations, {});
  EXPECT_GT(moved.largestCentreOffset(), 10.0);
  EXPECT_FALSE(Lines::has(lines.verbose, "Optimizing with geoinformation"));
  // ... re-optimisation carries it onto the geolocations.
  processControlPoints(settingsFor(scene), 2, scene.sensors(), {}, lines.logger, callbacks, {}, scene.block.cameras,
                       scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
  EXPECT_LT(scene.largestCentreOffset(), 0.05);
  EXPECT_EQ(scene.block.cameras.georeferenceStatus, 1);
}

TEST(SceneCalibrationStep, AFailedBlockTaskFailsTheStepInsteadOfMergingBlocksInTwoFrames) {
  Scene scene;
  Lines lines;
  const fs::path folder = freshFolder("failed_block_task");
  CameraImageVector cameras = scene.block.cameras;
  PointTrackControlVector noControls;
  ASSERT_TRUE(writeCameraTracks((folder / "a.kwdrec").string(), cameras, scene.tracks, noControls, false,
                                lines.logger));
  ASSERT_TRUE(writeCameraTracks((folder / "b.kwdrec").string(), cameras, scene.tracks, noControls, false,
                                lines.logger));
  // The task of block a throws (here: from the log callback), so the pool stops.
  LoggerCallbacks logger = lines.logger;
  const std::string failing = "transformGeoReference " + (folder / "a.kwdrec").string();
  const auto info = lines.logger.info;
  logger.info = [info, failing](const std::string& text) {
    if (text.rfind(failing, 0) == 0) throw std::runtime_error("block a cannot be georeferenced");
    info(text);
  };
  InitialProcessingSettings settings = settingsFor(scene);
  settings.resultsDir = folder.string();
  {
    GeoreferenceProcessing georeference(2, scene.sensors(), {},
                                        makeGeoreferenceSettings(settings, listBlockRecordFiles(folder.string())),
                                        [] { return false; }, logger);
    EXPECT_FALSE(georeference.transformGeoReferenceClusters());
  }
  EXPECT_TRUE(Lines::has(lines.error, "Georeferencing of a block failed: block a cannot be georeferenced"));
  std::vector<LoggerCallbacks::ProgressStatus> states;
  logger.progressStatus = [&states](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
  CameraImageVector merged = scene.block.cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  InitialProcessingCallbacks callbacks;
  try {
    readCamerasAndTracksAndRunGeoReferencing(2, settings, scene.sensors(), {}, FinishedStrategy{}, logger, callbacks,
                                             merged, tracks, controls, scene.scales, scene.orientations);
    ADD_FAILURE() << "the blocks were merged";
  } catch (const FailedToCalibrateCameras& e) {
    EXPECT_STREQ(e.what(), "Failed to calibrate cameras: Calibration");
  }
  EXPECT_EQ(states, std::vector<LoggerCallbacks::ProgressStatus>{LoggerCallbacks::ProgressStatus::Failed});
  EXPECT_TRUE(tracks.empty());
  fs::remove_all(folder);
}

namespace {

// Three 3-D ground control points on the block's ground points first, first + step, first + 2
// step, observed as those points' tracks, numbered from `number`.
PointTrackControlVector groundControlPoints(const Scene& scene, std::size_t first, std::size_t step, uint64_t number) {
  PointTrackControlVector controls;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t p = first + step * k;
    PointTrackControl control;
    static_cast<PointTrack&>(control) = scene.tracks[p];
    control.number = number + k;
    control.label = "g" + std::to_string(number + k);
    control.type = GCP3D;
    control.referencePosition = scene.block.points[p];
    controls.points.push_back(control);
  }
  return controls;
}

}  // namespace

// Whether the control points fix a block: three 3-D ground control points do; two need an
// orientation constraint; one needs two orientation constraints and a scale constraint. Points
// seen in fewer than two calibrated images count for nothing.
TEST(BlockGeoreferencing, ControlPointsFixABlockByTheirCountAndConstraints) {
  Scene scene;
  const auto controlsOf = [&scene](const std::vector<GCPType>& types, std::size_t seenIn) {
    PointTrackControlVector controls;
    for (std::size_t k = 0; k < types.size(); ++k) {
      PointTrackControl control;
      control.number = 10 + k;
      control.type = types[k];
      for (std::size_t i = 0; i < seenIn; ++i) {
        PointTrackObservation o;
        o.imageIndex = static_cast<int32_t>(i + k);
        control.observations.push_back(o);
      }
      controls.points.push_back(control);
    }
    return controls;
  };
  const auto orientation = [](uint64_t a, uint64_t b) {
    types::OrientationConstraint c;
    c.firstPoint = a;
    c.secondPoint = b;
    c.axis = 3;
    return c;
  };
  const auto scale = [](uint64_t a, uint64_t b) {
    types::ScaleConstraint c;
    c.firstPoint = a;
    c.secondPoint = b;
    c.distance = 5.0;
    return c;
  };
  const struct {
    std::vector<GCPType> types;
    std::size_t seenIn;
    OrientationConstraintVector orientations;
    ScaleConstraintVector scales;
    bool fixed;
  } cases[] = {
      {{GCP3D, GCP3D, GCP3D}, 2, {}, {}, true},                                          // g = 6
      {{GCP3D, GCP3D, GCP3D}, 1, {}, {}, false},                                         // none seen twice
      {{GCP3D, GCP3D}, 3, {}, {}, false},                                                // g = 5
      {{GCP3D, GCP3D}, 3, {orientation(10, 11)}, {}, true},                              // 5 + 1
      {{GCP3D, GCP3D}, 3, {}, {scale(10, 11)}, false},                                   // scale only below 5
      {{GCP3D, MTP}, 2, {orientation(10, 11)}, {scale(10, 11)}, false},                  // 3 + 1 + 1
      {{GCP3D, MTP}, 2, {orientation(10, 11), orientation(11, 10)}, {scale(10, 11)}, true},  // 3 + 2 + 1
      {{GCP3D, MTP}, 2, {orientation(10, 12), orientation(11, 10)}, {scale(10, 11)}, false},  // 12 is not there
      {{MTP, MTP}, 2, {orientation(10, 11), orientation(11, 10)}, {scale(10, 11)}, false},  // 0 + 2 + 1
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    EXPECT_EQ(controlPointsFixBlock(scene.block.cameras, controlsOf(c.types, c.seenIn), c.scales, c.orientations),
              c.fixed)
        << "case " << k;
  }
}

// Block files georeferenced on the pool: a file with 19 tracks is only logged, one with 20 is
// georeferenced and written back with its flag; a single standard block is left to the caller
// and an empty list has nothing to do.
TEST(BlockGeoreferencing, EveryBlockFileIsGeoreferencedAndWrittenBack) {
  Scene scene;
  Lines lines;
  const fs::path folder = freshFolder("gcp_blocks");
  const PointTrackControlVector threePoints = groundControlPoints(scene, 7, 50, 100);
  PointTrackVector nineteen(scene.tracks.begin(), scene.tracks.begin() + 19);
  PointTrackVector twenty(scene.tracks.begin(), scene.tracks.begin() + 20);
  const std::string small = (folder / "small.kwdrec").string(), large = (folder / "large.kwdrec").string();
  ASSERT_TRUE(writeCameraTracks(small, scene.block.cameras, nineteen, threePoints, false, lines.logger));
  ASSERT_TRUE(writeCameraTracks(large, scene.block.cameras, scene.tracks, threePoints, false, lines.logger));
  const auto stamp = [](const std::string& path) { return fs::last_write_time(path); };
  const auto smallBefore = stamp(small);
  InitialProcessingSettings settings = settingsFor(scene);
  IntersectionTrackVector noItps;
  GCPProcessing processing(2, 1000, scene.sensors(), {}, {}, makeClusterGcpOptions(settings), 0,
                           scene.block.cameras, scene.tracks, noItps, scene.controls, scene.scales, scene.orientations,
                           {}, [] { return false; }, lines.logger);
  EXPECT_TRUE(processing.transformGeoReferenceClusters({small, large}));
  EXPECT_TRUE(Lines::has(lines.info, "Block " + small + " has: 19 tracks."));
  EXPECT_EQ(stamp(small), smallBefore);
  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  ASSERT_TRUE(readCameraTracks(large, cameras, tracks, controls, header, lines.logger));
  EXPECT_TRUE(header.constrained);  // three ground control points seen in two or more images
  EXPECT_EQ(controls.size(), 3u);
  EXPECT_GT(tracks.size(), 20u);
  EXPECT_EQ(cameras.georeferenceStatus, 1);

  EXPECT_FALSE(processing.transformGeoReferenceClusters({large}));
  EXPECT_TRUE(processing.transformGeoReferenceClusters({}));
  fs::remove_all(folder);
}

// A single block is read back into the scene and georeferenced there, not merged: no calibrated
// work file is written for it. A block file that cannot be read leaves the strategy's own tracks.
TEST(SceneCalibrationStep, ASingleBlockIsReadBackWithoutWritingTheCalibratedWorkFiles) {
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable);
    Scene scene;
    Lines lines;
    const fs::path folder = freshFolder(readable ? "single_block" : "single_unreadable_block");
    const std::string block = (folder / "block.kwdrec").string();
    // The block holds two thirds of the tracks, the strategy all of them.
    const PointTrackVector blockTracks(scene.tracks.begin(), scene.tracks.begin() + 2 * scene.tracks.size() / 3);
    if (readable) {
      ASSERT_TRUE(writeCameraTracks(block, scene.block.cameras, blockTracks, scene.controls, false, lines.logger));
    } else {
      std::ofstream(block) << "not a block record";
    }
    InitialProcessingSettings settings = settingsFor(scene);
    settings.resultsDir = folder.string();
    settings.calibratedCameraImageVectorPath = (folder / "cameras_calibrated.kwb").string();
    settings.calibratedTracksPath = (folder / "tracks_calibrated.kwb").string();
    const FinishedStrategy strategy{scene.tracks};
    CameraImageVector cameras = scene.block.cameras;
    PointTrackVector tracks;
    PointTrackControlVector controls = scene.controls;
    InitialProcessingCallbacks callbacks;
    readCamerasAndTracksAndRunGeoReferencing(2, settings, scene.sensors(), {}, strategy, lines.logger, callbacks,
                                             cameras, tracks, controls, scene.scales, scene.orientations);
    // The georeferencing may still thin what it was given.
    if (readable)
      EXPECT_TRUE(!tracks.empty() && tracks.size() <= blockTracks.size()) << tracks.size();
    else
      EXPECT_GT(tracks.size(), blockTracks.size());
    EXPECT_EQ(cameras.countCalibratedEnabled(), scene.block.cameras.size());
    EXPECT_FALSE(fs::exists(settings.calibratedCameraImageVectorPath));
    EXPECT_FALSE(fs::exists(settings.calibratedTracksPath));
    fs::remove_all(folder);
  }
}

// With control points, the scene step georeferences the blocks once more on them before
// merging: the merged scene keeps every camera and the blocks carry their flag.
TEST(SceneCalibrationStep, BlocksWithControlPointsAreFixedOnThemBeforeTheMerge) {
  Scene scene;
  Lines lines;
  const fs::path folder = freshFolder("control_point_blocks");
  PointTrackControlVector controls = groundControlPoints(scene, 11, 60, 200);
  for (const char* name : {"a.kwdrec", "b.kwdrec"})
    ASSERT_TRUE(writeCameraTracks((folder / name).string(), scene.block.cameras, scene.tracks, controls, false,
                                  lines.logger));
  InitialProcessingSettings settings = settingsFor(scene);
  settings.resultsDir = folder.string();
  CameraImageVector merged = scene.block.cameras;
  PointTrackVector tracks;
  InitialProcessingCallbacks callbacks;
  readCamerasAndTracksAndRunGeoReferencing(2, settings, scene.sensors(), {}, FinishedStrategy{}, lines.logger, callbacks,
                                           merged, tracks, controls, scene.scales, scene.orientations);
  EXPECT_TRUE(Lines::has(lines.info, "******* GCPProcessing *********"));
  EXPECT_EQ(merged.countCalibratedEnabled(), scene.block.cameras.size());
  EXPECT_FALSE(tracks.empty());
  for (const char* name : {"a.kwdrec", "b.kwdrec"}) {
    ClusterSummary header;
    CameraImageVector cameras;
    PointTrackVector blockTracks;
    PointTrackControlVector blockControls;
    ASSERT_TRUE(readCameraTracks((folder / name).string(), cameras, blockTracks, blockControls, header, lines.logger));
    EXPECT_TRUE(header.constrained) << name;
  }
  fs::remove_all(folder);
}

TEST(RematchStep, FailureAndCancellation) {
  Scene scene;
  const HeightMap heights;
  PointTrackStructVector featureTracks;
  // Without a features file the rematch fails: "Rematch", or a cancellation when one was asked.
  for (const bool cancel : {false, true}) {
    Lines lines;
    std::vector<LoggerCallbacks::ProgressStatus> states;
    auto logger = std::make_unique<LoggerCallbacks>(lines.logger);
    logger->progressStatus = [&states](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
    InitialProcessingCallbacks callbacks;
    callbacks.cancel = [cancel] { return cancel; };
    InitialProcessingSettings settings = settingsFor(scene);
    settings.featuresPath = "/nonexistent/features.bin";
    settings.matchesPath = "/nonexistent/matches.bin";
    CameraImageVector cameras = scene.block.cameras;
    PointTrackVector tracks = scene.tracks;
    PointTrackControlVector controls;
    if (cancel) {
      EXPECT_THROW(runRematchStep(settings, scene.sensors(), {}, heights, logger, callbacks, featureTracks, cameras,
                                  tracks, controls),
                   AbortProcessing);
      ASSERT_FALSE(states.empty());
      EXPECT_EQ(states.back(), LoggerCallbacks::ProgressStatus::Aborted);
      continue;
    }
    try {
      runRematchStep(settings, scene.sensors(), {}, heights, logger, callbacks, featureTracks, cameras, tracks,
                     controls);
      ADD_FAILURE() << "no failure";
    } catch (const FailedToCalibrateCameras& e) {
      EXPECT_STREQ(e.what(), "Failed to calibrate cameras: Rematch");
      EXPECT_EQ(states.back(), LoggerCallbacks::ProgressStatus::Failed);
      EXPECT_FALSE(lines.error.empty());
    }
  }
}

#include "kwarel_calibration_impl/CameraAddition.h"

namespace {

// The block calibrated at its true poses except one image, which keeps only its geolocation
// (off by a few metres); the calibrated tracks leave that image out.
struct OneImageOut {
  synthetic::Block block;
  PointTrackVector tracks;
  std::size_t out = 8;
  explicit OneImageOut(ShutterModel shutter = ShutterModel::GlobalShutter)
      : block(synthetic::makeBlock(6, 2, 600, 0.2, 7, shutter)) {
    synthetic::placeAtTruth(block);
    CameraImage& image = block.cameras[out];
    image.calibrated = false;
    const Eigen::Vector3d c = block.centres[out] + Eigen::Vector3d(2.0, -1.5, 1.0);
    image.setGeolocation(c.x(), c.y(), c.z());
    for (std::size_t p = 0; p < block.tracks.size(); ++p) {
      PointTrack track;
      track.position = block.points[p];
      for (const auto& o : block.tracks[p].observations)
        if (static_cast<std::size_t>(o.imageIndex) != out) track.observations.emplace_back(o);
      if (track.observations.size() >= 2) tracks.push_back(std::move(track));
    }
  }
  std::size_t observationsIn(std::size_t image) const {
    std::size_t n = 0;
    for (const PointTrack& t : tracks)
      for (const auto& o : t.observations) n += static_cast<std::size_t>(o.imageIndex) == image ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST(CameraAddition, AnImageOutsideTheBlockIsPlacedFromItsGeolocation) {
  OneImageOut scene;
  Lines lines;
  ASSERT_EQ(scene.observationsIn(scene.out), 0u);
  EXPECT_TRUE(addCamerasWithPosition(scene.block.tracks, scene.block.cameras, scene.tracks, lines.logger));
  const CameraImage& image = scene.block.cameras[scene.out];
  EXPECT_TRUE(image.calibrated);
  EXPECT_LT((image.cameraPosition() - scene.block.centres[scene.out]).norm(), 0.2);
  EXPECT_GT(scene.observationsIn(scene.out), 50u);
  EXPECT_TRUE(Lines::has(lines.info, "try add camera: IMG_108.JPG index: 8 nrMat: "));
  EXPECT_TRUE(Lines::has(lines.info, "added camera with index: 8 nrAdd: "));
  EXPECT_TRUE(Lines::has(lines.info, "nrNew: "));
  // Nothing left to add: the next call ends at once.
  Lines again;
  addCamerasWithPosition(scene.block.tracks, scene.block.cameras, scene.tracks, again.logger);
  EXPECT_TRUE(Lines::has(again.info, "failed to add: -1 nrMat: 0"));
}

// A rolling-shutter image starts from its geolocation too: only its angles and position are set,
// its motion parameters stay as they were.
TEST(CameraAddition, ARollingShutterImageIsPlacedFromItsGeolocation) {
  OneImageOut scene(ShutterModel::RollingShutterLinear);
  const CameraExternals& externals = scene.block.cameras[scene.out].camera->externals();
  ASSERT_EQ(externals.numberOfParameters(), 9);
  const std::vector<double> motion(externals.parameters() + 6, externals.parameters() + 9);
  Lines lines;
  EXPECT_TRUE(addCamerasWithPosition(scene.block.tracks, scene.block.cameras, scene.tracks, lines.logger));
  const CameraImage& image = scene.block.cameras[scene.out];
  EXPECT_TRUE(image.calibrated);
  EXPECT_LT((image.cameraPosition() - scene.block.centres[scene.out]).norm(), 0.2);
  EXPECT_EQ(std::vector<double>(externals.parameters() + 6, externals.parameters() + 9), motion);
}

TEST(CameraAddition, WithoutFeatureTracksOrWithAnImageNotEnabledNothingIsTried) {
  for (const bool disabled : {false, true}) {
    OneImageOut scene;
    Lines lines;
    PointTrackStructVector none;
    if (disabled) scene.block.cameras[scene.out].status = Disabled;
    addCamerasWithPosition(disabled ? scene.block.tracks : none, scene.block.cameras, scene.tracks, lines.logger);
    EXPECT_FALSE(scene.block.cameras[scene.out].calibrated);
    EXPECT_TRUE(Lines::has(lines.info, "failed to add: -1 nrMat: 0"));
    EXPECT_EQ(lines.info.front(), "*********************************");
    EXPECT_EQ(lines.info.back(), "addCameras nrCam: 11 nrTracks: " + std::to_string(scene.tracks.size()));
  }
}

#include "kwarel_calibration_impl/Uncertainties.h"

TEST(Uncertainties, AbsoluteSetWithGeoInformationOnly) {
  Scene scene;
  const std::map<uint64_t, OptimIntType> internals{{scene.block.cameras[0].sensorId(), OptimIntType::None}};
  const auto run = [&](const LoggerCallbacks& logger) {
    return filterTracksAndComputeUncertainties(2, 0, OptimizerType::Ceres, internals, OptimExtType::All,
                                               LeverArmType::None, {}, {}, scene.sensors(), scene.block.cameras,
                                               scene.controls, scene.orientations, scene.scales, scene.tracks,
                                               scene.itps, logger);
  };
  Lines lines;
  const CovarianceDataContainer computed = run(lines.logger);
  ASSERT_TRUE(computed.absoluteUncertainties());
  EXPECT_FALSE(computed.relativeUncertainties());
  EXPECT_EQ(computed.absoluteUncertainties()->externalsCovariances.size(), scene.block.cameras.size());
  EXPECT_FALSE(computed.absoluteUncertainties()->trackCovariances.empty());
  EXPECT_TRUE(Lines::has(lines.info, "Absolute uncertainty computation time: "));
  EXPECT_TRUE(Lines::has(lines.debug, "No efficient algorithm available yet for large relative uncertainties."));

  // Two geolocated images and no control point: nothing, and nothing logged.
  for (std::size_t i = 2; i < scene.block.cameras.size(); ++i) scene.block.cameras[i].geolocation.setZero();
  Lines quiet;
  const CovarianceDataContainer none = run(quiet.logger);
  EXPECT_TRUE(!none.absoluteUncertainties() && !none.relativeUncertainties());
  EXPECT_TRUE(quiet.info.empty() && quiet.warning.empty());
}

TEST(Uncertainties, AdjustmentControlCarriesTheRunsTypesWithRotationBiasAndDepth) {
  const std::map<uint64_t, OptimIntType> internals{{3, OptimIntType::All}, {5, OptimIntType::Leading}};
  const ICalibrationBundle::AdjustmentControl control =
      uncertaintyAdjustmentControl(internals, static_cast<OptimExtType>(2), static_cast<LeverArmType>(1));
  EXPECT_EQ(control.internalsOptimization, internals);
  EXPECT_EQ(control.externalsOptimization, 2);
  EXPECT_EQ(control.biasMode, 1);
  EXPECT_EQ(control.biasCentreMode, 1);
  EXPECT_TRUE(control.useDepth);
  EXPECT_FALSE(control.keepGeolocationWeights);
  EXPECT_FALSE(control.bearingVectorError);
}

#include "kwarel_calibration_impl/RollingShutter.h"

TEST(RollingShutter, OnlyWithAllExternalsFree) {
  const std::map<uint64_t, OptimIntType> internals{{1, OptimIntType::None}};
  for (const int32_t externals : {0, 1, 2, 3, 4}) {
    Scene scene;
    Lines lines;
    EXPECT_TRUE(bundleForRollingShutter(2, scene.sensors(), {}, OptimizerType::Ceres, internals,
                                        static_cast<OptimExtType>(externals), {}, scene.block.cameras,
                                        scene.tracks, scene.scales, scene.orientations, [] { return false; },
                                        lines.logger));
    EXPECT_EQ(Lines::has(lines.verbose, "Optimizing with rolling shutter"), externals == 4) << externals;
    EXPECT_LT(scene.largestCentreOffset(), 0.05);
  }
}

// A motion the caller gave is off the rolling-shutter images while the scene is built and back,
// unchanged, afterwards; global shutters and images without one are left alone.
TEST(RollingShutter, GivenMotionsAreTakenOffAndPutBack) {
  OneImageOut scene(ShutterModel::RollingShutterLinear);
  CameraImageVector& cameras = scene.block.cameras;
  ASSERT_GE(cameras.size(), 3u);
  const auto setMotion = [&cameras](std::size_t i, const Eigen::Vector3d& m) {
    CameraExternals& e = cameras.images[i].camera->externals();
    std::vector<double> v(e.parameters(), e.parameters() + e.numberOfParameters());
    for (int k = 0; k < 3; ++k) v[6 + k] = m[k];
    e.setParameters(v.data(), OptimExtType::All, true);
  };
  setMotion(0, Eigen::Vector3d(0.3, -0.01, 0.02));
  setMotion(1, Eigen::Vector3d::Zero());
  const Eigen::Vector3d kept = cameras.images[0].camera->externals().position();
  const auto motions = takeRollingShutterMotions(cameras);
  ASSERT_EQ(motions.size(), cameras.size());
  ASSERT_TRUE(motions[0]);
  EXPECT_TRUE(motions[0]->isApprox(Eigen::Vector3d(0.3, -0.01, 0.02)));
  EXPECT_FALSE(motions[1]);
  EXPECT_TRUE(cameras.images[0].camera->externals().readoutDisplacement().isZero(0.0));
  EXPECT_EQ(cameras.images[0].camera->externals().position(), kept);
  restoreRollingShutterMotions(cameras, motions);
  EXPECT_TRUE(cameras.images[0].camera->externals().readoutDisplacement().isApprox(Eigen::Vector3d(0.6, -0.02, 0.04)));
  EXPECT_TRUE(cameras.images[1].camera->externals().readoutDisplacement().isZero(0.0));
  EXPECT_EQ(cameras.images[0].camera->externals().position(), kept);
}

// The track subsamples of the rolling-shutter bundle and of the uncertainty bundle thin by the
// images that are calibrated and enabled: 150 enabled images not yet calibrated beside the 12
// calibrated ones leave the divisor at its largest (40) instead of 4000 / 163 = 24.
TEST(RollingShutter, TrackDivisorCountsTheCalibratedEnabledImages) {
  const std::map<uint64_t, OptimIntType> internals{{1, OptimIntType::None}};
  const std::vector<std::pair<const char*, std::function<void(Scene&, const LoggerCallbacks&)>>> steps{
      {"rolling shutter",
       [&](Scene& scene, const LoggerCallbacks& logger) {
         EXPECT_TRUE(bundleForRollingShutter(2, scene.sensors(), {}, OptimizerType::Ceres, internals, OptimExtType::All, {},
                                             scene.block.cameras,
                                             scene.tracks, scene.scales, scene.orientations, [] { return false; },
                                             logger));
       }},
      {"uncertainties", [&](Scene& scene, const LoggerCallbacks& logger) {
         filterTracksAndComputeUncertainties(2, 0, OptimizerType::Ceres, internals, OptimExtType::All,
                                             LeverArmType::None, {}, {}, scene.sensors(), scene.block.cameras,
                                             scene.controls, scene.orientations, scene.scales, scene.tracks,
                                             scene.itps, logger);
       }}};
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    Scene scene;
    const CameraImage calibrated = scene.block.cameras[0];
    for (int k = 0; k < 150; ++k) {
      CameraImage pending = calibrated;
      pending.calibrated = false;
      pending.status = Enabled;
      scene.block.cameras.images.push_back(pending);
    }
    ASSERT_EQ(scene.block.cameras.countEnabled(), 162u);
    ASSERT_EQ(scene.block.cameras.countCalibratedEnabled(), 12u);
    Lines lines;
    step(scene, lines.logger);
    std::vector<std::string> filters;
    for (const std::string& line : lines.debug)
      if (line.rfind("Filter tracks: ", 0) == 0) filters.push_back(line);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_NE(filters.front().find(" div: 40 cams: 12"), std::string::npos) << filters.front();
  }
}

#include <cstdio>
#include <sstream>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "testing/Command.h"

// The principal axes of the camera centres against numpy's SVD of their covariance (Debian's
// python3): every centre ends at the scaled projections onto the axes, largest spread first.
TEST(SceneFrame, PrincipalAxesAgainstNumpy) {
  if (!fs::exists("/usr/bin/python3") ||
      !tillora::testing::runCommandChecked("/usr/bin/python3 -c 'import numpy'"))
    GTEST_SKIP() << "python3 with numpy is not installed";
  Scene scene;
  std::mt19937 random(3);
  std::normal_distribution<double> jitter(0.0, 2.0);
  std::vector<Eigen::Vector3d> centres;
  for (std::size_t i = 0; i < scene.block.cameras.size(); ++i) {
    std::array<double, 6> pose = scene.block.poses[i];
    pose[3] += jitter(random);
    pose[4] += jitter(random);
    pose[5] += jitter(random);
    scene.block.cameras[i].camera->externals().setParameters(pose.data(), OptimExtType::All, true);
    centres.push_back(scene.block.cameras[i].cameraPosition());
  }
  const fs::path folder = freshFolder("scene_frame_numpy");
  {
    std::ofstream out(folder / "centres.txt");
    out.precision(17);
    for (const auto& c : centres) out << c.x() << " " << c.y() << " " << c.z() << "\n";
  }
  const std::string script =
      "import numpy as np; c = np.loadtxt('" + (folder / "centres.txt").string() +
      "'); d = c - c.mean(axis=0); u, s, vt = np.linalg.svd(d.T @ d / len(c)); "
      "print(' '.join(repr(v) for v in u.T.flatten()))";
  const auto out = tillora::testing::runCommandChecked("/usr/bin/python3 -c \"" + script + "\"");
  ASSERT_TRUE(out);
  std::istringstream in(*out);
  Eigen::Matrix3d axes;  // rows: the principal directions, largest first
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) in >> axes(r, k);
  Eigen::Vector3d mean = Eigen::Vector3d::Zero();
  for (const auto& c : centres) mean += c;
  mean /= static_cast<double>(centres.size());
  double squared = 0.0;
  for (const auto& c : centres) squared += (c - mean).squaredNorm();
  const double scale = 100.0 / std::sqrt(squared / static_cast<double>(centres.size()));  // a = 10: a^2

  Lines lines;
  scene.block.cameras.normalizeSceneFrame({}, scene.tracks, withDebugSink(lines.logger), 10.0, -1.0, false, false);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const Eigen::Vector3d moved = scene.block.cameras[i].cameraPosition();
    const Eigen::Vector3d expected = scale * (axes * (centres[i] - mean));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::abs(moved[k]), std::abs(expected[k]), 1e-6) << i << " axis " << k;
  }
  fs::remove_all(folder);
}

#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

// The removed fraction of an empty container is 0, never 0 / 0. An ellipse filter with nothing
// to compare with keeps the container and says so.
TEST(TrackFilterFractions, EmptyContainersRemoveNothing) {
  Scene scene;
  Lines lines;
  const LoggerCallbacks logger = withDebugSink(lines.logger);
  PointTrackVector empty;
  IntersectionTrackVector noItps;
  PointTrackStructVector noRecords;
  CameraImageVector cameras = scene.block.cameras;
  const std::unordered_map<uint64_t, double> distances{{scene.block.cameras[0].sensorId(), 1.0}};
  const std::vector<std::pair<const char*, std::function<double()>>> fractions = {
      {"weight", [&] { return removeTracksByWeight(empty, logger, 0.5); }},
      {"weight itps", [&] { return removeTracksByWeight(noItps, logger, 0.5); }},
      {"projection", [&] { return removeProjectionsByError(scene.block.cameras, empty, logger); }},
      {"projection itps", [&] { return removeProjectionsByError(scene.block.cameras, noItps, logger, 2.0); }},
      {"error", [&] { return removeTracksByError(empty, 1.0, logger); }},
      {"error itps", [&] { return removeTracksByError(noItps, 1.0, logger); }},
      {"size", [&] { return removeTracksBySize(empty, 1, logger); }},
      {"size itps", [&] { return removeTracksBySize(noItps, 1, logger); }},
      {"distance", [&] { return removeTracksDist(empty, scene.block.cameras, distances, logger); }},
      {"distance itps", [&] { return removeTracksDist(noItps, scene.block.cameras, distances, logger); }},
      {"cameras", [&] { return filterCameraTracks(cameras, empty, 20, true, logger); }},
      {"cameras and controls",
       [&] { return filterCameraTracks(cameras, empty, 20, true, PointTrackControlVector(), 4, logger); }},
      {"feature inside", [&] { return removeTracksFeatureInside(noRecords, scene.block.cameras, logger); }},
  };
  for (const auto& [name, fraction] : fractions) {
    const double removed = fraction();
    EXPECT_EQ(removed, 0.0) << name;
  }
  EXPECT_EQ(removeErrorEllipse(empty, scene.block.cameras, 10.0, logger), 0.0);
  EXPECT_EQ(removeTracksVariance(scene.block.cameras, empty, logger), 0.0);
  EXPECT_EQ(removeTracksVarianceBaseline(scene.block.cameras, empty, logger, 1.0, nullptr), 0.0);
  // Tracks without any computable ellipse (one observation each) stay.
  PointTrackVector single;
  for (std::size_t i = 0; i < 3; ++i) {
    PointTrack track = scene.tracks[i];
    track.observations.resize(1);
    single.push_back(track);
  }
  EXPECT_EQ(removeErrorEllipse(single, scene.block.cameras, 10.0, logger), 0.0);
  EXPECT_EQ(single.size(), 3u);
  EXPECT_TRUE(Lines::has(lines.info, "Remove error ellipse 3 -> 3"));
}

#include "kwarel_calibration_impl/TiePointMerging.h"

namespace {

// A tie point of the block's ground point p seen in the listed images, its marks at the true
// projections (rays computed).
ImageMarkSet itpOf(const Scene& scene, std::size_t p, const std::vector<int32_t>& images, const std::string& name,
                   const Eigen::Vector3d& offset = Eigen::Vector3d::Zero()) {
  ImageMarkSet itp;
  itp.name = name;
  itp.setValid(1);
  itp.position = scene.block.points[p] + offset;
  for (const int32_t i : images) {
    ImageMark mark;
    mark.imageIndex = i;
    projectIfVisible(*scene.block.cameras[static_cast<std::size_t>(i)].camera, scene.block.points[p], mark.pixel);
    scene.block.cameras[static_cast<std::size_t>(i)].camera->pixelToRay(mark.pixel, mark.ray);
    mark.inlier = 1.0;
    itp.addMark(mark);
  }
  return itp;
}

}  // namespace

TEST(TiePointMerging, SharedMarksWithinTheirUncertaintyMerge) {
  Scene scene;
  const auto imagesOf = [&scene](std::size_t p) {
    std::vector<int32_t> images;
    for (const auto& o : scene.block.tracks[p].observations) images.push_back(o.imageIndex);
    return images;
  };
  std::size_t p = 0;
  while (imagesOf(p).size() < 4) ++p;
  const std::vector<int32_t> images = imagesOf(p);
  const std::vector<int32_t> first(images.begin(), images.begin() + 2), second(images.begin() + 1, images.end());
  std::size_t q = p + 1;
  while (imagesOf(q).size() < 2) ++q;
  IntersectionTrackVector itps{itpOf(scene, p, first, "a"), itpOf(scene, p, second, "b", Eigen::Vector3d(0.01, 0, 0)),
                               itpOf(scene, q, imagesOf(q), "far")};
  Lines lines;
  const IntersectionTrackVector merged = mergeItps(itps, scene.block.cameras, withDebugSink(lines.logger), 1);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].name, "a");
  EXPECT_EQ(merged[0].size(), images.size());
  EXPECT_LT((merged[0].position - scene.block.points[p]).norm(), 0.05);
  EXPECT_EQ(merged[1].name, "far");
  EXPECT_TRUE(Lines::has(lines.info, " - Merged into a : b "));
  EXPECT_TRUE(Lines::has(lines.info, "Merging ITPs, output size: 2"));
  EXPECT_EQ(itps.size(), 3u);  // the input stays

  // a and b share one mark: asked for two, they stay apart; an empty list gives the size lines.
  EXPECT_EQ(mergeItps(itps, scene.block.cameras, withDebugSink(lines.logger), 2).size(), 3u);
  Lines empty;
  EXPECT_TRUE(mergeItps({}, scene.block.cameras, empty.logger, 1).empty());
  EXPECT_EQ(empty.info, (std::vector<std::string>{"Merging ITPs, input size: 0", "Merged 0 ITPs",
                                                  "Merged 0 ITPs with recomputed 3d points.",
                                                  "Merging ITPs, output size: 0"}));
}

TEST(ControlPointProcessing, ExtendedTiePointsAreFilteredAndMerged) {
  Scene scene;
  const auto imagesOf = [&scene](std::size_t p) {
    std::vector<int32_t> images;
    for (const auto& o : scene.block.tracks[p].observations) images.push_back(o.imageIndex);
    return images;
  };
  std::size_t p = 0;
  while (imagesOf(p).size() < 4) ++p;
  const std::vector<int32_t> images = imagesOf(p);
  scene.itps = {itpOf(scene, p, {images[0], images[1]}, "a"), itpOf(scene, p, {images[1], images[2], images[3]}, "b")};
  InitialProcessingSettings settings = settingsFor(scene);
  settings.extendItps = true;
  Lines lines;
  InitialProcessingCallbacks callbacks;
  processControlPoints(settings, 1, scene.sensors(), {}, lines.logger, callbacks, {}, scene.block.cameras,
                       scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
  EXPECT_TRUE(Lines::has(lines.info, "Remove error ellipse 2 -> "));
  EXPECT_TRUE(Lines::has(lines.info, "Merging ITPs, input size: "));
  ASSERT_EQ(scene.itps.size(), 1u);
  EXPECT_EQ(scene.itps[0].size(), 4u);

  // A filter keeps the tie points whose tracks it keeps, in order.
  IntersectionTrackVector three{itpOf(scene, p, images, "x"), itpOf(scene, p, images, "y"),
                                itpOf(scene, p, images, "z")};
  filterItpsAsTracks(three, [](PointTrackVector& tracks) { tracks.erase(tracks.begin() + 1); });
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0].name, "x");
  EXPECT_EQ(three[1].name, "z");
}

// The extension searches the enabled images: an enabled image that is not calibrated is one of
// them, a disabled image is not.
TEST(ControlPointProcessing, TiePointExtensionSearchesTheEnabledCameras) {
  struct Case {
    bool calibrated;
    int32_t status;
    std::size_t searched;  // counted from the image count
  };
  for (const Case c : {Case{false, Enabled, 0}, Case{true, Disabled, 1}, Case{false, Disabled, 1}}) {
    Scene scene;
    const std::size_t last = scene.block.cameras.size() - 1;
    scene.block.cameras[last].calibrated = c.calibrated;
    scene.block.cameras[last].status = c.status;
    std::size_t p = 0;
    const auto seenOutside = [&scene, last](std::size_t q) {
      const auto& observations = scene.block.tracks[q].observations;
      return observations.size() >= 3 && std::none_of(observations.begin(), observations.end(), [last](const auto& o) {
               return o.imageIndex == static_cast<int32_t>(last);
             });
    };
    while (!seenOutside(p)) ++p;
    std::vector<int32_t> images;
    for (const auto& o : scene.block.tracks[p].observations) images.push_back(o.imageIndex);
    scene.itps = {itpOf(scene, p, images, "a")};
    InitialProcessingSettings settings = settingsFor(scene);
    settings.extendItps = true;
    ImageSegmentGraphs graphs;
    graphs[scene.block.cameras.imageIds()[0]].junctions.push_back({10.0f, 10.0f, 0.0f});
    Lines lines;
    InitialProcessingCallbacks callbacks;
    processControlPoints(settings, 1, scene.sensors(), {}, lines.logger, callbacks, graphs, scene.block.cameras,
                         scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
    const std::size_t searched = scene.block.cameras.size() - c.searched;
    EXPECT_TRUE(Lines::has(lines.info, "Extending ITP tracks for " + std::to_string(searched) + " calibrated cameras"))
        << c.calibrated << " " << c.status;
  }
}

namespace {

// The images of the ground point's track, and the first point seen in at least n images.
std::vector<int32_t> imagesOfPoint(const Scene& scene, std::size_t p) {
  std::vector<int32_t> images;
  for (const auto& o : scene.block.tracks[p].observations) images.push_back(o.imageIndex);
  return images;
}
std::size_t pointSeenIn(const Scene& scene, std::size_t n, std::size_t from = 0) {
  std::size_t p = from;
  while (imagesOfPoint(scene, p).size() < n) ++p;
  return p;
}

}  // namespace

// The filter's result goes back into the tie points: the marks of the observations it removed
// go, the others keep their own members; the point and error come from the track.
TEST(ControlPointProcessing, TiePointsTakeBackWhatTheTrackFilterLeft) {
  Scene scene;
  const std::size_t p = pointSeenIn(scene, 4);
  const std::vector<int32_t> images = imagesOfPoint(scene, p);
  IntersectionTrackVector itps{itpOf(scene, p, images, "a")};
  itps[0].mark(2).points.push_back(Eigen::Vector2d(7.0, 8.0));
  itps[0].score = 0.25;
  filterItpsAsTracks(itps, [](PointTrackVector& tracks) {
    EXPECT_EQ(tracks[0].error, 0.25);
    tracks[0].observations.erase(tracks[0].observations.begin() + 1);
    tracks[0].observations[0].reprojectionWeight = 0.5;
    tracks[0].position += Eigen::Vector3d(0.0, 0.0, 1.0);
    tracks[0].error = 1.5;
  });
  ASSERT_EQ(itps.size(), 1u);
  ASSERT_EQ(itps[0].size(), images.size() - 1);
  EXPECT_EQ(itps[0].mark(0).imageIndex, images[0]);
  EXPECT_EQ(itps[0].mark(1).imageIndex, images[2]);
  ASSERT_EQ(itps[0].mark(1).points.size(), 1u);  // the mark's own members stay
  EXPECT_EQ(itps[0].mark(0).inlier, 0.5);
  EXPECT_EQ(itps[0].score, 1.5);
  EXPECT_EQ(itps[0].name, "a");
  EXPECT_NEAR((itps[0].position - scene.block.points[p]).z(), 1.0, 1e-12);
}

// After the geo-referenced bundle the tie points pass the track filters with their own, looser
// limits: a mark up to 10 px off stays where a track observation 8 px off ends the whole track
// by its error (2.5 per image coordinate against the tie point's 5); beyond 10 px the mark leaves by projection, at
// keypoint scale 3 as well (the projection limit is in pixels); one weighted 0.3 leaves by
// weight, as in a track. The consistency step cuts no single observation: a track with one 3.5 px
// off stays whole. The tie point keeps its other marks.
TEST(ControlPointProcessing, TiePointFiltersHaveTheirOwnLimits) {
  Scene scene;
  const struct {
    double offset, weight, scale;
    bool itpKeepsMark, trackStays;
  } cases[] = {{0.0, 1.0, 1.0, true, true},    {2.0, 1.0, 1.0, true, true},    {3.5, 1.0, 1.0, true, true},
               {8.0, 1.0, 1.0, true, false},   {9.9, 1.0, 1.0, true, false},   {10.5, 1.0, 1.0, false, false},
               {9.0, 1.0, 3.0, true, false},   {12.0, 1.0, 3.0, false, false}, {0.0, 0.3, 1.0, false, false}};
  for (const auto& c : cases) {
    const std::size_t p = pointSeenIn(scene, 5);
    const std::vector<int32_t> images = imagesOfPoint(scene, p);
    IntersectionTrackVector itps{itpOf(scene, p, images, "t")};
    for (ImageMark& mark : itps[0]) mark.inlier = 1.0;
    itps[0].mark(1).pixel += Eigen::Vector2d(c.offset, 0.0);
    itps[0].mark(1).inlier = c.weight;
    itps[0].mark(1).scale = c.scale;
    PointTrackVector tracks{marksAsTrack(itps[0])};
    Lines lines;
    const LoggerCallbacks logger = withDebugSink(lines.logger);
    filterGeoBundleTracks(scene.block.cameras, tracks, itps, false, logger);
    ASSERT_EQ(itps.size(), 1u) << c.offset;
    EXPECT_EQ(itps[0].size(), c.itpKeepsMark ? images.size() : images.size() - 1) << c.offset << " " << c.weight;
    const bool trackStays = !tracks.empty() && tracks[0].observations.size() == images.size();
    EXPECT_EQ(trackStays, c.trackStays) << c.offset << " " << c.weight;
  }
}

// Marks in images without calibration (or in none) go, and the tie points left with fewer than the
// minimum; with every image calibrated the tie points stay as they are and nothing is logged, also
// when an image's status is disabled.
TEST(ControlPointProcessing, TiePointsLoseTheirMarksInUncalibratedCameras) {
  Scene scene;
  const std::size_t p = pointSeenIn(scene, 4);
  const std::vector<int32_t> images = imagesOfPoint(scene, p);
  auto make = [&] {
    IntersectionTrackVector itps{itpOf(scene, p, {images[0], images[1], images[2]}, "three"),
                                 itpOf(scene, p, {images[0], images[1], images[2], images[3]}, "four"),
                                 itpOf(scene, p, {images[1], images[2], images[3]}, "other")};
    return itps;
  };
  for (const bool statusDisabled : {false, true}) {
    Scene all = scene;
    if (statusDisabled) all.block.cameras[static_cast<std::size_t>(images[0])].status = Disabled;
    IntersectionTrackVector itps = make();
    itps[2].mark(0).imageIndex = 99;  // not an image, but all images are calibrated: nothing is judged
    Lines lines;
    filterUncalibratedCameraITPs(itps, all.block.cameras, 3, lines.logger);
    ASSERT_EQ(itps.size(), 3u);
    EXPECT_EQ(itps[0].size(), 3u);
    EXPECT_TRUE(lines.info.empty());
  }
  const struct {
    uint64_t minimum;
    std::vector<std::string> left;
    std::string line;
  } cases[] = {
      {3, {"four", "other"}, "Filter uncalibrated camera ITPs: 1 tracks removed, 2 remaining (removed 2 marks)"},
      {2, {"three", "four", "other"}, "Filter uncalibrated camera ITPs: 0 tracks removed, 3 remaining (removed 2 marks)"},
      {4, {}, "Filter uncalibrated camera ITPs: 3 tracks removed, 0 remaining (removed 2 marks)"},
  };
  // The camera filter takes an image's calibration and leaves its status: the status does not matter.
  const std::function<void(CameraImage&)> disablers[] = {[](CameraImage& image) { image.calibrated = false; },
                                                         [](CameraImage& image) {
                                                           image.calibrated = false;
                                                           image.status = Disabled;
                                                         }};
  for (const auto& disable : disablers) {
    for (const auto& c : cases) {
      Scene disabled = scene;
      disable(disabled.block.cameras[static_cast<std::size_t>(images[0])]);
      IntersectionTrackVector itps = make();
      Lines lines;
      filterUncalibratedCameraITPs(itps, disabled.block.cameras, c.minimum, lines.logger);
      std::vector<std::string> left;
      for (const ImageMarkSet& itp : itps) {
        left.push_back(itp.name);
        for (const ImageMark& mark : itp) EXPECT_NE(mark.imageIndex, images[0]);
      }
      EXPECT_EQ(left, c.left) << c.minimum;
      EXPECT_EQ(lines.info, std::vector<std::string>{c.line});
    }
  }
}

// In the control-point step, tie points with marks in an image that is not enabled lose them
// after the bundle, and the tie points are logged with the tracks.
TEST(ControlPointProcessing, GeoBundleFiltersTheTiePoints) {
  Scene scene;
  const std::size_t p = pointSeenIn(scene, 4);
  const std::vector<int32_t> images = imagesOfPoint(scene, p);
  scene.block.cameras[static_cast<std::size_t>(images[0])].status = Disabled;
  scene.block.cameras[static_cast<std::size_t>(images[0])].calibrated = false;
  // A second point seen by the disabled image and three others.
  std::size_t q = p + 1;
  std::vector<int32_t> four;
  for (;; ++q) {
    const std::vector<int32_t> seen = imagesOfPoint(scene, q);
    if (seen.size() < 4 || std::find(seen.begin(), seen.end(), images[0]) == seen.end()) continue;
    for (const int32_t i : seen)
      if (i != images[0] && four.size() < 3) four.push_back(i);
    four.push_back(images[0]);
    break;
  }
  scene.itps = {itpOf(scene, p, {images[0], images[1], images[2]}, "three"), itpOf(scene, q, four, "four")};
  InitialProcessingSettings settings = settingsFor(scene);
  Lines lines;
  InitialProcessingCallbacks callbacks;
  processControlPoints(settings, 1, scene.sensors(), {}, lines.logger, callbacks, {}, scene.block.cameras,
                       scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
  EXPECT_TRUE(Lines::has(lines.info, "Filter uncalibrated camera ITPs: 1 tracks removed, 1 remaining"));
  ASSERT_EQ(scene.itps.size(), 1u);
  EXPECT_EQ(scene.itps[0].name, "four");
  for (const ImageMark& mark : scene.itps[0]) EXPECT_NE(mark.imageIndex, images[0]);
  EXPECT_TRUE(Lines::has(lines.info, "ITPs error: "));
}

// Planted outliers: marks 100 px and 40 px off lose their weight (near 0) in the robust
// triangulation and the EM refinement; the point lands on the truth.
TEST(ControlPointProcessing, TiePointTriangulationGivesPlantedOutliersNoWeight) {
  Scene scene;
  std::size_t p = 0;
  while (scene.block.tracks[p].observations.size() < 6) ++p;
  std::vector<int32_t> images;
  for (const auto& o : scene.block.tracks[p].observations) images.push_back(o.imageIndex);
  IntersectionTrackVector itps{itpOf(scene, p, images, "planted", Eigen::Vector3d(1.0, -1.0, 2.0))};
  itps[0].mark(1).pixel += Eigen::Vector2d(100.0, -30.0);
  itps[0].mark(1).ray.setZero();
  itps[0].mark(3).pixel += Eigen::Vector2d(-40.0, 0.0);
  itps[0].mark(3).ray.setZero();
  Lines lines;
  GCPProcessingTestAccess::triangulateItps(scene.block.cameras, itps, withDebugSink(lines.logger));
  ASSERT_TRUE(itps[0].isValid());
  EXPECT_LT((itps[0].position - scene.block.points[p]).norm(), 0.02);
  for (std::size_t k = 0; k < itps[0].size(); ++k) {
    if (k == 1 || k == 3)
      EXPECT_LT(itps[0].mark(k).inlier, 1e-3) << k;
    else
      EXPECT_GT(itps[0].mark(k).inlier, 0.9) << k;
  }
  EXPECT_TRUE(Lines::has(lines.info, "Triangulate 1 ITPs"));
  EXPECT_TRUE(Lines::has(lines.info, "ITP <planted> err reproj "));
  EXPECT_TRUE(Lines::has(lines.info, "Triangulate done."));
  // The refined point's error becomes the tie point's own (not the -1 of the linear placement).
  EXPECT_GE(itps[0].score, 0.0);
  EXPECT_LT(itps[0].score, 25.0);
}

// The distance filter: per sensor the median track distance; observations at or beyond the limit
// go, and so do the tracks left with one.
TEST(TrackFilterFractions, DistanceMediansAndTheirLimit) {
  Scene scene;
  Lines lines;
  const LoggerCallbacks logger = withDebugSink(lines.logger);
  auto medians = computeTrackDistanceMedians(scene.tracks, scene.block.cameras, logger);
  ASSERT_EQ(medians.size(), 1u);
  const double median = medians.begin()->second;
  EXPECT_GT(median, 35.0);  // the cameras fly 40 m above the ground points
  EXPECT_LT(median, 60.0);
  PointTrackVector tracks = scene.tracks;
  auto generous = medians;
  generous.begin()->second *= 100.0;
  EXPECT_EQ(removeTracksDist(tracks, scene.block.cameras, generous, logger), 0.0);
  EXPECT_EQ(tracks.size(), scene.tracks.size());
  // A point far below the block loses every observation beyond twice the median.
  tracks[0].position.z() -= 10.0 * median;
  auto tight = medians;
  tight.begin()->second *= 2.0;
  EXPECT_GT(removeTracksDist(tracks, scene.block.cameras, tight, logger), 0.0);
  EXPECT_EQ(tracks.size(), scene.tracks.size() - 1);
  const std::string total = std::to_string(scene.tracks.size());
  EXPECT_NE(std::find(lines.info.begin(), lines.info.end(), "removeTracksDist 0 removed from " + total),
            lines.info.end());
  EXPECT_NE(std::find(lines.info.begin(), lines.info.end(), "removeTracksDist 1 removed from " + total),
            lines.info.end());
  // Fewer than 11 tracks give no entry.
  PointTrackVector few(scene.tracks.begin(), scene.tracks.begin() + 10);
  EXPECT_TRUE(computeTrackDistanceMedians(few, scene.block.cameras, logger).empty());
  EXPECT_TRUE(Lines::has(lines.info, "Sensor 1: Too few tracks for median distance filter"));
}

// The bias fitted after the control points placed the scene: Translation for the translation
// setting, Rigid otherwise, None when the scene was not placed on control points.
TEST(ControlPointProcessing, BiasTypeFollowsItsSettingWhenControlPointsPlaceTheScene) {
  struct Case { bool controls; bool translation; const char* line; };
  const Case cases[] = {{true, true, "Compute bias transform on gps with type 2."},
                        {true, false, "Compute bias transform on gps with type 4."},
                        {false, false, "Compute bias transform on gps with type 0."}};
  for (const Case& c : cases) {
    Scene scene;
    if (c.controls) scene.controls = groundControlPoints(scene, 0, 100, 1);
    InitialProcessingSettings settings = settingsFor(scene);
    settings.geolocationBiasIsTranslation = c.translation;
    Lines lines;
    InitialProcessingCallbacks callbacks;
    processControlPoints(settings, 1, scene.sensors(), {}, lines.logger, callbacks, {}, scene.block.cameras,
                         scene.tracks, scene.itps, scene.controls, scene.scales, scene.orientations, {});
    EXPECT_TRUE(Lines::has(lines.info, c.line)) << c.line;
    if (!c.controls) continue;
    // After the bundles every mark of a control point names its camera's centre and rotation angles.
    const PointTrackObservation& mark = scene.controls.points[0].observations.at(0);
    const CameraImage& image = scene.block.cameras[static_cast<std::size_t>(mark.imageIndex)];
    std::ostringstream expected;
    expected << " clicked in cam " << mark.imageIndex << " p3 " << image.cameraPosition() << " rot "
             << image.camera->externals().rotation().angles();
    EXPECT_NE(std::find(lines.debug.begin(), lines.debug.end(), expected.str()), lines.debug.end()) << expected.str();
  }
}
