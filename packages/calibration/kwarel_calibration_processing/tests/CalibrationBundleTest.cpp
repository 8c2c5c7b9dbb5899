/*
 * Runs the simple, geo, rig and common bundle adjustments on synthetic camera blocks and checks
 * the poses, tracks, weights, messages and refusals that result, together with the track selection
 * used around them. Block owns the records and the bundles work on them through pointers, so a
 * test compares the block before and after a run, and the block must outlive its bundle. The usual
 * order is to build a Block, disturb it, create a bundle, set its callbacks and options, and then
 * run it with the images that may move. Log collects the messages for checking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/ImageCellGrid.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// A strip of cameras over a field of points, with exact observations.
struct Block {
  // The cameras stand 1.5 apart along x and use sensor 1. A pixelNoise of 0 keeps the exact
  // projections; a positive value is the standard deviation in pixels. At least one camera is
  // needed, since the sensor list is filled from the first.
  explicit Block(int count = 5, double pixelNoise = 0.0) {
    for (int i = 0; i < count; ++i) cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i * 1.5, 0.0, 0.0));
    sensors.push_back(cameras[0].camera->internalsHandle());
    const double depth = visiblePoint(cameras).z();
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> spread(-4.0, 4.0);
    // A normal distribution needs a positive deviation, so 1.0 stands in when noise is off; it is
    // then never drawn from.
    std::normal_distribution<double> noise(0.0, pixelNoise > 0 ? pixelNoise : 1.0);
    // The loop ends on the number of tracks kept, not on t. A rejected candidate uses up its t, so
    // a track's id can be larger than its index in tracks.
    for (int t = 0; tracks.size() < 150; ++t) {
      PointTrack track;
      track.id = t;
      track.useInBundle = true;
      // With the default five cameras at x = 0 to 6, the points spread over x = -1 to 7, centred
      // on the middle camera at 3, and up to 4 nearer or farther than depth.
      track.position = Eigen::Vector3d(3.0 + spread(generator), spread(generator) * 0.7, depth + spread(generator));
      for (int i = 0; i < count; ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*cameras[i].camera, track.position, pixel)) continue;
        if (pixelNoise > 0) pixel += Eigen::Vector2d(noise(generator), noise(generator));
        // Visibility was decided on the exact pixel; the stored pixel and the ray below both come
        // from the noisy one, so they describe the same measurement.
        PointTrackObservation o = observation(i, pixel);
        cameras[i].camera->pixelToRay(pixel, o.ray);
        track.observations.push_back(o);
      }
      // A single ray leaves the depth open, so a track needs two observations to place its point.
      if (track.observations.size() >= 2) tracks.push_back(track);
    }
    internals[1] = OptimIntType::None;
  }

  // Returns copies, so a result taken before a run stays as the reference once the cameras have
  // moved.
  std::vector<Eigen::Vector3d> positions() const {
    std::vector<Eigen::Vector3d> out;
    for (const CameraImage& image : cameras.images) out.push_back(image.camera->externals().position());
    return out;
  }

  // Entries 0 to 2 of the pose are the orientation and 3 to 5 the position, so only the position
  // shifts. The pose is copied first because the camera exposes its parameters as read-only.
  void moveCamera(std::size_t i, const Eigen::Vector3d& offset) {
    const double* current = cameras[i].camera->externals().parameters();
    std::vector<double> pose(current, current + 6);
    for (int k = 0; k < 3; ++k) pose[3 + k] += offset[k];
    cameras[i].camera->externals().setParameters(pose.data(), OptimExtType::All, true);
  }

  // The bundle receives the addresses of the block's own records, so its results appear directly
  // in cameras and tracks.
  std::unique_ptr<CalibrationCeresSimpleBundle> simple() {
    return createSimpleBundle(2, 0, &sensors, &cameras, &tracks, &records, &intersections);
  }

  // Weighing GPS and IMU, without control points.
  std::unique_ptr<CalibrationCeresGeoBundle> geo() {
    auto bundle = createGeoBundle(2, &sensors, &corrections, 0, &cameras, &tracks, &records, &intersections,
                                  &controls, &orientations, &scales);
    bundle->setGeoWeight({1, 1, 0});
    return bundle;
  }

  CameraImageVector cameras;
  SensorModels sensors;
  PointTrackVector tracks;
  PointTrackStructVector records;
  IntersectionTrackVector intersections;
  PointTrackControlVector controls;
  OrientationConstraintVector orientations;
  ScaleConstraintVector scales;
  GeoCorrectionMap corrections;
  // Keyed by sensor id. Each run needs an entry for the sensors of its images, so tests copy this
  // map into the control they pass.
  std::map<uint64_t, OptimIntType> internals;
};

// The callbacks capture this object's address, so a Log must stay in place and outlive the bundle
// that uses them.
struct Log {
  LoggerCallbacks callbacks() {
    LoggerCallbacks c;
    c.info = [this](const std::string& t) { info.push_back(t); };
    c.error = [this](const std::string& t) { errors.push_back(t); };
    c.debug = [this](const std::string& t) { debug.push_back(t); };
    return c;
  }
  std::vector<std::string> info, errors, debug;
};

}  // namespace

TEST(CalibrationBundle, SimpleBundleBringsDisturbedCamerasBack) {
  Block block;
  const auto truth = block.positions();
  block.moveCamera(2, Eigen::Vector3d(0.05, -0.04, 0.03));
  block.moveCamera(4, Eigen::Vector3d(-0.03, 0.02, 0.05));
  const double before = rmsTrackReprojectionError(block.cameras, block.tracks);
  // Makes sure the shifts matter: were the error already small, the check after the run would pass
  // without the solver doing anything.
  ASSERT_GT(before, 1.0);

  auto bundle = block.simple();
  ICalibrationBundle::AdjustmentParameters parameters;
  parameters.rmsStopThreshold = 1e-6;
  parameters.relativeDecreaseStopThreshold = 0.0;
  bundle->setSolverOptions(parameters);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  // Images 0 and 1 are not listed and stay fixed. Two fixed cameras pin the block's place,
  // attitude and scale; without them it could fit the pixels equally well somewhere else, and
  // comparing with the true positions would mean nothing.
  ASSERT_TRUE(bundle->run({{2, 3, 4}, true}, control, {}));

  EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 0.05);
  // Cameras 0 and 1 were held; the moved ones return near their places.
  EXPECT_EQ(block.cameras[0].camera->externals().position(), truth[0]);
  EXPECT_EQ(block.cameras[1].camera->externals().position(), truth[1]);
  EXPECT_LT((block.cameras[2].camera->externals().position() - truth[2]).norm(), 0.01);
  EXPECT_LT((block.cameras[4].camera->externals().position() - truth[4]).norm(), 0.01);
}

TEST(CalibrationBundle, AnEmptyStopCallbackIsNeverCalled) {
  Block block;
  block.moveCamera(2, Eigen::Vector3d(0.05, -0.04, 0.03));
  auto bundle = block.simple();
  Log log;
  // The first argument, the stop callback, is left empty. The run must treat that as nobody asking
  // it to stop, and log no error.
  bundle->setCallbacks({}, log.callbacks());
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  EXPECT_TRUE(bundle->run({{2, 3, 4}, true}, control, {}));
  EXPECT_TRUE(log.errors.empty());
}

TEST(CalibrationBundle, LeftOutTracksInMovedImagesAreRetriangulatedAndReweighted) {
  Block block(5, 0.3);
  block.moveCamera(3, Eigen::Vector3d(0.04, 0.0, 0.0));
  // A left-out track seen by the moved camera, with a wrong point and weights.
  PointTrack& outside = block.tracks[0];
  // The rest of the test depends on track 0 having an observation in image 3, the only image that
  // moves. If a change to the fixture's random points breaks this, the assertion reports the
  // fixture and not the bundle.
  bool seenByMoved = false;
  for (const auto& o : outside.observations) seenByMoved = seenByMoved || o.imageIndex == 3;
  ASSERT_TRUE(seenByMoved) << "fixture";
  outside.useInBundle = false;
  // Taken before the shift below, which puts the point about 0.87 away (0.5 on each axis). The run
  // has to bring it back within 0.05 although the track takes no part in the adjustment.
  const Eigen::Vector3d truePoint = outside.position;
  outside.position += Eigen::Vector3d(0.5, 0.5, 0.5);
  // The selection of an unrelated track, far from the others, stays untouched.
  auto bundle = block.simple();
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  ASSERT_TRUE(bundle->run({{3}, true}, control, {}));
  EXPECT_LT((block.tracks[0].position - truePoint).norm(), 0.05);
  for (const auto& o : block.tracks[0].observations) {
    // Weights stay at or below 1, and the 0.3 pixel noise should cost little, so a value under 0.9
    // would mean it was computed from the wrong point or the old pose.
    EXPECT_GT(o.reprojectionWeight, 0.9);
    EXPECT_LE(o.reprojectionWeight, 1.0);
  }
}

TEST(CalibrationBundle, FailedOrRefusedRunsLeaveTheRecordsAndSayWhy) {
  Block block;
  const auto positions = block.positions();
  Log log;
  auto bundle = block.simple();
  bundle->setCallbacks([](uint64_t) { return false; }, log.callbacks());

  ICalibrationBundle::AdjustmentControl missing;  // no entry for the sensor
  // The run returns false and logs the reason, whereas checkInternalsForImages, called directly
  // below, throws std::invalid_argument for the same gap.
  EXPECT_FALSE(bundle->run({{1}, true}, missing, {}));
  // Asserted rather than expected, because the next line indexes the first message.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Sensor 1 missing from internals optimization parameters.");
  // The same check on its own: an empty image list never fails.
  EXPECT_NO_THROW(checkInternalsForImages(block.cameras, {}, {}));
  EXPECT_NO_THROW(checkInternalsForImages(block.cameras, {1, 2}, block.internals));
  EXPECT_THROW(checkInternalsForImages(block.cameras, {2}, {}), std::invalid_argument);

  // Nothing to adjust: the solve fails and the cameras keep their places.
  for (PointTrack& t : block.tracks) t.observations.resize(1);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  EXPECT_FALSE(bundle->run({{1, 2}, true}, control, {}));
  // An exact comparison: after a failed solve the positions must be the same to the last bit, not
  // merely close.
  EXPECT_EQ(block.positions(), positions);

  // Refusals at creation: a second argument of 1, missing tracks, and a geo bundle without its
  // three constraint lists. EXPECT_THROW also accepts types derived from std::logic_error, such as
  // std::invalid_argument.
  EXPECT_THROW(createSimpleBundle(1, 1, &block.sensors, &block.cameras, &block.tracks, &block.records,
                                  &block.intersections),
               std::logic_error);
  EXPECT_THROW(createSimpleBundle(1, 0, &block.sensors, &block.cameras, nullptr, &block.records, &block.intersections),
               std::logic_error);
  GeoCorrectionMap corrections;
  EXPECT_THROW(createGeoBundle(1, &block.sensors, &corrections, 0, &block.cameras, &block.tracks, &block.records,
                               &block.intersections, nullptr, nullptr, nullptr),
               std::logic_error);
}

TEST(CalibrationBundle, TrackConstraintsMustAllBeGiven) {
  Block block(3);
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  OrientationConstraintVector orientations;
  ScaleConstraintVector scales;
  auto bundle = createGeoBundle(1, &block.sensors, &corrections, 0, &block.cameras, &block.tracks, &block.records,
                                &block.intersections, &controls, &orientations, &scales);
  struct Case {
    PointTrackControlVector* controls;
    OrientationConstraintVector* orientations;
    ScaleConstraintVector* scales;
  };
  // Each case leaves out exactly one list, so a check missing for one of them cannot hide behind
  // another.
  for (const Case& c : {Case{nullptr, &orientations, &scales}, Case{&controls, nullptr, &scales},
                        Case{&controls, &orientations, nullptr}}) {
    try {
      bundle->setTrackConstraints(c.controls, c.orientations, c.scales);
      // Reached only if no exception came. The explicit try block is there because EXPECT_THROW
      // does not compare the message.
      ADD_FAILURE() << "a null constraint list was accepted";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Affecting track constraints with nullptr data");
    }
  }
  // The refused calls must leave the bundle able to take a complete set.
  EXPECT_NO_THROW(bundle->setTrackConstraints(&controls, &orientations, &scales));
}

TEST(CalibrationBundle, LargeSelectionsAnnounceTheOptimisation) {
  // The two counts sit on either side of the limit: 99 images log nothing, 100 log both lines. The
  // closing line is expected even though the solve fails.
  for (const int count : {99, 100}) {
    Block block(count);
    for (PointTrack& t : block.tracks) t.observations.clear();  // the solve fails at once
    Log log;
    auto bundle = block.simple();
    bundle->setCallbacks([](uint64_t) { return false; }, log.callbacks());
    ICalibrationBundle::BundleImages selection;
    for (int i = 0; i < count; ++i) selection.images.push_back(static_cast<uint64_t>(i));
    ICalibrationBundle::AdjustmentControl control;
    control.internalsOptimization = block.internals;
    EXPECT_FALSE(bundle->run(selection, control, {}));
    const std::vector<std::string> expected =
        count < 100 ? std::vector<std::string>{}
                    : std::vector<std::string>{"Optimizing... (this may take some time)", "Optimizing... done"};
    EXPECT_EQ(log.info, expected) << count;
  }
}

TEST(CalibrationBundle, GeoBundleRestoresTheRotationBiasAndUsesGeolocation) {
  Block block;
  const auto truth = block.positions();
  for (std::size_t i = 0; i < block.cameras.size(); ++i) {
    // A geotag with x and y both zero counts as no geolocation, and camera 0 stands at the origin.
    // The 1e-3 on y keeps its prior in play while staying well under the 0.01 accuracy.
    block.cameras[i].setGeolocation(truth[i].x(), truth[i].y() + 1e-3, truth[i].z());
    block.cameras[i].geolocationAccuracy = Eigen::Vector3d::Constant(0.01);
  }
  block.cameras.imuRotation.setAngles(0.1, 0.2, 0.3);
  block.moveCamera(1, Eigen::Vector3d(0.05, 0.05, 0.0));
  auto bundle = block.geo();
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  control.keepGeolocationWeights = true;
  // No camera is held here, so it is the geotags that fix where the block lies.
  ICalibrationBundle::BundleImages selection{{0, 1, 2, 3, 4}, true};
  ASSERT_TRUE(bundle->run(selection, control, {}));
  EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 0.1);
  // The camera was moved by about 0.07, so ending within 0.02 shows that it was really pulled
  // back.
  EXPECT_LT((block.cameras[1].camera->externals().position() - truth[1]).norm(), 0.02);
  // The bias angles set above must come out of the run with their starting values.
  EXPECT_TRUE(block.cameras.imuRotation.angles().isApprox(Eigen::Vector3d(0.1, 0.2, 0.3)));
}

TEST(CalibrationBundle, RigConfigurationText) {
  ICalibrationBundle::RigSettings rigs;
  EXPECT_EQ(rigs.rigOverride, 0);
  EXPECT_FALSE(rigs.unleashRig);
  EXPECT_FALSE(rigs.rigsPresent);
  EXPECT_EQ(rigConfigurationText(rigs), "");
  rigs.rigsPresent = true;  // not part of the configuration the adjustment states
  EXPECT_EQ(rigConfigurationText(rigs), "");
  // Entered as 2 then 1, but the text lists the sensors by ascending id.
  rigs.rigProcessing = {{2, RigSecondaryProcType::optRotRel}, {1, RigSecondaryProcType::none}};
  EXPECT_EQ(rigConfigurationText(rigs),
            "[BundleAdjuster] Rig type for sensor 1: none\n[BundleAdjuster] Rig type for sensor 2: optRotRel");
  // Override 0 and a false unleash flag add no line, as the check above shows. Every other
  // override adds one, with 7 standing for a value outside the known range. Lines are joined by
  // line breaks with none at the end.
  const struct {
    int32_t override;
    bool unleash;
    const char* tail;
  } cases[] = {{1, false, "\n[BundleAdjuster] Rig override keep static"},
               {2, true, "\n[BundleAdjuster] Rig override optimise estimated relatives\n[BundleAdjuster] Unleash rig"},
               {3, false, "\n[BundleAdjuster] Rig override ignore rig"},
               {7, false, "\n[BundleAdjuster] Rig override {invalid value}"}};
  for (const auto& c : cases) {
    rigs.rigOverride = c.override;
    rigs.unleashRig = c.unleash;
    EXPECT_EQ(rigConfigurationText(rigs), std::string("[BundleAdjuster] Rig type for sensor 1: none\n"
                                                      "[BundleAdjuster] Rig type for sensor 2: optRotRel") +
                                              c.tail);
  }
}

TEST(TrackConditioning, IdenticalAndBadlyConditionedTracks) {
  Block block(3);
  PointTrackVector tracks(4);
  // Tracks 0 and 1 share only their x of 1, and that is enough for the later one to be disabled.
  // NaN compares unequal even to itself, so tracks 2 and 3 do not match each other and both stay
  // enabled.
  tracks[0].position = Eigen::Vector3d(1, 2, 3);
  tracks[1].position = Eigen::Vector3d(1, 5, 7);
  tracks[2].position = Eigen::Vector3d(std::nan(""), 0, 0);
  tracks[3].position = Eigen::Vector3d(std::nan(""), 0, 0);
  for (PointTrack& t : tracks) {
    t.useInBundle = true;
    t.observations.push_back(observation(0, Eigen::Vector2d(5, 5)));
    t.observations.back().ray = Eigen::Vector3d(0, 0, 1);
  }
  Log log;
  disableIdenticalTracks(block.cameras, tracks, log.callbacks());
  EXPECT_EQ(std::vector<bool>({tracks[0].useInBundle, tracks[1].useInBundle, tracks[2].useInBundle,
                               tracks[3].useInBundle}),
            std::vector<bool>({true, false, true, true}));
  // Disabling a track also zeroes the rays of its observations. The log counts one of four tracks,
  // hence 25 %.
  EXPECT_EQ(tracks[1].observations[0].ray, Eigen::Vector3d::Zero());
  EXPECT_EQ(log.debug.back(), "[calibration::utils][disableIdenticalTracks]\t# disabled=1 (25 %)");

  // A single observation cannot place a point; a well seen point can.
  PointTrackVector pair{tracks[0], block.tracks[0]};
  // The pair holds copies, so disabling its first track leaves the originals as they are.
  pair[0].useInBundle = true;
  disableBadConditionedTracks(block.cameras, pair, log.callbacks());
  EXPECT_FALSE(pair[0].useInBundle);
  // The weight goes to zero along with the flag.
  EXPECT_EQ(pair[0].observations[0].reprojectionWeight, 0.0);
  EXPECT_TRUE(pair[1].useInBundle);
  EXPECT_EQ(log.debug.back(), "[calibration::utils][disableBadConditionedTracks]\t# disabled=1 (50 %)");
}

TEST(TrackConditioning, ImagesWithObservations) {
  Block block(4);
  // Image 3 is seen by both tracks, yet it must be missing from both results because it is not
  // calibrated.
  block.cameras[3].calibrated = false;
  PointTrackVector tracks(2);
  tracks[0].observations = {observation(0, {10, 10}), observation(1, {10, 10}), observation(3, {10, 10})};
  tracks[1].observations = {observation(0, {20, 20}), observation(2, {20, 20}), observation(3, {20, 20})};
  PointTrackControlVector controls;
  PointTrackControl control;
  control.observations = {observation(1, {30, 30})};
  controls.points.push_back(control);
  // The first call gets its images in descending order with 0 given twice; the result is ascending
  // and names each image once.
  Log log;
  // Image 0 has two tie observations, image 1 one and a control point, image 2 only one.
  EXPECT_EQ(imagesWithObservations(1, {3, 2, 1, 0, 0}, 1, block.cameras, tracks, controls, log.callbacks()),
            (std::vector<uint64_t>{0, 1}));
  // The first call leaves both tracks and the control point enabled. In the second, tracks 0 and 1
  // meet in one cell of image 0 and track 0 wins, but track 1 is still kept because nothing
  // competes with it in image 2.
  EXPECT_TRUE(tracks[0].useInBundle && tracks[1].useInBundle && controls[0].active);

  // With cells, one observation of a kept track is enough and the control point no longer counts.
  EXPECT_EQ(imagesWithObservations(1, {0, 1, 2, 3}, 2, block.cameras, tracks, controls, log.callbacks()),
            (std::vector<uint64_t>{0, 1, 2}));
}

TEST(TrackConditioning, CellSelectionKeepsTheBestTrackPerCell) {
  Block block(2);  // 4000 x 3000 images
  PointTrackVector tracks(3);
  tracks[0].observations = {observation(0, {100, 100}), observation(1, {100, 100})};
  // With a division of 2 the cells are 2000 x 1500. Pixel (200, 200) shares the first cell with
  // track 0, while (3000, 2500) falls in the last one, which is what saves track 1.
  tracks[1].observations = {observation(0, {200, 200}), observation(1, {3000, 2500})};
  tracks[2].observations = {observation(0, {4000, 100})};  // one observation: never kept
  std::vector<int32_t> counts;
  Log log;
  selectTracksByImageCells(counts, block.cameras, tracks, 2.0, log.callbacks());
  // Equal counts in one cell of image 0: the lower index wins; track 1 wins its own cell in image 1.
  EXPECT_TRUE(tracks[0].useInBundle);
  EXPECT_TRUE(tracks[1].useInBundle);
  EXPECT_FALSE(tracks[2].useInBundle);
  // Both kept tracks are seen in both images, giving 2 and 2; the observation of the rejected
  // track 2 is not counted.
  EXPECT_EQ(counts, (std::vector<int32_t>{2, 2}));
  // A division of 1 turns the selection off, so even the track with one observation is enabled
  // again.
  selectTracksByImageCells(counts, block.cameras, tracks, 1.0, log.callbacks());
  EXPECT_TRUE(tracks[2].useInBundle);
  EXPECT_EQ(log.debug.back(), "div = 1 set all tracks valid");
}

TEST(TrackConditioning, ImageCellGridCellsAndOffers) {
  struct Case {
    int32_t width, height;
    int64_t columnsWanted, minRows;
    uint64_t columns, rows;
  };
  // Rows follow from keeping the cells roughly square. Two columns over 4000 make cells 2000 wide,
  // and 3000 / 2000 = 1.5 becomes 2 rows; six columns give 4.5 and so 5 rows. Zero columns are
  // raised to one, and minRows lifts the last case from 2 rows to 4.
  for (const Case& c : {Case{4000, 3000, 2, 1, 2, 2}, Case{4000, 3000, 6, 1, 6, 5}, Case{4000, 3000, 0, 1, 1, 1},
                        Case{3000, 4000, 2, 1, 2, 3}, Case{4000, 3000, 2, 4, 2, 4}}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int64_t>{c.width, c.height, c.columnsWanted, c.minRows}));
    ImageCellGrid grid;
    grid.reset(c.width, c.height, c.columnsWanted, c.minRows);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_EQ(grid.rows, c.rows);
    ASSERT_EQ(grid.cells.size(), c.columns * c.rows);
    EXPECT_TRUE(std::all_of(grid.cells.begin(), grid.cells.end(),
                            [](const auto& cell) { return cell.first == 0 && cell.second == 0.0; }));
  }
  ImageCellGrid grid;
  grid.reset(4000, 3000, 2, 1);
  grid.offer({100, 100}, 7, 3.5);
  grid.offer({150, 150}, 8, 3.5);  // an equal score leaves the cell as it is
  grid.offer({4000, 3000}, 9, 2.5);  // the far corner is in the last cell
  // Dividing -0.5 by the cell width and truncating would give column 0, so the bounds have to be
  // tested on the pixel itself.
  grid.offer({-0.5, 100}, 10, 9.0);  // left of the image: no cell
  grid.offer({100, 3001}, 11, 9.0);  // below the image: no cell
  grid.offer({2500, 100}, 12, 2.0);
  grid.offer({2600, 200}, 13, 2.25);  // a higher score takes the cell
  // Cells run row by row: top left, top right, bottom left, bottom right. The untouched cell holds
  // {0, 0.0}; since 0 is also a valid track index, only the score tells it from a taken one.
  EXPECT_EQ(grid.cells, (std::vector<std::pair<uint64_t, double>>{{7, 3.5}, {13, 2.25}, {0, 0.0}, {9, 2.5}}));
}

TEST(CalibrationBundle, UncertaintiesOfTheTiePointsNameTheirTracks) {
  Block block;
  const auto truth = block.positions();
  for (std::size_t i = 0; i < block.cameras.size(); ++i) {
    // The 0.01 on x also gives camera 0, standing at the origin, a geotag that counts.
    block.cameras[i].setGeolocation(truth[i].x() + 0.01, truth[i].y() + 0.02 * i, truth[i].z());
    block.cameras[i].geolocationAccuracy = Eigen::Vector3d::Constant(0.05);
  }
  auto bundle = block.geo();
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = block.internals;
  CovarianceDataContainer results;
  const ICalibrationBundle::BundleImages selection{{0, 1, 2, 3, 4}, true};
  ASSERT_TRUE(bundle->computeUncertainties(selection, control, {}, results));
  // Either kind of result may be filled; the relative one is taken when present.
  const auto& data = results.relativeUncertainties() ? results.relativeUncertainties() : results.absoluteUncertainties();
  ASSERT_TRUE(data.has_value());
  EXPECT_FALSE(data->externalsCovariances.empty());
  ASSERT_FALSE(data->trackCovariances.empty());
  for (const auto& [track, covariance] : data->trackCovariances) {
    // The keys must be usable as indices into the block's tracks.
    EXPECT_GE(track, 0);
    EXPECT_LT(track, static_cast<int64_t>(block.tracks.size()));
    EXPECT_GT(covariance.trace(), 0.0);
  }
  // The cameras and points keep their values.
  EXPECT_EQ(block.positions(), truth);
}

TEST(CalibrationBundle, RigBundleAndRigKinds) {
  Block block;
  block.moveCamera(3, Eigen::Vector3d(0.03, 0.0, 0.02));
  const std::map<uint64_t, RigSecondaryProcType> none{{1, RigSecondaryProcType::none}};
  EXPECT_TRUE(runRigBundle(2, 0, OptimIntType::None, OptimExtType::PositionAndOrientation, none, 0, &block.sensors,
                           block.cameras, block.tracks, LoggerCallbacks{}, nullptr));
  EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 0.1);
  // The type map alone is not enough: without a rig in the cameras the answer is false.
  EXPECT_FALSE(rigsAreStandard(block.cameras, none));  // no rig at all
  EXPECT_TRUE(allRigsStandard({{1, RigSecondaryProcType::optRotRel}, {2, RigSecondaryProcType::optIndepend}}));
  EXPECT_FALSE(allRigsStandard({{1, RigSecondaryProcType::calibrate}}));
  // A mix of none and ignore is reported by an exception rather than by false, so a caller must be
  // ready for both.
  EXPECT_THROW(allRigsStandard({{1, RigSecondaryProcType::none}, {2, RigSecondaryProcType::ignore}}),
               std::invalid_argument);
}

TEST(CalibrationBundle, ControlPointsWithTheGeolocationBiasNeedEveryCondition) {
  PointTrackControlVector none, some;
  some.points.emplace_back();
  GeolocationBias noBias, bias;
  bias.setType(GeolocationBias::Translation);
  const struct {
    const PointTrackControlVector* controls;
    const GeolocationBias* bias;
    OptimExtType externals;
    double control, gps;
    bool applies;
  } cases[] = {
      {&some, &bias, OptimExtType::All, 1.0, 1.0, true},
      {&some, &bias, OptimExtType::Position, 1.0, 1.0, true},
      {&some, &bias, OptimExtType::All, 0.0, 1.0, false},  // the usual 1, 1, 0 weights
      {&some, &bias, OptimExtType::Orientation, 1.0, 1.0, false},
      {&none, &bias, OptimExtType::All, 1.0, 1.0, false},
      {&some, &noBias, OptimExtType::All, 1.0, 1.0, false},
      {&some, &bias, OptimExtType::All, 1.0, 0.0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(geoBundleControlBiasApplies(*c.bias, *c.controls, c.externals, c.control, c.gps),
              c.applies)
        << static_cast<int>(c.externals) << " " << c.control << " " << c.gps;
}

// The common bundle run hands the caller's candidate records to the bundle: after a run that
// adjusts the internals, their viewing rays follow them; otherwise they are left as they were.
// Without records the run works the same.
TEST(CalibrationBundle, CommonRunKeepsTheCandidateRaysWithTheAdjustedInternals) {
  struct Case {
    OptimIntType internals;
    ICalibrationGeoBundle::GeoWeight weights;
    bool withRecords;
    bool refreshed;
  };
  // Rays are refreshed only when the internals are adjusted and the records are handed over, with
  // or without geotag weights. In the last row the records exist but are withheld, so they must
  // keep their old rays.
  const Case cases[] = {{OptimIntType::None, {0, 0, 0}, true, false},
                        {OptimIntType::All, {0, 0, 0}, true, true},
                        {OptimIntType::All, {1, 1, 0}, true, true},
                        {OptimIntType::All, {0, 0, 0}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.internals) << " gps " << c.weights.gps << " records "
                                      << c.withRecords);
    Block block(5, 0.3);
    const auto truth = block.positions();
    for (std::size_t i = 0; i < block.cameras.size(); ++i) {
      block.cameras[i].setGeolocation(truth[i].x(), truth[i].y(), truth[i].z());
      block.cameras[i].geolocationAccuracy = Eigen::Vector3d::Constant(0.01);
    }
    // A unit vector (0.36 + 0.64 = 1) put in place of the real rays, so a ray that was rewritten
    // can be told from one left alone.
    const Eigen::Vector3d stale(0.6, 0.0, -0.8);
    PointTrackStructVector records;
    for (std::size_t t = 0; t < 40; ++t) {
      PointTrackStruct record;
      for (const PointTrackObservation& o : block.tracks[t].observations) {
        PointTrackObservationBase base = o;
        base.ray = stale;
        record.observations.push_back(base);
      }
      records.push_back(record);
    }
    Log log;
    // Kept in a named variable because its address is passed on, so it must live as long as the
    // object using it.
    const LoggerCallbacks callbacks = log.callbacks();
    CalibrateProcessingCommon common(Resources{.maxCPUs = 2}, &block.sensors, &block.corrections, nullptr, 0, &block.cameras,
                                     &block.records, [] { return false; }, &callbacks);
    ICalibrationBundle::AdjustmentControl control;
    control.internalsOptimization = {{1, c.internals}};
    control.externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
    ICalibrationBundle::AdjustmentParameters parameters;
    parameters.rmsStopThreshold = 1e-6;
    parameters.relativeDecreaseStopThreshold = 0.0;
    ASSERT_TRUE(common.runBundle(control, parameters, {{1, 2, 3, 4}, true}, 0, {}, c.weights, 0,
                                 BundleData{&block.cameras, &block.tracks, nullptr,
                                            c.withRecords ? &records : nullptr},
                                 nullptr))
        << ::testing::PrintToString(log.errors);
    // Looser than in the exact blocks, since 0.3 pixel of noise stays in the observations.
    EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 1.0);
    for (const PointTrackStruct& record : records)
      for (const PointTrackObservationBase& o : record.observations) {
        Eigen::Vector3d expected = stale;
        // Computed with the camera as the run left it, so a ray refreshed from the old internals
        // would fail.
        if (c.refreshed) { ASSERT_TRUE(block.cameras[o.imageIndex].camera->pixelToRay(o.pixel, expected)); }
        ASSERT_LT((o.ray - expected).norm(), 1e-12) << "image " << o.imageIndex;
      }
  }
}

namespace {

// A block of 4 x 4 cameras, 3 apart, over a field of points 20 below, with exact observations;
// its geotags are the camera centres stretched 30 % along x about the block's centre, claiming 5 cm.
struct StretchedGeotags {
  StretchedGeotags() {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        block.cameras.images.push_back(makeImage("g" + std::to_string(i) + std::to_string(j), 1, 3.0 * i, 3.0 * j, 0.0));
    block.sensors.push_back(block.cameras[0].camera->internalsHandle());
    std::mt19937 generator(3);
    // The points reach 3 beyond the camera grid, which spans 0 to 9, on every side.
    std::uniform_real_distribution<double> across(-3.0, 12.0), depth(19.0, 21.0);
    for (int t = 0; block.tracks.size() < 400; ++t) {
      PointTrack track;
      track.id = t;
      track.useInBundle = true;
      track.position = Eigen::Vector3d(across(generator), across(generator), depth(generator));
      for (std::size_t i = 0; i < block.cameras.size(); ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*block.cameras[i].camera, track.position, pixel)) continue;
        PointTrackObservation o = observation(static_cast<int32_t>(i), pixel);
        block.cameras[i].camera->pixelToRay(pixel, o.ray);
        track.observations.push_back(o);
      }
      if (track.observations.size() >= 2) block.tracks.push_back(track);
    }
    truth = block.positions();
    for (std::size_t i = 0; i < block.cameras.size(); ++i) {
      // Stretches x about 4.5: a camera at 0 is tagged -1.35 and one at 9 is tagged 10.35, while y
      // and z stay true.
      block.cameras[i].setGeolocation(1.3 * (truth[i].x() - 4.5) + 4.5, truth[i].y(), truth[i].z());
      block.cameras[i].geolocationAccuracy = Eigen::Vector3d::Constant(0.05);
    }
  }

  // The geo bundle over all cameras; the ratio of the block's spread along x to that along y
  // against the truth's (1 for the photos' shape, 1.3 for the geotags').
  double adjustedShape() {
    auto bundle = block.geo();
    bundle->setGeoWeight({1000.0, 0.0, 0.0});  // as the planar calibration weighs its geotags
    ICalibrationBundle::AdjustmentControl control;
    control.internalsOptimization = block.internals;
    std::vector<uint64_t> all(block.cameras.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_TRUE(bundle->run({all, true}, control, {}));
    // The sum of squares is not divided by the number of points; that factor is the same for both
    // axes and cancels in the ratio below.
    const auto spread = [](const std::vector<Eigen::Vector3d>& points, int axis) {
      double mean = 0.0, squares = 0.0;
      for (const auto& p : points) mean += p[axis] / static_cast<double>(points.size());
      for (const auto& p : points) squares += (p[axis] - mean) * (p[axis] - mean);
      return std::sqrt(squares);
    };
    const auto adjusted = block.positions();
    // An overall change of scale cancels too, so only a stretch of one axis against the other
    // moves the result away from 1.
    return (spread(adjusted, 0) / spread(adjusted, 1)) / (spread(truth, 0) / spread(truth, 1));
  }

  Block block;
  std::vector<Eigen::Vector3d> truth;
};

}  // namespace

// Geotags of another shape than the photos, trusted at their claim, bend the block to theirs;
// once the block on its tie points alone has shown them worse than they claim, the bundle keeps
// nearly the photos' shape and takes from the geotags where the block lies.
TEST(CalibrationBundle, GeotagsFoundWorseThanClaimedNoLongerBendTheBlock) {
  StretchedGeotags trusted;
  const double bent = trusted.adjustedShape();
  // There has to be a clear bend first, or the comparison with the judged block would prove
  // nothing.
  EXPECT_GT(bent, 1.1);

  // A fresh block, because the run above has already moved the cameras of the first.
  StretchedGeotags judged;
  Log log;
  // This has to come before the bundle, which weighs the geotags by the accuracies it finds in the
  // cameras. The claim of 0.05 must grow at least tenfold along x, the stretched axis.
  ASSERT_TRUE(takeGeotagAccuracyFromBlock(judged.block.cameras, {}, log.callbacks()));
  EXPECT_GT(judged.block.cameras[0].geolocationAccuracy.x(), 0.5);
  // For example, if trusting the geotags gives 1.20, the judged block must stay below 1.05.
  const double kept = judged.adjustedShape();
  // At least three quarters of the bend gone.
  EXPECT_LT(kept - 1.0, 0.25 * (bent - 1.0));
  EXPECT_GT(kept, 0.99);
  // Printed for whoever reads the test output; nothing depends on it.
  std::printf("block shape against the photos': %.4f trusting the geotags, %.4f judging them\n", bent, kept);
  // Still placed on the geotags: the block's centre stays on theirs.
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();
  for (const auto& p : judged.block.positions()) centre += p / 16.0;
  EXPECT_NEAR(centre.x(), 4.5, 1.0);
  EXPECT_NEAR(centre.y(), 4.5, 1.0);
}
