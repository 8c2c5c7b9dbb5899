/*
 * Checks three helpers on small hand-made inputs: moving a scene onto the geolocations of two
 * cameras, splitting a vector by positions, and picking a geo correction by sensor. Two of the
 * tests share a builder of enabled cameras and then set the geolocations, states or sensor ids
 * they need. The scene helper is judged by its log as well as by the resulting positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// Builds three cameras, not two. The third stands at (5, 5, 5) and is not in the pair given to the
// scaling, so it shows whether the rest of the scene follows.
CameraImageVector twoCameras(const Eigen::Vector3d& c0, const Eigen::Vector3d& c1) {
  CameraImageVector cameras;
  for (int i = 0; i < 3; ++i) {
    PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
    lens.setId(1);
    cameras.images.emplace_back("/p/" + std::to_string(i) + ".jpg", CalibCamera(lens, 10 + i, ShutterModel::GlobalShutter),
                                3.0, 6.0, OpkPrior(), 0.0, true);
    cameras[i].status = Enabled;
    const Eigen::Vector3d c = i == 0 ? c0 : i == 1 ? c1 : Eigen::Vector3d(5, 5, 5);
    const double pose[6] = {0.0, 0.0, 0.0, c.x(), c.y(), c.z()};
    cameras[i].camera->externals().setParameters(pose, OptimExtType::All, true);
  }
  return cameras;
}

}  // namespace

TEST(CalibrationUtilities, ScaleSceneToGeolocations) {
  struct Case {
    const char* name;
    Eigen::Vector3d c0, c1, g0, g1;
    bool moved;
    bool warned;
  };
  const Eigen::Vector3d o(0, 0, 0), x(1, 0, 0);
  // In the second row camera 0 is off by 0.005 and the baseline is 10 against 10.05, and no move
  // is expected; a common shift of 0.02 does cause one. The own frame row needs a scale of 13.5
  // and a quarter turn from x to y. The last three rows give no usable baseline, so a warning
  // replaces the move.
  const Case cases[] = {
      {"at geolocations", Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(110, 200, 30), Eigen::Vector3d(100, 200, 30),
       Eigen::Vector3d(110, 200, 30), false, false},
      {"within tolerance", Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(110, 200, 30),
       Eigen::Vector3d(100.005, 200, 30), Eigen::Vector3d(110.055, 200, 30), false, false},
      {"shift 0.02", Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(110, 200, 30), Eigen::Vector3d(100.02, 200, 30),
       Eigen::Vector3d(110.02, 200, 30), true, false},
      {"own frame", o, x, Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(100, 213.5, 30), true, false},
      {"coinciding centres", o, o, Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(100, 213.5, 30), false, true},
      {"coinciding geolocations", o, x, Eigen::Vector3d(100, 200, 30), Eigen::Vector3d(100, 200, 30), false, true},
      {"missing geolocation", o, x, Eigen::Vector3d(100, 200, 30), o, false, true},
  };
  for (const Case& c : cases) {
    CameraImageVector cameras = twoCameras(c.c0, c.c1);
    cameras[0].geolocation = c.g0;
    cameras[1].geolocation = c.g1;
    PointTrackVector tracks(1);
    tracks[0].position = Eigen::Vector3d(0.5, 0.5, 0.5);
    std::vector<std::string> warnings, debug;
    LoggerCallbacks logger;
    logger.warning = [&warnings](const std::string& t) { warnings.push_back(t); };
    logger.debug = [&debug](const std::string& t) { debug.push_back(t); };
    const Eigen::Vector3d before = cameras[2].camera->externals().position();
    scaleSceneToGeolocations(cameras, tracks, {0, 1}, logger);
    EXPECT_EQ(!warnings.empty(), c.warned) << c.name;
    // The scene moves through the transform of the tracks with their cameras, which says so.
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "Apply rigid transform"), c.moved ? 1 : 0) << c.name;
    EXPECT_EQ(!cameras[2].camera->externals().position().isApprox(before), c.moved) << c.name;
    // Coinciding centres have a baseline of 0, and dividing by it must not leave infinite or NaN
    // positions behind.
    EXPECT_TRUE(cameras[0].camera->externals().position().allFinite()) << c.name;
    EXPECT_TRUE(tracks[0].position.allFinite()) << c.name;
    if (c.moved) {
      EXPECT_NEAR((cameras[0].camera->externals().position() - c.g0).norm(), 0.0, 1e-9) << c.name;
      // Camera 0 on its geolocation settles the shift; the baseline length settles the scale, 1 to
      // 13.5 in the own frame row.
      EXPECT_NEAR((cameras[1].camera->externals().position() - cameras[0].camera->externals().position()).norm(),
                  (c.g1 - c.g0).norm(), 1e-9)
          << c.name;
    }
  }
}

TEST(CalibrationUtilities, SplitByIndices) {
  const std::vector<uint64_t> source = {10, 11, 12, 13, 14};
  struct Case { std::vector<uint64_t> positions, selected, rest; };
  const Case cases[] = {
      {{}, {}, {10, 11, 12, 13, 14}},
      {{0, 1, 2, 3, 4}, {10, 11, 12, 13, 14}, {}},
      {{1, 3}, {11, 13}, {10, 12, 14}},
  };
  for (const Case& c : cases) {
    // The 99 in both outputs must vanish, so old content is replaced, not appended to. Positions
    // count from 0: {1, 3} picks 11 and 13.
    std::vector<uint64_t> selected{99}, rest{99};
    splitByIndices(source, c.positions, selected, rest);
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(rest, c.rest);
  }
}

TEST(CalibrationUtilities, GeoCorrectionOfFirstEnabledImage) {
  CameraImageVector cameras = twoCameras(Eigen::Vector3d::Zero(), Eigen::Vector3d::UnitX());
  for (CameraImage& image : cameras.images) image.calibrated = true;
  cameras[0].status = Disabled;
  cameras[1].setSensorId(5);
  GeoCorrection five;
  five.kind = 1;
  five.offset = Eigen::Vector3d(1, 2, 3);
  GeoCorrection seven;
  seven.kind = 1;
  seven.offset = Eigen::Vector3d(7, 7, 7);
  // The offsets differ by sensor, so the result tells which image was picked: (7, 7, 7) below
  // would mean that image 0 was not passed over.
  const std::map<uint64_t, GeoCorrection> corrections = {{1, GeoCorrection()}, {5, five}, {7, seven}};
  EXPECT_EQ(geoCorrectionOfFirstCalibratedImage(corrections, cameras).offset(), Eigen::Vector3d(1, 2, 3));
  // An enabled image that is not calibrated yet is passed over.
  cameras[0].status = Enabled;
  cameras[0].calibrated = false;
  cameras[0].setSensorId(7);
  EXPECT_EQ(geoCorrectionOfFirstCalibratedImage(corrections, cameras).offset(), Eigen::Vector3d(1, 2, 3));
  cameras[0].status = Disabled;
  cameras[1].status = Disabled;
  cameras[2].status = Disabled;
  // With no image to pick the result has kind 0, the same as for a sensor without an entry.
  EXPECT_EQ(geoCorrectionOfFirstCalibratedImage(corrections, cameras).kind, 0);
  cameras[2].status = Enabled;
  cameras[2].setSensorId(9);  // no entry
  EXPECT_EQ(geoCorrectionOfFirstCalibratedImage(corrections, cameras).kind, 0);
}
