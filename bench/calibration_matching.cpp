// Matching workers of the calibration on the brighton_beach photos' own keypoints (the run's
// half-resolution binary descriptors), all 153 pairs, 8 threads, each beside its OpenCV peer on
// the same input:
// - descriptor matching (MatchProcessing) beside cv::BFMatcher knnMatch with the ratio test, the
//   pairs spread over the same 8 threads;
// - essential-matrix verification (MatchProcessingGeom) beside cv::findEssentialMat (RANSAC) on the
//   same matches;
// - guided matching near the tracks of a calibrated synthetic block (10k keypoints per image),
//   per image, beside cv::BFMatcher knnMatch of two whole images.
// The machine is shared with other builds: figures are rough.

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <omp.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "BrightonSteps.h"
#include "GuidedScene.h"
#include "NearTrackLists.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {



// Inputs are built lazily on first use and kept for the life of the process: photos() runs the
// steps before calibration once, and guidedScene() generates one synthetic block. The benchmarks
// then read these shared objects. BM_MatchingWorkerAllPairs also writes: it leaves its matches in
// Photos::matched, and both verification benchmarks start from them. It therefore has to run
// first, which the order of registration gives; if it is filtered out, they skip. Counters hold
// the result of the last iteration, while rates cover the whole timed run.
constexpr int kThreads = 8;

// The descriptors of one image as OpenCV's binary descriptor rows.
cv::Mat toCvDescriptors(const DescMat& d) {
  // A descriptor row is wordsPerRow 64-bit words, so OpenCV sees eight times as many byte columns:
  // 4 words become 32 columns. The order of bytes within a word does not matter, because the
  // Hamming distance counts differing bits and both sides are laid out alike.
  cv::Mat m(static_cast<int>(d.rows), static_cast<int>(8 * d.wordsPerRow), CV_8U);
  // A newly created matrix is continuous, so one copy fills all rows. This needs words to hold
  // exactly rows times wordsPerRow entries. With no rows there is nothing to copy and the data
  // pointer may be null.
  if (d.rows > 0) std::memcpy(m.data, d.words.data(), d.words.size() * sizeof(uint64_t));
  return m;
}

struct Photos {
  testphotos::BrightonSteps steps;
  std::vector<ImagePair> pairs;  // every pair
  std::vector<cv::Mat> descriptors;
  // Empty until BM_MatchingWorkerAllPairs has run; the verification benchmarks test its pairs for
  // that.
  MatchSet matched;  // every pair matched by our worker
};

Photos* photos() {
  // The lambda runs on the first call only. A failure is kept too, as an empty optional, so later
  // callers get a null pointer at once instead of repeating the steps.
  static std::optional<Photos> shared = []() -> std::optional<Photos> {
    const auto folder = tillora::testing::sharedData("brighton_beach");
    if (!folder) return std::nullopt;
    // The process id keeps two runs on the same machine out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("calibration_matching_bench_" + std::to_string(::getpid()));
    fs::create_directories(work);
    auto steps = testphotos::runStepsBeforeCalibration(*folder, work);
    // The folder goes before the result is tested, so it is removed on failure as well. Nothing
    // used afterwards may depend on files in it.
    fs::remove_all(work);
    if (!steps) return std::nullopt;
    Photos p{std::move(*steps), {}, {}, {}};
    const std::size_t n = p.steps.photos.cameras.size();
    // Pairs are listed with the lower index first and without self pairs: n images give n(n-1)/2
    // of them, so 18 images give 153.
    for (uint32_t a = 0; a < n; ++a)
      for (uint32_t b = a + 1; b < n; ++b) p.pairs.emplace_back(a, b);
    // The features are read through p.steps, since the local steps has been moved from by now.
    for (std::size_t i = 0; i < n; ++i) p.descriptors.push_back(toCvDescriptors(p.steps.features->descriptors()[i]));
    return p;
  }();
  return shared ? &*shared : nullptr;
}

// The flags and match lists run parallel to the pairs: entry k of each belongs to pair k. The
// worker fills the set it is given, so an iteration needs a new one.
MatchSet unmatchedSet(const Photos& p) {
  return MatchSet(p.steps.photos.cameras.imageIds(), p.pairs, std::vector<bool>(p.pairs.size(), false),
                  std::vector<std::vector<DescriptorMatch>>(p.pairs.size()));
}

void BM_MatchingWorkerAllPairs(benchmark::State& state) {
  Photos* p = photos();
  if (!p) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const LoggerCallbacks quiet;
  std::size_t matches = 0;
  for (auto _ : state) {
    MatchSet set = unmatchedSet(*p);
    MatchProcessing worker({kThreads, false}, false, *p->steps.features, set, imagePathOf(p->steps.photos.cameras),
                           quiet);
    worker.runStep("Computing matches", kThreads, [](int) {});
    matches = 0;
    for (const auto& list : set.matches) matches += list.size();
    // Handing the result over also frees the set of the iteration before, which should not count
    // as matching time.
    state.PauseTiming();
    p->matched = std::move(set);
    state.ResumeTiming();
  }
  // The library divides this total by the elapsed wall time: 153 pairs over 3 iterations in 9 s
  // give 51 pairs per second.
  state.counters["pairs_per_s"] = benchmark::Counter(static_cast<double>(p->pairs.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
  state.counters["matches"] = static_cast<double>(matches);
}
// Wall time is the measure because the work is spread over threads, which the main thread's CPU
// time would not show.
BENCHMARK(BM_MatchingWorkerAllPairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenCvBFMatcherRatioAllPairs(benchmark::State& state) {
  Photos* p = photos();
  if (!p) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  std::size_t matches = 0;
  for (auto _ : state) {
    // One slot per pair lets the threads count without a lock, as no two of them write the same
    // element. The sum is taken after the parallel loop.
    std::vector<std::size_t> kept(p->pairs.size(), 0);
#pragma omp parallel for schedule(dynamic) num_threads(kThreads)
    for (std::size_t k = 0; k < p->pairs.size(); ++k) {
      // The matcher and its result list are local to the loop body, so threads share nothing but
      // the descriptors they read.
      cv::BFMatcher matcher(cv::NORM_HAMMING);
      std::vector<std::vector<cv::DMatch>> knn;
      matcher.knnMatch(p->descriptors[p->pairs[k].first], p->descriptors[p->pairs[k].second], knn, 2);
      // A second image with fewer than two descriptors yields shorter lists, hence the size test
      // before m[1] is read. The ratio test is strict: distances 40 and 60 pass because 40 < 48,
      // 50 and 60 fail, and two equal distances fail even at 0.
      for (const auto& m : knn)
        if (m.size() == 2 && m[0].distance < 0.8f * m[1].distance) ++kept[k];
    }
    matches = 0;
    for (const std::size_t c : kept) matches += c;
  }
  state.counters["pairs_per_s"] = benchmark::Counter(static_cast<double>(p->pairs.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
  state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_OpenCvBFMatcherRatioAllPairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_VerificationWorkerAllPairs(benchmark::State& state) {
  Photos* p = photos();
  if (!p || p->matched.pairs.empty()) {
    state.SkipWithError("brighton_beach is not present or the matching benchmark did not run");
    return;
  }
  const LoggerCallbacks quiet;
  HomPointsCalculator points(*p->steps.features, p->steps.photos.cameras);
  // Runs once ahead of the loop, so this preparation is not part of the verification time.
  points.runStep("Homogeneous points", kThreads, [](int) {});
  std::size_t verified = 0;
  for (auto _ : state) {
    // The worker receives a pointer to the set, so it gets a copy and the next iteration, like the
    // OpenCV benchmark, starts from the unverified matches. The copy is inside the timed part.
    MatchSet set = p->matched;
    TwoImageRelationMatrix relations;
    relations.imageNames = p->steps.photos.cameras.imagePaths();
    MatchProcessingGeom::Settings settings;
    MatchProcessingGeom worker({kThreads, false}, settings, &p->steps.photos.cameras, p->steps.features.get(), &set,
                               &relations, &quiet);
    worker.runStep("Verifying matches", kThreads, [](int) {});
    verified = relations.validRelationCount();
  }
  state.counters["pairs_per_s"] = benchmark::Counter(static_cast<double>(p->pairs.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
  state.counters["verified_pairs"] = static_cast<double>(verified);
}
BENCHMARK(BM_VerificationWorkerAllPairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenCvFindEssentialMatAllPairs(benchmark::State& state) {
  Photos* p = photos();
  if (!p || p->matched.pairs.empty()) {
    state.SkipWithError("brighton_beach is not present or the matching benchmark did not run");
    return;
  }
  const auto& keypoints = p->steps.features->keypoints();
  // The photos' pinhole at the keypoints' half resolution.
  const cv::Mat K = (cv::Mat_<double>(3, 3) << 2344.0 * 0.5, 0, 1000, 0, 2344.0 * 0.5, 562.5, 0, 0, 1);
  std::size_t verified = 0;
  for (auto _ : state) {
    // Elements are char and not bool because std::vector<bool> packs several flags into one byte,
    // and threads writing neighbouring flags would then race.
    std::vector<char> ok(p->matched.pairs.size(), 0);
#pragma omp parallel for schedule(dynamic) num_threads(kThreads)
    for (std::size_t k = 0; k < p->matched.pairs.size(); ++k) {
      const auto [a, b] = p->matched.pairs[k];
      const auto& list = p->matched.matches[k];
      // A pair with fewer than 20 matches could not reach the 20 inliers asked for below; it keeps
      // its 0 and saves the RANSAC run.
      if (list.size() < 20) continue;
      std::vector<cv::Point2d> first, second;
      for (const DescriptorMatch& m : list) {
        first.emplace_back(keypoints[a][m.first].x, keypoints[a][m.first].y);
        second.emplace_back(keypoints[b][m.second].x, keypoints[b][m.second].y);
      }
      cv::Mat mask;
      const cv::Mat E = cv::findEssentialMat(first, second, K, cv::RANSAC, 0.999, 2.0, mask);
      // The estimate may come back empty, so that is tested before the mask is counted. A pair
      // with 19 inliers fails, one with 20 passes.
      ok[k] = !E.empty() && cv::countNonZero(mask) >= 20;
    }
    verified = 0;
    for (const char v : ok) verified += v != 0;
  }
  state.counters["pairs_per_s"] = benchmark::Counter(static_cast<double>(p->pairs.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
  state.counters["verified_pairs"] = static_cast<double>(verified);
}
BENCHMARK(BM_OpenCvFindEssentialMatAllPairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Built on the first call, ahead of the caller's timing loop, and then shared. The callers hand
// out copies of its tracks so that the scene stays as generated.
synthetic::Scene& guidedScene() {
  // About 10k keypoints per photo of the three.
  static synthetic::Scene scene = synthetic::makeScene(10000);
  return scene;
}

void BM_GuidedMatchingPerImage(benchmark::State& state) {
  synthetic::Scene& scene = guidedScene();
  const LoggerCallbacks quiet;
  std::size_t found = 0;
  for (auto _ : state) {
    PointTrackVector tracks = scene.tracks;
    // Declared before processing, which is built on its members, and so destroyed after it.
    NearTrackLists processingLists;
    ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {kThreads, false},
                      scene.block.cameras, tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                      quiet);
    std::vector<std::vector<DescriptorMatch>> matches;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    processing.newMatches(scene.features, matches, pairs);
    found = 0;
    for (const auto& list : matches) found += list.size();
  }
  const double images = static_cast<double>(scene.block.cameras.size());
  // The inverted rate is time per image: 3 images over 10 iterations in 6 s give 0.2 s.
  state.counters["s_per_image"] = benchmark::Counter(images * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["keypoints_per_image"] =
      static_cast<double>(scene.features.keypoints()[0].size() + scene.features.keypoints()[1].size()) / 2.0;
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_GuidedMatchingPerImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The keypoints of each image near the tracks it sees (the rematching's first step, every image
// on its own thread, all entering one shared table).
void BM_MatchesNearTracks(benchmark::State& state) {
  synthetic::Scene& scene = guidedScene();
  const LoggerCallbacks quiet;
  for (auto _ : state) {
    PointTrackVector tracks = scene.tracks;
    NearTrackLists processingLists;
    ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {kThreads, false},
                      scene.block.cameras, tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                      quiet);
    // The table is filled by the call, so an iteration starts with an empty one.
    ReMatchProcessing::NearTrackTable table;
    processing.computeMatchesNearTrack(scene.features, table);
    benchmark::DoNotOptimize(table.size());
  }
}
BENCHMARK(BM_MatchesNearTracks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvBFMatcherTwoWholeImages(benchmark::State& state) {
  synthetic::Scene& scene = guidedScene();
  // Converted once before the loop, so the copying into OpenCV matrices is not timed.
  const std::vector<cv::Mat> descriptors{toCvDescriptors(scene.features.descriptors()[0]),
                                         toCvDescriptors(scene.features.descriptors()[1])};
  for (auto _ : state) {
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    matcher.knnMatch(descriptors[0], descriptors[1], knn, 2);
    benchmark::DoNotOptimize(knn.data());
  }
  state.counters["keypoints_per_image"] = static_cast<double>(descriptors[0].rows + descriptors[1].rows) / 2.0;
}
BENCHMARK(BM_OpenCvBFMatcherTwoWholeImages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
