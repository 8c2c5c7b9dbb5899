/*
 * Tests the two ways to find a camera pose: iterative refinement that tolerates outliers, and the
 * closed-form solution from three points. The optimizer starts from a disturbed pose of a
 * synthetic scene, changes the camera in place and is judged by its distance to the true pose next
 * to OpenCV's. The P3P solver is compared with the generating pose, OpenGV and OpenCV. Poses here
 * are omega, phi, kappa, X, Y, Z with a camera-to-world rotation, while OpenCV uses
 * world-to-camera, so its results are inverted before they are compared.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opengv/absolute_pose/CentralAbsoluteAdapter.hpp>
#include <opengv/absolute_pose/methods.hpp>

#include <random>

#include "PoseScene.h"
#include "kwarel_calibration_imagerelation/CameraPoseOptimizer.h"
#include "kwarel_calibration_imagerelation/P3PSolver.h"

namespace kwarel::calibration {

// The residuals and Jacobian the solver sees, for checking them against differences.
struct CameraPoseOptimizerProbe {
  // Residuals come in pairs, x then y, for each observation, and the Jacobian holds six values per
  // residual, row after row. A null jacobian asks for the residuals alone.
  static void evaluate(const CameraPoseOptimizer& optimizer, const double* pose, const CameraPoseOptimizer::Points& points,
                       const CameraPoseOptimizer::Pixels& observations, const std::vector<double>& weights,
                       double* residuals, double* jacobian) {
    optimizer.evaluate(pose, points, observations, weights, residuals, jacobian);
  }
};

namespace {

using testing::makeDroneCamera;
using testing::makePoseScene;
using testing::perturbed;

struct PoseError {
  double position;  // metres
  double angle;     // radians
};

// The angle is that of the single rotation aᵀb that leads from one orientation to the other, so it
// does not depend on how the three angles split the rotation.
PoseError poseError(const CalibCamera& camera, const std::vector<double>& truth) {
  const CalibCamera reference = makeDroneCamera(truth);
  const double* p = camera.externals().parameters();
  const Eigen::Vector3d centre(p[3], p[4], p[5]), trueCentre(truth[3], truth[4], truth[5]);
  const Eigen::Matrix3d a = Rotation(p[0], p[1], p[2]).matrix();
  const Eigen::Matrix3d b = Rotation(truth[0], truth[1], truth[2]).matrix();
  return {(centre - trueCentre).norm(), Eigen::AngleAxisd(a.transpose() * b).angle()};
}

// OpenCV's pose from the same observations (camera frame Mᵀ(X − c), K of the drone lens).
PoseError openCvError(const testing::PoseScene& scene, bool inliersOnly, const std::vector<double>& start) {
  std::vector<cv::Point3d> object;
  std::vector<cv::Point2d> image;
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    // With inliersOnly OpenCV gets the true inliers, knowledge the optimizer never has, which
    // makes its error a demanding yardstick.
    if (inliersOnly && scene.outlier[i]) continue;
    object.emplace_back(scene.points[i].x(), scene.points[i].y(), scene.points[i].z());
    image.emplace_back(scene.pixels[i].x(), scene.pixels[i].y());
  }
  const cv::Matx33d K(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
  const Eigen::Matrix3d M = Rotation(start[0], start[1], start[2]).matrix();
  const Eigen::Matrix3d R = M.transpose();
  // From R(X − c) = RX + t follows t = −Rc; the centre is recovered further down by the inverse, c
  // = −Rᵀt.
  const Eigen::Vector3d t = -R * Eigen::Vector3d(start[3], start[4], start[5]);
  cv::Mat rmat, rvec, tvec;
  cv::eigen2cv(R, rmat);
  cv::Rodrigues(rmat, rvec);
  cv::eigen2cv(t, tvec);
  // The flag true makes rvec and tvec the starting guess as well as the result, so both must be
  // filled from the start pose before this call.
  cv::solvePnP(object, image, K, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
  cv::Rodrigues(rvec, rmat);
  Eigen::Matrix3d Rcv;
  Eigen::Vector3d tcv;
  cv::cv2eigen(rmat, Rcv);
  cv::cv2eigen(tvec, tcv);
  const Eigen::Vector3d centre = -Rcv.transpose() * tcv;
  const Eigen::Matrix3d trueM = Rotation(scene.truePose[0], scene.truePose[1], scene.truePose[2]).matrix();
  return {(centre - Eigen::Vector3d(scene.truePose[3], scene.truePose[4], scene.truePose[5])).norm(),
          Eigen::AngleAxisd(Rcv.transpose().transpose() * trueM).angle()};
}


// Sets a variance floor of 0.1 px², a noise estimate from the smallest tenth of the errors and an
// outlier weight of 0.01. Tests that skip this call run on the optimizer's defaults.
void setCallersSettings(CameraPoseOptimizer& optimizer) {
  optimizer.minNoiseVariance = 0.1;
  optimizer.inlierFraction = 0.1;
  optimizer.outlierWeight = 0.01;
}

TEST(CameraPoseOptimizer, MatchesOpenCvOnTheInliersDespiteOutliers) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const testing::PoseScene scene = makePoseScene(300, 0.7, 0.15, seed);
    const std::vector<double> start = perturbed(scene.truePose);
    CalibCamera camera = makeDroneCamera(start);
    CameraPoseOptimizer optimizer;
    setCallersSettings(optimizer);
    optimizer.optimize(&camera, scene.points, scene.pixels, scene.weights);
    const PoseError ours = poseError(camera, scene.truePose);
    const PoseError peer = openCvError(scene, true, start);
    // The callers' settings estimate σ from the smallest tenth of the errors (clamped at 0.1 px²
    // while the true σ² is 0.49), so the likelihood treats the wider inliers as partly outliers:
    // about twice OpenCV's error on the true inliers.
    EXPECT_LE(ours.position, 3.5 * peer.position + 1e-3) << seed;
    // The small constant added to the bound keeps the comparison from becoming impossibly strict
    // when OpenCV happens to land almost exactly on the true pose.
    EXPECT_LE(ours.angle, 3.5 * peer.angle + 1e-5) << seed;
    EXPECT_LT(ours.position, 0.05) << seed;
    EXPECT_LT(optimizer.noiseVariance, 1.0) << seed;  // about σ² = 0.49 from the inliers
    EXPECT_GE(optimizer.noiseVariance, 0.1) << seed;
  }
}

TEST(CameraPoseOptimizer, JacobianAgreesWithCentralDifferences) {
  testing::PoseScene scene = makePoseScene(20, 0.7, 0.2, 4);
  // Weights 0 and 2.5 check that the weight enters residuals and derivatives alike; the other
  // observations keep weight 1.
  scene.weights[3] = 0.0;
  scene.weights[5] = 2.5;
  std::vector<double> pose = scene.truePose;
  pose[0] += 1e-4;
  pose[2] -= 2e-4;
  pose[4] += 0.05;
  for (double epsilon : {0.01, 0.0}) {
    CalibCamera camera = makeDroneCamera(scene.truePose);
    CameraPoseOptimizer optimizer;
    optimizer.camera = &camera;
    // evaluate is called directly here, without optimize, so the camera, the noise variance and
    // the outlier weight have to be set by hand.
    optimizer.noiseVariance = 40.0;
    optimizer.outlierWeight = epsilon;
    const std::size_t m = 2 * scene.points.size();
    std::vector<double> residuals(m), jacobian(6 * m), plus(m), minus(m);
    CameraPoseOptimizerProbe::evaluate(optimizer, pose.data(), scene.points, scene.pixels, scene.weights, residuals.data(), jacobian.data());
    for (int p = 0; p < 6; ++p) {
      // Angles are stepped by 1e-7 rad and positions by 1e-5 m, since a radian moves a pixel much
      // further than a metre at this flying height.
      const double h = p < 3 ? 1e-7 : 1e-5;
      std::vector<double> a = pose, b = pose;
      a[p] += h;
      b[p] -= h;
      CameraPoseOptimizerProbe::evaluate(optimizer, a.data(), scene.points, scene.pixels, scene.weights, plus.data(), nullptr);
      CameraPoseOptimizerProbe::evaluate(optimizer, b.data(), scene.points, scene.pixels, scene.weights, minus.data(), nullptr);
      for (std::size_t r = 0; r < m; ++r) {
        const double numeric = (plus[r] - minus[r]) / (2 * h);
        EXPECT_NEAR(jacobian[6 * r + p], numeric, 1e-5 * (1 + std::abs(numeric))) << epsilon << " " << r << " " << p;
      }
    }
    // Weight 0: zero residuals and rows.
    EXPECT_EQ(residuals[6], 0.0);
    EXPECT_EQ(residuals[7], 0.0);
    // Observation 3 owns residuals 6 and 7, and with six parameters each their rows fill entries
    // 36 to 47.
    for (int k = 36; k < 48; ++k) EXPECT_EQ(jacobian[k], 0.0);
    if (epsilon == 0.0) {
      // The pose was passed to evaluate as an argument while camera was built at the true pose, so
      // the expected pixel needs a camera built at the tested pose.
      const CalibCamera atPose = makeDroneCamera(pose);
      Eigen::Vector2d pixel;
      projectToImage(atPose.internals(), atPose.externals(), scene.points[0], pixel, false);
      const double d = pixel.x() - scene.pixels[0].x();
      // With no outlier share the residual is the plain Gaussian term d²/(2σ²) + ln(2πσ²) for one
      // axis; at σ² = 40 the logarithm is about 5.53.
      EXPECT_NEAR(residuals[0], d * d / (2 * 40.0) + std::log(2 * M_PI * 40.0), 1e-9);
    }
  }
}

TEST(CameraPoseOptimizer, NoiseEstimateCases) {
  // Pixels off by known distances along x at the true pose.
  const testing::PoseScene base = makePoseScene(10, 0.0, 0.0, 5);
  CalibCamera camera = makeDroneCamera(base.truePose);
  struct Case {
    std::vector<double> errors;
    double fraction;
    double expectedSigma;
  };
  // The estimate sorts the errors, takes k = fraction · N held between 1 and N − 1, sums all
  // errors up to and including e_(k), counted from 0, and divides by k. With fraction 0.3, k = 3
  // and e_(3) = 4, so σ = 10 / 3. In the last row σ would be 0.1 / 5 = 0.02, whose square 0.0004
  // is raised to the floor 0.01.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.05, (1 + 2) / 1.0},  // k = 0 -> 1: two terms over 1
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.3, (1 + 2 + 3 + 4) / 3.0},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1.0, 55 / 9.0},  // k = N − 1
      {{2, 2, 2, 2, 1, 5, 5, 5, 5, 5}, 0.1, (1 + 2 * 4) / 1.0},  // ties with e_(k) all enter
      {{0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01}, 0.5, std::sqrt(0.01)},  // the floor
  };
  for (const Case& c : cases) {
    testing::PoseScene scene = base;
    for (std::size_t i = 0; i < 10; ++i) {
      Eigen::Vector2d pixel;
      projectToImage(camera.internals(), camera.externals(), scene.points[i], pixel, false);
      // Moving the pixel along x alone makes the length of the error equal to the listed number.
      scene.pixels[i] = pixel + Eigen::Vector2d(c.errors[i], 0);
    }
    CameraPoseOptimizer optimizer;
    optimizer.camera = &camera;
    optimizer.inlierFraction = c.fraction;
    optimizer.updateNoiseVariance(scene.points, scene.pixels);
    EXPECT_NEAR(optimizer.noiseVariance, c.expectedSigma * c.expectedSigma, 1e-9) << c.fraction;
  }
}

TEST(CameraPoseOptimizer, SmallAndDegenerateInputs) {
  const testing::PoseScene scene = makePoseScene(5, 0.7, 0.0, 6);
  const std::vector<double> start = perturbed(scene.truePose);
  CalibCamera camera = makeDroneCamera(start);
  CameraPoseOptimizer optimizer;
  // Without observations there is nothing to estimate the noise from, and the optimizer must throw
  // instead of returning a pose.
  EXPECT_THROW(optimizer.optimize(&camera, {}, {}, {}), std::logic_error);

  // One observation: its own error is σ; the solve runs without a crash.
  optimizer.optimize(&camera, {scene.points[0]}, {scene.pixels[0]}, {1.0});
  EXPECT_TRUE(std::isfinite(optimizer.noiseVariance));

  // maxIterations 0: the noise is estimated once and the pose stays.
  CalibCamera still = makeDroneCamera(start);
  optimizer.maxIterations = 0;
  optimizer.optimize(&still, scene.points, scene.pixels, scene.weights);
  // Compared exactly, so even a rewrite of the angles that means the same rotation would fail.
  EXPECT_EQ(std::vector<double>(still.externals().parameters(), still.externals().parameters() + 6), start);
  EXPECT_GT(optimizer.noiseVariance, 0.1);

  // A point behind the camera: zero residuals and rows, and no part in the noise estimate.
  std::vector<Eigen::Vector3d> points = scene.points;
  std::vector<Eigen::Vector2d> pixels = scene.pixels;
  // The camera looks down, so a point 50 m above its centre lies behind it.
  points.push_back(Eigen::Vector3d(start[3], start[4], start[5] + 50));
  pixels.push_back(Eigen::Vector2d(10, 10));
  CameraPoseOptimizer withBehind;
  withBehind.camera = &still;
  withBehind.updateNoiseVariance(points, pixels);
  CameraPoseOptimizer without;
  without.camera = &still;
  without.updateNoiseVariance(scene.points, scene.pixels);
  // Exact equality: the extra point must leave the estimate wholly unchanged.
  EXPECT_EQ(withBehind.noiseVariance, without.noiseVariance);
  // Filling both with 7 shows that evaluate writes the entries of the skipped point itself instead
  // of leaving them as they were.
  std::vector<double> residuals(12, 7.0), jacobian(72, 7.0);
  CameraPoseOptimizerProbe::evaluate(withBehind, start.data(), points, pixels, std::vector<double>(6, 1.0), residuals.data(), jacobian.data());
  // Each of the two residuals is −ln 0.1, about 2.303, a constant that does not depend on the
  // pose; that is why the rows below are zero.
  EXPECT_NEAR(residuals[10], -std::log(0.1), 1e-15);  // a full outlier at the default ε
  EXPECT_NEAR(residuals[11], -std::log(0.1), 1e-15);
  for (int k = 60; k < 72; ++k) EXPECT_EQ(jacobian[k], 0.0);
  // When the only point is behind the camera no error is left, which counts as empty input.
  EXPECT_THROW(withBehind.updateNoiseVariance({points.back()}, {pixels.back()}), std::logic_error);
}

// Coefficients go in with the highest power first. For a complex pair the solver returns the real
// part of both roots, so x² + 1 contributes two zeros. The roots are sorted before comparing
// because their order is not part of the check.
TEST(P3PSolver, QuarticRoots) {
  // (x − 1)(x − 2)(x − 3)(x − 4) = x⁴ − 10x³ + 35x² − 50x + 24
  auto r = P3PSolver::quarticRoots(1, -10, 35, -50, 24);
  std::sort(r.begin(), r.end());
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r[k], k + 1, 1e-9);
  // Scaled, with a complex pair: 2(x − 0.5)(x + 0.25)(x² + 1): real parts 0.5, −0.25, 0, 0.
  r = P3PSolver::quarticRoots(2, -0.5, 1.75, -0.5, -0.25);
  std::sort(r.begin(), r.end());
  EXPECT_NEAR(r[0], -0.25, 1e-9);
  EXPECT_NEAR(r[1], 0.0, 1e-9);
  EXPECT_NEAR(r[2], 0.0, 1e-9);
  EXPECT_NEAR(r[3], 0.5, 1e-9);
}

TEST(P3PSolver, RecoversTheCameraAndAgreesWithOpenGvAndOpenCv) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int trial = 0; trial < 50; ++trial) {
    const Eigen::Matrix3d R = Eigen::AngleAxisd(M_PI * u(rng), Eigen::Vector3d(u(rng), u(rng), u(rng)).normalized())
                                  .toRotationMatrix();  // camera to world
    const Eigen::Vector3d centre(10 * u(rng), 10 * u(rng), 10 * u(rng));
    P3PSolver solver;
    opengv::bearingVectors_t bearings;
    opengv::points_t points;
    std::vector<cv::Point3d> object;
    std::vector<cv::Point2d> image;
    for (int i = 0; i < 4; ++i) {
      const Eigen::Vector3d f = Eigen::Vector3d(0.5 * u(rng), 0.5 * u(rng), 1).normalized();
      // The point lies 2 to 8 units from the centre along its bearing, so it is in front of the
      // camera.
      const Eigen::Vector3d X = centre + (5 + 3 * u(rng)) * R * f;
      solver.addCorrespondence(X, 3 * f);  // any length
      bearings.push_back(f);
      points.push_back(X);
      object.emplace_back(X.x(), X.y(), X.z());
      image.emplace_back(f.x() / f.z(), f.y() / f.z());
    }
    ASSERT_TRUE(solver.solve());
    const auto& ours = solver.solutions;
    ASSERT_GE(ours.size(), 1u);
    ASSERT_LE(ours.size(), 4u);
    int found = 0;
    // Three points allow up to four poses, so the test asks that the generating pose be among
    // them, not that it come first. A non-finite solution fails both comparisons and is never
    // counted.
    for (const auto& s : ours)
      found += (s.position - centre).norm() < 1e-6 && (s.rotation - R).norm() < 1e-6;
    EXPECT_GE(found, 1) << trial;

    opengv::absolute_pose::CentralAbsoluteAdapter adapter(bearings, points);
    std::vector<int> first{0, 1, 2};
    for (const opengv::transformation_t& peer : opengv::absolute_pose::p3p_kneip(adapter, first)) {
      if (!peer.allFinite()) continue;  // both keep the non-finite candidates of complex roots
      bool matched = false;
      for (const auto& s : ours)
        matched = matched || ((s.position - peer.col(3)).norm() < 1e-6 && (s.rotation - peer.block<3, 3>(0, 0)).norm() < 1e-6);
      EXPECT_TRUE(matched) << trial;
    }
    std::vector<cv::Mat> rvecs, tvecs;
    // The image points are already divided by depth, so the identity serves as camera matrix.
    // Three points are passed, the same ones OpenGV uses through its indices.
    const int count = cv::solveP3P(std::vector<cv::Point3d>(object.begin(), object.begin() + 3),
                                   std::vector<cv::Point2d>(image.begin(), image.begin() + 3), cv::Matx33d::eye(),
                                   cv::noArray(), rvecs, tvecs, cv::SOLVEPNP_P3P);
    // OpenCV solves P3P by another method: its solution at the generating pose must be ours too.
    for (int k = 0; k < count; ++k) {
      cv::Mat rmat;
      cv::Rodrigues(rvecs[k], rmat);
      Eigen::Matrix3d Rcv;
      Eigen::Vector3d tcv;
      cv::cv2eigen(rmat, Rcv);
      cv::cv2eigen(tvecs[k], tcv);
      const Eigen::Vector3d c = -Rcv.transpose() * tcv;
      // OpenCV's other solutions are passed over, and its rotation is transposed to
      // camera-to-world before it is compared.
      if ((c - centre).norm() > 1e-5 || (Rcv.transpose() - R).norm() > 1e-5) continue;
      bool matched = false;
      for (const auto& s : ours) matched = matched || ((s.position - c).norm() < 1e-5 && (s.rotation - Rcv.transpose()).norm() < 1e-5);
      EXPECT_TRUE(matched) << trial << " OpenCV solution " << k;
    }
  }
}

TEST(P3PSolver, RefusesTooFewOrCollinearPoints) {
  P3PSolver solver;
  solver.addCorrespondence({0, 0, 0}, {0, 0, 1});
  solver.addCorrespondence({1, 0, 0}, {0.1, 0, 1});
  // Two points are one too few; the third, added next, lies on the same line through x = 0, 1, 2
  // and fixes no plane, so the solver refuses again and must leave no solutions.
  EXPECT_FALSE(solver.solve());
  solver.addCorrespondence({2, 0, 0}, {0.2, 0, 1});
  EXPECT_FALSE(solver.solve());
  EXPECT_TRUE(solver.solutions.empty());
  // Drops the collinear points, so the next solve sees just the three added below.
  solver.clear();
  solver.addCorrespondence({0, 0, 0}, {0, 0, 0});  // a zero bearing is kept, no division
  solver.addCorrespondence({1, 0, 0}, {0.1, 0, 1});
  solver.addCorrespondence({0, 1, 0}, {0, 0.1, 1});
  // The world points now form a triangle, and success is expected even with the zero bearing; the
  // values of the solutions are not checked.
  EXPECT_TRUE(solver.solve());
}

}  // namespace
}  // namespace kwarel::calibration
