// Extraction and float matching on the 18 brighton_beach photos beside OpenCV's SIFT, brute force
// and FLANN matchers, idle and beside an 8-thread CPU load. The machine is shared: figures are rough.
//
//   build/bench/features_photos_bench --benchmark_filter=Extract
//   build/bench/features_photos_bench --benchmark_filter=Match
//
// COLMAP's CPU extraction and exhaustive matching on the same photos (full resolution, 8,000
// features) run from bench/features_colmap.sh (COLMAP 3.8 from Debian: apt-get install colmap).
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/FeaturesController.h"
#include "kwarel_calibration_features/KeypointSelectors.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/flann.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

using namespace kwarel::calibration;

namespace {

constexpr int kPhotos = 18;

// The 8-bit luminance of every photo at full resolution, or nothing without the data.
const std::optional<std::vector<cv::Mat>>& photos()
{
    static const std::optional<std::vector<cv::Mat>> all = []() -> std::optional<std::vector<cv::Mat>> {
        const auto dir = tillora::testing::sharedData("brighton_beach");
        if (!dir)
            return std::nullopt;
        kwarel::ioimage::initialize();
        std::vector<cv::Mat> out(kPhotos);
        for (int i = 0; i < kPhotos; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "DJI_00%02d.JPG", 18 + i);
            const auto m = kwarel::ioimage::converters::readLuminance8((*dir / name).string());
            out[static_cast<std::size_t>(i)] =
                cv::Mat(static_cast<int>(m.rows()), static_cast<int>(m.cols()), CV_8UC1,
                        const_cast<std::uint8_t*>(m.data()))
                    .clone();
        }
        return out;
    }();
    return all;
}

const std::vector<cv::Mat>& scaled(double scale)
{
    static std::mutex mutex;
    static std::map<double, std::vector<cv::Mat>> cache;
    std::lock_guard lock(mutex);
    auto& v = cache[scale];
    if (v.empty())
        for (const auto& p : *photos()) {
            cv::Mat s;
            if (scale == 1.0)
                s = p;
            else
                cv::resize(p, s, cv::Size(), scale, scale, cv::INTER_AREA);
            v.push_back(s);
        }
    return v;
}

FloatImage toFloat(const cv::Mat& g)
{
    FloatImage img(g.rows, g.cols);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            img(r, c) = g.at<std::uint8_t>(r, c) / 255.0f;
    return img;
}

// CPU seconds of the whole process (all threads) since the start.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Eight busy threads beside the measured run, for the "busy machine" figures.
class Load {
public:
    explicit Load(int threads)
    {
        for (int t = 0; t < threads; ++t)
            workers_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_.load(std::memory_order_relaxed))
                    for (int k = 0; k < 10000; ++k)
                        x = x * 1.0000001 + 1e-9;
            });
    }
    ~Load()
    {
        stop_ = true;
        for (auto& w : workers_)
            w.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

struct Features {
    std::vector<KeypointList> keypoints;
    std::vector<DescMat> descriptors;
};

Features extractAll(double scale, int target, int photoCount)
{
    const auto& images = scaled(scale);
    Features f;
    f.keypoints.resize(static_cast<std::size_t>(photoCount));
    f.descriptors.resize(static_cast<std::size_t>(photoCount));
    kwarel::calibration::parallelTasks(static_cast<std::size_t>(photoCount), [&](std::size_t k) {
        auto c = FeaturesController::create(KeypointDetectorType::SIFT, DescriptorExtractorType::SIFT,
                                            KeypointSelectorAlgo::SDCOri, FeaturesTransformationType::Default, false,
                                            FeatureLogger{});
        c->setParameters(scale, 4000, 2250, target, 0);
        c->run(toFloat(images[k]), f.keypoints[k], f.descriptors[k]);
    });
    return f;
}

void extractionCounters(benchmark::State& state, std::size_t features, int photoCount, double cpuBefore)
{
    state.counters["features/photo"] = static_cast<double>(features) / photoCount;
    state.counters["s/photo"] = benchmark::Counter(
        photoCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (state.range(3) == 0) // with the load beside, the process clock counts the load too
        state.counters["cpu s"] = processCpuSeconds() - cpuBefore;
}

// Args: scale in percent, keypoint cap, threads, load threads, photos.
void BM_ExtractSift(benchmark::State& state)
{
    if (!photos()) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const int photoCount = static_cast<int>(state.range(4));
    scaled(scale);
    ThreadBudgetScope budget(static_cast<unsigned>(state.range(2)));
    std::size_t features = 0;
    const double cpuBefore = processCpuSeconds();
    {
        Load load(static_cast<int>(state.range(3)));
        for (auto _ : state) {
            const Features f = extractAll(scale, static_cast<int>(state.range(1)), photoCount);
            features = 0;
            for (const auto& k : f.keypoints)
                features += k.size();
        }
    }
    extractionCounters(state, features, photoCount, cpuBefore);
}

void BM_OpenCvSift(benchmark::State& state)
{
    if (!photos()) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const int photoCount = static_cast<int>(state.range(4));
    const auto& images = scaled(scale);
    const int previous = cv::getNumThreads();
    cv::setNumThreads(static_cast<int>(state.range(2)));
    std::size_t features = 0;
    const double cpuBefore = processCpuSeconds();
    {
        Load load(static_cast<int>(state.range(3)));
        for (auto _ : state) {
            features = 0;
            auto sift = cv::SIFT::create(static_cast<int>(state.range(1)));
            for (int i = 0; i < photoCount; ++i) {
                std::vector<cv::KeyPoint> kps;
                cv::Mat d;
                sift->detectAndCompute(images[static_cast<std::size_t>(i)], cv::noArray(), kps, d);
                features += kps.size();
            }
        }
    }
    cv::setNumThreads(previous);
    extractionCounters(state, features, photoCount, cpuBefore);
}

void extractionArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"scale%", "cap", "threads", "load", "photos"});
    for (int threads : {1, 8})
        for (int load : {0, 8})
            b->Args({25, 4000, threads, load, kPhotos});
    // One photo alone: its own loops spread over the threads.
    for (int threads : {1, 8})
        for (int load : {0, 8})
            b->Args({100, 8000, threads, load, 1});
    b->Args({100, 8000, 8, 0, 6});
    // Photos side by side, each spreading its own loops over a share of the threads (as the
    // calibration's extraction workers do): 3 photos on 12 threads, 4 each.
    b->Args({100, 8000, 12, 0, 3});
    // As the calibration plans 15 hardware threads: 7 photos on a budget of 30, 4 threads each.
    b->Args({100, 8000, 30, 0, 7});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK(BM_ExtractSift)->Apply(extractionArgs);
BENCHMARK(BM_OpenCvSift)->Apply(extractionArgs);

// The spread selection alone on the candidates of photos whose search goes down to cells of one
// pixel (DJI_0018, 0023, 0026), at 0.25 scale, as the controller runs it (3000 wanted).
void BM_SpreadSelection(benchmark::State& state)
{
    if (!photos()) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    const auto& images = scaled(0.25);
    const std::size_t photo = static_cast<std::size_t>(state.range(0)) - 18;
    Features2dSiftLdah detector(1);
    detector.setParameters(0.25f, 0);
    KeypointList candidates;
    detector.detect(toFloat(images[photo]), candidates);
    KeypointList selected;
    for (auto _ : state) {
        std::unique_ptr<IKeypointSelector> selector;
        if (state.range(1) != 0) {
            auto s = std::make_unique<KeypointSelectorSdcOrientations>();
            s->setParameters(4000, 2250, 0.25f, 0.1f);
            selector = std::move(s);
        } else {
            auto s = std::make_unique<KeypointSelectorSdc>();
            s->setParameters(4000, 2250, 0.25f, 0.1f);
            selector = std::move(s);
        }
        selector->setParameter(3000);
        selector->select(candidates, selected);
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.counters["selected"] = static_cast<double>(selected.size());
}
BENCHMARK(BM_SpreadSelection)
    ->ArgsProduct({{18, 23, 26, 25}, {0, 1}})
    ->ArgNames({"DJI_00", "orientations"})
    ->Unit(benchmark::kMillisecond);

// Descriptors of our extraction, cached per (scale, cap).
const Features& descriptorsFor(double scale, int cap)
{
    static std::mutex mutex;
    static std::map<std::pair<double, int>, Features> cache;
    std::lock_guard lock(mutex);
    auto found = cache.find({scale, cap});
    if (found == cache.end())
        found = cache.emplace(std::make_pair(scale, cap), extractAll(scale, cap, kPhotos)).first;
    return found->second;
}

// fn(a, b) for the first `pairs` of the 153 photo pairs, in order.
template <class Fn>
void forPairs(int pairs, Fn&& fn)
{
    int done = 0;
    for (int a = 0; a < kPhotos && done < pairs; ++a)
        for (int b = a + 1; b < kPhotos && done < pairs; ++b, ++done)
            fn(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
}

// Args: scale in percent, keypoint cap, pairs. `matcher(a, b)` matches one pair and returns its
// number of matches.
template <class Matcher>
void runPairs(benchmark::State& state, Matcher&& matcher)
{
    const auto pairs = static_cast<int>(state.range(2));
    std::size_t matches = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        matches = 0;
        forPairs(pairs, [&](std::size_t a, std::size_t b) { matches += matcher(a, b); });
    }
    state.counters["cpu s"] = processCpuSeconds() - cpuBefore;
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["s/pair"] =
        benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const Features* pairFeatures(benchmark::State& state)
{
    if (!photos()) {
        state.SkipWithError("brighton_beach data not present");
        return nullptr;
    }
    const Features& f = descriptorsFor(static_cast<double>(state.range(0)) / 100.0, static_cast<int>(state.range(1)));
    double rows = 0;
    for (const auto& d : f.descriptors)
        rows += static_cast<double>(d.rows);
    state.counters["features/photo"] = rows / kPhotos;
    return &f;
}

std::vector<cv::Mat> openCvMatrices(const Features& f)
{
    std::vector<cv::Mat> mats;
    for (const auto& d : f.descriptors)
        mats.emplace_back(static_cast<int>(d.rows), 128, CV_32FC1, const_cast<std::uint64_t*>(d.words.data()));
    return mats;
}

// Args as runPairs, then 1 for the exhaustive scan the blocked search replaces (same results), then
// the threads of CPU load beside the run.
struct PortableDistFrac : DescMatcherDistFrac {
    using DescMatcherDistFrac::matchPortable;
};

void BM_MatchFloatPairs(benchmark::State& state)
{
    const Features* f = pairFeatures(state);
    if (!f)
        return;
    PortableDistFrac matcher;
    matcher.setParameters(1000000.0f, 0.8f, false);
    const bool exhaustive = state.range(3) != 0;
    Load load(static_cast<int>(state.range(4)));
    runPairs(state, [&](std::size_t a, std::size_t b) {
        return (exhaustive ? matcher.matchPortable(f->descriptors[a], f->descriptors[b])
                           : matcher.match(f->descriptors[a], f->descriptors[b]))
            .size();
    });
}

// One pair on one thread, with the descriptors as they are (16-bit levels) or scaled by 1e-7 (outside
// the levels' range: float products), to compare the two products' speed.
void BM_MatchFloatProducts(benchmark::State& state)
{
    const Features* f = pairFeatures(state);
    if (!f)
        return;
    DescMat a = f->descriptors[0];
    DescMat b = f->descriptors[1];
    if (state.range(2) != 0)
        for (DescMat* m : {&a, &b})
            for (std::int64_t r = 0; r < m->rows; ++r)
                for (int k = 0; k < 128; ++k)
                    floatRow(*m, r)[k] *= 1e-7f;
    ThreadBudgetScope budget(1);
    DescMatcherDistFrac matcher;
    matcher.setParameters(1e6f, 0.8f, false);
    std::size_t matches = 0;
    for (auto _ : state)
        matches = matcher.match(a, b).size();
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_MatchFloatProducts)->Args({50, 8000, 0})->Args({50, 8000, 1})->ArgNames({"scale%", "cap", "floatProducts"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// Ratio 0.8 on squared distances, the rule of our matcher.
std::size_t ratioAccepted(const std::vector<std::vector<cv::DMatch>>& knn)
{
    std::size_t n = 0;
    for (const auto& m : knn)
        if (m.size() == 2 && m[0].distance * m[0].distance < 0.8f * m[1].distance * m[1].distance)
            ++n;
    return n;
}

void BM_OpenCvFlannPairs(benchmark::State& state)
{
    const Features* f = pairFeatures(state);
    if (!f)
        return;
    const auto mats = openCvMatrices(*f);
    cv::setNumThreads(8);
    Load load(static_cast<int>(state.range(3)));
    runPairs(state, [&](std::size_t a, std::size_t b) {
        cv::FlannBasedMatcher flann;
        std::vector<std::vector<cv::DMatch>> knn;
        flann.knnMatch(mats[a], mats[b], knn, 2);
        return ratioAccepted(knn);
    });
}

void BM_OpenCvBruteForcePairs(benchmark::State& state)
{
    const Features* f = pairFeatures(state);
    if (!f)
        return;
    const auto mats = openCvMatrices(*f);
    cv::setNumThreads(8);
    runPairs(state, [&](std::size_t a, std::size_t b) {
        std::vector<std::vector<cv::DMatch>> knn;
        cv::BFMatcher(cv::NORM_L2).knnMatch(mats[a], mats[b], knn, 2);
        return ratioAccepted(knn);
    });
}

// All 153 pairs at about 8,000 features per photo; at the full-resolution default (about 31,000 to
// 39,000 features) the first 17 pairs, one photo against all others.
// The full-resolution runs also beside an 8-thread CPU load (the process clock then counts the load too).
void matchArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"scale%", "cap", "pairs", "load"});
    b->Args({50, 8000, 153, 0});
    b->Args({100, 40000, 17, 0});
    b->Args({100, 40000, 17, 8});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK(BM_MatchFloatPairs)
    ->Args({50, 8000, 153, 0, 0})
    ->Args({100, 40000, 17, 0, 0})
    ->Args({100, 40000, 17, 0, 8})
    ->Args({50, 8000, 17, 1, 0})
    ->ArgNames({"scale%", "cap", "pairs", "exhaustive", "load"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_OpenCvFlannPairs)->Apply(matchArgs);
BENCHMARK(BM_OpenCvBruteForcePairs)->Args({50, 8000, 17})->ArgNames({"scale%", "cap", "pairs"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
