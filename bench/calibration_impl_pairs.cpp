// Pair selection on 1,000 to 10,000 geolocated images (time and peak memory), the slice-tree
// neighbour rule alone, the distance rule alone beside a cv::flann radius search of the same positions, and the pairs and matching phases
// on the brighton_beach photos beside `colmap exhaustive_matcher` (CPU, 8 threads) in the same
// run, given a COLMAP database with the photos' features in TILLORA_COLMAP_FEATURES_DB. The
// machine is shared with other builds: figures are rough.

#include <benchmark/benchmark.h>

#include <opencv2/flann.hpp>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "BenchMemory.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

// A generator whose flag words the benchmarks read to keep the rule's work from being optimised away.
struct InspectableGenerator : PairGenerator {
  using PairGenerator::PairGenerator;
  using PairGenerator::flag;
};

// n photos flown in lines of 50, 13.5 m apart along a line and 30 m between lines.
CameraImageVector gridOfImages(std::size_t n, HeightMap& heights) {
  CameraImageVector cameras;
  for (std::size_t i = 0; i < n; ++i) {
    PerspectiveCamera3 lens(2344, 2000, 1125, 0.0, 0.0, 0.0, 4000, 2250);
    lens.setId(1);
    cameras.images.emplace_back("/grid/" + std::to_string(i) + ".jpg",
                                CalibCamera(lens, 1000 + i, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(),
                                0.0, true);
    cameras[i].status = Enabled;
    const double along = 13.5 * static_cast<double>(i % 50), across = 30.0 * static_cast<double>(i / 50);
    cameras[i].setGeolocation(500000.0 + along, 4000000.0 + across, 100.0);
    heights[i] = 0.0;
  }
  return cameras;
}

void BM_SelectImagePairs(benchmark::State& state) {
  HeightMap heights;
  const CameraImageVector cameras = gridOfImages(static_cast<std::size_t>(state.range(0)), heights);
  InitialProcessingSettings run;
  run.matchWithGPSTriangulation = state.range(1) != 0;
  const auto logger = std::make_unique<LoggerCallbacks>();
  InitialProcessingCallbacks callbacks;
  callbacks.cancel = [] { return false; };
  std::size_t pairs = 0;
  for (auto _ : state) {
    resetPeakRss();
    pairs = selectImagePairs(makePairGeneratorSettings(run), nullptr, cameras, heights, PointTrackControlVector(),
                             logger, callbacks).pairs.size();
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
}
// The similarity pairs of images extracted tile by tile, whose histograms are made from their
// 10,000 binary descriptors first (as on a 75-photo flight), on 1 thread or on the given budget.
void BM_SimilarityPairsFromDescriptors(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  HeightMap heights;
  CameraImageVector cameras = gridOfImages(n, heights);
  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0);
  features.resize(n);
  std::mt19937_64 random(3);
  for (std::size_t i = 0; i < n; ++i) {
    DescMat& d = features.descriptors()[i];
    d = DescMat(10000, 0);
    for (auto& word : d.words) word = random();
  }
  PointTrackVector tracks;
  PointTrackControlVector controls;
  LoggerCallbacks logger;
  PairGenerator::Settings settings;
  settings.maxImagesCountForSimilarityMatching = 2;
  const ThreadBudgetScope budget(static_cast<unsigned>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& h : features.histograms()) h.bins.fill(0);
    PairGeneratorHist generator(settings, heights, &features, cameras, tracks, controls, [] { return false; },
                                &logger);
    state.ResumeTiming();
    generator.addPairsImageSimilarity(2, true);
  }
}
BENCHMARK(BM_SimilarityPairsFromDescriptors)
    ->Args({75, 1})
    ->Args({75, 15})
    ->ArgNames({"images", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Second argument: the slice-tree neighbour rule on (1, the default) or off (0).
BENCHMARK(BM_SelectImagePairs)
    ->ArgsProduct({{1000, 5000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DistanceRule(benchmark::State& state) {
  HeightMap heights;
  const CameraImageVector cameras = gridOfImages(static_cast<std::size_t>(state.range(0)), heights);
  PointTrackVector tracks;
  PointTrackControlVector controls;
  const LoggerCallbacks logger;
  for (auto _ : state) {
    InspectableGenerator generator({}, heights, cameras, tracks, controls, [] { return false; }, &logger);
    generator.addPairsGeoDistance(20.25);
    benchmark::DoNotOptimize(generator.flag(0, 1));
  }
}
BENCHMARK(BM_DistanceRule)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The slice-tree neighbour rule from the geolocations (the flag matrix is made and cleared outside
// the timing).
void BM_TriangleSensorRule(benchmark::State& state) {
  HeightMap heights;
  const CameraImageVector cameras = gridOfImages(static_cast<std::size_t>(state.range(0)), heights);
  PointTrackVector tracks;
  PointTrackControlVector controls;
  const LoggerCallbacks logger;
  PairGenerator generator({}, heights, cameras, tracks, controls, [] { return false; }, &logger);
  double median = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    generator.setExistingPairs({});
    state.ResumeTiming();
    median = generator.addPairsTriangleSensor(PairGenerator::kAllSensors, true);
  }
  state.counters["pairs"] = static_cast<double>(generator.collectPairs(PairTriangleSensor).size());
  state.counters["median_m"] = median;
}
BENCHMARK(BM_TriangleSensorRule)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same positions and radius through a kd-tree (index built inside the timing).
void BM_FlannRadiusSearch(benchmark::State& state) {
  HeightMap heights;
  const CameraImageVector cameras = gridOfImages(static_cast<std::size_t>(state.range(0)), heights);
  cv::Mat points(static_cast<int>(cameras.size()), 3, CV_32F);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    points.at<float>(static_cast<int>(i), 0) = static_cast<float>(cameras[i].geolocation.x() - 500000.0);
    points.at<float>(static_cast<int>(i), 1) = static_cast<float>(cameras[i].geolocation.y() - 4000000.0);
    points.at<float>(static_cast<int>(i), 2) = 0.0f;
  }
  std::size_t found = 0;
  for (auto _ : state) {
    cv::flann::Index index(points, cv::flann::KDTreeIndexParams(1));
    found = 0;
    for (int i = 0; i < points.rows; ++i) {
      std::vector<int> indices(64);
      std::vector<float> distances(64);
      found += static_cast<std::size_t>(index.radiusSearch(points.row(i), indices, distances, 20.25f * 20.25f, 64));
    }
  }
  state.counters["neighbours"] = static_cast<double>(found);
}
BENCHMARK(BM_FlannRadiusSearch)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<std::string> brightonPhotos() { return tillora::testing::sharedDataFiles("brighton_beach", ".JPG"); }

// Keypoints (full resolution, outside the timing), then the pairs phase and verified matching:
// arg 0 with the generated pairs, arg 1 with every pair.
void BM_PairsAndMatchingBrighton(benchmark::State& state) {
  const std::vector<std::string> files = brightonPhotos();
  if (files.empty()) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  CameraImageVector cameras;
  std::vector<FeatureExtractionImageInfo> infos;
  HeightMap heights;
  for (std::size_t i = 0; i < files.size(); ++i) {
    PerspectiveCamera3 lens(2344, 2000, 1125, 0.0, 0.0, 0.0, 4000, 2250);
    lens.setId(1);
    cameras.images.emplace_back(files[i], CalibCamera(lens, 1000 + i, ShutterModel::GlobalShutter), 3.0, 6.0,
                                OpkPrior(), 0.0, true);
    cameras[i].status = Enabled;
    infos.push_back({files[i], 1, 0});
    heights[i] = 0.0;
  }
  PixelRangeMap ranges;
  ranges[1].pixelRanges[0] = ioimage::PixelRange{0, 255};
  ranges[1].weights = {0.299, 0.587, 0.114};
  InitialProcessingSettings settings;
  settings.maxCPUs = 8;
  settings.writeWorkFiles = false;
  settings.matchAll = state.range(0) == 1;
  const auto logger = std::make_unique<LoggerCallbacks>();
  InitialProcessingCallbacks callbacks;
  callbacks.cancel = [] { return false; };
  auto [features, processed] = modules::extractFeatures(settings, infos, ranges, cameras, logger, callbacks, {});
  std::size_t pairs = 0, verified = 0;
  for (auto _ : state) {
    const SelectedPairs selected = selectImagePairs(makePairGeneratorSettings(settings), features.get(), cameras,
                                                    heights, PointTrackControlVector(), logger, callbacks);
    auto [matches, relations] =
        modules::matchFeatures(settings, selected.pairs, {}, cameras, *features, false, logger, callbacks);
    pairs = selected.pairs.size();
    verified = relations.validRelationCount();
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["verified"] = static_cast<double>(verified);
}
BENCHMARK(BM_PairsAndMatchingBrighton)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// COLMAP's exhaustive matcher on a copy of a database holding the photos' features.
void BM_ColmapExhaustiveMatcherBrighton(benchmark::State& state) {
  const char* source = std::getenv("TILLORA_COLMAP_FEATURES_DB");
  if (!source || !fs::exists(source) || !tillora::testing::hasCommand("colmap") ||
      !tillora::testing::hasCommand("sqlite3")) {
    state.SkipWithError("TILLORA_COLMAP_FEATURES_DB, colmap or sqlite3 is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / ("tillora_colmap_matching_" + std::to_string(::getpid()));
  fs::create_directories(work);
  const fs::path database = work / "db.db";
  for (auto _ : state) {
    fs::copy_file(source, database, fs::copy_options::overwrite_existing);
    tillora::testing::runCommand("sqlite3 '" + database.string() +
                                 "' 'delete from matches; delete from two_view_geometries;'");
    const auto start = std::chrono::steady_clock::now();
    tillora::testing::runCommand("colmap exhaustive_matcher --database_path " + database.string() +
                                 " --SiftMatching.use_gpu 0 --SiftMatching.num_threads 8 > " +
                                 (work / "log.txt").string() + " 2>&1");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["verified"] = std::atof(
        tillora::testing::runCommand("sqlite3 '" + database.string() +
                                     "' 'select count(*) from two_view_geometries where config >= 2'")
            .c_str());
  }
  fs::remove_all(work);
}
BENCHMARK(BM_ColmapExhaustiveMatcherBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
