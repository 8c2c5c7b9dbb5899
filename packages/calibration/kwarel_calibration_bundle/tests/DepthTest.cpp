/*
 * Checks the residual of a measured depth, which is the point's coordinate along the camera axis
 * minus the measurement, divided by its standard deviation. The cost function is tested alone
 * first, with the pose read from the camera or from a parameter block, and its derivatives are
 * compared with numeric ones. DepthErrorModel is then used to add such a residual to a problem,
 * and a full adjustment with exact depths closes the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <ceres/gradient_checker.h>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/DepthErrorModel.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::Messages;

TEST(DepthResidual, StoredPoseUsesTheCameraAxis) {
  const auto sensor = testing::brightonSensor(7);
  const Eigen::Vector3d angles(M_PI - 0.1, 0.05, 0.7), centre(1, 2, 40);
  const CalibCamera camera = testing::makeCamera(*sensor, 1, centre, angles);
  const Eigen::Vector3d x(3, -1, 0.5);
  const DepthMeasurement depth{35.0, 0.5, 1.0};
  const Eigen::Matrix3d r = Rotation::worldToCameraMatrix(angles[0], angles[1], angles[2]);
  // Without a camera block the function reads the whole pose from the camera.
  const CostFunctionDepth cost(camera, &depth, OptimExtType::None, std::nullopt, std::nullopt, std::nullopt);
  // The point is the only parameter block when the pose comes from the camera.
  ASSERT_EQ(cost.parameter_block_sizes().size(), 1u);
  const double* blocks[1] = {x.data()};
  double residual = 0;
  ASSERT_TRUE(cost.Evaluate(blocks, &residual, nullptr));
  EXPECT_NEAR(residual, ((r * (x - centre)).z() - 35.0) / 0.5, 1e-10);
}

TEST(DepthResidual, JacobiansForEveryPoseLayout) {
  const auto sensor = testing::brightonSensor(7);
  BundleCameraEntry entry(testing::makeCamera(*sensor, 1, {1, 2, 40}, {M_PI - 0.1, 0.05, 0.7}));
  const DepthMeasurement depth{35.0, 0.5, 1.0};
  // The two numbers are offsets into the pose block. An empty one means that this part is not in
  // the block and is read from the stored camera; with both present, rotation starts at 0 and
  // position at 3.
  struct Case {
    OptimExtType type;
    std::optional<int> position, rotation;
  };
  for (const Case& c : {Case{OptimExtType::Orientation, {}, 0}, Case{OptimExtType::Position, 0, {}},
                        Case{OptimExtType::PositionAndOrientation, 3, 0}}) {
    std::vector<double> pose(6);
    // The block is filled from the camera itself, so the cost function with a pose block and the
    // one without must give the same residual. The single layouts use just the first three of the
    // six values.
    entry.camera.externals().getParameters(pose.data(), c.type);
    double point[3] = {3, -1, 0.5};
    CostFunctionDepth cost(entry.camera, &depth, c.type, c.position, c.rotation, std::nullopt);
    double* blocks[2] = {point, pose.data()};
    double r = 0;
    ASSERT_TRUE(cost.Evaluate(blocks, &r, nullptr));
    const CostFunctionDepth stored(entry.camera, &depth, OptimExtType::None, std::nullopt, std::nullopt, std::nullopt);
    double atStoredPose = 0;
    ASSERT_TRUE(stored.Evaluate(blocks, &atStoredPose, nullptr));
    EXPECT_NEAR(r, atStoredPose, 1e-10);
    ceres::NumericDiffOptions numeric;
    ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
    ceres::GradientChecker::ProbeResults results;
    EXPECT_TRUE(checker.Probe(blocks, 1e-7, &results)) << static_cast<int>(c.type) << results.error_log;
  }
}

TEST(DepthErrorModel, RollingShutterPoseBlockGetsAFullJacobianRow) {
  // A rolling-shutter pose has nine values; the depth's derivatives past the six pose values are 0.
  const auto sensor = testing::brightonSensor(7);
  CalibCamera camera(*sensor, 1, ShutterModel::RollingShutterLinear);
  const double pose6[6] = {M_PI - 0.1, 0.05, 0.7, 1, 2, 40};
  camera.externals().setParameters(pose6, OptimExtType::PositionAndOrientation, true);
  CameraEntryMap cameras;
  cameras.emplace(1, BundleCameraEntry(camera));
  std::vector<double> pose(static_cast<std::size_t>(camera.externals().numberOfParameters()));
  ASSERT_EQ(pose.size(), 9u);
  camera.externals().getParameters(pose.data(), OptimExtType::All);
  // The entry keeps a bare pointer into pose, so the vector must not be resized while the model or
  // the problem uses it.
  cameras.at(1).externalsBlock = pose.data();
  TrackMap tracks;
  tracks[5].point = Eigen::Vector3d(3, -1, 0.5);
  tracks[5].observations[1].depth = DepthMeasurement{35.0, 0.5, 1.0};
  DepthErrorModel model({{5, 1}}, 1.0, 0.0, &cameras, OptimExtType::All, true, nullptr, &tracks, LoggerCallbacks());
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  ASSERT_EQ(model.addToProblem(0, problem, ordering), 1);
  std::vector<ceres::ResidualBlockId> blocks;
  problem.problem.GetResidualBlocks(&blocks);
  ASSERT_EQ(blocks.size(), 1u);
  const ceres::CostFunction* cost = problem.problem.GetCostFunctionForResidualBlock(blocks[0]);
  // The pose block is declared with all nine values, since a block has one size for all residuals
  // that share it. The Jacobian row for the pose therefore needs nine entries too.
  ASSERT_EQ(cost->parameter_block_sizes(), (std::vector<int32_t>{3, 9}));
  double point[3] = {3, -1, 0.5};
  const double* values[2] = {point, pose.data()};
  double residual = 0, dPoint[3], dPose[9];
  // NaN marks entries that Evaluate does not write. It is neither finite nor equal to 0, so a
  // skipped entry fails in one of the two loops below.
  std::fill(std::begin(dPose), std::end(dPose), std::numeric_limits<double>::quiet_NaN());
  double* jacobians[2] = {dPoint, dPose};
  ASSERT_TRUE(cost->Evaluate(values, &residual, jacobians));
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(std::isfinite(dPose[k])) << k;
  for (int k = 6; k < 9; ++k) EXPECT_EQ(dPose[k], 0.0) << k;
  ceres::NumericDiffOptions numeric;
  ceres::GradientChecker checker(cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
  ceres::GradientChecker::ProbeResults results;
  EXPECT_TRUE(checker.Probe(values, 1e-7, &results)) << results.error_log;
}

TEST(DepthErrorModel, RefusesWeightsAndOtherDimensions) {
  CameraEntryMap cameras;
  TrackMap tracks;
  DepthErrorModel model({}, 1.0, 0.0, &cameras, OptimExtType::PositionAndOrientation, true, nullptr, &tracks,
                        LoggerCallbacks());
  try {
    model.setWeight(2.0);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "DepthErrorModel does not support weight update");
  }
  EXPECT_DOUBLE_EQ(static_cast<DepthDistribution*>(model.errorDistribution())->outlierDensity(), 0.0);
  // Depth noise has one dimension. The callback has to check the distribution it is handed and
  // throw on this two-dimensional one instead of reading it as its own type.
  optimization::ErrorDistributionGeneric<GaussNoise<double, 2>> twoDimensional;
  EXPECT_THROW((*model.expectationCallback())(&twoDimensional), std::runtime_error);
}

TEST(BundleWithDepth, MeasuredDepthsJoinTheAdjustment) {
  testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 12});
  // Cameras 0 and 1 take their true poses and stay out of cameraIds below, so they are not
  // adjusted and fix position, rotation and scale for the other sixteen.
  for (const std::uint64_t id : {0u, 1u}) {
    scene.cameras.erase(id);
    scene.cameras.emplace(id, scene.truthCameras.at(id));
  }
  std::size_t withDepth = 0;
  for (auto& [trackId, track] : scene.tracks)
    for (auto& [cameraId, observation] : track.observations) {
      const CalibCamera& truth = scene.truthCameras.at(cameraId);
      const Eigen::Vector3d angles = truth.externals().rotation().angles();
      const Eigen::Matrix3d r = Rotation::worldToCameraMatrix(angles[0], angles[1], angles[2]);
      // True depth: the vector from camera to point, turned into the camera frame, with z taken
      // along the viewing axis.
      const double z = (r * (scene.truthTracks.at(trackId).point - truth.externals().position())).z();
      // Selects about a third of the observations and spreads them over tracks and cameras: track
      // 4 gets a depth in camera 2, because 6 % 3 = 0, but not in camera 3.
      if ((trackId + cameraId) % 3 == 0) {
        observation.depth = DepthMeasurement{z, 0.1, 1.0};
        ++withDepth;
      }
    }
  ASSERT_GT(withDepth, 100u);
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters p;
  p.internalsTypes = {{7, OptimIntType::None}};
  p.useDepth = true;
  Messages messages;
  const BundleResult result = adjuster.solve(control, p, BundleSolverSettings(), nullptr, messages.callbacks());
  ASSERT_TRUE(result.success);
  for (const auto& [id, camera] : result.cameras)
    EXPECT_LT((camera.externals().position() - scene.truthCameras.at(id).externals().position()).norm(), 0.05) << id;
  bool counted = false;
  // A line counts when it reports a number of depths that does not begin with 0, so "# depth=0"
  // alone does not pass.
  for (const auto& line : messages.debug) counted |= line.find("# depth=" + std::to_string(0)) == std::string::npos &&
                                                     line.find("# depth=") != std::string::npos;
  EXPECT_TRUE(counted);
  // Exact depths end with weights near 1.
  std::size_t high = 0, total = 0;
  for (const auto& [trackId, track] : result.tracks)
    for (const auto& [cameraId, observation] : track.observations)
      if (observation.depth) {
        ++total;
        if (observation.depth->weight > 0.9) ++high;
      }
  // More than nine tenths must have a high weight. The strict comparison also fails when the
  // result holds no depths at all, since 0 > 0 is false.
  EXPECT_GT(high, total * 9 / 10);
}

}  // namespace
}  // namespace kwarel::calibration::bundle
