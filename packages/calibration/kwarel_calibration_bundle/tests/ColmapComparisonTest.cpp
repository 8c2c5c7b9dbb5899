#include <gtest/gtest.h>

#include "testing/Command.h"
#include "testing/TempDir.h"

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "ColmapModel.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"

namespace kwarel::calibration::bundle {
namespace {

// Mean reprojection error (pixels) of every observation of the noisy scene.
double meanError(const testing::Scene& scene, const std::function<Eigen::Vector2d(std::uint64_t, const Eigen::Vector3d&)>& project,
                 const std::function<Eigen::Vector3d(std::uint64_t)>& point) {
  double sum = 0;
  std::size_t n = 0;
  for (const auto& [trackId, track] : scene.tracks)
    for (const auto& [cameraId, o] : track.observations) {
      sum += (project(cameraId, point(trackId)) - Eigen::Vector2d(o.x, o.y)).norm();
      ++n;
    }
  return sum / static_cast<double>(n);
}

TEST(ColmapComparison, FinalReprojectionErrorsAgree) {
  if (!tillora::testing::hasCommand("colmap")) GTEST_SKIP() << "colmap is not installed";
  testing::SceneOptions options;
  options.outlierShare = 0.0;
  options.positionError = 0.5;
  options.angleError = 0.5 * M_PI / 180;
  options.pointError = 0.3;
  const testing::Scene scene = testing::makeBrightonScene(options);

  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters parameters;
  parameters.internalsTypes = {{7, OptimIntType::None}};
  BundleSolverSettings settings;
  const BundleResult ours = adjuster.solve(control, parameters, settings, nullptr, LoggerCallbacks());
  ASSERT_TRUE(ours.success);
  const double ourError = meanError(
      scene,
      [&](std::uint64_t c, const Eigen::Vector3d& x) {
        return Eigen::Vector2d(ours.cameras.at(c).reprojectionResidual(x, Eigen::Vector2d::Zero()) * -1.0);
      },
      [&](std::uint64_t t) { return ours.tracks.at(t).point; });

  tillora::testing::TempDir dir;
  testing::writeColmapModel(dir / "in", scene.cameras, scene.tracks);
  std::filesystem::create_directories(dir / "out");
  std::filesystem::create_directories(dir / "text");
  ASSERT_TRUE(tillora::testing::runCommandChecked(
      "colmap bundle_adjuster --input_path " + (dir / "in").string() + " --output_path " + (dir / "out").string() +
      " --BundleAdjustment.max_num_iterations 100 --BundleAdjustment.refine_focal_length 0"
      " --BundleAdjustment.refine_principal_point 0 --BundleAdjustment.refine_extra_params 0 > /dev/null 2>&1"));
  ASSERT_TRUE(tillora::testing::runCommandChecked("colmap model_converter --input_path " + (dir / "out").string() +
                                                  " --output_path " + (dir / "text").string() +
                                                  " --output_type TXT > /dev/null 2>&1"));
  std::map<std::uint64_t, testing::ColmapPose> poses;
  std::map<std::uint64_t, Eigen::Vector3d> points;
  testing::readColmapModel(dir / "text", poses, points);
  ASSERT_EQ(poses.size(), 18u);
  const AbstractCamera& sensor = scene.cameras.begin()->second.internals();
  const double colmapError = meanError(
      scene,
      [&](std::uint64_t c, const Eigen::Vector3d& x) {
        const Eigen::Vector3d v = poses.at(c).rotation * x + poses.at(c).translation;
        return Eigen::Vector2d(sensor.focal() * v.x() / v.z() + sensor.principalPointX(),
                               sensor.focal() * v.y() / v.z() + sensor.principalPointY());
      },
      [&](std::uint64_t t) { return points.at(t); });
  RecordProperty("ours", std::to_string(ourError));
  RecordProperty("colmap", std::to_string(colmapError));
  EXPECT_NEAR(ourError, colmapError, 0.05 * colmapError) << "ours " << ourError << " colmap " << colmapError;
  EXPECT_LT(ourError, 0.6);  // about the 0.5 px noise
}

}  // namespace
}  // namespace kwarel::calibration::bundle
