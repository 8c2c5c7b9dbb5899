// JPEG decoding, pixel conversions and metadata reads of the image file library, with OpenCV's
// decoder of the same photo beside the fast path. Run: ioimage_bench --benchmark_min_time=0.5
#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/readers/ImageReaderGDAL.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>

#include <atomic>
#include <thread>

using namespace kwarel::ioimage;

namespace {

std::string photoPath() { return tillora::testing::sharedData("brighton_beach/DJI_0018.JPG").value_or("").string(); }
std::string bandPath() { return tillora::testing::sharedData("micasense_rededge/IMG_0000_1.tif").value_or("").string(); }

void reportPixels(benchmark::State& state, int64_t pixels)
{
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(pixels) * 1e-6 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["ns/pixel"] = benchmark::Counter(static_cast<double>(pixels) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void JpegDecodeTurbo(benchmark::State& state)
{
    const auto path = photoPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    int64_t pixels = 0;
    for (auto _ : state) {
        auto image = readers::ImageReaderJpegTurbo().read({path, 0}, ReadOptions::None);
        pixels = (*image)->properties().width * (*image)->properties().height;
        benchmark::DoNotOptimize(image);
    }
    reportPixels(state, pixels);
}

void JpegDecodeGdal(benchmark::State& state)
{
    const auto path = photoPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    int64_t pixels = 0;
    for (auto _ : state) {
        auto image = readers::ImageReaderGDAL().read({path, 0}, ReadOptions::None);
        pixels = (*image)->properties().width * (*image)->properties().height;
        benchmark::DoNotOptimize(image);
    }
    reportPixels(state, pixels);
}

void JpegDecodeOpenCv(benchmark::State& state)
{
    const auto path = photoPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    int64_t pixels = 0;
    for (auto _ : state) {
        cv::Mat image = cv::imread(path, cv::IMREAD_COLOR);
        pixels = static_cast<int64_t>(image.total());
        benchmark::DoNotOptimize(image.data);
    }
    reportPixels(state, pixels);
}

void LuminanceRgb8(benchmark::State& state)
{
    const auto path = photoPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    const auto image = readers::readImage({path, 0});
    const auto parameters = converters::defaultPixelRangeAndWeights(image->properties());
    for (auto _ : state) benchmark::DoNotOptimize(converters::toLuminance(*image, parameters, false));
    reportPixels(state, image->properties().width * image->properties().height);
}

void RgbShortcut(benchmark::State& state)
{
    const auto path = photoPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    const auto image = readers::readImage({path, 0});
    const auto parameters = converters::defaultPixelRangeAndWeights(image->properties());
    for (auto _ : state) benchmark::DoNotOptimize(converters::toRGB(*image, parameters));
    reportPixels(state, image->properties().width * image->properties().height);
}

// Five 16-bit bands with the dynamic range, as a multispectral capture is converted.
ImagePtr fiveBands()
{
    const auto band = readers::readImage({bandPath(), 0});
    const int64_t plane = band->buffer().length();
    BasicImageProperties basic = band->properties();
    basic.channels = 5;
    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = basic;
    ImageBuffer buffer(MemoryLayout(basic, MemoryOrder::BandSequential, 1, {0, 1, 2, 3, 4}));
    for (int b = 0; b < 5; ++b) std::copy_n(band->buffer().data(), plane, buffer.data() + b * plane);
    return std::make_unique<Image>(properties, std::move(buffer));
}

void LuminanceDynamic16x5(benchmark::State& state)
{
    if (bandPath().empty()) return state.SkipWithError("shared data absent");
    const auto image = fiveBands();
    auto parameters = converters::defaultPixelRangeAndWeights(image->properties());
    parameters.range = converters::DynamicRange{0.5f};
    for (auto _ : state) benchmark::DoNotOptimize(converters::toLuminance(*image, parameters, false));
    reportPixels(state, image->properties().width * image->properties().height);
}

void RgbDynamic16x5(benchmark::State& state)
{
    if (bandPath().empty()) return state.SkipWithError("shared data absent");
    const auto image = fiveBands();
    auto parameters = converters::defaultPixelRangeAndWeights(image->properties());
    parameters.range = converters::DynamicRange{0.5f};
    for (auto _ : state) benchmark::DoNotOptimize(converters::toRGB(*image, parameters));
    reportPixels(state, image->properties().width * image->properties().height);
}

// 1,000 metadata reads spread over 8 threads; the XMP toolkit's lock serialises the parsing.
void MetadataReads8Threads(benchmark::State& state)
{
    const auto path = bandPath();
    if (path.empty()) return state.SkipWithError("shared data absent");
    constexpr int kReads = 1000;
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                while (next.fetch_add(1) < kReads) benchmark::DoNotOptimize(metadata::readMetadata(path));
            });
        for (auto& thread : threads) thread.join();
    }
    state.counters["photos/s"] =
        benchmark::Counter(kReads * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(JpegDecodeTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegDecodeGdal)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegDecodeOpenCv)->Unit(benchmark::kMillisecond);
BENCHMARK(LuminanceRgb8)->Unit(benchmark::kMillisecond);
BENCHMARK(RgbShortcut)->Unit(benchmark::kMillisecond);
BENCHMARK(LuminanceDynamic16x5)->Unit(benchmark::kMillisecond);
BENCHMARK(RgbDynamic16x5)->Unit(benchmark::kMillisecond);
BENCHMARK(MetadataReads8Threads)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    kwarel::ioimage::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kwarel::ioimage::deinitialize();
    return 0;
}
