// GPU engine paths beside their CPU peers. On the software Vulkan device of CI these measure the
// engine's own path (uploads, dispatch, read-back), not GPU speed.
// Run: VK_DRIVER_FILES=/usr/share/vulkan/icd.d/lvp_icd.x86_64.json build/bench/corvvulkan_bench
#include "PyramidRunner.h"
#include "StitchingTestSupport.h"
#include "VulkanTestSupport.h"

#include "corvvulkan/FeatureMatcher.h"
#include "corvvulkan/StitchingPipelineExecutor.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <random>

using namespace corv::vulkan;

namespace corv::vulkan {
// The bytes the context counts on its device-local heap (heap 0 without one).
struct VulkanBaseProbe {
    static uint64_t reservedOnDeviceLocalHeap(VulkanBase& context)
    {
        return context.counter(context.allocatedPerHeap, context.deviceLocalHeapIndex.value_or(0)).load();
    }
};
} // namespace corv::vulkan

namespace {

// The context is created on the first call and kept for the whole process. A failed creation is
// kept too, as a null pointer, and is not tried again, so each GPU benchmark must test the result
// and skip itself.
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

// A row is one descriptor of 48 bytes. The upper bound of the uniform fill is exclusive, so bytes
// run from 0 to 255, and the same seed gives the same descriptors to the GPU and the CPU
// benchmark.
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
    // One copy for the whole matrix needs its rows to follow each other without gaps, as in a
    // freshly allocated cv::Mat, and needs a record of exactly 48 bytes.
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
    // The matcher and its dispatcher are made before the loop, so their set-up stays out of the
    // measured time.
    auto dispatcher = matcher.dispatcherFor(matchCount);
    const auto a = toRecords(randomDescriptors(matchCount, 1)), b = toRecords(randomDescriptors(matchCount, 2));
    for (auto _ : state) benchmark::DoNotOptimize(dispatcher->match(a, b, 0.8f));
    // One iteration compares 5000 x 5000 = 25 million pairs. The counter type multiplies this by
    // the iteration count before dividing by the time.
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
        // Ratio test: the best match stays only if its distance is at most 0.8 of the second best,
        // so 70 against 100 is kept and 85 against 100 is dropped. The size test comes first
        // because a query can have fewer than two candidates.
        for (const auto& p : knn)
            if (p.size() == 2 && p[0].distance <= 0.8f * p[1].distance) good.push_back(p[0]);
        benchmark::DoNotOptimize(good);
    }
    state.counters["pairs/s"] = benchmark::Counter(double(matchCount) * matchCount, benchmark::Counter::kIsIterationInvariantRate);
}

// The side can be halved eight times without a remainder (1536, 768, 384, 192, 96, 48, 24, 12, 6),
// so no level loses an odd row or column.
constexpr uint32_t dsmSide = 1536;

// The seed is fixed, so both pyramid benchmarks reduce the same heights.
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
    // This matrix only wraps the vector's memory. The const_cast is there because the constructor
    // takes a non-const pointer; the loop reads level0 and never writes to it, and the vector has
    // to outlive it.
    const cv::Mat level0(dsmSide, dsmSide, CV_32FC1, const_cast<float*>(heights.data()));
    for (auto _ : state) {
        // Copies the matrix header, not the pixels. Later levels are assigned to this local, so
        // the next iteration starts again from the full-size heights.
        cv::Mat level = level0;
        for (int i = 0; i < 8; ++i) {
            const int w = level.cols / 2, h = level.rows / 2;
            // The four planes take the four pixels of each 2 x 2 block, one position per plane.
            // Their elementwise maximum is then the block's maximum: 101, 105 over 103, 102 gives
            // 105.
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

// Stitching: 512 x 512 RGB tiles over flat ground under two nadir cameras (two nearest cameras,
// surface-model window of 3 tiles), against the host nearest-camera reference with cv::remap.
constexpr uint32_t stitchTile = 512;
constexpr int tilesPerBatch = 4;

corv::vulkan::testing::FlatScene syntheticScene()
{
    corv::vulkan::testing::FlatScene scene;
    for (int k = 0; k < 2; ++k) {
        // Four 8-bit channels per pixel, in step with the eR8G8B8A8Unorm format set in
        // stitchParameters. Seeds 10 and 11 make the two photos differ from each other but stay
        // the same from run to run.
        cv::Mat photo(375, 500, CV_8UC4);
        cv::RNG rng(10 + k);
        rng.fill(photo, cv::RNG::UNIFORM, 0, 256);
        scene.photos.push_back(photo);
    }
    return scene;
}

std::vector<TileInfo> stitchTiles()
{
    std::vector<TileInfo> tiles;
    // The tiles differ only in their id, so each one costs the same work. The pixel step is 40 /
    // 512 = 0.078125, which makes 512 pixels span 40 units.
    for (int i = 0; i < tilesPerBatch; ++i)
        tiles.push_back(corv::vulkan::testing::FlatScene::tile(uint64_t(i), -20.0, 20.0, stitchTile, 40.0 / stitchTile, {0, 1}));
    return tiles;
}

EngineParameters stitchParameters(const corv::vulkan::testing::FlatScene& scene)
{
    EngineParameters p;
    p.blendWindow = 4.0;
    p.tileSize = stitchTile;
    p.maxImageSize = {scene.width(), scene.rows()};
    p.occlusionTileWindow = 3;
    p.blendingType = 0;
    p.nearestCameraCount = 2;
    p.imageFormat = uint32_t(vk::Format::eR8G8B8A8Unorm);
    return p;
}

const std::vector<corv::image::BandInfo> rgb{corv::image::BandInfo(corv::image::BandType::Red),
                                             corv::image::BandInfo(corv::image::BandType::Green),
                                             corv::image::BandInfo(corv::image::BandType::Blue)};

uint64_t reservedBytes(VulkanBase& context) { return VulkanBaseProbe::reservedOnDeviceLocalHeap(context); }

// Argument: frames in the pool (1 runs the sequential layout, 3 the parallel one).
void BM_GpuStitching(benchmark::State& state)
{
    VulkanBase* context = sharedContext();
    if (!context) return state.SkipWithError("no Vulkan device");
    const auto scene = syntheticScene();
    const auto frames = uint64_t(state.range(0));
    // The baseline is read before any pipeline exists, so bytes the context already counts are
    // left out of both figures below.
    const uint64_t before = reservedBytes(*context);
    uint64_t oneFrame = 0;
    {
        // Built only to measure the bytes of a one-frame pool. The enclosing block destroys it
        // before the measured pipeline is built; otherwise its bytes would be part of the total.
        StitchingPipeline single(*context, scene.flatGround(), scene.imageLoader(), scene.cameraSet(), rgb, 1,
                                 stitchParameters(scene), PoolSizes{2, 4, 1, false});
        oneFrame = reservedBytes(*context) - before;
    }
    StitchingPipeline pipeline(*context, scene.flatGround(), scene.imageLoader(), scene.cameraSet(), rgb, 1,
                               stitchParameters(scene), PoolSizes{2, 4, frames, false});
    const uint64_t total = reservedBytes(*context) - before;
    const auto tiles = stitchTiles();
    bool prepared = false;
    for (auto _ : state) {
        // The pipeline lives through all iterations, but each iteration gets its own executor, so
        // starting and joining its threads is part of the measured time.
        StitchingPipelineExecutor executor(pipeline);
        // Footprints are prepared once, in the first iteration and after the first executor
        // exists; the flag skips the step in later iterations.
        if (!prepared) pipeline.prepareCameraFootprints(scene.footprints()), prepared = true;
        // The loop variable is a copy, so moving it into the queue leaves the tile list intact for
        // the next iteration.
        for (auto t : tiles) executor.tileInfoQueue.push(std::move(t));
        // Marks the end of the input after the last push. The loop below takes results until pop
        // returns false.
        executor.tileInfoQueue.setFinished(false);
        TileResults r;
        int count = 0;
        while (executor.tileResultsQueue.pop(r)) ++count;
        executor.joinThreads();
        // Compared after the threads have joined, when no further result can arrive. A count other
        // than four ends the benchmark with the pipeline's own error text.
        if (count != tilesPerBatch) return state.SkipWithError(pipeline.errorText().c_str());
    }
    state.counters["tiles/s"] = benchmark::Counter(tilesPerBatch, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MiB_total"] = double(total) / (1 << 20);
    // Cost of each frame beyond the first: with 500 MiB for three frames and 200 MiB for one, it
    // is 300 / 2 = 150 MiB. With a single frame the divisor would be zero, so the counter is left
    // out.
    if (frames > 1) state.counters["MiB_per_frame"] = double(total - oneFrame) / double(frames - 1) / (1 << 20);
}

void BM_HostNearestCameraRemap(benchmark::State& state)
{
    const auto scene = syntheticScene();
    const auto tiles = stitchTiles();
    for (auto _ : state)
        for (const auto& t : tiles) benchmark::DoNotOptimize(scene.reference(t).data);
    state.counters["tiles/s"] = benchmark::Counter(tilesPerBatch, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// The argument reaches the benchmark as state.range(0). Wall time is used because the work runs on
// the device and on other threads, which the calling thread's CPU time does not show.
BENCHMARK(BM_GpuStitching)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostNearestCameraRemap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuMatching)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvBFMatcherKnn2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuOcclusionPyramid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvMaxPyramid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
