#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "kwarel_calibration_processing/SceneOperations.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Camera-to-world matrices (camera x right, y down the image, z along the view).
const Eigen::Matrix3d kNadir = Eigen::Vector3d(1, -1, -1).asDiagonal();   // looking down, top of the image north
const Eigen::Matrix3d kUpsideDown = Eigen::Matrix3d::Identity();          // looking up
Eigen::Matrix3d horizontal(bool upright) {  // looking north over the horizon
  Eigen::Matrix3d m;
  m.col(0) = Eigen::Vector3d(upright ? 1 : -1, 0, 0);
  m.col(1) = Eigen::Vector3d(0, 0, upright ? -1 : 1);
  m.col(2) = Eigen::Vector3d(0, 1, 0);
  return m;
}

CameraImage imageAt(const Eigen::Vector3d& centre, const Eigen::Matrix3d& cameraToWorld, int index = 0) {
  CameraImage image = makeImage("f" + std::to_string(index), 1, centre.x(), centre.y(), centre.z());
  image.camera->externals().setRotation(Rotation(cameraToWorld), true);
  image.camera->externals().setPosition(centre, true);
  return image;
}

struct Lines {
  std::vector<std::string> debug, info;
  LoggerCallbacks logger() {
    LoggerCallbacks callbacks;
    callbacks.debug = [this](const std::string& text) { debug.push_back(text); };
    callbacks.info = [this](const std::string& text) { info.push_back(text); };
    return callbacks;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
};

// Nadir cameras on a tilted, stretched grid over a field of points seen exactly.
struct Block {
  explicit Block(double spacing, const Eigen::Matrix3d& orientation = kNadir) {
    const Eigen::Matrix3d tilt =
        (Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()) * Eigen::AngleAxisd(0.1, Eigen::Vector3d::UnitX()))
            .toRotationMatrix();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        const Eigen::Vector3d centre = Eigen::Vector3d(5, -2, 40) + tilt * Eigen::Vector3d(c * 2.0, r * 1.2, 0) * spacing;
        cameras.images.push_back(imageAt(centre, orientation, r * 4 + c));
      }
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int t = 0; t < 100; ++t) {
      PointTrack track;
      track.position = Eigen::Vector3d(5 + 3 * spacing + 3 * spacing * u(generator), -2 + spacing * u(generator),
                                       40 + (orientation(2, 2) < 0 ? -25.0 : 25.0) + u(generator));
      for (std::size_t i = 0; i < cameras.size(); ++i) {
        Eigen::Vector2d pixel;
        if (projectIfVisible(*cameras[i].camera, track.position, pixel)) {
          PointTrackObservation o = observation(static_cast<int32_t>(i), pixel);
          track.observations.push_back(o);
        }
      }
      if (track.observations.size() >= 2) tracks.push_back(track);
    }
  }

  std::vector<Eigen::Vector3d> centres() const {
    std::vector<Eigen::Vector3d> out;
    for (const CameraImage& image : cameras.images) out.push_back(image.camera->externals().position());
    return out;
  }

  CameraImageVector cameras;
  PointTrackVector tracks;
};

void centreStatistics(const std::vector<Eigen::Vector3d>& centres, Eigen::Vector3d& mean, Eigen::Matrix3d& covariance) {
  mean.setZero();
  for (const auto& c : centres) mean += c / static_cast<double>(centres.size());
  covariance.setZero();
  for (const auto& c : centres) covariance += (c - mean) * (c - mean).transpose() / static_cast<double>(centres.size());
}

}  // namespace

// The centres end on their centroid, along their principal axes (largest spread on x), with a
// root-mean-square distance of the target squared, and every residual stays exactly as it was.
TEST(SceneFrame, CentresGoOntoTheirPrincipalAxesAtTheSquaredTargetSpread) {
  for (const double spacing : {0.5, 2.0, 6.0}) {
    Block block(spacing);
    ASSERT_GT(block.tracks.size(), 30u);
    ASSERT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 1e-6);
    Lines lines;
    block.cameras.normalizeSceneFrame({}, block.tracks, lines.logger(), 10.0, -1.0, false, false);
    Eigen::Vector3d mean;
    Eigen::Matrix3d covariance;
    centreStatistics(block.centres(), mean, covariance);
    EXPECT_NEAR(mean.norm(), 0.0, 1e-9) << spacing;
    EXPECT_NEAR(std::sqrt(covariance.trace()), 100.0, 1e-8) << spacing;
    EXPECT_NEAR(covariance(0, 1), 0.0, 1e-8);
    EXPECT_NEAR(covariance(0, 2), 0.0, 1e-8);
    EXPECT_NEAR(covariance(1, 2), 0.0, 1e-8);
    // Largest spread on x unless the basis had to be made proper (then the first two change
    // places); the smallest always on z.
    EXPECT_GE(std::min(covariance(0, 0), covariance(1, 1)), covariance(2, 2));
    if (!Lines::has(lines.debug, "det cam = -1")) EXPECT_GE(covariance(0, 0), covariance(1, 1));
    else EXPECT_LE(covariance(0, 0), covariance(1, 1));
    EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 1e-6) << spacing;
    for (const CameraImage& image : block.cameras.images)
      EXPECT_NEAR(image.camera->externals().rotation().matrix().determinant(), 1.0, 1e-12);
    EXPECT_FALSE(Lines::has(lines.info, "isUpDirection"));  // no up check asked
  }
}

// f = a^2 / spread: with a spread of 100 and a = 10 the scale is 1, so a tolerance keeps the scene
// as it is, while a negative tolerance still turns it onto its axes.
TEST(SceneFrame, ToleranceAroundTheSquaredTarget) {
  const struct {
    double targetSpread, tolerance;
    bool moves;
  } cases[] = {{10.0, 0.2, false}, {10.0, 1e-9, false}, {10.0, -1.0, true}, {9.0, 0.2, false},
               {8.0, 0.2, true},    {10.5, 0.2, false},  {11.0, 0.2, true}};  // f = 1, 1, 1, 0.81, 0.64, 1.1025, 1.21
  for (const auto& c : cases) {
    Block block(1.0);
    // Scale the block so that its centres have a root-mean-square spread of exactly 100.
    Eigen::Vector3d mean;
    Eigen::Matrix3d covariance;
    centreStatistics(block.centres(), mean, covariance);
    const double stretch = 100.0 / std::sqrt(covariance.trace());
    for (CameraImage& image : block.cameras.images)
      image.camera->externals().setPosition(mean + stretch * (image.camera->externals().position() - mean), true);
    const std::vector<Eigen::Vector3d> before = block.centres();
    block.cameras.normalizeSceneFrame({}, block.tracks, LoggerCallbacks{}, c.targetSpread, c.tolerance, false, false);
    const std::vector<Eigen::Vector3d> after = block.centres();
    double moved = 0.0;
    for (std::size_t i = 0; i < before.size(); ++i) moved = std::max(moved, (after[i] - before[i]).norm());
    if (c.moves)
      EXPECT_GT(moved, 1.0) << c.targetSpread << " " << c.tolerance;
    else
      EXPECT_EQ(moved, 0.0) << c.targetSpread << " " << c.tolerance;
  }
}

// Centres on the coordinate axes with variances rising from x to z: the singular vectors come
// in the order z, y, x, a reflection, which is made proper by exchanging the first two.
TEST(SceneFrame, AReflectedBasisIsMadeProper) {
  CameraImageVector cameras;
  int index = 0;
  for (const Eigen::Vector3d& c : {Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(-1, 0, 0), Eigen::Vector3d(0, 2, 0),
                                   Eigen::Vector3d(0, -2, 0), Eigen::Vector3d(0, 0, 3), Eigen::Vector3d(0, 0, -3)})
    cameras.images.push_back(imageAt(c + Eigen::Vector3d(0, 0, 50), kNadir, index++));
  PointTrackVector tracks;
  Lines lines;
  cameras.normalizeSceneFrame({}, tracks, lines.logger(), 10.0, -1.0, false, false);
  EXPECT_TRUE(Lines::has(lines.debug, "det cam = -1"));
  for (const CameraImage& image : cameras.images)
    EXPECT_NEAR(image.camera->externals().rotation().matrix().determinant(), 1.0, 1e-12);
  // Spread sqrt((2 + 8 + 18) / 6); the z camera lies on the second axis, the y camera on the first.
  const double f = 100.0 / std::sqrt(28.0 / 6.0);
  EXPECT_NEAR(std::abs(cameras[4].camera->externals().position().y()), 3.0 * f, 1e-9);
  EXPECT_NEAR(std::abs(cameras[2].camera->externals().position().x()), 2.0 * f, 1e-9);
  EXPECT_NEAR(std::abs(cameras[0].camera->externals().position().z()), 1.0 * f, 1e-9);
}

// Disabled images neither count in the statistics nor move; without any enabled image the
// statistics are not numbers, the transform is skipped and the up check still runs.
TEST(SceneFrame, DisabledImagesStayAndCountForNothing) {
  Block block(2.0);
  block.cameras[0].status = Disabled;
  block.cameras[0].camera->externals().setPosition(Eigen::Vector3d(1e5, 1e5, 1e5), true);  // would dominate
  const Eigen::Vector3d parked = block.cameras[0].camera->externals().position();
  block.cameras.normalizeSceneFrame({}, block.tracks, LoggerCallbacks{}, 10.0, -1.0, false, false);
  EXPECT_EQ(block.cameras[0].camera->externals().position(), parked);
  std::vector<Eigen::Vector3d> enabled = block.centres();
  enabled.erase(enabled.begin());
  Eigen::Vector3d mean;
  Eigen::Matrix3d covariance;
  centreStatistics(enabled, mean, covariance);
  EXPECT_NEAR(mean.norm(), 0.0, 1e-9);
  EXPECT_NEAR(std::sqrt(covariance.trace()), 100.0, 1e-8);

  for (CameraImage& image : block.cameras.images) image.status = Disabled;
  Eigen::Vector3d m;
  Eigen::Matrix3d cov;
  block.cameras.computeCameraCentreStatistics({}, m, cov, LoggerCallbacks{});
  EXPECT_TRUE(m.array().isNaN().all());
  EXPECT_TRUE(cov.array().isNaN().all());
  const std::vector<Eigen::Vector3d> before = block.centres();
  const Eigen::Vector3d point = block.tracks.front().position;
  Lines lines;
  block.cameras.normalizeSceneFrame({}, block.tracks, lines.logger(), 10.0, 0.2, true, false);
  EXPECT_TRUE(Lines::has(lines.debug, "Estimated infinite transformation, skip"));
  EXPECT_TRUE(Lines::has(lines.info, "isUpDirection"));
  EXPECT_TRUE(Lines::has(lines.info, "nrUps 0 nrTot 0"));
  EXPECT_EQ(block.centres(), before);
  EXPECT_EQ(block.tracks.front().position, point);  // 0 >= 0 / 2: no half turn either
}

// Only the listed images move; the statistics use only them.
TEST(SceneFrame, OnlyTheListedImagesMove) {
  Block block(2.0);
  const std::vector<Eigen::Vector3d> before = block.centres();
  block.cameras.normalizeSceneFrame({0, 1, 2, 3}, block.tracks, LoggerCallbacks{}, 10.0, -1.0, false, false);
  const std::vector<Eigen::Vector3d> after = block.centres();
  for (std::size_t i = 4; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
  Eigen::Vector3d mean;
  Eigen::Matrix3d covariance;
  centreStatistics({after.begin(), after.begin() + 4}, mean, covariance);
  EXPECT_NEAR(mean.norm(), 0.0, 1e-9);
  EXPECT_NEAR(std::sqrt(covariance.trace()), 100.0, 1e-8);
}

// The vote over the enabled images: at least half (integer division) must look upright.
TEST(SceneFrame, UpDirectionVote) {
  const struct {
    int upright, total, disabledUpsideDown;
    bool oblique, expected;
  } cases[] = {{2, 4, 0, false, true}, {1, 4, 0, false, false}, {0, 4, 0, false, false}, {4, 4, 0, false, true},
               {1, 3, 0, false, true},  // 1 >= 3 / 2
               {2, 4, 5, false, true},  // disabled images have no vote
               {2, 4, 0, true, true},   {1, 4, 0, true, false}};
  for (const auto& c : cases) {
    {
      const bool obliqueCameras = c.oblique;  // nadir blocks for the plan-view rule, horizon views for the other
      CameraImageVector cameras;
      for (int i = 0; i < c.total; ++i) {
        const bool up = i < c.upright;
        const Eigen::Matrix3d m = obliqueCameras ? horizontal(up) : (up ? kNadir : kUpsideDown);
        cameras.images.push_back(imageAt(Eigen::Vector3d(i * 3.0, 0, 30), m, i));
      }
      for (int i = 0; i < c.disabledUpsideDown; ++i) {
        cameras.images.push_back(imageAt(Eigen::Vector3d(i, 5, 30), kUpsideDown, 100 + i));
        cameras.images.back().status = Disabled;
      }
      Lines lines;
      EXPECT_EQ(cameras.isUpDirection(lines.logger(), c.oblique), c.expected)
          << c.upright << "/" << c.total << " oblique " << c.oblique << " cameras " << obliqueCameras;
      EXPECT_TRUE(Lines::has(lines.info, "nrUps " + std::to_string(c.upright) + " nrTot " + std::to_string(c.total)));
    }
  }
  // A single image always wins its vote (0 >= 1 / 2); two upside-down ones do not.
  CameraImageVector horizon;
  horizon.images.push_back(imageAt(Eigen::Vector3d::Zero(), horizontal(false)));
  EXPECT_TRUE(horizon.isUpDirection(LoggerCallbacks{}, true));
  horizon.images.push_back(imageAt(Eigen::Vector3d(1, 0, 0), horizontal(false), 1));
  EXPECT_FALSE(horizon.isUpDirection(LoggerCallbacks{}, true));
}

// After the normalisation with the up check a block looks upright, whichever way it came in
// and whichever sign the principal axes took; an upside-down block takes the half turn.
TEST(SceneFrame, UpCheckLeavesTheBlockUpright) {
  for (const double spacing : {0.5, 2.0, 6.0}) {
    // The same centres give the same principal frame; the two blocks look opposite ways in it,
    // so exactly one of them takes the half turn.
    int turned = 0;
    for (const Eigen::Matrix3d& orientation : {kNadir, kUpsideDown}) {
      Block block(spacing, orientation);
      ASSERT_GT(block.tracks.size(), 30u) << spacing << " " << orientation(2, 2);
      Lines lines;
      block.cameras.normalizeSceneFrame({}, block.tracks, lines.logger(), 10.0, -1.0, true, false);
      EXPECT_TRUE(block.cameras.isUpDirection(LoggerCallbacks{}, false)) << spacing;
      EXPECT_LT(rmsTrackReprojectionError(block.cameras, block.tracks), 1e-6);
      // Every camera now looks down and the points lie below them.
      for (const CameraImage& image : block.cameras.images)
        EXPECT_LT(image.camera->externals().rotation().matrix()(2, 2), 0.0);
      EXPECT_TRUE(Lines::has(lines.info, "isUpDirection"));
      turned += Lines::has(lines.info, "upDirection is false are positive-> rotate 180 around x-axis") ? 1 : 0;
    }
    EXPECT_EQ(turned, 1) << spacing;
  }
}

// Track statistics: only tracks with more than one observation, weighted by their length.
TEST(SceneFrame, TrackStatisticsWeighByLength) {
  PointTrackVector tracks;
  auto add = [&tracks](const Eigen::Vector3d& p, int observations) {
    PointTrack track;
    track.position = p;
    for (int i = 0; i < observations; ++i) track.observations.push_back(observation(i, Eigen::Vector2d(1, 1)));
    tracks.push_back(track);
  };
  add(Eigen::Vector3d(0, 0, 0), 2);
  add(Eigen::Vector3d(3, 0, 0), 4);
  add(Eigen::Vector3d(100, 100, 100), 1);  // left out
  Eigen::Vector3d mean;
  Eigen::Matrix3d covariance;
  Lines lines;
  tracks.computeTrackStatistics(mean, covariance, lines.logger());
  EXPECT_NEAR(mean.x(), 2.0, 1e-12);
  EXPECT_NEAR(mean.y(), 0.0, 1e-12);
  EXPECT_NEAR(covariance(0, 0), (2 * 4.0 + 4 * 1.0) / 6.0, 1e-12);
  EXPECT_NEAR(covariance(1, 1), 0.0, 1e-12);
  ASSERT_GE(lines.debug.size(), 3u);
  EXPECT_EQ(lines.debug[0].rfind("mean tracks: ", 0), 0u);
  EXPECT_EQ(lines.debug[1], "covariance tracks: ");
  PointTrackVector none;
  none.computeTrackStatistics(mean, covariance, LoggerCallbacks{});
  EXPECT_TRUE(mean.array().isNaN().all());
}
