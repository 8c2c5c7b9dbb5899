/*
 * Covers two kinds of orientation information: recorded camera angles, and constraints on the
 * direction between two points. Residuals are first evaluated directly on hand-made blocks, then
 * the error models are checked for weight scaling, refusals and skipped input. Whole solves follow
 * on a synthetic scene in which two cameras are set to their true values and left out of the
 * adjustment, so they hold the block in place while the recorded angles act on the others.
 */
#include <gtest/gtest.h>

#include <ceres/dynamic_autodiff_cost_function.h>
#include <ceres/gradient_checker.h>

#include <random>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/OrientationErrorModels.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::FakeConstraints;
using testing::FakePriors;
using testing::Messages;

// Calls the functor on plain doubles with the blocks in the order camera, offset, bias. Sigma goes
// straight onto the covariance diagonal, and the residual is divided by that entry without a
// square root.
Eigen::Vector3d imuResidual(const Eigen::Vector3d& measured, const double camera[6], const double offset[3],
                            const double bias[7], double sigma) {
  IMU::CostFunctionIMU f;
  f.measurement.mean = measured;
  f.measurement.covariance = Eigen::Matrix3d::Identity() * sigma;
  const double* blocks[3] = {camera, offset, bias};
  Eigen::Vector3d r;
  f(blocks, r.data());
  return r;
}

TEST(IMUResidual, AnglesOfTheRemainingRotation) {
  const double camera[6] = {M_PI - 0.1, 0.05, 0.7, 0, 0, 0};
  const double zero[3] = {0, 0, 0};
  const double identity[7] = {0, 0, 0, 0, 0, 0, 1};
  EXPECT_LT(imuResidual({M_PI - 0.1, 0.05, 0.7}, camera, zero, identity, 0.01).norm(), 1e-10);
  // A kappa difference alone comes out as the kappa residual.
  const Eigen::Vector3d r = imuResidual({M_PI - 0.1, 0.05, 0.72}, camera, zero, identity, 0.01);
  // The kappa difference of 0.02 over 0.01 gives 2, positive when the measured angle is the larger
  // one.
  EXPECT_NEAR(r[2], 2.0, 1e-9);
  EXPECT_NEAR(r[0], 0.0, 1e-9);
  // The angle extraction inverts the rotation of three angles.
  const Eigen::Vector3d a(0.3, -0.2, 1.1);
  // The extraction expects the world-to-camera matrix; the transposed matrix would not give these
  // angles back.
  EXPECT_TRUE(anglesOfRotation<double>(Rotation::worldToCameraMatrix(a[0], a[1], a[2])).isApprox(a, 1e-12));
}

TEST(IMUResidual, AutomaticDerivativesPassTheGradientCheck) {
  auto* f = new IMU::CostFunctionIMU;
  f->measurement.mean = Eigen::Vector3d(M_PI - 0.05, 0.02, 0.75);
  f->measurement.covariance = Eigen::Matrix3d::Identity() * 0.01;
  // Takes ownership of f. The block sizes 6, 3 and 7 must follow the order in which the functor
  // reads its parameters.
  ceres::DynamicAutoDiffCostFunction<IMU::CostFunctionIMU, 4> cost(f);
  cost.AddParameterBlock(6);
  cost.AddParameterBlock(3);
  cost.AddParameterBlock(7);
  cost.SetNumResiduals(3);
  // The first angle lies close to π, as in the measurement, so the derivatives are probed near the
  // point where angles wrap.
  double camera[6] = {M_PI - 0.1, 0.05, 0.7, 1, 2, 3};
  double offset[3] = {0.01, -0.02, 0.03};
  double bias[7] = {0.001, 0.002, -0.003, 0, 0, 0, 1};
  double* blocks[3] = {camera, offset, bias};
  ceres::NumericDiffOptions numeric;
  ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
  ceres::GradientChecker::ProbeResults results;
  EXPECT_TRUE(checker.Probe(blocks, 1e-7, &results)) << results.error_log;
}

TEST(IMUErrorModel, WeightsRefusalsAndEmptyCases) {
  FakePriors priors;
  priors.imuOutlier = 0.01;
  CameraEntryMap cameras;
  BiasBlock bias{{0, 0, 0, 0, 0, 0, 1}}, offset{{0, 0, 0}};
  IMU::IMUErrorModel model({}, OptimExtType::None, &cameras, &bias, &offset, 1.0, &priors);
  EXPECT_DOUBLE_EQ(model.distribution().noise.minDeterminant, 2.8265990297350286e-17);
  model.setWeight(2.0);
  // Follows the same scaling as the GPS model: the bound is divided by 2² = 4, and the density
  // grows by 2³, from 0.01 to 0.08.
  EXPECT_DOUBLE_EQ(model.distribution().noise.minDeterminant, 2.8265990297350286e-17 / 4);
  EXPECT_DOUBLE_EQ(model.distribution().outlierDensity(), 0.08);
  try {
    model.setWeight(0.0);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Cannot set a weight of 0.0 for IMUErrorModel.");
  }
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  EXPECT_EQ(model.addToProblem(2, problem, ordering), 0);  // externals None
  priors.imuCauchy = 2.0;
  // With externals None the previous call returned 0. Now it throws, because a Cauchy loss
  // combined with an outlier density is refused before the externals are looked at.
  EXPECT_THROW(model.addToProblem(2, problem, ordering), std::invalid_argument);
}

TEST(OrientationConstraint, Residuals) {
  struct Case {
    Eigen::Vector3d direction, p, q;
    double sigma, expected;
  };
  const Case cases[] = {
      {{0, 0, 2}, {0, 0, 0}, {0, 0, 5}, 0.1, 0.0},
      {{1, 0, 0}, {0, 0, 0}, {0, 3, 0}, 0.5, 2.0},
      {{1, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0.5, 2.0},      // coinciding points
      {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, 0.0001, 1000.0},  // floor of the standard deviation
  };
  // The direction need not have unit length: (0, 0, 2) against (0, 0, 5) gives 0. A perpendicular
  // line gives 1 over the accuracy, 1 / 0.5 = 2, and coinciding points, which have no direction,
  // count the same. An accuracy of 0.0001 is raised to 0.001, hence 1000.
  for (const Case& c : cases) {
    OrientationConstraintRecord record;
    record.direction = c.direction;
    record.accuracy = c.sigma;
    const orientation::CostFunctionOrientation f{record};
    const double* blocks[2] = {c.p.data(), c.q.data()};
    double r = 0;
    f(blocks, &r);
    EXPECT_NEAR(r, c.expected, 1e-12);
  }
}

TEST(OrientationErrorModel, SkipsMissingTracks) {
  FakeConstraints provider;
  provider.orientations.resize(2);
  provider.orientations[0].first = 1;
  provider.orientations[0].second = 2;
  provider.orientations[1].first = 1;
  // No track has id 77, so the second constraint has no end point and must be skipped without an
  // error. The return value counts the one that was added.
  provider.orientations[1].second = 77;
  TrackMap tracks;
  tracks[1].point = Eigen::Vector3d(0, 0, 0);
  tracks[2].point = Eigen::Vector3d(0, 0, 1);
  orientation::OrientationErrorModel model(&provider, &tracks, 1.0, 0.001);
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  EXPECT_EQ(model.addToProblem(6, problem, ordering), 1);
  EXPECT_THROW(model.setWeight(0.0), std::invalid_argument);
}

struct ImuRun {
  BundleResult result;
  Messages messages;
};

// Adjusts cameras 2 to 17 only. Recorded angles say nothing about position or scale, so cameras 0
// and 1 have to fix both and should already be correct; anchored() prepares such a scene.
ImuRun runWithImu(const testing::Scene& scene, FakePriors& priors) {
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  adjuster.setExternalsPriorProvider(&priors);
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters p;
  p.internalsTypes = {{7, OptimIntType::None}};
  BundleSolverSettings settings;
  settings.imuWeight = 1.0;
  ImuRun run;
  run.result = adjuster.solve(control, p, settings, nullptr, run.messages.callbacks());
  return run;
}

testing::Scene anchored() {
  testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 12});
  for (const std::uint64_t id : {0u, 1u}) {
    // Erasing comes first because emplace leaves an existing entry unchanged, which would keep the
    // disturbed camera.
    scene.cameras.erase(id);
    scene.cameras.emplace(id, scene.truthCameras.at(id));
  }
  return scene;
}

TEST(BundleWithImu, RecordedAnglesJoinTheAdjustment) {
  const testing::Scene scene = anchored();
  FakePriors priors;
  std::mt19937 random(4);
  // Noise of 0.002 on each of three angles has a typical norm of 0.002 · √3, about 0.0035. The
  // limit of 0.002 below is tighter, so the image observations have to improve on the recorded
  // angles.
  std::normal_distribution<double> normal(0.0, 0.002);
  for (const auto& [id, camera] : scene.truthCameras)
    priors.rotations[id] = camera.externals().rotation().angles() + Eigen::Vector3d(normal(random), normal(random), normal(random));
  const ImuRun run = runWithImu(scene, priors);
  ASSERT_TRUE(run.result.success);
  for (const auto& [id, camera] : run.result.cameras)
    EXPECT_LT((camera.externals().rotation().angles() - scene.truthCameras.at(id).externals().rotation().angles()).norm(),
              0.002)
        << id;
  for (const auto& line : run.messages.info) EXPECT_EQ(line.find("bad IMU"), std::string::npos);
  // Angles are recorded for the two fixed cameras too, but weights come back just for the 16
  // adjusted ones.
  EXPECT_EQ(priors.rotationWeights.size(), 16u);
}

TEST(BundleWithImu, AnglesFarOffAreReportedAndDownWeighted) {
  const testing::Scene scene = anchored();
  FakePriors priors;
  // Even and odd cameras are turned in opposite directions, 2.2 radians apart, so one common
  // offset cannot explain the errors.
  for (const auto& [id, camera] : scene.truthCameras)
    priors.rotations[id] = camera.externals().rotation().angles() + Eigen::Vector3d(0, 0, id % 2 == 0 ? 1.2 : -1.0);
  const ImuRun run = runWithImu(scene, priors);
  ASSERT_TRUE(run.result.success);
  bool reported = false;
  for (const auto& line : run.messages.info)
    reported |= line == "[BundleAdjuster][solve]\tbad IMU detected ! down-weigthing error to 0.000001";
  EXPECT_TRUE(reported);
  // The bad angles barely move the block.
  for (const auto& [id, camera] : run.result.cameras)
    EXPECT_LT((camera.externals().position() - scene.truthCameras.at(id).externals().position()).norm(), 0.1) << id;
}

}  // namespace
}  // namespace kwarel::calibration::bundle
