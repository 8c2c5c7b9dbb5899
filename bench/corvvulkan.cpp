// GPU engine paths beside their CPU peers. On the software Vulkan device of CI these measure the
// engine's own path (uploads, dispatch, read-back), not GPU speed.
// Run: VK_DRIVER_FILES=/usr/share/vulkan/icd.d/lvp_icd.x86_64.json build/bench/corvvulkan_bench
#include "PyramidRunner.h"
#include "VulkanTestSupport.h"

#include "corvvulkan/FeatureMatcher.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <random>

using namespace corv::vulkan;

namespace {

VulkanBase* sharedContext()
{
    static std::unique_ptr<VulkanBase> context = [] {
        try {
            return corv::vulkan::testing::softwareContext();
        } catch (const std::exception&) {
            return std::unique_ptr<VulkanBase>();
        }
    }();
    return context.get();
}

cv::Mat randomDescriptors(int rows, uint32_t seed)
{
    cv::Mat m(rows, 48, CV_8UC1);
    cv::RNG rng(seed);
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
}

std::vector<DescriptorRecord> toRecords(const cv::Mat& m)
{
    std::vector<DescriptorRecord> r(m.rows);
    std::memcpy(r.data(), m.data, size_t(m.rows) * 48);
    return r;
}

constexpr int matchCount = 5000;

void BM_GpuMatching(benchmark::State& state)
{
    VulkanBase* context = sharedContext();
    if (!context) return state.SkipWithError("no Vulkan device");
    stand_alone::GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                                           context->getQueue(QueueKind::Graphics, 0));
    auto dispatcher = matcher.dispatcherFor(matchCount);
    const auto a = toRecords(randomDescriptors(matchCount, 1)), b = toRecords(randomDescriptors(matchCount, 2));
    for (auto _ : state) benchmark::DoNotOptimize(dispatcher->match(a, b, 0.8f));
    state.counters["pairs/s"] = benchmark::Counter(double(matchCount) * matchCount, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_OpenCvBFMatcherKnn2(benchmark::State& state)
{
    const cv::Mat a = randomDescriptors(matchCount, 1), b = randomDescriptors(matchCount, 2);
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(a, b, knn, 2);
        std::vector<cv::DMatch> good;
        for (const auto& p : knn)
            if (p.size() == 2 && p[0].distance <= 0.8f * p[1].distance) good.push_back(p[0]);
        benchmark::DoNotOptimize(good);
    }
    state.counters["pairs/s"] = benchmark::Counter(double(matchCount) * matchCount, benchmark::Counter::kIsIterationInvariantRate);
}

constexpr uint32_t dsmSide = 1536;

std::vector<float> randomHeights()
{
    std::vector<float> h(size_t(dsmSide) * dsmSide);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> d(100.0f, 130.0f);
    for (auto& v : h) v = d(random);
    return h;
}

// Upload, 8 levels and the read-back of all of them.
void BM_GpuOcclusionPyramid(benchmark::State& state)
{
    VulkanBase* context = sharedContext();
    if (!context) return state.SkipWithError("no Vulkan device");
    corv::vulkan::testing::PyramidRunner runner(*context, {dsmSide, dsmSide}, 8);
    const auto heights = randomHeights();
    for (auto _ : state) benchmark::DoNotOptimize(runner.run(heights));
}

void BM_OpenCvMaxPyramid(benchmark::State& state)
{
    const auto heights = randomHeights();
    const cv::Mat level0(dsmSide, dsmSide, CV_32FC1, const_cast<float*>(heights.data()));
    for (auto _ : state) {
        cv::Mat level = level0;
        for (int i = 0; i < 8; ++i) {
            const int w = level.cols / 2, h = level.rows / 2;
            cv::Mat a(h, w, CV_32FC1), b(h, w, CV_32FC1), c(h, w, CV_32FC1), d(h, w, CV_32FC1);
            for (int y = 0; y < h; ++y) {
                const float* r0 = level.ptr<float>(2 * y);
                const float* r1 = level.ptr<float>(2 * y + 1);
                float *pa = a.ptr<float>(y), *pb = b.ptr<float>(y), *pc = c.ptr<float>(y), *pd = d.ptr<float>(y);
                for (int x = 0; x < w; ++x) {
                    pa[x] = r0[2 * x];
                    pb[x] = r0[2 * x + 1];
                    pc[x] = r1[2 * x];
                    pd[x] = r1[2 * x + 1];
                }
            }
            cv::Mat next;
            cv::max(a, b, next);
            cv::max(next, c, next);
            cv::max(next, d, next);
            level = next;
        }
        benchmark::DoNotOptimize(level.data);
    }
}

} // namespace

BENCHMARK(BM_GpuMatching)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvBFMatcherKnn2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuOcclusionPyramid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvMaxPyramid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
