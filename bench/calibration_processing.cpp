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
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"

#include "SceneFixtures.h"

using namespace kwarel::calibration;

namespace {

// Compares the cost of Worker with bare OpenMP, then times the track and homography steps on
// generated data. EmptyWorker supplies an item count and a step that does nothing, so what remains
// is the scheduling itself. The other inputs come from generators with fixed seeds and sit in
// function-local statics, so the runs at different thread counts see the same data. Benchmarks
// that set the OpenMP thread count restore it afterwards, since it outlives them. Code that alters
// the shared block must likewise undo the change before it returns.
class EmptyWorker : public Worker {
 public:
  explicit EmptyWorker(uint64_t items) : Worker(8), items_(items) {}
  // Stopping here, and not in the base class alone, ends the work while items_ and the do_step
  // override still exist; once this destructor is done, a virtual call would no longer reach them.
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
    // The worker is built and destroyed inside the timed loop, so its setup and shutdown count as
    // overhead along with the 10,000 calls.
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
    // Gives 2 to 4 observations: a draw of 7 leaves remainder 1 and so 3 observations.
    const int n = 2 + static_cast<int>(gen() % 3);
    for (int k = 0; k < n; ++k) {
      PointTrackObservationBase o;
      // Images are drawn independently, so two observations of one record can fall in the same
      // image.
      o.imageIndex = image(gen);
      o.pixel = Eigen::Vector2d(x(gen), y(gen));
      r.observations.push_back(o);
    }
  }
  return records;
}

void BM_FilterTracksByGrid(benchmark::State& state) {
  static PointTrackStructVector records = makeRecords(1000000, 200);
  // The 200 sizes must match the image count given to makeRecords, whose image indices run from 0
  // to 199. The size also equals the range from which the pixels are drawn.
  const ImageSizeList sizes(200, {4000, 3000});
  const int threads = static_cast<int>(state.range(0));
  // The setting lasts beyond this function, so the old value is put back after the loop for the
  // benchmarks that follow.
  const int saved = omp_get_max_threads();
  omp_set_num_threads(threads);
  for (auto _ : state) filterTracksByGrid(records, sizes, 64, 48, {}, {});
  omp_set_num_threads(saved);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_FilterTracksByGrid)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A calibrated block of 8 x 8 cameras and 400,000 candidate records of ground points seen in 2 to
// 5 of them (0.3 px noise); tracks exist for every other record, from two of its observations.
// Camera 0 is left out of the calibrated cameras for the addition benchmark.
struct SyntheticBlock {
  SyntheticBlock() {
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        cameras.images.push_back(testing::makeImage("c" + std::to_string(r * 8 + c), 1, 3.0 * c, 3.0 * r, 0.0));
    // In front of the cameras: the side on which camera 0 sees a point below it.
    Eigen::Vector2d seen;
    // Projects one trial point at depth 40 to find the sign that camera 0 can see; the points
    // below all take this depth.
    const double depth = kwarel::projectIfVisible(*cameras[0].camera, Eigen::Vector3d(0.3, 0.2, 40.0), seen) ? 40.0 : -40.0;
    std::mt19937 gen(9);
    std::uniform_real_distribution<double> x(-4.0, 25.0);
    std::normal_distribution<double> noise(0.0, 0.3);
    // Counts accepted records, so a point seen by too few cameras is replaced by another draw.
    while (records.size() < 400000) {
      // Cameras stand 3 apart from 0 to 21 on both axes; the range -4 to 25 covers them with a
      // margin, where points are seen by fewer cameras.
      const Eigen::Vector3d X(x(gen), x(gen), depth);
      std::vector<int32_t> seeing;
      for (std::size_t i = 0; i < cameras.size(); ++i) {
        Eigen::Vector2d pixel;
        if (kwarel::projectIfVisible(*cameras[i].camera, X, pixel)) seeing.push_back(static_cast<int32_t>(i));
      }
      if (seeing.size() < 2) continue;
      // Shuffling before the cut makes the kept cameras a random choice; without it the lowest
      // indices would be favoured.
      std::shuffle(seeing.begin(), seeing.end(), gen);
      // The draw gives 2 to 5, capped by the cameras available: with 3 seeing and a draw of 5, 3
      // remain. The test above ensures at least 2, which the track below relies on.
      seeing.resize(std::min<std::size_t>(seeing.size(), 2 + gen() % 4));
      PointTrackStruct record;
      record.filter = 1;
      for (const int32_t i : seeing) {
        PointTrackObservationBase o;
        o.imageIndex = i;
        o.pixel = testing::project(cameras[static_cast<std::size_t>(i)], X) + Eigen::Vector2d(noise(gen), noise(gen));
        // The ray is computed from the noisy pixel, so that both describe the same observation.
        cameras[static_cast<std::size_t>(i)].camera->pixelToRay(o.pixel, o.ray);
        record.observations.push_back(o);
      }
      // Tests the size before this record is appended, so records 0, 2, 4 and so on get a track,
      // 200,000 in all, with the record's index as its id.
      if (records.size() % 2 == 0) {
        PointTrack track;
        track.id = static_cast<int32_t>(records.size());
        track.position = X;
        // The track takes the first two observations and the exact ground point. Up to three more
        // observations stay in the record alone, for the augmentation to find.
        for (std::size_t k = 0; k < 2; ++k) track.observations.emplace_back(record.observations[k]);
        tracks.push_back(track);
      }
      records.push_back(record);
    }
    pairStatus.assign(cameras.size(), 0);
    internals = {cameras[0].camera->internals().clone()};
    // The scene is given the addresses of this object's members, so it is made once they are
    // filled, and the block must stay where it is: a moved block would leave the scene pointing at
    // the old one.
    scene = std::make_unique<isc::SceneState>(&internals, &records, &cameras, &pairStatus);
    scene->calibrated.assign(cameras.size(), true);
  }
  CameraImageVector cameras;
  PointTrackStructVector records;
  PointTrackVector tracks;
  std::vector<int32_t> pairStatus;
  std::vector<std::shared_ptr<kwarel::AbstractCamera>> internals;
  // Declared last and so destroyed first, before the members it points to.
  std::unique_ptr<isc::SceneState> scene;
};

SyntheticBlock& syntheticBlock() {
  static SyntheticBlock block;
  return block;
}

void BM_AugmentTracksSynthetic(benchmark::State& state) {
  SyntheticBlock& block = syntheticBlock();
  const int threads = static_cast<int>(state.range(0));
  const int saved = omp_get_max_threads();
  PointTrackVector tracks;  // replaced, and the last copy freed, outside the timing
  for (auto _ : state) {
    state.PauseTiming();
    // An iteration starts again from the original tracks; otherwise the second would work on
    // tracks already extended by the first.
    tracks = block.tracks;
    // Reseeded per iteration, so that all of them draw the same random sequence.
    std::mt19937 generator(1);
    omp_set_num_threads(threads);
    state.ResumeTiming();
    isc::augmentTracks(1.4, 16.0, isc::AugmentScope{}, *block.scene, tracks, generator, LoggerCallbacks{});
    benchmark::DoNotOptimize(tracks.data());
  }
  omp_set_num_threads(saved);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(block.records.size()));
}
BENCHMARK(BM_AugmentTracksSynthetic)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddTracksWithCameraMatchesSynthetic(benchmark::State& state) {
  SyntheticBlock& block = syntheticBlock();
  const int threads = static_cast<int>(state.range(0));
  const int saved = omp_get_max_threads();
  // Image 27 is row 3, column 3 of the grid, an inner camera with neighbours on all sides. The
  // state is kept both in the image and in the scene, so the two flags are cleared together.
  block.cameras[27].calibrated = false;
  block.scene->calibrated[27] = false;
  PointTrackVector tracks;  // replaced, and the last copy freed, outside the timing
  for (auto _ : state) {
    state.PauseTiming();
    tracks = block.tracks;
    omp_set_num_threads(threads);
    state.ResumeTiming();
    isc::addTracksWithCameraMatches(27, 16.0, *block.scene, tracks, LoggerCallbacks{});
    benchmark::DoNotOptimize(tracks.data());
  }
  // The block is shared with other benchmarks and with the run at the other thread count, so both
  // flags must be set again.
  block.cameras[27].calibrated = true;
  block.scene->calibrated[27] = true;
  omp_set_num_threads(saved);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(block.records.size()));
}
BENCHMARK(BM_AddTracksWithCameraMatchesSynthetic)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// One homography link of 2,000 ray pairs, half of them inliers (0.5 px noise), beside OpenCV's
// RANSAC homography on the same points in pixels with the same 4 px threshold.
struct HomographyLink {
  HomographyLink() : lens(3000, 2000, 1500, 0.0, 0.0, 0.0, 4000, 3000) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-0.6, 0.6);
    // Noise is added to rays at unit depth; dividing by the focal length of 3000 makes it half a
    // pixel.
    std::normal_distribution<double> noise(0.0, 0.5 / 3000.0);
    Eigen::Matrix3d H;
    H << 1.02, 0.05, 0.1, -0.03, 0.98, -0.05, 0.01, 0.02, 1.0;
    for (int k = 0; k < 2000; ++k) {
      const Eigen::Vector3d a(u(gen), u(gen) * 0.75, 1.0);
      Eigen::Vector3d b = H * a;
      b /= b.z();
      // Odd entries get an unrelated second point in place of the mapped one, which makes 1,000
      // outliers. Noise is then added to both kinds.
      if (k % 2) b = Eigen::Vector3d(u(gen), u(gen) * 0.75, 1.0);
      b.x() += noise(gen);
      b.y() += noise(gen);
      pairs.pairs.emplace_back(a, b, 1.0);
      // The same focal length and centre as the lens, so both benchmarks see equal geometry: a ray
      // x of 0.1 becomes pixel 2300. With x within 0.6 and y within 0.45, first points stay inside
      // the 4000 x 3000 image.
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
    // The estimator keeps the inliers it found, so an iteration gets a new one, together with a
    // reseeded generator and an identity start.
    ScaledSymmetricErrorEstimator estimator(link.lens, link.lens, 4.0);
    std::mt19937 generator(76862);
    Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
    runHomographyRansac(generator, H, link.pairs, estimator, RefineLocalOptimization, true, 0.99, 5000, 0);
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
    // Threshold, iteration limit and confidence equal those given to runHomographyRansac above.
    // The link here is a separate object, but its fixed seed gives the same points.
    cv::findHomography(link.first, link.second, cv::RANSAC, 4.0, mask, 5000, 0.99);
    inliers = static_cast<std::size_t>(cv::countNonZero(mask));
  }
  state.counters["inliers"] = static_cast<double>(inliers);
}
BENCHMARK(BM_OpenCvFindHomography)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
