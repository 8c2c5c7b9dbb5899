/*
 * Checks the terms that tie a bundle adjustment to outside knowledge: control points, measured
 * distances, parameter priors, log barriers and the scale gauge. Cost functions are first called
 * directly on raw parameter blocks and compared with residuals worked out by hand. Error models
 * are then driven through setWeight and addToProblem, and whole solves run on a synthetic scene.
 * FakeConstraints hands the constraints in and receives the point weights, so it has to outlive
 * the solve; Messages collects the debug lines that show whether a gauge was set.
 */
#include <gtest/gtest.h>

#include <ceres/dynamic_autodiff_cost_function.h>
#include <ceres/gradient_checker.h>

#include <cmath>
#include <map>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/CostFunctions.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::FakeConstraints;
using testing::FakePriors;
using testing::Messages;

TEST(ControlPoint, HorizontalPointsIgnoreHeight) {
  GCP::CostFunctionGCP f;
  // The mask works as bits: 3 = 0b011 selects x and y, so a height that is 97 off leaves the third
  // residual at 0. The others are (1 - 0) / 0.5 = 2 and (2 - 0) / 0.25 = 8.
  f.mask = 3;
  f.measurement.mean = Eigen::Vector3d(1, 2, 3);
  f.measurement.covariance = Eigen::Vector3d(0.5, 0.25, 0.1).asDiagonal();
  const double point[3] = {0, 0, 100};
  const double* blocks[1] = {point};
  double r[3];
  f(blocks, r);
  EXPECT_DOUBLE_EQ(r[0], 2.0);
  EXPECT_DOUBLE_EQ(r[1], 8.0);
  EXPECT_DOUBLE_EQ(r[2], 0.0);
}

TEST(ControlPoint, WeightRescalesBoundAndDensity) {
  FakeConstraints provider;
  TrackMap tracks;
  GCP::GCPErrorModel model(&provider, &tracks, 1.0, 1e-8);
  // A reference into the model's own distribution, so setWeight shows through it. Weight 2 lowers
  // the bound by 2² = 4 and raises the outlier density by 2³ = 8, as fits a density over three
  // dimensions.
  const auto& distribution = *static_cast<GCP::GCPDistribution*>(model.errorDistribution());
  const double bound = distribution.noise.minDeterminant;
  model.setWeight(2.0);
  EXPECT_DOUBLE_EQ(distribution.noise.minDeterminant, bound / 4);
  EXPECT_DOUBLE_EQ(distribution.outlierDensity(), 8e-8);
  EXPECT_THROW(model.setWeight(0.0), std::invalid_argument);
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  EXPECT_EQ(model.addToProblem(4, problem, ordering), 0);
}

// Residual of two points set apart along y: (apart - target) / accuracy, positive when they are
// too far apart. For 0.5, 1.5 and 1.0 it is 0.5 / 0.5 = 1.
double scaleResidual(double accuracy, double apart, double target) {
  const scale::CostFunctionScale f{{target, accuracy, 1.0, 1, 2}};
  const double p[3] = {0, 0, 0}, q[3] = {0, apart, 0};
  const double* blocks[2] = {p, q};
  double r = 0;
  f(blocks, &r);
  return r;
}

TEST(ScaleConstraint, Residuals) {
  EXPECT_DOUBLE_EQ(scaleResidual(0.5, 1.5, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(scaleResidual(0.5, 1.0, 1.0), 0.0);
  // A standard deviation below 0.001 (zero, tiny or negative) is floored at 0.001.
  EXPECT_DOUBLE_EQ(scaleResidual(0.001, 1.5, 1.0), 500.0);
  EXPECT_DOUBLE_EQ(scaleResidual(0.0005, 1.5, 1.0), 500.0);
  EXPECT_DOUBLE_EQ(scaleResidual(0.0, 1.5, 1.0), 500.0);
  EXPECT_DOUBLE_EQ(scaleResidual(-0.5, 1.5, 1.0), 500.0);
}

TEST(ScaleConstraint, ModelSkipsMissingTracksAndRescalesOnWeight) {
  FakeConstraints provider;
  // The second constraint ends at track 99, which is not in the map; it is skipped without an
  // error, so addToProblem returns 1.
  provider.scales = {{10, 0.01, 1, 1, 2}, {10, 0.01, 1, 1, 99}};
  TrackMap tracks;
  tracks[1].point = Eigen::Vector3d(0, 0, 0);
  tracks[2].point = Eigen::Vector3d(0, 10, 0);
  scale::ScaleErrorModel model(&provider, &tracks, 1.0, 0.001);
  optimization::EMProblem problem;
  ParameterOrdering ordering;
  // Point 1 starts in the point group on purpose. Blocks eliminated together in the Schur step
  // must not share a residual, and a distance joins two points, so adding it has to move both ends
  // to the camera group.
  ordering.AddElementToGroup(tracks[1].point.data(), kPointEliminationGroup);
  EXPECT_EQ(model.addToProblem(5, problem, ordering), 1);
  EXPECT_EQ(ordering.GroupId(tracks[1].point.data()), kCameraEliminationGroup);
  EXPECT_EQ(ordering.GroupId(tracks[2].point.data()), kCameraEliminationGroup);
  const auto& distribution = *static_cast<scale::ScaleDistribution*>(model.errorDistribution());
  const double bound = distribution.noise.minVariance;
  model.setWeight(2.0);
  EXPECT_DOUBLE_EQ(distribution.noise.minVariance, bound / 4);
  EXPECT_DOUBLE_EQ(distribution.outlierDensity(), 0.002);
  try {
    model.setWeight(0.0);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Cannot set a weight of 0.0 for ScaleErrorModel.");
  }
}

TEST(ParameterConstraints, PriorAndBarrier) {
  // The prior covers three values from offset 3: (1 - 0) / 0.5 = 2, (2 - 0) / 1 = 2, (3 - 0) / 2 =
  // 1.5. The 9s before the offset are not constrained and give 0.
  CostFunctionParameterPrior prior(Eigen::Vector3d(1, 2, 3), Eigen::Vector3d(0.5, 1, 2), 6, 3);
  double block[6] = {9, 9, 9, 0, 0, 0};
  const double* blocks[1] = {block};
  double r[6];
  ASSERT_TRUE(prior.Evaluate(blocks, r, nullptr));
  EXPECT_EQ(Eigen::Map<Eigen::VectorXd>(r, 6), (Eigen::VectorXd(6) << 0, 0, 0, 2, 2, 1.5).finished());

  // Bounds are pairs of index and limit. At 0.5 between -1 and 1 the value is -log(1.5) - log(0.5)
  // = -log(0.75); index 1 has no bound, so 7.0 costs nothing.
  CostFunctionParameterBarrier barrier({{0, -1.0}, {2, -1.0}}, {{0, 1.0}, {2, 1.0}}, 3);
  double x[3] = {0.5, 7.0, -0.25};
  const double* xb[1] = {x};
  double rb[3];
  ASSERT_TRUE(barrier.Evaluate(xb, rb, nullptr));
  EXPECT_NEAR(rb[0], -std::log(1 - 0.25), 1e-12);
  EXPECT_DOUBLE_EQ(rb[1], 0.0);
  EXPECT_NEAR(rb[2], -std::log(1 - 0.0625), 1e-12);
  for (CostFunctionParameterPrior* c : {&prior}) (void)c;
  ceres::NumericDiffOptions numeric;
  ceres::GradientChecker checker(&barrier, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
  ceres::GradientChecker::ProbeResults results;
  double* probe[1] = {x};
  EXPECT_TRUE(checker.Probe(probe, 1e-7, &results)) << results.error_log;
  // On or outside a bound there is no finite value, which the solver refuses as a step.
  x[0] = 1.0;
  EXPECT_TRUE(barrier.Evaluate(xb, rb, nullptr));
  EXPECT_FALSE(std::isfinite(rb[0]));
  x[0] = 1.5;
  EXPECT_TRUE(barrier.Evaluate(xb, rb, nullptr));
  EXPECT_FALSE(std::isfinite(rb[0]));

  // One-sided barriers vanish at 0; the later lower value of an index wins.
  CostFunctionParameterBarrier oneSided({{0, -5.0}, {0, -2.0}}, {{1, 3.0}}, 2);
  double y[2] = {0.0, 0.0};
  const double* yb[1] = {y};
  double ry[2];
  double jy[4];
  double* jb[1] = {jy};
  ASSERT_TRUE(oneSided.Evaluate(yb, ry, jb));
  EXPECT_NEAR(ry[0], 0.0, 1e-15);
  EXPECT_NEAR(ry[1], 0.0, 1e-15);
  // The slope of -log(x + 2) at 0 is -1/2; the earlier limit of -5 would give -1/5. The Jacobian
  // is a row-major 2x2, so entry 3 is the second residual by the second value, 1 / (3 - 0).
  EXPECT_NEAR(jy[0], -0.5, 1e-15);
  EXPECT_NEAR(jy[3], 1.0 / 3.0, 1e-15);
  y[0] = -1.0;
  ASSERT_TRUE(oneSided.Evaluate(yb, ry, nullptr));
  EXPECT_NEAR(ry[0], -std::log(1.0) + std::log(2.0), 1e-15);
  double at[3] = {0.5, 0, 0};
  const double* atb[1] = {at};
  double ra[3], ja[9];
  double* jab[1] = {ja};
  ASSERT_TRUE(barrier.Evaluate(atb, ra, jab));
  EXPECT_NEAR(ra[0], -std::log(0.5) - std::log(1.5), 1e-15);
  EXPECT_NEAR(ja[0], 1 / 0.5 - 1 / 1.5, 1e-15);
}

TEST(ScaleGauge, ResidualOfTheCameraDistance) {
  // The offset is where the position starts in the block, 3 when three rotation values come first.
  // The cameras are sqrt(3² + 4²) = 5 apart, equal to the fixed distance; reading at the wrong
  // offset would see a distance other than 5. r starts at 1 so that an unwritten residual fails.
  for (const int offset : {0, 3}) {
    CostFunctionScaleFix f{5.0, offset};
    double a[6] = {0, 0, 0, 0, 0, 0}, b[6] = {0, 0, 0, 0, 0, 0};
    b[offset] = 3;
    b[offset + 1] = 4;
    const double* blocks[2] = {a, b};
    double r = 1;
    f(blocks, &r);
    EXPECT_DOUBLE_EQ(r, 0.0);
  }
}

struct GaugeCase {
  const char* name;
  OptimExtType type;
  OptimIntType internals;
  bool samePosition;
  const char* expected;  // null: no gauge line at all
};

TEST(ScaleGauge, SetOnlyForAFreeBlockWithDistinctCameras) {
  const GaugeCase cases[] = {
      {"free block", OptimExtType::PositionAndOrientation, OptimIntType::None, false,
       "[BundleAdjuster][buildModels]\tsetting scale gauge with cameras 0 and 1"},
      {"position only", OptimExtType::Position, OptimIntType::None, false,
       "[BundleAdjuster][buildModels]\tsetting scale gauge with cameras 0 and 1"},
      {"cameras at one position", OptimExtType::PositionAndOrientation, OptimIntType::None, true,
       "[BundleAdjuster][buildModels]\tno scale gauge: cameras 0 and 1 share one position"},
      {"all internals", OptimExtType::PositionAndOrientation, OptimIntType::All, false, nullptr},
      {"orientation only", OptimExtType::Orientation, OptimIntType::None, false, nullptr},
  };
  for (const GaugeCase& c : cases) {
    testing::Scene scene = testing::makeBrightonScene({.pointsPerSide = 8});
    if (c.samePosition) {
      const auto sensor = testing::brightonSensor(7);
      const CalibCamera& zero = scene.cameras.at(0);
      // The camera is erased first because emplace on a standard map leaves an existing key as it
      // is.
      scene.cameras.erase(1);
      scene.cameras.emplace(1, testing::makeCamera(*sensor, 1, zero.externals().position(),
                                                   scene.truthCameras.at(1).externals().rotation().angles()));
    }
    BundleAdjuster adjuster(scene.cameras, scene.tracks);
    AdjustmentControl control;
    for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
    AdjustmentParameters p;
    p.externalsType = c.type;
    p.internalsTypes = {{7, c.internals}};
    BundleSolverSettings settings;
    // Short limits are enough here: the checks look at the gauge message and at finite positions,
    // not at accuracy.
    settings.emIterations = 1;
    settings.maxIterations = 2;
    Messages messages;
    const BundleResult result = adjuster.solve(control, p, settings, nullptr, messages.callbacks());
    // Cameras at one position get no gauge residual: its weight would be infinite and the
    // solve would leave no finite camera.
    if (c.samePosition) {
      EXPECT_TRUE(result.success) << c.name;
      for (const auto& [id, camera] : result.cameras)
        EXPECT_TRUE(camera.externals().position().allFinite()) << c.name << " camera " << id;
    }
    bool anyGauge = false;
    // The search text occurs both in "setting scale gauge" and in "no scale gauge", so a null
    // expectation rules out either message.
    for (const auto& line : messages.debug) anyGauge |= line.find("scale gauge") != std::string::npos;
    if (c.expected == nullptr)
      EXPECT_FALSE(anyGauge) << c.name;
    else
      EXPECT_TRUE(messages.hasDebug(c.expected)) << c.name;
  }
}

TEST(BundleWithControl, ControlPointsAndAScaleConstraintFixTheDatum) {
  const testing::Scene scene = testing::makeBrightonScene();
  FakeConstraints provider;
  // Four corner points surveyed, plus one measured distance.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, track] : scene.truthTracks)
    if (track.observations.size() >= 4) ids.push_back(id);
  // Eight ids keep the picks apart: for n = 8 the control points use indices 0, 2, 5 and 7, and
  // the distance uses 1 and 6.
  ASSERT_GE(ids.size(), 8u);
  for (const std::size_t k : {std::size_t{0}, ids.size() / 3, 2 * ids.size() / 3, ids.size() - 1})
    provider.points[ids[k]] = scene.truthTracks.at(ids[k]).point;
  const std::uint64_t a = ids[1], b = ids[ids.size() - 2];
  provider.scales = {{(scene.truthTracks.at(b).point - scene.truthTracks.at(a).point).norm(), 0.01, 1.0, a, b}};
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  adjuster.setTrackConstraintProvider(&provider);
  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters p;
  p.externalsType = OptimExtType::PositionAndOrientation;
  p.internalsTypes = {{7, OptimIntType::None}};
  BundleSolverSettings settings;
  settings.controlWeight = 1.0;
  Messages messages;
  const BundleResult result = adjuster.solve(control, p, settings, nullptr, messages.callbacks());
  ASSERT_TRUE(result.success);
  // Positions are compared with the truth without any alignment, so a shift, rotation or scale
  // left in the result counts as error.
  double worst = 0;
  for (const auto& [id, camera] : result.cameras)
    worst = std::max(worst, (camera.externals().position() - scene.truthCameras.at(id).externals().position()).norm());
  EXPECT_LT(worst, 0.1);
  EXPECT_EQ(provider.pointWeights.size(), 4u);
  for (const auto& [id, w] : provider.pointWeights) EXPECT_GT(w, 0.5) << id;
  // The control data already determine the scale, so neither gauge message may appear.
  bool gauge = false;
  for (const auto& line : messages.debug) gauge |= line.find("scale gauge") != std::string::npos;
  EXPECT_FALSE(gauge);
}

}  // namespace
}  // namespace kwarel::calibration::bundle
