/*
 * Checks the robust fit of a rotation, translation and scale that carries the points p2 onto their
 * targets p1. The synthetic cases push source points through a known transform, optionally add
 * noise and outliers, and measure how far the fitted transform lands from the known one. A fit
 * runs in two stages on one object: computeInitialTransform finds a start, then optimise refines
 * it and leaves weights, noise and inlierFraction to be read. The random generator is passed by
 * pointer, so its state shows whether samples were drawn.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>

#include <random>
#include <sstream>

#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

namespace kwarel::calibration {
namespace {

using Points = OptimiseRigidTransform3D::Points;

RigidTransform makeTransform(double omega, double phi, double kappa, const Eigen::Vector3d& t, double s) {
  return RigidTransform(Rotation(omega, phi, kappa), t, s);
}

struct Pairs {
  Points p1, p2;
  std::vector<bool> outlier;
};

// Returns targets in p1 and sources in p2, the argument order of the fit's constructor. An outlier
// is shifted by up to 45 per axis: a draw of 0.9 gives 30 · 0.4 · 3 = 36. The flag records that a
// shift was applied, not that it is large. With outlierShare 0 no pair is shifted, since the draw
// is never below 0. Fixed seeds make the data repeatable.
Pairs transformed(const Points& sources, const RigidTransform& truth, double noise, double outlierShare, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> n(0.0, noise);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  Pairs pairs;
  for (const Eigen::Vector3d& q : sources) {
    const bool far = u(rng) < outlierShare;
    Eigen::Vector3d target = truth.apply(q) + Eigen::Vector3d(n(rng), n(rng), n(rng));
    if (far) target += Eigen::Vector3d(30 * (u(rng) - 0.5), 30 * (u(rng) - 0.5), 30 * (u(rng) - 0.5)) * 3;
    pairs.p1.push_back(target);
    pairs.p2.push_back(q);
    pairs.outlier.push_back(far);
  }
  return pairs;
}

// Largest distance between the images of the same point under both transforms, so rotation,
// translation and scale errors are judged together, in target units, where the points lie. An
// empty list gives 0.
double transformError(const RigidTransform& a, const RigidTransform& b, const Points& at) {
  double worst = 0;
  for (const Eigen::Vector3d& q : at) worst = std::max(worst, (a.apply(q) - b.apply(q)).norm());
  return worst;
}

TEST(OptimiseRigidTransform3D, ConstructionErrors) {
  std::mt19937 rng(1);
  const Points one{{0, 0, 0}}, two{{0, 0, 0}, {1, 1, 1}};
  struct Case {
    Points p1, p2, tolerances;
    const char* message;
  };
  // Each case breaks one rule only: in the first just p2 differs in length, in the second just the
  // tolerances. In the third all lengths agree at zero, so only the check for empty input can
  // raise.
  const Case cases[] = {
      {one, two, one, "OptimiseRigidTransform3D length p1 / p2 is different"},
      {one, one, two, "OptimiseRigidTransform3D length p1 / p_tol is different"},
      {{}, {}, {}, "OptimiseRigidTransform3D no points specified"},
  };
  for (const Case& c : cases) {
    try {
      OptimiseRigidTransform3D fit(c.p1, c.p2, c.tolerances, &rng);
      // Reached only when the constructor did not throw. FAIL returns from the test, so later
      // cases do not run.
      FAIL() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(OptimiseRigidTransform3D, ClosedFormsForOneAndTwoPoints) {
  std::mt19937 rng(1);
  {
    // One pair fixes nothing but the translation: (5, 6, 7) − (1, 1, 1) = (4, 5, 6), with rotation
    // and scale left at identity and 1.
    OptimiseRigidTransform3D fit({{5, 6, 7}}, {{1, 1, 1}}, &rng);
    fit.computeInitialTransform();
    const RigidTransform r = fit.resultTransform();
    EXPECT_EQ(r.scale, 1.0);
    EXPECT_TRUE(r.rotation.matrix().isIdentity());
    EXPECT_TRUE(r.translation.isApprox(Eigen::Vector3d(4, 5, 6)));
  }
  {
    // The target segment has length 2 and the source segment length 1, hence scale 2. A quarter
    // turn about z with translation (2, −2, −2) is one solution: (2, 1, 1) goes to (−2, 4, 2),
    // then to (0, 2, 0). Two points leave the spin about their line open, so the test checks
    // mapped points rather than the matrix.
    const Points p1{{0, 0, 0}, {0, 2, 0}}, p2{{1, 1, 1}, {2, 1, 1}};
    OptimiseRigidTransform3D fit(p1, p2, &rng);
    fit.computeInitialTransform();
    const RigidTransform r = fit.resultTransform();
    EXPECT_NEAR(r.scale, 2.0, 1e-12);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE((r.apply(p2[i]) - p1[i]).isZero(1e-12)) << i;
  }
  {
    // Opposite directions: no half turn is invented, only scale and translation.
    const Points p1{{0, 0, 0}, {-2, 0, 0}}, p2{{0, 0, 0}, {1, 0, 0}};
    OptimiseRigidTransform3D fit(p1, p2, &rng);
    fit.computeInitialTransform();
    const RigidTransform r = fit.resultTransform();
    EXPECT_TRUE(r.rotation.matrix().isIdentity());
    EXPECT_NEAR(r.scale, 2.0, 1e-12);
  }
}

TEST(OptimiseRigidTransform3D, RansacStopsOnTheFirstGoodSample) {
  const RigidTransform truth = makeTransform(0.2, -0.1, 1.0, {10, -5, 3}, 1.7);
  const Points sources{{0, 0, 0}, {4, 1, 0}, {1, 5, 2}, {-3, 2, 1}, {2, -4, 3}};
  const Pairs pairs = transformed(sources, truth, 0.0, 0.0, 1);
  std::mt19937 rng(3);
  // Engines compare by state, so a copy taken before the fit reveals any draw.
  const std::mt19937 untouched = rng;
  OptimiseRigidTransform3D fit(pairs.p1, pairs.p2, &rng);
  fit.computeInitialTransform();
  EXPECT_LT(transformError(fit.resultTransform(), truth, sources), 1e-9);
  EXPECT_NE(rng, untouched);  // one sample drawn

  // The constructor stands outside the try block: a null generator must be accepted there and
  // raise only once a sample is needed.
  OptimiseRigidTransform3D noGenerator(pairs.p1, pairs.p2, nullptr);
  try {
    noGenerator.computeInitialTransform();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "OptimiseRigidTransform3D random number generator not defined");
  }
  // The identity already fits: no sample is drawn.
  std::mt19937 still(3);
  OptimiseRigidTransform3D identity(sources, sources, &still);
  identity.computeInitialTransform();
  EXPECT_EQ(still, std::mt19937(3));
}

TEST(OptimiseRigidTransform3D, TrimmedCostAndTolerances) {
  Points p1, p2;
  for (int i = 0; i < 10; ++i) {
    p2.emplace_back(i, 0, 0);
    p1.emplace_back(i + 0.1 * (i + 1), 0, 0);  // centred: errors grow along the list
  }
  std::mt19937 rng(1);
  OptimiseRigidTransform3D fit(p1, p2, &rng);
  fit.trimFraction = 0.5;
  // Reading the weights below depends on this call, which sets them as well as returning the cost.
  const double cost = fit.trimmedCost();
  // Residuals after centring: 0.1·(i + 1) − 0.55, squared; the 6th smallest (index 5).
  std::vector<double> rho;
  for (int i = 0; i < 10; ++i) rho.push_back(std::pow(0.1 * (i + 1) - 0.55, 2));
  std::vector<double> sorted = rho;
  std::sort(sorted.begin(), sorted.end());
  // The sorted squares are 0.0025, 0.0025, 0.0225, 0.0225, 0.0625, 0.0625 and so on, so index 5
  // gives a cost of √0.0625 = 0.25.
  EXPECT_NEAR(cost, std::sqrt(sorted[5]), 1e-12);
  // The cut is 2 · 0.0625 = 0.125: squares of 0.1225 keep weight 1, while the first and last pair,
  // at 0.2025, get 0.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fit.weights[i], rho[i] < 2 * sorted[5] ? 1.0 : 0.0) << i;

  // Tolerance 10 on z: an error of 10 along z counts as 1 along x.
  OptimiseRigidTransform3D a({{0, 0, 10}, {0, 0, -10}}, {{0, 0, 0}, {0, 0, 0}}, {{1, 1, 10}, {1, 1, 10}}, &rng);
  // The errors have opposite signs in both fits so that centring cannot cancel them; two equal
  // errors would vanish into the translation.
  OptimiseRigidTransform3D b({{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{1, 1, 10}, {1, 1, 10}}, &rng);
  EXPECT_NEAR(a.trimmedCost(), b.trimmedCost(), 1e-12);
}

TEST(OptimiseRigidTransform3D, ZeroResidualsRaiseTheVarianceProductToItsBound) {
  const RigidTransform truth = makeTransform(0.1, 0.2, -0.3, {1, 2, 3}, 0.5);
  const Points sources{{0, 0, 0}, {4, 1, 0}, {1, 5, 2}, {-3, 2, 1}, {2, -4, 3}, {1, 1, -2}};
  const Pairs pairs = transformed(sources, truth, 0.0, 0.0, 1);
  std::mt19937 rng(5);
  OptimiseRigidTransform3D fit(pairs.p1, pairs.p2, &rng);
  fit.computeInitialTransform();
  fit.optimise();
  // The bound applies to the product of the variances, so no single axis is checked.
  EXPECT_NEAR(fit.noise.variance.prod(), 0.01, 1e-12);
  for (double w : fit.weights) EXPECT_GT(w, 0.99);
  EXPECT_LT(transformError(fit.resultTransform(), truth, sources), 1e-9);
}

// 1000 pairs, 10 % gross outliers: the fit against Eigen's Umeyama on the true inliers and OpenCV's
// RANSAC 7-parameter fit on all pairs.
TEST(OptimiseRigidTransform3D, RobustFitMatchesUmeyamaOnTheInliers) {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> u(-50, 50);
  Points sources;
  // The points fill a flat box, ±50 in x and y but ±10 in z.
  for (int i = 0; i < 1000; ++i) sources.emplace_back(u(rng), u(rng), 0.2 * u(rng));
  const RigidTransform truth = makeTransform(0.05, -0.03, 2.1, {500, 300, 20}, 1.3);
  const Pairs pairs = transformed(sources, truth, 0.05, 0.1, 9);

  // A generator apart from the one that made the data, so the number of samples the fit draws
  // cannot alter the points.
  std::mt19937 generator(42);
  OptimiseRigidTransform3D fit(pairs.p1, pairs.p2, &generator);
  fit.computeInitialTransform();
  fit.optimise();
  const double ours = transformError(fit.resultTransform(), truth, sources);

  Eigen::Matrix3Xd src(3, 0), dst(3, 0);
  std::vector<cv::Point3d> cvSrc, cvDst;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    cvSrc.emplace_back(pairs.p2[i].x(), pairs.p2[i].y(), pairs.p2[i].z());
    cvDst.emplace_back(pairs.p1[i].x(), pairs.p1[i].y(), pairs.p1[i].z());
    // Skips after the OpenCV lists are filled: they receive all pairs, the Eigen matrices only the
    // unspoiled ones.
    if (pairs.outlier[i]) continue;
    // conservativeResize keeps the columns already stored; a plain resize would not.
    src.conservativeResize(3, src.cols() + 1);
    dst.conservativeResize(3, dst.cols() + 1);
    src.col(src.cols() - 1) = pairs.p2[i];
    dst.col(dst.cols() - 1) = pairs.p1[i];
  }
  const Eigen::Matrix4d U = Eigen::umeyama(src, dst, true);
  // The upper left block is scale times rotation. Rotation columns have unit length, so the norm
  // of one column is the scale, and dividing by it leaves the pure rotation.
  const double scale = U.block<3, 3>(0, 0).col(0).norm();
  const RigidTransform umeyama(U.block<3, 3>(0, 0) / scale, U.block<3, 1>(0, 3), scale);
  const double peer = transformError(umeyama, truth, sources);
  // The refinement's residuals are squared errors, squared again by the solver: a quartic cost,
  // less efficient than Umeyama's least squares on the true inliers (about 1.6× here).
  EXPECT_LE(ours, 2.0 * peer + 1e-3) << ours << " vs " << peer;

  double cvScale = 0;
  // Passing a pointer requests the scale, which comes back separately from the matrix; only that
  // scale is compared below.
  cv::Mat_<double> cvTransform = cv::estimateAffine3D(cvSrc, cvDst, &cvScale, true);
  ASSERT_FALSE(cvTransform.empty());
  EXPECT_NEAR(fit.resultTransform().scale, cvScale, 1e-2);
  // One pair in ten is spoiled, so about 0.9 is expected.
  EXPECT_GT(fit.inlierFraction, 0.85);
  EXPECT_LT(fit.inlierFraction, 0.95);
}

// The 18 camera positions of the brighton_beach flight (exiftool and cs2cs, UTM 15N) as targets
// of a known similarity with two positions spoiled.
TEST(OptimiseRigidTransform3D, BrightonBeachCameraPositions) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool") || !tillora::testing::hasCommand("cs2cs"))
    GTEST_SKIP() << "exiftool or cs2cs missing";
  const auto listing = tillora::testing::runCommandChecked(
      "exiftool -q -n -p '$GPSLatitude $GPSLongitude $GPSAltitude' " + folder.string() +
      "/DJI_00*.JPG | cs2cs EPSG:4326 EPSG:32615 -f %.4f");
  ASSERT_TRUE(listing.has_value());
  Points positions;
  std::istringstream lines(*listing);
  double e, n, h;
  while (lines >> e >> n >> h) positions.emplace_back(e, n, h);
  // Parsing stops at the first line that is not three numbers, so the count also catches bad tool
  // output. It must abort, because indices 3 and 11 are used below.
  ASSERT_EQ(positions.size(), 18u);

  const RigidTransform truth = makeTransform(0.01, -0.02, 0.7, {-576000, -5188000, -150}, 1.05);
  Pairs pairs = transformed(positions, truth, 0.02, 0.0, 4);
  // Shifts of about 18 and 24, against noise of 0.02. The outlier flags stay false, so the two
  // indices are repeated in the weight checks.
  pairs.p1[3] += Eigen::Vector3d(15, -9, 4);
  pairs.p1[11] += Eigen::Vector3d(-12, 20, -6);
  std::mt19937 generator(42);
  OptimiseRigidTransform3D fit(pairs.p1, pairs.p2, &generator);
  fit.trimFraction = 0.25;
  fit.computeInitialTransform();
  fit.optimise();
  EXPECT_LT(transformError(fit.resultTransform(), truth, positions), 0.1);
  EXPECT_LT(fit.weights[3], 0.01);
  EXPECT_LT(fit.weights[11], 0.01);
}

}  // namespace
}  // namespace kwarel::calibration
