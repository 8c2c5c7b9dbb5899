// RGB preview time per 2^20-pixel tile (the Time column, in ms) and histogram throughput.
#include "image/Histogram.h"
#include "image/RgbPreview.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace corv::image;

constexpr std::int64_t tileSide = 1024; // 2^20 pixels

// The generator starts from the same seed on each call, so repeated runs measure identical pixels.
// Alpha bands are filled with the opaque value and draw no random numbers.
template <class T>
Image<T> randomTile(std::vector<BandType> types)
{
    Image<T> image;
    image.resize(types.size(), tileSide, tileSide, true);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> value(0.0, 1.0);
    // Samples lie in [0, 1) before scaling, so float stays in that range, uint8_t truncates to
    // 0..254, and uint16_t and int32_t reach at most 59999, which fits both.
    const double scale = std::is_same_v<T, float> ? 1.0 : std::is_same_v<T, std::uint8_t> ? 255.0 : 60000.0;
    for (std::size_t b = 0; b < types.size(); ++b) {
        image.band(b).type = types[b];
        for (Eigen::Index i = 0; i < image.band(b).pixels.size(); ++i)
            image.band(b).pixels.data()[i] =
                types[b] == BandType::Alpha ? PixelTraits<T>::opaqueAlpha : static_cast<T>(value(rng) * scale);
    }
    return image;
}

template <class T>
void BM_RgbPreview(benchmark::State& state)
{
    const auto image = randomTile<T>({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha});
    for (auto _ : state) {
        // Declared inside the loop so that each iteration starts from a null pointer and cannot
        // reuse the previous preview. Freeing the result is therefore part of the measured time.
        std::unique_ptr<Image<std::uint8_t>> preview;
        makeRgbPreview(preview, image, {}, 0.1f, 0, 0, 0);
        benchmark::DoNotOptimize(preview);
    }
}
BENCHMARK(BM_RgbPreview<std::uint8_t>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbPreview<std::uint16_t>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbPreview<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbPreview<std::int32_t>)->Unit(benchmark::kMillisecond);

void BM_ComputeHistogram(benchmark::State& state)
{
    const auto image = randomTile<float>({BandType::Index});
    for (auto _ : state) {
        auto h = computeHistogram(image, 0, 256);
        benchmark::DoNotOptimize(h);
    }
    state.SetItemsProcessed(state.iterations() * tileSide * tileSide);
    // kIsRate divides the total by the elapsed time. One iteration adds 1024 * 1024 / 1e6 =
    // 1.048576 megapixels.
    state.counters["MP_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * tileSide * tileSide / 1e6,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeHistogram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
