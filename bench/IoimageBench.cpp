// JPEG decoding, pixel conversions and metadata reads of the image file library, with OpenCV's
// decoder of the same photo beside the fast path, djpeg and OpenCV over the 18 photos of the shared
// brighton_beach set, and the format identification by magic bytes beside a GDAL open.
// Run: ioimage_bench --benchmark_min_time=0.5 (ioimage_bench_tcmalloc: the same with tcmalloc linked).
#include "ioimage/Library.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/readers/ImageReaderGDAL.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

using namespace kwarel::ioimage;

namespace {

std::string photoPath() { return tillora::testing::sharedData("brighton_beach/DJI_0018.JPG").value_or("").string(); }
std::string bandPath() { return tillora::testing::sharedData("micasense_rededge/IMG_0000_1.tif").value_or("").string(); }

std::vector<std::string> brightonPhotos() { return tillora::testing::sharedDataFiles("brighton_beach", ".JPG"); }

void reportPhotos(benchmark::State& state, size_t perIteration)
{
    state.counters["photos/s"] = benchmark::Counter(static_cast<double>(perIteration * state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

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

// 1,000 metadata reads of a multispectral band spread over 8 threads; its packet binds our
// prefixes to other URIs, so these reads take the registry lock one at a time.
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

// One step on each of the 18 photos per iteration; the rate in photos per second.
template <class Step>
void eachPhoto(benchmark::State& state, Step step)
{
    const auto photos = brightonPhotos();
    if (photos.empty()) return state.SkipWithError("shared data absent");
    for (auto _ : state)
        for (const auto& photo : photos) step(photo);
    reportPhotos(state, photos.size());
}

// The 18 photos decoded one after another in this process, by the reader selection the program uses.
void Decode18Photos(benchmark::State& state)
{
    eachPhoto(state, [](const std::string& photo) { benchmark::DoNotOptimize(readers::readImage({photo, 0})); });
}

// The peer: djpeg with the same integer transform, one process per photo, output thrown away.
void Decode18PhotosDjpeg(benchmark::State& state)
{
    const auto photos = brightonPhotos();
    if (photos.empty()) return state.SkipWithError("shared data absent");
    std::string command = "for f in";
    for (const auto& photo : photos) command += " '" + photo + "'";
    command += "; do djpeg -dct int -outfile /dev/null \"$f\" || exit 1; done";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) return state.SkipWithError("djpeg failed");
    reportPhotos(state, photos.size());
}

void Decode18PhotosOpenCv(benchmark::State& state)
{
    eachPhoto(state, [](const std::string& photo) {
        cv::Mat image = cv::imread(photo, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(image.data);
    });
}

// Choosing a reader: the format from the first bytes, beside opening a GDAL dataset for it.
void IdentifyByMagicBytes(benchmark::State& state)
{
    eachPhoto(state, [](const std::string& photo) { benchmark::DoNotOptimize(identifyImageFormat(photo)); });
}

void IdentifyByGdalOpen(benchmark::State& state)
{
    eachPhoto(state, [](const std::string& photo) {
        auto dataset = gdal::openDataset(photo, gdal::ReadOnly);
        benchmark::DoNotOptimize(gdal::detectFormat(dataset.get()));
    });
}

// Exif and XMP of the 18 photos, 100 times over, on the given number of threads.
void Metadata18Photos(benchmark::State& state)
{
    const auto photos = brightonPhotos();
    if (photos.empty()) return state.SkipWithError("shared data absent");
    const int threadCount = static_cast<int>(state.range(0));
    const int reads = static_cast<int>(photos.size()) * 100;
    // Processor time of the whole process per photo: flat over thread counts when nothing waits or
    // spins, so that the rate scales with the cores that are free (the machine may be shared).
    timespec cpuStart{}, cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&] {
                for (int i = next.fetch_add(1); i < reads; i = next.fetch_add(1))
                    benchmark::DoNotOptimize(metadata::readMetadata(photos[static_cast<size_t>(i) % photos.size()]));
            });
        for (auto& thread : threads) thread.join();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    const double cpuSeconds = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) +
                              1e-9 * static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec);
    state.counters["cpu_us/photo"] = 1e6 * cpuSeconds / (reads * static_cast<double>(state.iterations()));
    reportPhotos(state, static_cast<size_t>(reads));
}

} // namespace

BENCHMARK(Decode18Photos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Decode18PhotosDjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Decode18PhotosOpenCv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdentifyByMagicBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdentifyByGdalOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Metadata18Photos)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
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
