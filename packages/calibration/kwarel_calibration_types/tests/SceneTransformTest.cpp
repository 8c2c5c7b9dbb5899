/*
 * Checks that a similarity transform applied to tracks carries the rest of a calibrated scene
 * along: enabled cameras, control points and, through a separate call, tie points. A shared
 * fixture builds three posed cameras and four tracks whose pixels are projected from the known
 * geometry, so residuals start near zero and grow as soon as points and cameras stop moving
 * together. The tests compare residuals, distances and captured log lines before and after the
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/SceneTransform.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// The logging callback set in the constructor holds this object's address, so a Scene must stay
// where it was built; a copy would still log into the first one's debug list.
struct Scene {
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  LoggerCallbacks logger;
  std::vector<std::string> debug;

  Scene() {
    for (int i = 0; i < 3; ++i) {
      PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
      lens.setId(1);
      cameras.images.emplace_back("/s/" + std::to_string(i) + ".jpg",
                                  CalibCamera(lens, 10 + i, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(),
                                  0.0, true);
      cameras[i].status = Enabled;
      const double pose[6] = {0.1 * i, -0.05 * i, 0.2, 1.0 * i, 0.5, -0.3 * i};
      // The pose has to be set before the tracks are built, because their pixels are projected
      // through it. Camera 1, for example, sits at (1, 0.5, -0.3).
      cameras[i].camera->externals().setParameters(pose, OptimExtType::All, true);
    }
    for (int k = 0; k < 4; ++k) {
      PointTrack track;
      track.position = Eigen::Vector3d(0.5 * k - 1.0, 0.3 * k, 10.0 + k);
      for (int i = 0; i < 3; ++i) {
        PointTrackObservation o;
        o.imageIndex = i;
        // The transposed rotation turns the offset from camera centre to point into the camera
        // frame before it is projected.
        cameras[i].camera->projectBearing(
            cameras[i].camera->externals().rotation().matrix().transpose() *
                (track.position - cameras[i].camera->externals().position()),
            o.pixel);
        // Image i ends up at observation index i, and residual relies on that to find the pixel.
        track.observations.push_back(o);
      }
      tracks.push_back(track);
    }
    PointTrackControl control;
    control.position = Eigen::Vector3d(4, 5, 6);
    controls.points.push_back(control);
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
  }
  double residual(std::size_t track, std::size_t image) const {
    return cameras[image].camera->reprojectionResidual(tracks[track].position, tracks[track].observations[image].pixel)
        .norm();
  }
};

}  // namespace

TEST(SceneTransform, SimilarityKeepsReprojectionOfEnabledImages) {
  Scene scene;
  // Must happen before the transform, which skips the pose of a disabled image.
  scene.cameras[2].status = Disabled;
  std::vector<double> before;
  for (std::size_t k = 0; k < scene.tracks.size(); ++k) before.push_back(scene.residual(k, 0));
  const Eigen::Vector3d centre1 = scene.cameras[1].camera->externals().position();
  const Eigen::Vector3d centre2 = scene.cameras[2].camera->externals().position();
  const double baseline = (scene.cameras[0].camera->externals().position() - centre1).norm();
  const double spread = (scene.tracks[0].position - scene.tracks[3].position).norm();
  const RigidTransform transform(Rotation(0.3, -0.2, 1.1), Eigen::Vector3d(100, -50, 20), 2.0);
  scene.tracks.applyRigidTransform(scene.controls, scene.cameras, transform, scene.logger);
  EXPECT_EQ(scene.debug, std::vector<std::string>{"Apply rigid transform"});
  for (std::size_t k = 0; k < scene.tracks.size(); ++k) {
    // Scaling, rotating and shifting points and camera together leaves the viewing directions in
    // the camera frame unchanged, so the pixel error stays the same.
    EXPECT_NEAR(scene.residual(k, 0), before[k], 1e-6);
    EXPECT_NEAR(scene.residual(k, 1), 0.0, 1e-6);
    EXPECT_GT(scene.residual(k, 2), 1.0);  // the disabled image kept its old pose
  }
  // The scale factor 2.0 doubles distances: the centres (0, 0.5, 0) and (1, 0.5, -0.3) are about
  // 1.044 apart before and 2.088 after.
  EXPECT_NEAR((scene.cameras[0].camera->externals().position() - scene.cameras[1].camera->externals().position()).norm(),
              2.0 * baseline, 1e-9);
  EXPECT_NEAR((scene.tracks[0].position - scene.tracks[3].position).norm(), 2.0 * spread, 1e-9);
  EXPECT_TRUE(scene.cameras[2].camera->externals().position().isApprox(centre2));
  EXPECT_TRUE(scene.controls.points[0].position.isApprox(transform.apply(Eigen::Vector3d(4, 5, 6))));
}

TEST(SceneTransform, IdentityChangesNothingButStillLogs) {
  Scene scene;
  const auto position = scene.tracks[1].position;
  const auto centre = scene.cameras[1].camera->externals().position();
  // This overload leaves out the control points; its debug message is written even when the
  // transform has no effect.
  scene.tracks.applyRigidTransform(scene.cameras, RigidTransform::identity(), scene.logger);
  EXPECT_EQ(scene.debug.size(), 1u);
  EXPECT_TRUE(scene.tracks[1].position.isApprox(position, 1e-12));
  EXPECT_TRUE(scene.cameras[1].camera->externals().position().isApprox(centre, 1e-12));
}

TEST(SceneTransform, CameraFormNeedsTheDebugChannel) {
  Scene scene;
  scene.logger.debug = nullptr;
  const auto position = scene.tracks[0].position;
  // Calling an empty std::function throws std::bad_function_call. The exact comparison that
  // follows shows that the log call comes before this track is moved, so the failed call leaves it
  // as it was.
  EXPECT_THROW(scene.tracks.applyRigidTransform(scene.cameras, RigidTransform(Eigen::Vector3d(1, 0, 0)), scene.logger),
               std::bad_function_call);
  EXPECT_EQ(scene.tracks[0].position, position);
}

TEST(SceneTransform, TiePointsMoveWithTheSceneAndKeepTheirMarks) {
  Scene scene;
  IntersectionTrackVector tiePoints(2);
  tiePoints[0].position = Eigen::Vector3d(1, 2, 3);
  tiePoints[1].position = Eigen::Vector3d(-4, 0.5, 12);
  ImageMark mark;
  mark.imageIndex = 1;
  mark.pixel = Eigen::Vector2d(120, 80);
  tiePoints[0].addMark(mark);
  tiePoints[0].name = "tp1";
  tiePoints[0].score = 0.7;
  const double spread = (tiePoints[0].position - tiePoints[1].position).norm();
  const RigidTransform transform(Rotation(0.3, -0.2, 1.1), Eigen::Vector3d(100, -50, 20), 2.0);
  // The tie points land where the same transform puts a track at the same position.
  scene.tracks[0].position = tiePoints[1].position;
  scene.tracks.applyRigidTransform(transform);
  tiePoints.applyRigidTransform(transform);
  EXPECT_TRUE(tiePoints[0].position.isApprox(transform.apply(Eigen::Vector3d(1, 2, 3)), 1e-12));
  EXPECT_TRUE(tiePoints[1].position.isApprox(scene.tracks[0].position, 1e-12));
  EXPECT_NEAR((tiePoints[0].position - tiePoints[1].position).norm(), 2.0 * spread, 1e-9);
  ASSERT_EQ(tiePoints[0].size(), 1u);
  // Marks are pixel measurements in an image and do not depend on the scene's coordinate frame.
  EXPECT_EQ(tiePoints[0].mark(0).pixel, Eigen::Vector2d(120, 80));
  EXPECT_EQ(tiePoints[0].name, "tp1");
  EXPECT_EQ(tiePoints[0].score, 0.7);
  EXPECT_TRUE(scene.debug.empty());
  // The identity leaves them in place.
  const Eigen::Vector3d before = tiePoints[1].position;
  tiePoints.applyRigidTransform(RigidTransform::identity());
  EXPECT_TRUE(tiePoints[1].position.isApprox(before, 1e-12));
}
