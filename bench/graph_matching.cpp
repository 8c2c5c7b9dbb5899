// Descriptor matching of one image pair at 3,500 x 3,500 features through the thread matcher, on
// the CPU and on the software Vulkan device, beside OpenCV's BFMatcher knnMatch (k = 2, Hamming)
// with the same 0.75 ratio test. Items per second = pairs per second.
// Run: build/bench/graph_matching_bench --benchmark_min_time=1
#include "pipeline/FeatureMatcher.h"

#include "VulkanTestSupport.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <cstring>
#include <random>

using namespace corv::pipeline;

// Which way a matcher runs, for the benchmark: on the GPU or on the CPU, and a matcher on a chosen device.
namespace corv::pipeline {
struct FeatureMatcherProbe {
    static bool usesGpu(const FeatureMatcher& matcher) { return matcher.usesGpu(); }
    static bool usesGpu(const ThreadMatcher& matcher) { return matcher.usesGpu(); }
    static FeatureMatcher onDevice(const MatcherDeviceSelector& selector) { return FeatureMatcher(selector); }
};
} // namespace corv::pipeline

namespace {

constexpr std::size_t kFeatures = 3500;

std::vector<corv::features::Feature> features(std::uint32_t seed)
{
    std::mt19937_64 g(seed);
    std::vector<corv::features::Feature> list(kFeatures);
    for (auto& f : list)
        for (auto& w : f.descriptor)
            w = g();
    return list;
}

// The second list holds perturbed copies of half the first, as overlapping photos would.
std::pair<std::vector<corv::features::Feature>, std::vector<corv::features::Feature>> pair()
{
    auto a = features(1), b = features(2);
    for (std::size_t i = 0; i < kFeatures; i += 2) {
        b[i] = a[i];
        b[i].descriptor[i % 6] ^= 0x0101010101ull << (i % 16);
    }
    return {a, b};
}

void BM_ThreadMatcherCpu(benchmark::State& state)
{
    const auto [a, b] = pair();
    ThreadMatcher matcher;
    std::size_t accepted = 0;
    for (auto _ : state)
        accepted = matcher.match(a, b, 0.75).size();
    state.counters["accepted"] = double(accepted);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThreadMatcherCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThreadMatcherLavapipe(benchmark::State& state)
{
    const auto [a, b] = pair();
    try {
        corv::vulkan::testing::softwareContext(); // pins the software driver before the matcher opens one
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    FeatureMatcher matcher = FeatureMatcherProbe::onDevice([](const std::vector<vk::PhysicalDevice>& devices) {
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu)
                return i;
        throw std::runtime_error("no CPU Vulkan device");
    });
    auto thread = matcher.makeThreadMatcher(kFeatures);
    if (!FeatureMatcherProbe::usesGpu(thread)) {
        state.SkipWithError("no software Vulkan device");
        return;
    }
    std::size_t accepted = 0;
    for (auto _ : state)
        accepted = thread.match(a, b, 0.75).size();
    state.counters["accepted"] = double(accepted);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThreadMatcherLavapipe)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): OpenCV's worker threads (0: its default). The thread matcher runs in one thread.
void BM_OpenCvBFMatcherKnn(benchmark::State& state)
{
    const int previous = cv::getNumThreads();
    if (state.range(0) > 0)
        cv::setNumThreads(int(state.range(0)));
    const auto [a, b] = pair();
    cv::Mat da(int(kFeatures), 48, CV_8U), db(int(kFeatures), 48, CV_8U);
    for (int i = 0; i < int(kFeatures); ++i) {
        std::memcpy(da.ptr(i), a[std::size_t(i)].descriptor.data(), 48);
        std::memcpy(db.ptr(i), b[std::size_t(i)].descriptor.data(), 48);
    }
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::size_t accepted = 0;
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(da, db, knn, 2);
        accepted = 0;
        for (const auto& k : knn)
            accepted += k.size() == 2 && k[0].distance <= 0.75f * k[1].distance;
    }
    state.counters["accepted"] = double(accepted);
    state.SetItemsProcessed(state.iterations());
    cv::setNumThreads(previous);
}
BENCHMARK(BM_OpenCvBFMatcherKnn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
