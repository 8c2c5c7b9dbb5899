// Two-view relations and robust estimation, each beside its peer on the same correspondences:
// the essential-matrix relation against OpenCV's findEssentialMat and OpenGV's RANSAC, the
// five-point solve against OpenGV's Nistér solver, the homography relation against
// findHomography, the camera pose against solvePnPRansac and the store's concurrent inserts
// against a mutex-guarded hash map. The machine is shared: times are rough.

#include <benchmark/benchmark.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>
#include <opengv/sac/Ransac.hpp>
#include <opengv/sac_problems/relative_pose/CentralRelativePoseSacProblem.hpp>

#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "FivePointFixtures.h"
#include "PoseScene.h"
#include "TwoViewScene.h"
#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// Each distinct (count, relief) pair is built once and kept for the life of the process, so
// benchmarks that ask for the same pair measure the same correspondences. The lookup comes before
// emplace because emplace would evaluate makeTwoViewScene even when the key is present. A std::map
// never moves its nodes, so a returned reference stays valid when later calls add scenes. The map
// has no lock: calls come from benchmark bodies before their loops, not from worker threads.
const testing::TwoViewScene& scene(std::size_t count, double relief = 6.0) {
  static std::map<std::pair<std::size_t, double>, testing::TwoViewScene> scenes;
  auto it = scenes.find({count, relief});
  if (it == scenes.end()) it = scenes.emplace(std::make_pair(count, relief), testing::makeTwoViewScene(count, 0.5, 13, relief)).first;
  return it->second;
}

// range(0): pairs; range(1): solver (0 Hartley, 1 Sturm, 2 FivePoint); range(2): 1 for the
// default iteration limits, 0 for exactly 500 iterations.
void BM_EssentialRelation(benchmark::State& state) {
  const testing::TwoViewScene& s = scene(static_cast<std::size_t>(state.range(0)));
  const MatchedImagePair pair = testing::matchedPairOf(s, 0, 1);
  for (auto _ : state) {
    // A fresh relation per iteration keeps one estimate's result from reaching the next; its
    // construction is part of the measured time.
    TwoImageRelationEssentialMatrix relation;
    relation.algorithm = static_cast<EssentialMatrixAlgorithm>(state.range(1));
    if (state.range(2) == 0) relation.minIterations = relation.maxIterations = 500;
    benchmark::DoNotOptimize(relation.estimate(pair, 2.0, 50, true));
  }
}
// The product gives 2 x 3 x 2 = 12 runs. The solver numbers are cast straight to
// EssentialMatrixAlgorithm, so they must follow the order of that enumeration.
BENCHMARK(BM_EssentialRelation)
    ->ArgsProduct({{1000, 10000}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"pairs", "solver", "defaults"})
    ->Unit(benchmark::kMillisecond);

void BM_OpenCvFindEssentialMat(benchmark::State& state) {
  const testing::TwoViewScene& s = scene(static_cast<std::size_t>(state.range(0)));
  std::vector<cv::Point2d> a, b;
  for (std::size_t i = 0; i < s.first.size(); ++i) {
    a.emplace_back(s.first[i].x(), s.first[i].y());
    b.emplace_back(s.second[i].x(), s.second[i].y());
  }
  // With an identity camera matrix OpenCV takes the points as already normalised, so its threshold
  // has to be in the same units: the 2.0 given to the relation is divided by the focal length
  // below. The 500 is only an upper limit, since the 0.99 confidence lets RANSAC stop earlier.
  const cv::Mat K = cv::Mat::eye(3, 3, CV_64F);
  for (auto _ : state) {
    cv::Mat mask;
    benchmark::DoNotOptimize(
        cv::findEssentialMat(a, b, K, cv::RANSAC, 0.99, 2.0 / testing::kSceneFocal, 500, mask));
  }
}
BENCHMARK(BM_OpenCvFindEssentialMat)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OpenGvRansacNister(benchmark::State& state) {
  const testing::TwoViewScene& s = scene(static_cast<std::size_t>(state.range(0)));
  opengv::bearingVectors_t b1, b2;
  for (const auto& pair : s.pairs.pairs) {
    b1.push_back(pair.source);
    b2.push_back(pair.target);
  }
  // OpenGV's adapter keeps references to the bearing vectors instead of copying them, so b1 and b2
  // must be filled first and must outlive it.
  opengv::relative_pose::CentralRelativeAdapter adapter(b1, b2);
  using Problem = opengv::sac_problems::relative_pose::CentralRelativePoseSacProblem;
  for (auto _ : state) {
    opengv::sac::Ransac<Problem> ransac;
    ransac.sac_model_ = std::make_shared<Problem>(adapter, Problem::NISTER);
    // OpenGV scores a correspondence by one minus the cosine of the angle between bearings, so the
    // pixel threshold is turned first into an angle and then into that score. With a focal length
    // of 2000, for example, 2 pixels give atan(0.001), about 0.001 rad, and a threshold of about
    // 5e-7.
    ransac.threshold_ = 1.0 - std::cos(std::atan(2.0 / testing::kSceneFocal));
    ransac.max_iterations_ = 500;
    ransac.probability_ = 1.0;  // run every iteration, as the relation at minimum = maximum = 500
    benchmark::DoNotOptimize(ransac.computeModel());
  }
}
BENCHMARK(BM_OpenGvRansacNister)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Times one minimal solve. The five pairs, each with weight 1.0, and the subset that selects all
// of them are prepared before the loop, so neither is in the figure. The peer below calls
// makeRelativeScene with the same arguments; change both together.
void BM_FivePointSolve(benchmark::State& state) {
  const testing::RelativeScene relative = testing::makeRelativeScene(3, 5);
  PointPairSet set;
  for (std::size_t i = 0; i < 5; ++i) set.add({relative.b1[i], relative.b2[i], 1.0});
  const PointPairSubset subset(set, {0, 1, 2, 3, 4});
  for (auto _ : state) benchmark::DoNotOptimize(solveEssentialFromSubset(subset));
}
BENCHMARK(BM_FivePointSolve);

void BM_OpenGvFivePointNister(benchmark::State& state) {
  const testing::RelativeScene relative = testing::makeRelativeScene(3, 5);
  opengv::bearingVectors_t b1(relative.b1.begin(), relative.b1.end()), b2(relative.b2.begin(), relative.b2.end());
  opengv::relative_pose::CentralRelativeAdapter adapter(b1, b2);
  // No index list is passed, so the solver uses all correspondences held by the adapter.
  for (auto _ : state) benchmark::DoNotOptimize(opengv::relative_pose::fivept_nister(adapter));
}
BENCHMARK(BM_OpenGvFivePointNister);

// Nanoseconds per pair per candidate are the reported time divided by the pair count.
void BM_EvaluateTwoSidedSampson(benchmark::State& state) {
  const testing::TwoViewScene& s = scene(10000);
  TwoSidedSampsonErrorEstimator estimator(1e-3);
  EssentialHypothesis hypothesis;
  // One candidate is scored per call, so dividing by the pairs alone gives the cost per pair per
  // candidate. The matrix need not fit the scene, because the scoring is measured and not its
  // outcome.
  hypothesis.solutions = {Eigen::Matrix3d::Random()};
  for (auto _ : state) {
    estimator.evaluate(hypothesis, s.pairs);
    benchmark::DoNotOptimize(estimator.inliers.data());
  }
  // The rate flag divides the pair total by the elapsed seconds and the invert flag turns that
  // over, leaving seconds per pair, which the console prints with an SI suffix. For example, 100
  // iterations are 1,000,000 pairs; in 0.01 s that is 1e-8, shown as 10n. The 10000 must equal the
  // count passed to scene above.
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateTwoSidedSampson);

void BM_HomographyRelation(benchmark::State& state) {
  // Relief 0.0 is a different cache key from the default 6.0, so this scene is separate from the
  // essential-matrix one of the same size. The OpenCV homography peer uses the same key.
  const testing::TwoViewScene& s = scene(1000, 0.0);
  PointPairSet pairs;
  for (std::size_t i = 0; i < s.first.size(); ++i) pairs.add({s.first[i].homogeneous(), s.second[i].homogeneous(), 1.0});
  // Both views come from the scene's single camera, so one set of ranges serves for both images.
  const CameraRanges ranges(s.camera);
  for (auto _ : state) {
    TwoImageRelationHomography relation;
    benchmark::DoNotOptimize(relation.estimate(pairs, {0, 1}, ranges, ranges, 2.0, true));
  }
}
BENCHMARK(BM_HomographyRelation)->Unit(benchmark::kMillisecond);

void BM_OpenCvFindHomography(benchmark::State& state) {
  const testing::TwoViewScene& s = scene(1000, 0.0);
  std::vector<cv::Point2d> a, b;
  for (std::size_t i = 0; i < s.first.size(); ++i) {
    a.emplace_back(s.first[i].x(), s.first[i].y());
    b.emplace_back(s.second[i].x(), s.second[i].y());
  }
  // The points are in normalised coordinates, hence the threshold divided by the focal length.
  // Iteration limit and confidence stay at OpenCV's defaults.
  for (auto _ : state) benchmark::DoNotOptimize(cv::findHomography(a, b, cv::RANSAC, 2.0 / testing::kSceneFocal));
}
BENCHMARK(BM_OpenCvFindHomography)->Unit(benchmark::kMillisecond);

void BM_CameraPose3d2d(benchmark::State& state) {
  const testing::PoseScene pose = testing::makePoseScene(500, 0.7, 0.25, 5);
  const CalibCamera start = testing::makeDroneCamera({0, 0, 0, 0, 0, 100});
  for (auto _ : state) {
    // The estimator receives the camera through a shared pointer, so each iteration works on its
    // own copy and starts from the same pose. The generator is also made anew, so its draws don't
    // depend on earlier iterations.
    auto camera = std::make_shared<CalibCamera>(start);
    std::mt19937 generator = makeRansacGenerator();
    CameraPose3d2d estimator(generator);
    // Filling the estimator and turning pixels into bearings happen inside the loop and count
    // towards the time.
    for (std::size_t i = 0; i < pose.points.size(); ++i) {
      Eigen::Vector3d bearing;
      pixelToBearing(camera->internals(), pose.pixels[i], bearing);
      estimator.addCorrespondence(pose.points[i], pose.pixels[i], bearing, 1.0);
    }
    estimator.setCamera(camera);
    estimator.estimate(-1);
    estimator.refine();
    benchmark::DoNotOptimize(estimator.inlierRatio);
  }
}
BENCHMARK(BM_CameraPose3d2d)->Unit(benchmark::kMillisecond);

void BM_OpenCvSolvePnPRansac(benchmark::State& state) {
  const testing::PoseScene pose = testing::makePoseScene(500, 0.7, 0.25, 5);
  std::vector<cv::Point3d> objects;
  std::vector<cv::Point2d> images;
  for (std::size_t i = 0; i < pose.points.size(); ++i) {
    objects.emplace_back(pose.points[i].x(), pose.points[i].y(), pose.points[i].z());
    images.emplace_back(pose.pixels[i].x(), pose.pixels[i].y());
  }
  // The matrix is written row by row: focal length 2344 and principal point (2000, 1125), in
  // pixels. It has to describe the camera behind pose.pixels, and the 8.0 threshold below is in
  // pixels too.
  const cv::Matx33d K(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
  for (auto _ : state) {
    cv::Mat rvec, tvec;
    benchmark::DoNotOptimize(cv::solvePnPRansac(objects, images, K, cv::noArray(), rvec, tvec, false, 100, 8.0, 0.99,
                                                cv::noArray(), cv::SOLVEPNP_P3P));
  }
}
BENCHMARK(BM_OpenCvSolvePnPRansac)->Unit(benchmark::kMillisecond);

constexpr int kInserts = 8000;

void BM_StoreSetRelationEightThreads(benchmark::State& state) {
  std::vector<std::shared_ptr<TwoImageRelationBase>> relations;
  for (int i = 0; i < kInserts; ++i) {
    auto r = std::make_shared<TwoImageRelationEssentialMatrix>();
    // The 8000 pairs are all distinct, and the first index is always below the second: i = 401
    // gives (1, 401) and i = 7999 gives (399, 419). Indices stay below the 1000 images that the
    // store is sized for.
    r->firstImage = i % 400;
    r->secondImage = 400 + i / 400;
    relations.push_back(r);
  }
  for (auto _ : state) {
    TwoImageRelationMatrix store;
    store.imageNames.resize(1000);
    store.relations.resize(kInserts);
    // The index is built after both vectors have their final size and before any thread starts, so
    // the threads only insert.
    store.rebuildIndex(1000);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t] {
        // Thread t takes t, t + 8, t + 16 and so on, 1000 slots each, so no two threads write the
        // same slot. The lambda copies t because the loop changes it, but refers to the store,
        // which therefore must outlive the joins below.
        for (int i = t; i < kInserts; i += 8) store.setRelation(i, relations[i]);
      });
    for (auto& thread : threads) thread.join();
  }
}
// Wall time is used because the inserts run on other threads, whose CPU time the benchmark
// thread's own clock doesn't include.
BENCHMARK(BM_StoreSetRelationEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MutexHashMapEightThreads(benchmark::State& state) {
  for (auto _ : state) {
    std::unordered_map<std::uint64_t, int> map;
    std::mutex mutex;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t] {
        for (int i = t; i < kInserts; i += 8) {
          const std::lock_guard<std::mutex> lock(mutex);
          // Packs both image indices into one key, which is unique because the second index stays
          // below 1000: i = 401 gives 1 * 1000 + 400 + 1 = 1401. The pairs are those of the store
          // benchmark.
          map[static_cast<std::uint64_t>(i % 400) * 1000 + 400 + i / 400] = i;
        }
      });
    for (auto& thread : threads) thread.join();
  }
}
BENCHMARK(BM_MutexHashMapEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
