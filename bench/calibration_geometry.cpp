// Minimal solvers, pose and rigid-transform fits and the EM expectation step, each beside the
// library it is checked against (OpenCV, OpenGV, Eigen, Ceres). Error figures are reported as
// counters; the machine is shared, so times are rough.

#include <benchmark/benchmark.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opengv/absolute_pose/CentralAbsoluteAdapter.hpp>
#include <opengv/absolute_pose/methods.hpp>
#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>

#include <omp.h>

#include <random>

#include "EMTestProblems.h"
#include "FivePointFixtures.h"
#include "PoseScene.h"
#include "kwarel_calibration_imagerelation/CameraPoseOptimizer.h"
#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"
#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"
#include "kwarel_calibration_imagerelation/P3PSolver.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"
#include "kwarel_calibration_optimization/EMProblem.h"
#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// ---- camera pose: 300 or 1000 observations, 15 % outliers -------------------------------------


double centreError(const double* pose, const std::vector<double>& truth) {
  // A pose is six numbers with the three angles first and the camera centre in elements 3 to 5;
  // only the centre is compared, the rotation is not.
  return (Eigen::Vector3d(pose[3], pose[4], pose[5]) - Eigen::Vector3d(truth[3], truth[4], truth[5])).norm();
}

// The scene in OpenCV's types. The full lists serve RANSAC, which has to find the outliers itself;
// the inlier lists serve the plain iterative solver, which has no means to reject them.
struct CvPose {
  std::vector<cv::Point3d> object, inlierObject;
  std::vector<cv::Point2d> image, inlierImage;
  // Focal length 2344 and principal point (2000, 1125) in pixels. No distortion goes with it: the
  // solvers are called with noArray in its place.
  cv::Matx33d K{2344, 0, 2000, 0, 2344, 1125, 0, 0, 1};
  cv::Mat rvec, tvec;
};

CvPose toOpenCv(const testing::PoseScene& scene, const std::vector<double>& start) {
  CvPose cv;
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    const cv::Point3d X(scene.points[i].x(), scene.points[i].y(), scene.points[i].z());
    const cv::Point2d x(scene.pixels[i].x(), scene.pixels[i].y());
    cv.object.push_back(X);
    cv.image.push_back(x);
    if (!scene.outlier[i]) {
      cv.inlierObject.push_back(X);
      cv.inlierImage.push_back(x);
    }
  }
  // The poses here hold a rotation and the camera centre, while OpenCV maps a world point X to R X
  // + t. The rotation is therefore transposed and the centre C becomes t = -R C; without rotation,
  // a centre at (1, 2, 3) gives t = (-1, -2, -3).
  const Eigen::Matrix3d R = Rotation(start[0], start[1], start[2]).matrix().transpose();
  const Eigen::Vector3d t = -R * Eigen::Vector3d(start[3], start[4], start[5]);
  cv::Mat rmat;
  cv::eigen2cv(R, rmat);
  cv::Rodrigues(rmat, cv.rvec);
  cv::eigen2cv(t, cv.tvec);
  return cv;
}

// Undoes the conversion of toOpenCv, C = -R^T t, so that the error is a distance between centres,
// as in centreError.
double cvCentreError(const cv::Mat& rvec, const cv::Mat& tvec, const std::vector<double>& truth) {
  cv::Mat rmat;
  cv::Rodrigues(rvec, rmat);
  Eigen::Matrix3d R;
  Eigen::Vector3d t;
  cv::cv2eigen(rmat, R);
  cv::cv2eigen(tvec, t);
  return (-R.transpose() * t - Eigen::Vector3d(truth[3], truth[4], truth[5])).norm();
}

void BM_CameraPoseOptimizer(benchmark::State& state) {
  const testing::PoseScene scene = testing::makePoseScene(static_cast<std::size_t>(state.range(0)), 0.7, 0.15, 1);
  // The same arguments as in the OpenCV guess benchmark below, so both refine from a perturbed
  // true pose on a scene made the same way.
  const std::vector<double> start = testing::perturbed(scene.truePose);
  double error = 0;
  for (auto _ : state) {
    // optimize leaves its result in the camera, so a new one at the start pose is needed each
    // time; otherwise later iterations would begin at the solution.
    CalibCamera camera = testing::makeDroneCamera(start);
    CameraPoseOptimizer optimizer;
    optimizer.minNoiseVariance = 0.1;
    optimizer.inlierFraction = 0.1;
    optimizer.outlierWeight = 0.01;
    // Receives all observations, outliers included, whereas the OpenCV refinement below is given
    // the inliers only.
    optimizer.optimize(&camera, scene.points, scene.pixels, scene.weights);
    error = centreError(camera.externals().parameters(), scene.truePose);
  }
  state.counters["centre_error_m"] = error;
}
BENCHMARK(BM_CameraPoseOptimizer)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OpenCvSolvePnPInliersWithGuess(benchmark::State& state) {
  const testing::PoseScene scene = testing::makePoseScene(static_cast<std::size_t>(state.range(0)), 0.7, 0.15, 1);
  const std::vector<double> start = testing::perturbed(scene.truePose);
  const CvPose base = toOpenCv(scene, start);
  double error = 0;
  for (auto _ : state) {
    // Copying a cv::Mat shares its data, and solvePnP refines the guess in place. Without clone
    // the first iteration would overwrite base, and the following ones would start from the
    // answer.
    cv::Mat rvec = base.rvec.clone(), tvec = base.tvec.clone();
    // The true asks for rvec and tvec to be used as the initial guess.
    cv::solvePnP(base.inlierObject, base.inlierImage, base.K, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
    error = cvCentreError(rvec, tvec, scene.truePose);
  }
  state.counters["centre_error_m"] = error;
}
BENCHMARK(BM_OpenCvSolvePnPInliersWithGuess)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OpenCvSolvePnPRansacP3P(benchmark::State& state) {
  const testing::PoseScene scene = testing::makePoseScene(static_cast<std::size_t>(state.range(0)), 0.7, 0.15, 1);
  // The pose passed here only fills rvec and tvec of base, which this benchmark does not read;
  // RANSAC starts without a guess.
  const CvPose base = toOpenCv(scene, scene.truePose);
  double error = 0;
  for (auto _ : state) {
    cv::Mat rvec, tvec;
    // At most 100 rounds, an inlier limit of 8 pixels and a confidence of 0.99. The false means
    // that rvec and tvec are outputs only.
    cv::solvePnPRansac(base.object, base.image, base.K, cv::noArray(), rvec, tvec, false, 100, 8.0, 0.99,
                       cv::noArray(), cv::SOLVEPNP_P3P);
    error = cvCentreError(rvec, tvec, scene.truePose);
  }
  state.counters["centre_error_m"] = error;
}
BENCHMARK(BM_OpenCvSolvePnPRansacP3P)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- P3P -----------------------------------------------------------------------------------------

struct P3PData {
  std::vector<Eigen::Vector3d> points, bearings;
};

// The seed is fixed, so the two P3P benchmarks get the same three correspondences.
P3PData p3pData() {
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> u(-1, 1);
  const Eigen::Matrix3d R = Eigen::AngleAxisd(0.7, Eigen::Vector3d(1, 2, 3).normalized()).toRotationMatrix();
  const Eigen::Vector3d c(1, 2, 3);
  P3PData d;
  for (int i = 0; i < 3; ++i) {
    // A unit direction in the camera frame, in front of the camera: before scaling, x and y lie
    // within 0.5 and z is 1.
    const Eigen::Vector3d f = Eigen::Vector3d(0.5 * u(rng), 0.5 * u(rng), 1).normalized();
    d.bearings.push_back(f);
    // Places the point 4 to 6 units along the bearing. R turns camera directions into world
    // directions, and c is the camera centre.
    d.points.push_back(c + (5 + u(rng)) * R * f);
  }
  return d;
}

void BM_P3PSolver(benchmark::State& state) {
  const P3PData d = p3pData();
  P3PSolver solver;
  for (auto _ : state) {
    // The solver is reused, so the correspondences of the previous pass are dropped and entered
    // again. That is part of the time here, while the OpenGV adapter is built once before its
    // loop.
    solver.clear();
    for (int i = 0; i < 3; ++i) solver.addCorrespondence(d.points[i], d.bearings[i]);
    solver.solve();
    benchmark::DoNotOptimize(solver.solutions.data());
  }
}
BENCHMARK(BM_P3PSolver);

void BM_OpenGvP3PKneip(benchmark::State& state) {
  const P3PData d = p3pData();
  // OpenGV's containers use Eigen's aligned allocator and are a different type from a plain
  // std::vector, so the elements are copied over. The adapter keeps references to f and p, which
  // must outlive it.
  opengv::bearingVectors_t f(d.bearings.begin(), d.bearings.end());
  opengv::points_t p(d.points.begin(), d.points.end());
  const opengv::absolute_pose::CentralAbsoluteAdapter adapter(f, p);
  const std::vector<int> indices{0, 1, 2};
  for (auto _ : state) benchmark::DoNotOptimize(opengv::absolute_pose::p3p_kneip(adapter, indices));
}
BENCHMARK(BM_OpenGvP3PKneip);

// ---- homography decomposition ------------------------------------------------------------------

Eigen::Matrix3d generalHomography() {
  const Eigen::Matrix3d R = Eigen::AngleAxisd(0.2, Eigen::Vector3d(1, 2, 3).normalized()).toRotationMatrix();
  // Built as s (R + t n^T) with t = (0.3, -0.1, 0.2), the unit normal n = (0.6, 0, 0.8) and s =
  // 1.5, so that the input has a scale that is not 1.
  return 1.5 * (R + Eigen::Vector3d(0.3, -0.1, 0.2) * Eigen::Vector3d(0.6, 0, 0.8).transpose());
}

void BM_HomographyDecomposer(benchmark::State& state) {
  const Eigen::Matrix3d H = generalHomography();
  HomographyDecomposer decomposer;
  for (auto _ : state) {
    decomposer.setHomography(H);
    decomposer.compute(true);
    benchmark::DoNotOptimize(decomposer.solutions.data());
  }
}
BENCHMARK(BM_HomographyDecomposer);

void BM_OpenCvDecomposeHomographyMat(benchmark::State& state) {
  cv::Mat H;
  cv::eigen2cv(generalHomography(), H);
  // The homography is not in pixels, so the identity stands in for the camera matrix.
  const cv::Mat K = cv::Mat::eye(3, 3, CV_64F);
  std::vector<cv::Mat> Rs, ts, ns;
  for (auto _ : state) benchmark::DoNotOptimize(cv::decomposeHomographyMat(H, K, Rs, ts, ns));
}
BENCHMARK(BM_OpenCvDecomposeHomographyMat);

// ---- five-point solvers --------------------------------------------------------------------------

void BM_FivePointNister(benchmark::State& state) {
  const testing::RelativeScene scene = testing::makeRelativeScene(5, 5);
  // The constraint rows are made before the loop, so this time covers the solver alone. The
  // hidden-variable solver and OpenGV start from the bearings.
  const Eigen::MatrixXd rows = testing::constraintRows(scene);
  std::vector<Eigen::Matrix3d> solutions;
  for (auto _ : state) {
    // Empties the vector but keeps its memory, so that solutions do not pile up over the
    // iterations.
    solutions.clear();
    computeEssentialMatricesFivePoint(rows, solutions);
    benchmark::DoNotOptimize(solutions.data());
  }
}
BENCHMARK(BM_FivePointNister);

void BM_FivePointHiddenVariable(benchmark::State& state) {
  const testing::RelativeScene scene = testing::makeRelativeScene(5, 5);
  // Five bearings of three numbers for each view, and room for ten 3 by 3 matrices, since the
  // five-point problem has at most ten solutions.
  double f[15], fp[15], E[90];
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k) {
      // Bearing i takes the elements 3i to 3i + 2, so the fourth one (i = 3) is at 9 to 11.
      f[3 * i + k] = scene.b1[i][k];
      fp[3 * i + k] = scene.b2[i][k];
    }
  int count = 0;
  for (auto _ : state) {
    computeEssentialMatricesHiddenVariable(f, fp, E, count);
    benchmark::DoNotOptimize(E);
  }
}
BENCHMARK(BM_FivePointHiddenVariable);

void BM_OpenGvFivePointNister(benchmark::State& state) {
  const testing::RelativeScene scene = testing::makeRelativeScene(5, 5);
  opengv::bearingVectors_t b1(scene.b1.begin(), scene.b1.end()), b2(scene.b2.begin(), scene.b2.end());
  const opengv::relative_pose::CentralRelativeAdapter adapter(b1, b2);
  for (auto _ : state) benchmark::DoNotOptimize(opengv::relative_pose::fivept_nister(adapter));
}
BENCHMARK(BM_OpenGvFivePointNister);

// ---- rigid transform: 1000 pairs, 10 % outliers --------------------------------------------------

struct RigidData {
  // p2 holds the source points and p1 their images under truth, in the order in which the fit
  // below takes them.
  std::vector<Eigen::Vector3d> p1, p2;
  std::vector<bool> outlier;
  RigidTransform truth{Rotation(0.05, -0.03, 2.1), Eigen::Vector3d(500, 300, 20), 1.3};
};

RigidData rigidData() {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> u(-50, 50), unit(0, 1);
  std::normal_distribution<double> n(0, 0.05);
  RigidData d;
  for (int i = 0; i < 1000; ++i) {
    // The cloud is flat: x and y reach 50 in either direction, z only 10.
    const Eigen::Vector3d q(u(rng), u(rng), 0.2 * u(rng));
    const bool far = unit(rng) < 0.1;
    // Each target gets noise of 0.05 per axis. One in ten on average is then moved by up to 50 per
    // axis, and the flag records it so that the Umeyama benchmark can leave it out.
    Eigen::Vector3d target = d.truth.apply(q) + Eigen::Vector3d(n(rng), n(rng), n(rng));
    if (far) target += Eigen::Vector3d(u(rng), u(rng), u(rng));
    d.p1.push_back(target);
    d.p2.push_back(q);
    d.outlier.push_back(far);
  }
  return d;
}

// The largest distance between where the fitted and the true transform send a point. It compares
// with truth and not with the noisy targets, so points flagged as outliers can be included.
double rigidError(const RigidTransform& t, const RigidData& d) {
  double worst = 0;
  for (const Eigen::Vector3d& q : d.p2) worst = std::max(worst, (t.apply(q) - d.truth.apply(q)).norm());
  return worst;
}

void BM_OptimiseRigidTransform3D(benchmark::State& state) {
  const RigidData d = rigidData();
  double error = 0;
  for (auto _ : state) {
    // Seeded anew in each iteration, so that the fit gets the same random numbers and repeats the
    // same work.
    std::mt19937 generator(42);
    OptimiseRigidTransform3D fit(d.p1, d.p2, &generator);
    fit.computeInitialTransform();
    fit.optimise();
    error = rigidError(fit.resultTransform(), d);
  }
  state.counters["max_error"] = error;
}
BENCHMARK(BM_OptimiseRigidTransform3D)->Unit(benchmark::kMillisecond);

void BM_EigenUmeyamaInliers(benchmark::State& state) {
  const RigidData d = rigidData();
  Eigen::Matrix3Xd src(3, 0), dst(3, 0);
  for (std::size_t i = 0; i < d.p1.size(); ++i) {
    // Umeyama's method is a least-squares fit without outlier rejection, so it is given the
    // inliers only and serves as the reference.
    if (d.outlier[i]) continue;
    // conservativeResize keeps the columns already filled; a plain resize would lose them.
    src.conservativeResize(3, src.cols() + 1);
    dst.conservativeResize(3, dst.cols() + 1);
    src.col(src.cols() - 1) = d.p2[i];
    dst.col(dst.cols() - 1) = d.p1[i];
  }
  double error = 0;
  for (auto _ : state) {
    const Eigen::Matrix4d U = Eigen::umeyama(src, dst, true);
    // The upper left block is the scale times a rotation, whose columns have length 1, so the
    // length of one column is the scale. Dividing by it gives the rotation RigidTransform takes.
    const double s = U.block<3, 3>(0, 0).col(0).norm();
    error = rigidError(RigidTransform(Eigen::Matrix3d(U.block<3, 3>(0, 0) / s), U.block<3, 1>(0, 3), s), d);
  }
  state.counters["max_error"] = error;
}
BENCHMARK(BM_EigenUmeyamaInliers)->Unit(benchmark::kMillisecond);

void BM_OpenCvEstimateAffine3DRansac(benchmark::State& state) {
  // The pairs go in whole, outliers included. The overload with a scale pointer estimates a
  // rotation, a translation and one scale, and its scale counter can be compared with the true
  // 1.3.
  const RigidData d = rigidData();
  std::vector<cv::Point3d> src, dst;
  for (std::size_t i = 0; i < d.p1.size(); ++i) {
    src.emplace_back(d.p2[i].x(), d.p2[i].y(), d.p2[i].z());
    dst.emplace_back(d.p1[i].x(), d.p1[i].y(), d.p1[i].z());
  }
  double scale = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cv::estimateAffine3D(src, dst, &scale, true));
  state.counters["scale"] = scale;
}
BENCHMARK(BM_OpenCvEstimateAffine3DRansac)->Unit(benchmark::kMillisecond);

// ---- one E-step over all groups vs one Ceres evaluation -------------------------------------------

constexpr int kEmBlocks = 20000;

void BM_EMExpectationStep(benchmark::State& state) {
  // The same eight threads that the Ceres evaluation below sets in its options.
  omp_set_num_threads(8);
  optimization::EMProblem problem;
  // Line data, start values and seeds are repeated in the Ceres benchmark, so both evaluate the
  // same residuals; change them together.
  const optimization::testing::LineData data = optimization::testing::makeLineData(kEmBlocks, 0.3, 8, 21);
  double line[2] = {2.0, 1.0};
  optimization::testing::addLine(problem, data, line, 0);
  double offsets[3] = {0.1, 0.2, 0.3};
  std::mt19937 rng(2);
  std::normal_distribution<double> n;
  for (int i = 0; i < kEmBlocks; ++i)
    problem.addResidualBlock(new optimization::testing::OffsetResidual({n(rng), n(rng), n(rng)}), nullptr, 1, 1.0,
                             offsets);
  for (auto _ : state) {
    // A new table for each pass, so no statistics carry over; building and freeing it is timed.
    std::unordered_map<int, optimization::GroupStatistics> table;
    problem.expectationStep(1e-4, table);
    benchmark::DoNotOptimize(table);
  }
  // The rate counts two kinds of residual with kEmBlocks each, 40,000 per iteration, and kInvert
  // turns blocks per second into seconds per block. A pass of 4 ms gives 100 ns, shown with an SI
  // suffix.
  state.counters["ns_per_block"] = benchmark::Counter(2.0 * kEmBlocks, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_EMExpectationStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CeresProblemEvaluate(benchmark::State& state) {
  ceres::Problem problem;
  const optimization::testing::LineData data = optimization::testing::makeLineData(kEmBlocks, 0.3, 8, 21);
  // Ceres keeps the pointers to line and offsets and reads the values at each evaluation, so both
  // arrays must stay alive through the loop.
  double line[2] = {2.0, 1.0};
  // A ScaledLoss over a null loss with factor 1 leaves the cost as it is, but has Ceres call a
  // loss function for each block. The problem owns the cost and loss objects and deletes them.
  for (int i = 0; i < kEmBlocks; ++i)
    problem.AddResidualBlock(new optimization::testing::LineResidual(data.x[i], data.y[i]),
                             new ceres::ScaledLoss(nullptr, 1.0, ceres::TAKE_OWNERSHIP), line);
  double offsets[3] = {0.1, 0.2, 0.3};
  std::mt19937 rng(2);
  std::normal_distribution<double> n;
  for (int i = 0; i < kEmBlocks; ++i)
    problem.AddResidualBlock(new optimization::testing::OffsetResidual({n(rng), n(rng), n(rng)}),
                             new ceres::ScaledLoss(nullptr, 1.0, ceres::TAKE_OWNERSHIP), offsets);
  ceres::Problem::EvaluateOptions options;
  // Ceres evaluates on one thread unless told otherwise.
  options.num_threads = 8;
  std::vector<double> residuals;
  for (auto _ : state) {
    double cost = 0;
    // With null for the gradient and the Jacobian, only the cost and the residuals are computed,
    // and no derivatives are timed.
    problem.Evaluate(options, &cost, &residuals, nullptr, nullptr);
    benchmark::DoNotOptimize(cost);
  }
  state.counters["ns_per_block"] = benchmark::Counter(2.0 * kEmBlocks, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_CeresProblemEvaluate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
