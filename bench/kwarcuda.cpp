// Host references of the GPU compute library (the kernels' per-element bodies run on the CPU, one
// thread) beside OpenCV on the same data, also on one thread. GPU speed cannot be measured here.
//   build/bench/kwarcuda_bench --benchmark_min_time=0.2

#include "GaussianKernel.h"
#include "reference/HostReference.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <random>
#include <vector>

namespace {

// The same seed gives the same words, so the two Hamming benchmarks compare identical descriptors.
std::vector<std::uint64_t> randomWords(std::size_t n, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::vector<std::uint64_t> v(n);
    for (auto& w : v) w = rng();
    return v;
}

// The count is widened before the multiplication, so large sides do not overflow int.
std::vector<float> randomImage(int rows, int cols)
{
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(0.0f, 255.0f);
    std::vector<float> v(static_cast<std::size_t>(rows) * cols);
    for (float& x : v) x = d(rng);
    return v;
}

// 32-byte binary descriptors, queries x trains.
void HammingReference(benchmark::State& state)
{
    // Four 64-bit words make one descriptor of 32 bytes, the length passed to hammingDistance
    // below.
    const std::size_t n = static_cast<std::size_t>(state.range(0)), words = 4;
    // Different seeds keep the trains from being copies of the queries, which would make every
    // best distance 0.
    const auto query = randomWords(n * words, 1), train = randomWords(n * words, 2);
    std::vector<std::uint32_t> idx(n), best(n), second(n);
    for (auto _ : state) {
        processing::reference::hammingDistance(query.data(), n, train.data(), n, idx.data(), best.data(), second.data(), 32);
        benchmark::DoNotOptimize(best.data());
    }
    // The rate multiplies by the iterations itself, so the value is the work of one pass: n = 1000
    // gives 1,000,000 pairs, and a pass of 10 ms shows as 100 million pairs/s.
    state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(n * n), benchmark::Counter::kIsIterationInvariantRate);
}

void HammingOpenCv(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto query = randomWords(static_cast<std::size_t>(n) * 4, 1), train = randomWords(static_cast<std::size_t>(n) * 4, 2);
    // These matrices only wrap the vectors' memory without copying it, so the vectors must outlive
    // them.
    const cv::Mat q(n, 32, CV_8U, query.data()), t(n, 32, CV_8U, train.data());
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    for (auto _ : state) {
        // Two neighbours are asked for because the reference also finds the best and the second
        // best.
        matcher.knnMatch(q, t, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(n) * n, benchmark::Counter::kIsIterationInvariantRate);
}

void GaussianReference(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const auto input = randomImage(side, side);
    std::vector<float> image;
    for (auto _ : state) {
        // The filter works in place, so the input is restored before each pass; otherwise later
        // passes would blur an already blurred image. The copy is included in the time.
        image = input;
        processing::reference::gaussianFilter(image.data(), side, side, 1.6);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(side) * side / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void GaussianOpenCv(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    auto input = randomImage(side, side);
    const cv::Mat src(side, side, CV_32F, input.data());
    // Same taps and borders as the library's filter.
    const std::size_t taps = processing::gaussianKernel(1.6).size();
    cv::Mat dst;
    for (auto _ : state) {
        // Source and destination are separate here, so no copy is needed. The first pass allocates
        // dst and later ones reuse it.
        cv::GaussianBlur(src, dst, cv::Size(static_cast<int>(taps), static_cast<int>(taps)), 1.6, 1.6, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(dst.data);
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(side) * side / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Each reference and its OpenCV peer take the same arguments, so their rows compare directly.
// Going from 1000 to 4000 descriptors means 16 times the pairs.
BENCHMARK(HammingReference)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(HammingOpenCv)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(GaussianReference)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(GaussianOpenCv)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(1); // the host references run on one thread
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so whatever is left is a mistyped option and ends the
    // run before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
