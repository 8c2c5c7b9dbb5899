// Feature extraction and matching beside OpenCV's equivalents on the same data.
#include "features/BinaryFeatures.h"
#include "kwarel_calibration_features/DescriptorHistogram.h"
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <optional>
#include <random>

using namespace kwarel::calibration;

namespace {

DescMat randomBinary(std::int64_t rows, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    DescMat m(rows, 0);
    for (auto& w : m.words)
        w = rng();
    return m;
}

DescMat randomFloat(std::int64_t rows, std::uint64_t seed)
{
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    std::uniform_real_distribution<float> u(0.0f, 0.2f);
    DescMat m(rows, 1);
    for (std::int64_t r = 0; r < rows; ++r)
        for (int k = 0; k < 128; ++k)
            m.floatRow(r)[k] = u(rng);
    return m;
}

// The second matrix holds noisy copies of half of the first, so matches exist.
std::pair<DescMat, DescMat> binaryPair(std::int64_t n)
{
    DescMat a = randomBinary(n, 1);
    DescMat b = randomBinary(n, 2);
    std::mt19937_64 rng(3);
    for (std::int64_t i = 0; i < n; i += 2)
        for (int w = 0; w < 2; ++w)
            b.row(i)[w] = a.row(i)[w] ^ (rng() & rng() & rng());
    return {a, b};
}

std::pair<DescMat, DescMat> floatPair(std::int64_t n)
{
    DescMat a = randomFloat(n, 1);
    DescMat b = randomFloat(n, 2);
    for (std::int64_t i = 0; i < n; i += 2)
        for (int k = 0; k < 128; ++k)
            b.floatRow(i)[k] = a.floatRow(i)[k] + 0.01f;
    return {a, b};
}

// Binary matching thread for thread: our matcher on a budget of `threads`, OpenCV on as many.
void BM_MatchLdah(benchmark::State& state)
{
    static const auto data = binaryPair(10000);
    ThreadBudgetScope budget(static_cast<unsigned>(state.range(1)));
    auto m = createDescriptorMatcher("DistFrac");
    setDistFracParameters(*m, 50, 0.8f, state.range(0) != 0);
    std::size_t found = 0;
    for (auto _ : state)
        found = m->match(data.first, data.second).size();
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_MatchLdah)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->ArgNames({"crossCheck", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MatchSift(benchmark::State& state)
{
    static const auto data = floatPair(10000);
    auto m = createDescriptorMatcher("DistFrac");
    setDistFracParameters(*m, 1000000.0f, 0.66f, state.range(0) != 0);
    std::size_t found = 0;
    for (auto _ : state)
        found = m->match(data.first, data.second).size();
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_MatchSift)->Arg(0)->Arg(1)->ArgName("crossCheck")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_OpenCvKnnHamming(benchmark::State& state)
{
    static const auto data = binaryPair(10000);
    const cv::Mat a(10000, 16, CV_8UC1, const_cast<std::uint64_t*>(data.first.words.data()));
    const cv::Mat b(10000, 16, CV_8UC1, const_cast<std::uint64_t*>(data.second.words.data()));
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    const int previous = cv::getNumThreads();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(a, b, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    cv::setNumThreads(previous);
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnHamming)->Arg(1)->Arg(8)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvKnnL2(benchmark::State& state)
{
    static const auto data = floatPair(10000);
    const cv::Mat a(10000, 128, CV_32FC1, const_cast<std::uint64_t*>(data.first.words.data()));
    const cv::Mat b(10000, 128, CV_32FC1, const_cast<std::uint64_t*>(data.second.words.data()));
    cv::BFMatcher matcher(cv::NORM_L2SQR);
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(a, b, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnL2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

const std::optional<corv::image::Matrix<std::uint8_t>>& realPhoto()
{
    static const std::optional<corv::image::Matrix<std::uint8_t>> photo = []() -> std::optional<corv::image::Matrix<std::uint8_t>> {
        const auto dir = tillora::testing::sharedData("brighton_beach");
        if (!dir)
            return std::nullopt;
        kwarel::ioimage::initialize();
        return kwarel::ioimage::converters::readLuminance8((*dir / "DJI_0025.JPG").string());
    }();
    return photo;
}

void BM_CpuDetector9MP(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    FloatImage img = photo->cast<float>() / 255.0f;
    std::size_t count = 0;
    for (auto _ : state) {
        Features2dSiftLdah detector(0);
        detector.setParameters(1.0f, 0);
        KeypointList kps;
        detector.detect(img, kps);
        count = kps.size();
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(img.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["keypoints"] = static_cast<double>(count);
}
BENCHMARK(BM_CpuDetector9MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OpenCvSiftDetect9MP(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    const cv::Mat m(static_cast<int>(photo->rows()), static_cast<int>(photo->cols()), CV_8UC1,
                    const_cast<std::uint8_t*>(photo->data()));
    auto sift = cv::SIFT::create();
    std::size_t count = 0;
    for (auto _ : state) {
        std::vector<cv::KeyPoint> kps;
        sift->detect(m, kps);
        count = kps.size();
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(m.total()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["keypoints"] = static_cast<double>(count);
}
BENCHMARK(BM_OpenCvSiftDetect9MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AkazeExtractionPerCapture(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    corv::features::FeatureExtractionParameters p;
    std::vector<corv::features::BinaryFeature> features;
    float hint = 0.001f;
    for (auto _ : state) {
        float next = 0.0f;
        corv::features::extractFeaturesFromGray(*photo, {}, hint, features, next, p);
    }
    state.counters["features"] = static_cast<double>(features.size());
}
BENCHMARK(BM_AkazeExtractionPerCapture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

std::vector<corv::features::BinaryFeature> randomBinaryFeatures(std::size_t n, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    std::vector<corv::features::BinaryFeature> f(n);
    for (auto& x : f)
        for (auto& w : x.descriptor)
            w = rng();
    return f;
}

void BM_BinaryMatch3500(benchmark::State& state)
{
    static const auto a = randomBinaryFeatures(3500, 1);
    static const auto b = randomBinaryFeatures(3500, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(corv::features::matchBinaryFeatures(a, b, 0.8).size());
    state.counters["pairs/s"] = benchmark::Counter(3500.0 * 3500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BinaryMatch3500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvKnnHamming3500x48(benchmark::State& state)
{
    static const auto a = randomBinaryFeatures(3500, 1);
    static const auto b = randomBinaryFeatures(3500, 2);
    cv::Mat da(3500, 48, CV_8UC1);
    cv::Mat db(3500, 48, CV_8UC1);
    for (int i = 0; i < 3500; ++i) {
        std::memcpy(da.ptr(i), a[static_cast<std::size_t>(i)].descriptor.data(), 48);
        std::memcpy(db.ptr(i), b[static_cast<std::size_t>(i)].descriptor.data(), 48);
    }
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(da, db, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    state.counters["pairs/s"] = benchmark::Counter(3500.0 * 3500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnHamming3500x48)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram(benchmark::State& state)
{
    const auto type = static_cast<std::uint8_t>(state.range(0));
    const DescMat d = type == 0 ? randomBinary(2000, 9) : randomFloat(200, 9);
    DescriptorHistogram h(type);
    for (auto _ : state) {
        h.compute(d);
        benchmark::DoNotOptimize(h.bins.data());
    }
    state.counters["ns/descriptor"] =
        benchmark::Counter(static_cast<double>(d.rows), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_Histogram)->Arg(0)->Arg(1)->ArgName("sift")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
