/*
 * Covers the GPS part of the adjustment from the single residual up to whole solves. The first
 * tests call the cost function directly and compare it with hand-computed values and numeric
 * derivatives, and the next ones look at the error model's weights, refusals and axis detection.
 * The last group simulates positions around the true cameras of a synthetic scene, runs the
 * adjuster and reads the result, the logged messages and the weights written back to the priors.
 * Random draws use fixed seeds, so each run is repeatable.
 */
#include <gtest/gtest.h>

#include <ceres/dynamic_autodiff_cost_function.h>
#include <ceres/gradient_checker.h>

#include <map>
#include <random>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/GPSErrorModel.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::FakeConstraints;
using testing::FakePriors;
using testing::Messages;

// Evaluates the functor on plain doubles, without Ceres. The blocks must come in the order pose,
// lever arm, bias. The functor keeps only a pointer to the absolute flag, which is valid here
// because the parameter lives until the call returns.
Eigen::Vector3d gpsResidual(const Eigen::Vector3d& value, const Eigen::Vector3d& sigma, const double pose[6],
                            const double lever[3], const double bias[7], bool absolute) {
  GPS::CostFunctionGPS f;
  f.measurement.mean = value;
  f.measurement.covariance = sigma.asDiagonal();
  f.absoluteResiduals = &absolute;
  const double* blocks[3] = {pose, lever, bias};
  Eigen::Vector3d r;
  f(blocks, r.data());
  return r;
}

TEST(GPSResidual, Cases) {
  const Eigen::Vector3d value(10, 20, 30), sigma(0.5, 2, 4);
  const double zeroLever[3] = {0, 0, 0};
  const double identity[7] = {0, 0, 0, 0, 0, 0, 1};
  const double pose[6] = {0, 0, 0, 1, 2, 3};
  // The difference (9, 18, 27) is divided by the diagonal entries as they stand, with no square
  // root: 9 / 0.5 = 18, 18 / 2 = 9 and 27 / 4 = 6.75. In absolute mode the division is left out.
  EXPECT_TRUE(gpsResidual(value, sigma, pose, zeroLever, identity, false).isApprox(Eigen::Vector3d(18, 9, 6.75)));
  EXPECT_TRUE(gpsResidual(value, sigma, pose, zeroLever, identity, true).isApprox(Eigen::Vector3d(9, 18, 27)));
  const double lever[3] = {1, 0, 0};
  const double turned[6] = {0, 0, M_PI / 2, 1, 2, 3};
  // Antenna moved by (0, −1, 0): the residual grows by one metre in y.
  EXPECT_TRUE(gpsResidual(value, sigma, turned, lever, identity, true).isApprox(Eigen::Vector3d(9, 19, 27)));
  // The bias holds three angles, a shift and a scale. The scale acts on the position before the
  // shift is added: 10 - (2 · 1 + 1) = 7, 20 - (2 · 2 + 1) = 15 and 30 - (2 · 3 + 1) = 23.
  const double scaled[7] = {0, 0, 0, 1, 1, 1, 2};
  EXPECT_TRUE(gpsResidual(value, sigma, pose, zeroLever, scaled, true).isApprox(Eigen::Vector3d(7, 15, 23)));
}

// Ties the function used inside the residual to the Rotation class, once directly and once through
// the transpose of the opposite direction. If the two conventions drifted apart, the lever arm
// would be turned the wrong way.
TEST(GPSResidual, RotationFromAnglesIsTheStoredCameraToWorldMatrix) {
  for (const Eigen::Vector3d& a : {Eigen::Vector3d(0.1, -0.2, 0.3), Eigen::Vector3d(M_PI, 0.01, 2.5)}) {
    EXPECT_TRUE(rotationFromAngles(a[0], a[1], a[2]).isApprox(Rotation(a[0], a[1], a[2]).matrix(), 1e-12));
    EXPECT_TRUE(rotationFromAngles(a[0], a[1], a[2]).isApprox(Rotation::worldToCameraMatrix(a[0], a[1], a[2]).transpose(), 1e-12));
  }
}

TEST(GPSResidual, AutomaticDerivativesPassTheGradientCheck) {
  GPS::CostFunctionGPS* f = new GPS::CostFunctionGPS;
  f->measurement.mean = Eigen::Vector3d(3, 4, 40);
  f->measurement.covariance = Eigen::Vector3d(0.03, 0.03, 0.05).asDiagonal();
  // The cost function takes ownership of f. Sizes are declared at run time, so the blocks must be
  // added in the order the functor reads them and the residual count set before evaluation. Four
  // derivatives are carried per pass, so the 16 parameters take four passes.
  ceres::DynamicAutoDiffCostFunction<GPS::CostFunctionGPS, 4> cost(f);
  cost.AddParameterBlock(6);
  cost.AddParameterBlock(3);
  cost.AddParameterBlock(7);
  cost.SetNumResiduals(3);
  double pose[6] = {M_PI - 0.02, 0.03, 0.7, 3.1, 4.2, 39.9};
  double lever[3] = {0.1, -0.05, 0.2};
  double bias[7] = {0.001, -0.002, 0.003, 0.5, -0.2, 0.1, 1.001};
  double* blocks[3] = {pose, lever, bias};
  ceres::NumericDiffOptions numeric;
  // The typed null selects the manifold overload of the constructor and means that no block has a
  // manifold.
  ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
  ceres::GradientChecker::ProbeResults results;
  EXPECT_TRUE(checker.Probe(blocks, 1e-7, &results)) << results.error_log;
}

TEST(GPSErrorModel, WeightKeepsBoundsAndDensityConsistent) {
  FakePriors priors;
  priors.outlier = 0.02;
  CameraEntryMap cameras;
  BiasBlock bias{{0, 0, 0, 0, 0, 0, 1}}, lever{{0, 0, 0}};
  GPS::GPSErrorModel model({}, OptimExtType::PositionAndOrientation, &cameras, &bias, &lever, 1.0, &priors, nullptr);
  // Refers to the model's own distribution, so the changes made by setWeight show up here without
  // fetching it again.
  const auto& distribution = static_cast<const GPS::GPSDistribution&>(*model.errorDistribution());
  EXPECT_DOUBLE_EQ(distribution.noise.minDeterminant, 1e-12);
  EXPECT_DOUBLE_EQ(distribution.outlierDensity(), 0.02);
  model.setWeight(2.0);
  // The determinant bound is divided by the squared weight, 1e-12 / 4 = 2.5e-13, and the outlier
  // density is multiplied by its cube, 0.02 · 8 = 0.16.
  EXPECT_DOUBLE_EQ(distribution.noise.minDeterminant, 2.5e-13);
  EXPECT_DOUBLE_EQ(distribution.outlierDensity(), 0.16);
  try {
    model.setWeight(0.0);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Cannot set a weight of 0.0 for GPSErrorModel.");
  }
  // The refusal must come before anything is stored, so the last valid weight is still in force.
  EXPECT_DOUBLE_EQ(model.weight, 2.0);
}

TEST(GPSErrorModel, CauchyWithEMIsRefusedFirst) {
  FakePriors priors;
  priors.cauchy = 1.0;
  CameraEntryMap cameras;
  BiasBlock bias{{0, 0, 0, 0, 0, 0, 1}}, lever{{0, 0, 0}};
  GPS::GPSErrorModel model({}, OptimExtType::Orientation, &cameras, &bias, &lever, 1.0, &priors, nullptr);
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  try {
    // This model has orientation-only externals and would add nothing, yet it still throws: the
    // settings are checked before the early return. With the outlier density at 0 the same call
    // passes and returns 0.
    model.addToProblem(3, problem, ordering);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "we don't support Cauchy loss and EM at the same time for GPS");
  }
  priors.outlier = 0;
  EXPECT_EQ(model.addToProblem(3, problem, ordering), 0);  // orientation only: nothing to tie
}

TEST(GPSErrorModel, CommonAxesOfANadirBlock) {
  // Starting angles without error keep the axes exactly parallel or opposite, so the count of
  // shared axes does not depend on noise.
  const testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 2, .angleError = 0.0});
  CameraEntryMap entries;
  for (const auto& [id, camera] : scene.cameras) entries.emplace(id, BundleCameraEntry(camera));
  // The lines fly in opposite directions: only the optical axis is shared.
  EXPECT_EQ(GPS::commonCameraAxes(entries), 4);
}

// The noise, a standard deviation in metres per axis, is put on the true positions and not on the
// disturbed starting ones, so the priors can pull the block towards the truth.
FakePriors gpsOf(const testing::Scene& scene, double noise, unsigned seed) {
  FakePriors priors;
  std::mt19937 random(seed);
  std::normal_distribution<double> normal(0.0, noise);
  for (const auto& [id, camera] : scene.truthCameras)
    priors.positions[id] = camera.externals().position() + Eigen::Vector3d(normal(random), normal(random), normal(random));
  return priors;
}

struct GpsRun {
  BundleResult result;
  Messages messages;
};

// Adjusts cameras 0 to 17 with the internals held fixed. The priors are not const because the
// solve writes its weights back into them, where the callers look them up.
GpsRun runWithGps(const testing::Scene& scene, FakePriors& priors, OptimExtType type) {
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  adjuster.setExternalsPriorProvider(&priors);
  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters p;
  p.externalsType = type;
  p.internalsTypes = {{7, OptimIntType::None}};
  BundleSolverSettings settings;
  settings.gpsWeight = 1.0;
  GpsRun run;
  run.result = adjuster.solve(control, p, settings, nullptr, run.messages.callbacks());
  return run;
}

// Returns 0 for a result without cameras, so success should be asserted before this value is
// trusted. An id absent from the true cameras throws.
double worstPositionError(const BundleResult& result, const testing::Scene& scene) {
  double worst = 0;
  for (const auto& [id, camera] : result.cameras)
    worst = std::max(worst, (camera.externals().position() - scene.truthCameras.at(id).externals().position()).norm());
  return worst;
}

TEST(BundleWithGps, GeoreferencesTheBlockFromGpsAtThreeCentimetres) {
  const testing::Scene scene = testing::makeBrightonScene();
  FakePriors priors = gpsOf(scene, 0.03, 11);
  const GpsRun run = runWithGps(scene, priors, OptimExtType::PositionAndOrientation);
  ASSERT_TRUE(run.result.success);
  EXPECT_LT(worstPositionError(run.result, scene), 0.1);
  for (const auto& line : run.messages.info) EXPECT_EQ(line.find("bad GPS"), std::string::npos) << line;
  // Every recorded position fits: its stored weight stays high.
  for (const auto& [id, w] : priors.weights) EXPECT_GT(w, 0.5) << id;
  // A group that passes the screening is still reported on the debug channel.
  bool screened = false;
  // A match at position 0 means the line starts with this text.
  for (const auto& line : run.messages.debug) screened |= line.rfind("hasWrongMeasurement: group ", 0) == 0;
  EXPECT_TRUE(screened);
}

TEST(BundleWithGps, PositionOnlyBlocksReadTheStoredAngles) {
  // The pose block holds the centre only; the residual must not read past it.
  testing::SceneOptions options;
  // The angles are not adjusted in this mode, so an error in the starting angles would stay and
  // spoil the positions.
  options.angleError = 0.0;
  const testing::Scene scene = testing::makeBrightonScene(options);
  FakePriors priors = gpsOf(scene, 0.03, 12);
  const GpsRun run = runWithGps(scene, priors, OptimExtType::Position);
  ASSERT_TRUE(run.result.success);
  EXPECT_LT(worstPositionError(run.result, scene), 0.1);
}

TEST(BundleWithGps, PositionsTwentyMetresOffAreReportedAndDownWeighted) {
  const testing::Scene scene = testing::makeBrightonScene();
  FakePriors priors = gpsOf(scene, 0.03, 13);
  // The signs alternate so that no common shift can absorb the offsets. Over ids 0 to 17 the x
  // offsets average 0 with a variance of 400, and the y offsets have a variance of 162.
  for (auto& [id, p] : priors.positions) p += Eigen::Vector3d(id % 2 == 0 ? 20.0 : -20.0, id % 3 == 0 ? 15.0 : -12.0, 0);
  const GpsRun run = runWithGps(scene, priors, OptimExtType::PositionAndOrientation);
  bool reported = false;
  for (const auto& line : run.messages.info)
    reported |= line == "[BundleAdjuster][solve]\tbad GPS detected ! down-weigthing error to 0.010000";
  EXPECT_TRUE(reported);
  bool screened = false;
  for (const auto& line : run.messages.debug) screened |= line.rfind("hasWrongMeasurement: group ", 0) == 0;
  EXPECT_TRUE(screened);
}

TEST(BundleWithGps, PositionsAreDownWeightedOnlyWhenTheirScatterExceedsTenMetres) {
  // The screening threshold is a variance of 100 square metres on the worst axis: a consumer
  // receiver's few metres keep their weight, a scatter of tens of metres does not.
  struct Case {
    double noise;
    bool downWeighted;
  };
  // The variances are about 0.0009, 16 and 625, so only the last exceeds 100. With one seed for
  // all three, the noise pattern is the same and just its size changes.
  for (const Case c : {Case{0.03, false}, Case{4.0, false}, Case{25.0, true}}) {
    const testing::Scene scene = testing::makeBrightonScene();
    FakePriors priors = gpsOf(scene, c.noise, 21);
    const GpsRun run = runWithGps(scene, priors, OptimExtType::PositionAndOrientation);
    bool reported = false;
    for (const auto& line : run.messages.info) reported |= line.find("bad GPS detected") != std::string::npos;
    EXPECT_EQ(reported, c.downWeighted) << c.noise;
  }
}

}  // namespace
}  // namespace kwarel::calibration::bundle
