/*
 * Tests the bearing vector error, which measures the angle between a pixel's ray and a point
 * instead of a pixel distance. The cases go from the single residual and its derivatives, through
 * the setups the adjuster refuses, to a full solve held in place by position priors.
 */
#include <gtest/gtest.h>

#include <ceres/autodiff_cost_function.h>
#include <ceres/gradient_checker.h>

#include <random>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BearingVectorErrorModel.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::FakePriors;
using testing::Messages;

TEST(BearingVector, ShortNames) {
  EXPECT_EQ(optimExtTypeShortName(OptimExtType::None), "None");
  EXPECT_EQ(optimExtTypeShortName(OptimExtType::PositionAndOrientation), "Motion");
  // A value outside the enum must give a readable text with its number.
  EXPECT_EQ(optimExtTypeShortName(static_cast<OptimExtType>(9)), "? <9>");
}

// Checks the residual where its value is known, then compares the automatic derivatives with
// numeric ones.
TEST(BearingVector, ResidualAndDerivatives) {
  const auto sensor = testing::brightonSensor(7);
  const CalibCamera camera = testing::makeCamera(*sensor, 1, {1, 2, 40}, {M_PI - 0.05, 0.03, 0.7});
  const Eigen::Vector3d x(3, -4, 1);
  Eigen::Vector2d pixel;
  // The pixel is the camera's own projection of x, so the residual at x has to vanish up to
  // rounding.
  ASSERT_TRUE(projectIfVisible(camera, x, pixel));
  double pose[6];
  camera.externals().getParameters(pose, OptimExtType::PositionAndOrientation);
  double point[3] = {x[0], x[1], x[2]};
  {
    const CostFunctorBearingVector exact(camera, pixel, 0.5);
    double r[2];
    ASSERT_TRUE(exact(pose, point, r));
    EXPECT_NEAR(r[0], 0.0, 1e-6);
    EXPECT_NEAR(r[1], 0.0, 1e-6);
    // A point on the ray of the pixel moved by the standard deviation in both directions lies
    // one angular standard deviation away.
    Eigen::Vector3d direction, origin;
    ASSERT_TRUE(camera.pixelToWorldRay(pixel + Eigen::Vector2d(0.5, 0.5), direction, origin));
    // Keeps the distance from the ray's origin, so only the direction changes and the shift
    // divided by the range is close to the angle.
    const Eigen::Vector3d moved = origin + direction.normalized() * (x - origin).norm();
    double movedPoint[3] = {moved[0], moved[1], moved[2]};
    ASSERT_TRUE(exact(pose, movedPoint, r));
    EXPECT_NEAR(std::hypot(r[0], r[1]), 1.0, 1e-3);
    // Half a pixel spans about half a pixel's angle at the focal length, in two directions.
    const double pixelAngle = (moved - x).norm() / (x - origin).norm();
    // The expected angle is 0.7071 / 2344, about 3.0e-4 rad, with 20 % allowed because the pixel
    // is not at the image centre.
    EXPECT_NEAR(pixelAngle, 0.5 * std::sqrt(2.0) / 2344.0, 0.2 * 0.5 * std::sqrt(2.0) / 2344.0);
  }
  // The pixel is shifted by (3, -2) so that the derivatives are probed away from the zero
  // residual.
  ceres::AutoDiffCostFunction<CostFunctorBearingVector, 2, 6, 3> cost(
      new CostFunctorBearingVector(camera, pixel + Eigen::Vector2d(3, -2), 0.5));
  double* blocks[2] = {pose, point};
  ceres::NumericDiffOptions numeric;
  // A null manifold list means that all 6 + 3 parameters are probed in their plain coordinates.
  ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
  ceres::GradientChecker::ProbeResults results;
  EXPECT_TRUE(checker.Probe(blocks, 1e-6, &results)) << results.error_log;
  CameraExternalsError externals(camera.externals());
  ceres::GradientChecker externalsChecker(&externals, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr),
                                          numeric);
  // pose still holds the externals this error was built from, so it is probed exactly there.
  EXPECT_TRUE(externalsChecker.Probe(blocks, 1e-7, &results)) << results.error_log;
}

// Each refusal is provoked on its own, so the message shows which condition stopped the solve.
TEST(BearingVector, RefusesWeightsInternalsAndFixedCameras) {
  testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 4});
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  AdjustmentParameters p;
  p.useBearingVectors = true;
  p.internalsTypes = {{7, OptimIntType::All}};
  AdjustmentControl all;
  for (std::uint64_t i = 0; i < 18; ++i) all.cameraIds.push_back(i);
  try {
    adjuster.solve(all, p, BundleSolverSettings(), nullptr, LoggerCallbacks());
    // Reached only if solve returns without throwing; FAIL leaves the test and is not caught
    // below.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Bearing vector optimisation not supported with internals");
  }
  // Internals are fixed from here on, otherwise the first refusal would hide the second.
  p.internalsTypes = {{7, OptimIntType::None}};
  AdjustmentControl some = all;
  // Camera 0 is left out of the control and so has no externals to adjust, which is enough for the
  // refusal.
  some.cameraIds.erase(some.cameraIds.begin());
  try {
    adjuster.solve(some, p, BundleSolverSettings(), nullptr, LoggerCallbacks());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Bearing vector optimisation not supported with OptimExtType None");
  }
  CameraEntryMap cameras;
  TrackMap tracks;
  // Empty maps are enough, as the model only has to reject a weight.
  BearingVectorErrorModel model({}, OptimExtType::PositionAndOrientation, {}, &cameras, &tracks, nullptr);
  EXPECT_THROW(model.setWeight(1.0), std::runtime_error);
}

// Adjusts all 18 cameras, so no fixed camera holds the datum; the noisy position priors have to do
// it.
TEST(BundleWithBearings, RaysAndGpsRecoverTheBlock) {
  const testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 12});
  FakePriors priors;
  // The fixed seed repeats the same prior noise in each run.
  std::mt19937 random(9);
  std::normal_distribution<double> normal(0.0, 0.03);
  // With 0.03 per axis a prior lies typically 0.03 * sqrt(3), about 0.05, from the truth, half of
  // the 0.1 allowed below.
  for (const auto& [id, camera] : scene.truthCameras)
    priors.positions[id] = camera.externals().position() + Eigen::Vector3d(normal(random), normal(random), normal(random));
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  // The adjuster gets a pointer, so priors is declared first and outlives it.
  adjuster.setExternalsPriorProvider(&priors);
  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters p;
  p.internalsTypes = {{7, OptimIntType::None}};
  p.useBearingVectors = true;
  BundleSolverSettings settings;
  settings.gpsWeight = 1.0;
  Messages messages;
  const BundleResult result = adjuster.solve(control, p, settings, nullptr, messages.callbacks());
  ASSERT_TRUE(result.success);
  for (const auto& [id, camera] : result.cameras)
    EXPECT_LT((camera.externals().position() - scene.truthCameras.at(id).externals().position()).norm(), 0.1) << id;
  // Without a projection provider the observations form group 0, so its noise must be reported.
  ASSERT_EQ(result.projectionNoise.count(0), 1u);
}

}  // namespace
}  // namespace kwarel::calibration::bundle
