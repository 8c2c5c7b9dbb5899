// Densification runs beside their peers (figures are rough on a shared, loaded machine):
//   build/bench/densify_run_bench --benchmark_filter=Brighton   (run alone: it reports peak RSS)
//   build/bench/densify_run_bench --benchmark_filter='Pyramid|Lut|Filter|Colorize|Region'
// Brighton: `densify` on COLMAP's cameras of brighton_beach (CPU, 8 threads, imageScale 2 and 1)
// with COLMAP's own CPU sparse run of the same photos (timings.txt of its model folder), points
// and peak RSS beside the memory forecast, and cv::StereoSGBM ms per pair of the same photos at
// the working level beside our ms per camera.
#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

#include <fstream>
#include <random>

#include "ColmapScene.h"
#include "RunSettings.h"
#include "SyntheticBlock.h"
#include "kwarel_densify/ClusterProcessing.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_densify/PatchFiltering.h"
#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/CallbackTimer.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::densify;

namespace {

// Scans the kernel's status text token by token until the VmRSS label and takes the number after
// it, which the kernel gives in kB; a missing file or label leaves kb at 0, so the result is then
// 0 rather than an error.
double currentRssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kb = 0.0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
  }
  return kb / 1024.0;
}

// Linux reports ru_maxrss in kB and as a high-water mark for the whole process life. It never
// falls, so whatever ran earlier in the same process is part of the figure.
double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The lambda runs once per process, on the first call, and its result is kept either way: after a
// failure each later caller gets nullptr at once and the model script isn't started again. The
// scene is never deleted, so the pointer stays valid until exit.
const densify::testing::ColmapScene* colmapScene() {
  static const densify::testing::ColmapScene* scene = [] () -> densify::testing::ColmapScene* {
    const auto photos = tillora::testing::sharedData("brighton_beach");
    if (!photos || !tillora::testing::hasCommand("colmap")) return nullptr;
    const std::filesystem::path model = TILLORA_DENSIFY_MODEL_CACHE;
    if (!tillora::testing::runCommandChecked(std::string(TILLORA_DENSIFY_MODEL_SCRIPT) + " " + photos->string() +
                                             " " + model.string() + " 8"))
      return nullptr;
    auto* s = new densify::testing::ColmapScene;
    if (!s->read(model / "dense" / "text", model / "dense" / "images")) return nullptr;
    return s;
  }();
  return scene;
}

// Sums the sparse steps from lines of the form "name seconds". With feature_extractor 10, mapper 5
// and some other step 7 it returns 15. Reading stops at the first entry that doesn't fit the
// pattern, and a missing file gives 0.
double colmapSeconds() {
  std::ifstream in(std::filesystem::path(TILLORA_DENSIFY_MODEL_CACHE) / "timings.txt");
  double total = 0.0;
  std::string name;
  double seconds = 0.0;
  while (in >> name >> seconds)
    if (name == "feature_extractor" || name == "exhaustive_matcher" || name == "mapper") total += seconds;
  return total;
}

void Brighton(benchmark::State& state) {
  const auto* scene = colmapScene();
  if (scene == nullptr) {
    state.SkipWithError("brighton_beach, colmap or its model missing");
    return;
  }
  std::vector<Eigen::Vector3f> seeds;
  std::vector<std::vector<uint64_t>> tracks;
  // Every second sparse point becomes a seed: 5 points give indices 0, 2 and 4. Point and track
  // are pushed in the same pass because seeds[k] and tracks[k] must describe the same point.
  for (std::size_t i = 0; i < scene->points.size(); i += 2) {
    seeds.push_back(scene->points[i]);
    tracks.push_back(scene->tracks[i]);
  }
  const Settings s = densify::testing::runSettings(static_cast<int32_t>(state.range(0)), 512);
  // The same limits go to the parameters, the forecast and the run itself, so forecast_MB and the
  // measured peak refer to one configuration.
  Resources r;
  r.hostMemory = 16'000'000'000ull;
  r.threadCount = 8;
  r.workspaceFolder = std::filesystem::temp_directory_path();
  const Parameters p = makeParameters(s, model::NoOp(), scene->cameras, seeds, tracks, model::NoOpBool<true>(), r);
  const MemoryFootprint forecast = checkMemoryForecast(scene->cameras, p, r, model::NoOp());
  uint64_t points = 0;
  // Read after the scene, seeds and parameters are in memory, so that rss_growth_MB leaves out
  // what was resident before the first pass.
  const double before = currentRssMb();
  for (auto _ : state) {
    // Reset on each pass; the counter then holds the points of one run and not a sum over
    // iterations.
    points = 0;
    // Photos are pulled through the first callback by camera index, so scene->photos must be in
    // the order of scene->cameras. Results come back as spans, and only their sizes are added up;
    // the points themselves aren't kept.
    densify::densify(
        scene->cameras, seeds, tracks, [&](uint64_t c, GrayImage& m) { return densify::testing::readPhoto(scene->photos[c], m); },
        {}, {}, {}, [&](std::span<const Point3> pts, auto...) { points += pts.size(); }, s, r, {}, {}, {});
  }
  state.counters["points"] = static_cast<double>(points);
  state.counters["seeds"] = static_cast<double>(seeds.size());
  state.counters["peak_rss_MB"] = peakRssMb();
  state.counters["rss_growth_MB"] = peakRssMb() - before;
  state.counters["forecast_MB"] = static_cast<double>(forecast.first) / 1e6;
  state.counters["colmap_sparse_s"] = colmapSeconds();
  // The rate is cameras / 1000 per second of one iteration, and inverting it gives milliseconds
  // per camera. For 20 cameras in 40 s: 0.02 / 40 = 0.0005, inverted 2000 ms.
  state.counters["ms_per_camera"] = benchmark::Counter(static_cast<double>(scene->cameras.size()) / 1000.0,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
// Wall time is needed because the work is spread over threads, and CPU time of the main thread
// would miss most of it. Both arguments share one process, so the peak of the second can't read
// lower than that of the first.
BENCHMARK(Brighton)->Arg(2)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The peer's dense matching of one pair of neighbouring photos at the working level.
void BrightonSgbmPair(benchmark::State& state) {
  const auto* scene = colmapScene();
  if (scene == nullptr) {
    state.SkipWithError("brighton_beach, colmap or its model missing");
    return;
  }
  cv::Mat a = cv::imread(scene->photos[0].string(), cv::IMREAD_GRAYSCALE), b;
  cv::Mat c = cv::imread(scene->photos[1].string(), cv::IMREAD_GRAYSCALE);
  // Decoding and shrinking happen before the loop, so only the matching is timed. Area averaging
  // takes in all 16 source pixels of each quarter-scale pixel, which avoids aliasing.
  cv::resize(a, a, cv::Size(), 0.25, 0.25, cv::INTER_AREA);
  cv::resize(c, b, cv::Size(), 0.25, 0.25, cv::INTER_AREA);
  // The two smoothness penalties are derived from the block size: 49 is 7 * 7, giving 392 and
  // 1568. They must follow if the 7 changes, the second must stay above the first, and the 128
  // disparities must stay a multiple of 16.
  const auto sgbm = cv::StereoSGBM::create(0, 128, 7, 8 * 49, 32 * 49, 1, 0, 10, 100, 2, cv::StereoSGBM::MODE_SGBM);
  cv::Mat disparity;
  for (auto _ : state) sgbm->compute(a, b, disparity);
}
BENCHMARK(BrightonSgbmPair)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 9 MP photo to its pyramid: ours (imageLevel 1, 4 levels, no rank filter) beside cv::pyrDown.
cv::Mat ninePixels() {
  cv::Mat m(2250, 4000, CV_8U);
  cv::randu(m, 0, 255);
  cv::GaussianBlur(m, m, cv::Size(0, 0), 1.5);
  return m;
}

void PyramidOurs(benchmark::State& state) {
  const cv::Mat m = ninePixels();
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Declared inside the loop, so each pass pays for its own buffers, as the OpenCV peer does
    // with its fresh level images.
    imageprocessing::LevelImages levels;
    std::vector<int> w, h;
    imageprocessing::cpu::buildImagePyramid<InterpAnchor::Center>(threads, 1, 4, m.data, m.rows, m.cols, levels, w, h,
                                                                  {}, {1, 4, 6, 4, 1});
    benchmark::DoNotOptimize(levels.data());
  }
}
BENCHMARK(PyramidOurs)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void PyramidOpenCv(benchmark::State& state) {
  const cv::Mat m = ninePixels();
  // This thread setting is process-wide and outlasts the benchmark, so later OpenCV calls inherit
  // it until something sets it again.
  cv::setNumThreads(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    cv::Mat level = m;
    // Five halvings take the width through 2000, 1000, 500, 250 and 125. Each result goes to a new
    // Mat, and the assignment moves only the header on, so m keeps its pixels for the next pass.
    for (int l = 0; l < 5; ++l) {
      cv::Mat next;
      cv::pyrDown(level, next, cv::Size(), cv::BORDER_REPLICATE);
      level = next;
    }
    benchmark::DoNotOptimize(level.data);
  }
}
BENCHMARK(PyramidOpenCv)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ray table of a 4000 x 2250 sensor beside OpenCV's undistortion map of the same camera.
void LutOurs(benchmark::State& state) {
  const PerspectiveCamera3 lens(2790.0, -0.01, 0.02, 2000.0, 1125.0, 0.001, 4000, 2250);
  CalibCamera camera(lens, 1, ShutterModel::GlobalShutter);
  for (auto _ : state) benchmark::DoNotOptimize(buildCameraLut(static_cast<int>(state.range(0)), camera, 1000));
}
BENCHMARK(LutOurs)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void LutOpenCv(benchmark::State& state) {
  cv::setNumThreads(static_cast<int>(state.range(0)));
  const cv::Matx33d K(2790.0, 0, 2000.0, 0, 2790.0, 1125.0, 0, 0, 1);
  // OpenCV's order is k1, k2, p1, p2, k3, so the third radial term comes last after two zero
  // tangential ones. These numbers and K repeat the lens in LutOurs and must change together with
  // it.
  const std::vector<double> dist{-0.01, 0.02, 0.0, 0.0, 0.001};
  cv::Mat x, y;
  for (auto _ : state) cv::initUndistortRectifyMap(K, dist, cv::Mat(), K, cv::Size(4000, 2250), CV_32FC1, x, y);
}
BENCHMARK(LutOpenCv)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1M patches on the ground of the synthetic block, each seen by up to 6 cameras.
struct MillionPatches {
  densify::testing::SyntheticBlock block{{{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}};
  ClusterScene scene;
  Parameters parameters;
  std::vector<std::vector<uint32_t>> lists;
  MillionPatches() {
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> ux(0.0f, 68.0f), uy(0.0f, 27.2f), noise(-0.02f, 0.02f);
    // offsets starts with 0 so that group g covers cameras[offsets[g]] up to, but not including,
    // cameras[offsets[g + 1]]. Groups of 3 and then 6 cameras give 0, 3, 9.
    scene.cameraGroups.offsets = {0};
    while (scene.points.size() < 1'000'000) {
      const Vec3f X(ux(rng), uy(rng), noise(rng));
      std::vector<uint16_t> seen;
      // Cameras are tried in index order and the scan stops at six, so a patch seen by more keeps
      // those with the lowest indices.
      for (std::size_t c = 0; c < block.cameras.size() && seen.size() < 6; ++c) {
        Vec2f px;
        if (block.cameras.project(c, X, px)) seen.push_back(static_cast<uint16_t>(c));
      }
      // Rejected before anything is pushed, which keeps the parallel arrays equally long; the
      // outer loop draws again until a million patches are accepted.
      if (seen.size() < 3) continue;
      scene.points.push_back({X.x(), X.y(), X.z()});
      scene.normals.push_back({0, 0, 1});
      scene.scores.push_back(0.9f);
      scene.qualityValues.push_back(0.5f);
      scene.referenceCameras.push_back(seen[0]);
      scene.referenceLevels.push_back(0);
      // Taken before the group's end offset is pushed: for the first patch offsets holds one
      // entry, giving index 0. After the push it would point one group too far.
      scene.cameraGroupIndices.push_back(scene.cameraGroups.offsets.size() - 1);
      scene.cameraGroups.cameras.insert(scene.cameraGroups.cameras.end(), seen.begin(), seen.end());
      scene.cameraGroups.offsets.push_back(scene.cameraGroups.cameras.size());
    }
    scene.cameraGraph = makeCompleteCameraGraph(block.cameras.size());
    lists = cameraPointLists(block.cameras.size(), scene.cameraGroupIndices, scene.cameraGroups);
    for (std::size_t c = 0; c < block.cameras.size(); ++c) {
      const cv::Mat& grey = block.images[c];
      // Capturing the Mat by value shares its pixels through the reference count. The flat index
      // below needs one 8-bit channel stored without row gaps; a grey of 0x80 becomes 0x808080.
      scene.colorImageFetchers.push_back([grey](std::vector<uint32_t>& pixels, uint64_t& rows, uint64_t& cols) {
        rows = static_cast<uint64_t>(grey.rows);
        cols = static_cast<uint64_t>(grey.cols);
        pixels.resize(rows * cols);
        for (int i = 0; i < grey.rows * grey.cols; ++i) pixels[i] = grey.data[i] * 0x010101u;
      });
      scene.maskFetchers.push_back([](std::vector<MaskPixelValue>& pixels, uint64_t& rows, uint64_t& cols) {
        pixels.clear();
        rows = 0;
        cols = 0;
      });
    }
  }
};
MillionPatches& million() {
  // Built on the first call, which the benchmarks make ahead of their timed loops. Later ones
  // reuse the same object, so none may alter it.
  static MillionPatches m;
  return m;
}

void FilterByVisibility(benchmark::State& state) {
  auto& m = million();
  for (auto _ : state) {
    std::vector<uint8_t> keep(m.scene.points.size(), 1);
    const auto& sc = m.scene;
    const auto& pr = m.parameters;
    filterByVisibility(static_cast<int>(state.range(0)), sc.referenceCameras, sc.referenceLevels,
                       sc.cameraGroupIndices, sc.cameraGroups, sc.points, sc.normals, sc.scores, m.block.cameras,
                       sc.cameraGraph, pr.exp.cellSize, pr.score.imageLevel, pr.score.gridSize, 4,
                       pr.init.znccThreshold, pr.init.cosMaxAngle, pr.exp.minFilledCells, keep, {}, {});
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(m.scene.points.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(FilterByVisibility)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void Colorize(benchmark::State& state) {
  auto& m = million();
  for (auto _ : state) {
    // The copy is kept out of the timing. It is needed because colorizePoints is handed mutable
    // arrays, and the shared scene has to stay as built for the other benchmarks and passes.
    state.PauseTiming();
    ClusterScene scene = m.scene;
    state.ResumeTiming();
    colorizePoints(static_cast<int>(state.range(0)), 200, true, m.block.cameras, scene.colorImageFetchers,
                   scene.maskFetchers, m.lists, scene.points, scene.normals, scene.colors, scene.scores,
                   scene.qualityValues, scene.referenceCameras, scene.referenceLevels, scene.cameraGroupIndices, {});
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(m.scene.points.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Colorize)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The region test per point, with and without the run's timing of the caller's predicate.
void RegionFilter(benchmark::State& state) {
  auto& m = million();
  RegionOfInterest roi = [](const Eigen::Vector3f& X) { return X.x() < 60.0f; };
  model::CallbackClock clock;
  // Argument 1 wraps the predicate, argument 0 leaves it bare; the difference between the two
  // results is the cost of timing each call.
  if (state.range(0) == 1) roi = model::timedCallback(roi, clock);
  for (auto _ : state) {
    std::vector<uint8_t> keep(m.scene.points.size(), 1);
    regionOfInterestFilter(8, m.scene.points, roi, keep);
  }
  // Inverting points per second gives seconds per point: a million points in 5 ms is 5e-9, which
  // the console prints as 5n.
  state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(m.scene.points.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(RegionFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
