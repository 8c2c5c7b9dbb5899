// DSM tile sinks writing a 10,000 x 10,000 float raster handed over in 512 x 512 tiles, beside
// GDAL's own translation of the same raster (uncompressed source) to a tiled LZW GeoTIFF with the
// floating-point predictor, in the same run. Bytes per second = raster bytes (400 MB) per second.
// Run: build/bench/dsm_sinks_bench --benchmark_min_time=1
#include "pipeline/TilesSink.h"

#include "ioimage/Library.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <gdal_utils.h>

#include <cmath>
#include <filesystem>

using namespace corv::pipeline::dsm;

namespace {

constexpr std::int32_t kSize = 10000;
constexpr std::int32_t kTile = 512;

// A smooth surface with fine texture, like a field's DSM (heights around 330 m).
float height(std::int64_t r, std::int64_t c)
{
    return 330.0f + 0.5f * std::sin(float(r) * 0.01f) * std::cos(float(c) * 0.013f) + 0.002f * float((r * 7 + c * 13) % 17);
}

std::vector<corv::pipeline::TileRectangle> tiles()
{
    std::vector<corv::pipeline::TileRectangle> t;
    for (std::int32_t r = 0; r < kSize; r += kTile)
        for (std::int32_t c = 0; c < kSize; c += kTile)
            t.push_back({c, r, std::min(c + kTile, kSize), std::min(r + kTile, kSize)});
    return t;
}

// The sinks borrow their settings: one record for the whole run.
const corv::pipeline::GeotiffGenerationSettings& frame()
{
    static const auto settings = [] {
        corv::pipeline::GeotiffGenerationSettings f;
        f.rows = f.cols = kSize;
        f.tileSize = kTile;
        f.coordinateSystem = "EPSG:32616";
        f.gsd = 0.5;
        f.minCorner = {296000.0, 4889000.0 - 0.5 * kSize};
        f.maxCorner = {296000.0 + 0.5 * kSize, 4889000.0};
        return f;
    }();
    return settings;
}

Eigen::AlignedBox2d box() { return {frame().minCorner, frame().maxCorner}; }

const std::vector<corv::image::Matrix<float>>& tileData()
{
    static const auto data = [] {
        std::vector<corv::image::Matrix<float>> all;
        for (const auto& t : tiles()) {
            corv::image::Matrix<float> m(t[3] - t[1], t[2] - t[0]);
            for (Eigen::Index r = 0; r < m.rows(); ++r)
                for (Eigen::Index c = 0; c < m.cols(); ++c)
                    m(r, c) = height(t[1] + r, t[0] + c);
            all.push_back(std::move(m));
        }
        return all;
    }();
    return data;
}

const std::filesystem::path& folder()
{
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / "tillora-dsm-sinks-bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

template <class Make>
void runSink(benchmark::State& state, Make make)
{
    kwarel::ioimage::initialize();
    const auto list = tiles();
    const auto& data = tileData();
    for (auto _ : state) {
        auto sink = make(list);
        const auto write = sink->function();
        for (std::size_t i = 0; i < list.size(); ++i)
            write(data[i], 0.5, i);
        if (!sink->finish())
            state.SkipWithError("finish failed");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSize) * kSize * 4);
}

void BM_SimpleTilesSink(benchmark::State& state)
{
    runSink(state, [](const std::vector<corv::pipeline::TileRectangle>& list) {
        return std::make_unique<SimpleTilesSink>(list, box(), frame(), (folder() / "simple.tif").string());
    });
}
BENCHMARK(BM_SimpleTilesSink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_TiledTilesSink(benchmark::State& state)
{
    runSink(state, [](const std::vector<corv::pipeline::TileRectangle>& list) {
        return std::make_unique<TiledTilesSink>(list, box(), frame(), (folder() / "tiled.vrt").string(),
                                                (folder() / "tile_{row}_{col}.tif").string());
    });
}
BENCHMARK(BM_TiledTilesSink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same raster, uncompressed on disk, translated by GDAL with the options of gdal_translate
// -co TILED=YES -co COMPRESS=LZW -co PREDICTOR=3.
void BM_GdalTranslateLzwPredictor3(benchmark::State& state)
{
    kwarel::ioimage::initialize();
    const auto source = (folder() / "source.tif").string();
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        GDALDataset* ds = driver->Create(source.c_str(), kSize, kSize, 1, GDT_Float32, nullptr);
        const auto list = tiles();
        const auto& data = tileData();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& t = list[i];
            if (ds->GetRasterBand(1)->RasterIO(GF_Write, t[0], t[1], t[2] - t[0], t[3] - t[1],
                                               const_cast<float*>(data[i].data()), t[2] - t[0], t[3] - t[1],
                                               GDT_Float32, 0, 0) != CE_None)
                state.SkipWithError("could not write the source");
        }
        GDALClose(ds);
    }
    const char* args[] = {"-co", "TILED=YES", "-co", "COMPRESS=LZW", "-co", "PREDICTOR=3", nullptr};
    GDALTranslateOptions* options = GDALTranslateOptionsNew(const_cast<char**>(args), nullptr);
    for (auto _ : state) {
        GDALDatasetH in = GDALOpen(source.c_str(), GA_ReadOnly);
        GDALDatasetH out = GDALTranslate((folder() / "translated.tif").c_str(), in, options, nullptr);
        GDALClose(out);
        GDALClose(in);
    }
    GDALTranslateOptionsFree(options);
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSize) * kSize * 4);
}
BENCHMARK(BM_GdalTranslateLzwPredictor3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(folder());
    return 0;
}
