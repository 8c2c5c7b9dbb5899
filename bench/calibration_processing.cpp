// Calibration step machinery: the worker's overhead on empty items beside a plain OpenMP loop
// over them, the grid thinning of candidate track records at 1 and 8 threads, and one
// homography link beside OpenCV's. The machine is shared with other builds: figures are rough.

#include <benchmark/benchmark.h>

#include <omp.h>

#include <random>

#include <opencv2/calib3d.hpp>

#include "kwarel_calibration_processing/HomographyFit.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

#include "kwarel_calibration_processing/TrackGridFilter.h"
#include "kwarel_calibration_processing/Worker.h"

using namespace kwarel::calibration;

namespace {

class EmptyWorker : public Worker {
 public:
  explicit EmptyWorker(uint64_t items) : Worker(8), items_(items) {}
  ~EmptyWorker() override { stop(); }

 protected:
  bool prepare_steps(uint64_t& count) override {
    count = items_;
    return true;
  }
  bool do_step(uint64_t index) override {
    benchmark::DoNotOptimize(index);
    return true;
  }

 private:
  uint64_t items_;
};

void BM_WorkerEmptyItems(benchmark::State& state) {
  const auto items = static_cast<uint64_t>(state.range(0));
  for (auto _ : state) {
    EmptyWorker worker(items);
    benchmark::DoNotOptimize(worker.runStep("", 8, [](int) {}));
  }
}
BENCHMARK(BM_WorkerEmptyItems)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OmpEmptyItems(benchmark::State& state) {
  const auto items = static_cast<int64_t>(state.range(0));
  for (auto _ : state) {
#pragma omp parallel for num_threads(8)
    for (int64_t i = 0; i < items; ++i) benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_OmpEmptyItems)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

PointTrackStructVector makeRecords(std::size_t count, int images) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> x(0, 4000), y(0, 3000);
  std::uniform_int_distribution<int> image(0, images - 1);
  PointTrackStructVector records(count);
  for (PointTrackStruct& r : records) {
    const int n = 2 + static_cast<int>(gen() % 3);
    for (int k = 0; k < n; ++k) {
      PointTrackObservationBase o;
      o.imageIndex = image(gen);
      o.pixel = Eigen::Vector2d(x(gen), y(gen));
      r.observations.push_back(o);
    }
  }
  return records;
}

void BM_FilterTracksByGrid(benchmark::State& state) {
  static PointTrackStructVector records = makeRecords(1000000, 200);
  const ImageSizeList sizes(200, {4000, 3000});
  const int threads = static_cast<int>(state.range(0));
  const int saved = omp_get_max_threads();
  omp_set_num_threads(threads);
  for (auto _ : state) filterTracksByGrid(records, sizes, 64, 48, {}, {});
  omp_set_num_threads(saved);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_FilterTracksByGrid)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// One homography link of 2,000 ray pairs, half of them inliers (0.5 px noise), beside OpenCV's
// RANSAC homography on the same points in pixels with the same 4 px threshold.
struct HomographyLink {
  HomographyLink() : lens(3000, 2000, 1500, 0.0, 0.0, 0.0, 4000, 3000) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-0.6, 0.6);
    std::normal_distribution<double> noise(0.0, 0.5 / 3000.0);
    Eigen::Matrix3d H;
    H << 1.02, 0.05, 0.1, -0.03, 0.98, -0.05, 0.01, 0.02, 1.0;
    for (int k = 0; k < 2000; ++k) {
      const Eigen::Vector3d a(u(gen), u(gen) * 0.75, 1.0);
      Eigen::Vector3d b = H * a;
      b /= b.z();
      if (k % 2) b = Eigen::Vector3d(u(gen), u(gen) * 0.75, 1.0);
      b.x() += noise(gen);
      b.y() += noise(gen);
      pairs.pairs.emplace_back(a, b, 1.0);
      first.emplace_back(static_cast<float>(3000 * a.x() + 2000), static_cast<float>(3000 * a.y() + 1500));
      second.emplace_back(static_cast<float>(3000 * b.x() + 2000), static_cast<float>(3000 * b.y() + 1500));
    }
    pairs.weightedCount = pairs.pairs.size();
  }
  kwarel::PerspectiveCamera3 lens;
  PointPairSet pairs;
  std::vector<cv::Point2f> first, second;
};

void BM_HomographyLink(benchmark::State& state) {
  static HomographyLink link;
  std::size_t inliers = 0;
  for (auto _ : state) {
    ScaledSymmetricErrorEstimator estimator(link.lens, link.lens, 4.0);
    std::mt19937 generator(76862);
    Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
    runHomographyRansac(generator, H, link.pairs, estimator, RefineLocalOptimization, 0.99, 5000, 0);
    inliers = estimator.inliers.size();
  }
  state.counters["inliers"] = static_cast<double>(inliers);
}
BENCHMARK(BM_HomographyLink)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvFindHomography(benchmark::State& state) {
  static HomographyLink link;
  std::size_t inliers = 0;
  for (auto _ : state) {
    cv::Mat mask;
    cv::findHomography(link.first, link.second, cv::RANSAC, 4.0, mask, 5000, 0.99);
    inliers = static_cast<std::size_t>(cv::countNonZero(mask));
  }
  state.counters["inliers"] = static_cast<double>(inliers);
}
BENCHMARK(BM_OpenCvFindHomography)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
