// The keypoint phase on the brighton_beach photos beside `colmap feature_extractor` (CPU, 8
// threads) in the same run, and the track building on synthetic matches of 2,000 images with the
// memory limit forcing the filter passes. The machine is shared with other builds: figures are
// rough. The photo benchmarks skip when the shared data or colmap is absent.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchMemory.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/TrackGenerator.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;


CameraImageVector makeCameras(const std::vector<std::string>& paths, int width, int height) {
  CameraImageVector cameras;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    PerspectiveCamera3 lens(2344, width / 2.0, height / 2.0, 0.0, 0.0, 0.0, width, height);
    lens.setId(1);
    cameras.images.emplace_back(paths[i], CalibCamera(lens, 1000 + i, ShutterModel::GlobalShutter), 3.0, 6.0,
                                OpkPrior(), 0.0, true);
    cameras[i].status = Enabled;
  }
  return cameras;
}

std::vector<std::string> brightonPhotos() { return tillora::testing::sharedDataFiles("brighton_beach", ".JPG"); }

void BM_KeypointsBrighton(benchmark::State& state) {
  const std::vector<std::string> files = brightonPhotos();
  if (files.empty()) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  std::size_t keypoints = 0;
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CameraImageVector cameras = makeCameras(files, 4000, 2250);
    std::vector<FeatureExtractionImageInfo> infos;
    for (const auto& f : files) infos.push_back({f, 1, 0});
    ioimage::converters::PixelRangeAndWeightsConfig weights;
    weights.weights = {0.299, 0.587, 0.114};
    InitialProcessingSettings settings;
    settings.maxCPUs = 8;
    settings.writeWorkFiles = false;
    auto logger = std::make_unique<LoggerCallbacks>();
    resetPeakRss();
    state.ResumeTiming();
    auto [features, processed] =
        modules::extractFeatures(settings, infos, {{1, weights}}, cameras, logger, InitialProcessingCallbacks{}, {});
    peak = statusMiB("VmHWM:");
    keypoints = 0;
    for (std::size_t i = 0; i < files.size(); ++i) keypoints += features->keypointCount(i);
  }
  state.counters["keypoints"] = static_cast<double>(keypoints);
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_KeypointsBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ColmapFeatureExtractorBrighton(benchmark::State& state) {
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach or colmap is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / ("tillora_colmap_features_" + std::to_string(::getpid()));
  double peakMiB = 0;
  for (auto _ : state) {
    fs::remove_all(work);
    fs::create_directories(work);
    const auto start = std::chrono::steady_clock::now();
    const std::string out = tillora::testing::runCommand(
        "/usr/bin/time -f 'peak_kib=%M' colmap feature_extractor --database_path " + (work / "db.db").string() +
        " --image_path " + folder->string() + " --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads 8 2>&1");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const auto at = out.rfind("peak_kib=");
    if (at != std::string::npos) peakMiB = std::stod(out.substr(at + 9)) / 1024.0;
  }
  state.counters["peak_rss_MiB"] = peakMiB;
  fs::remove_all(work);
}
BENCHMARK(BM_ColmapFeatureExtractorBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// 2,000 images in a strip: image i sees the scene points 300 i .. 300 i + 1499 as its keypoints,
// so that neighbours share 1,200, 900 and 600 points; each image is matched with its next three
// neighbours by up to 1,000 of the shared points (tracks of about five images). The memory limit
// (arg 1) keeps a fraction of the observations and forces the filter passes.
void BM_GenerateTracksSynthetic(benchmark::State& state) {
  constexpr uint32_t kImages = 2000, kKeypoints = 1500, kStep = 300, kMatches = 1000;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(0.0f, 1000.0f);
  std::vector<std::vector<Keypoint>> keypoints(kImages);
  for (auto& list : keypoints)
    for (uint32_t k = 0; k < kKeypoints; ++k) list.push_back({coordinate(random), coordinate(random) * 0.75f, 2.0f});
  std::vector<ImagePair> pairs;
  std::vector<std::vector<DescriptorMatch>> matches;
  for (uint32_t i = 0; i < kImages; ++i)
    for (uint32_t j = i + 1; j <= std::min<uint32_t>(i + 3, kImages - 1); ++j) {
      pairs.emplace_back(i, j);
      std::vector<DescriptorMatch> list;
      const uint32_t shift = (j - i) * kStep;  // point g is keypoint g - 300 i in i, g - 300 j in j
      for (uint32_t a = shift; a < kKeypoints && list.size() < kMatches; ++a) list.push_back({a, a - shift, 0.5f});
      matches.push_back(std::move(list));
    }
  const std::vector<std::vector<std::optional<float>>> depths(kImages);
  const uint32_t limit = state.range(0) == 0 ? 4294967295u : static_cast<uint32_t>(state.range(0));
  std::size_t count = 0;
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CameraImageVector cameras = makeCameras(std::vector<std::string>(kImages, "/synthetic.jpg"), 1000, 750);
    resetPeakRss();
    state.ResumeTiming();
    const auto tracks =
        TrackGenerator::generateTracks(cameras, pairs, matches, keypoints, depths, LoggerCallbacks{}, limit, 1.0);
    peak = statusMiB("VmHWM:");
    count = tracks.size();
  }
  state.counters["tracks"] = static_cast<double>(count);
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_GenerateTracksSynthetic)->Arg(0)->Arg(2000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
