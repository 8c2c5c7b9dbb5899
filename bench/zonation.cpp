// Zonation beside its peers. Cell statistics of a TILLORA_BENCH_ZONATION_SIZE square float index
// (8000 by default, 0.1 m pixels, 1 m cells) against GDAL's own block averaging (gdalwarp -r
// average onto the 1 m grid, run as a process) and OpenCV's area resize of the same pixels in
// memory; peak RSS is reported. A settings change (re-zone and render a 1000 x 1000 grid from the
// cached cells) against a digitize of the same cell values in a flat array (std::upper_bound per
// cell, what numpy.digitize does) with the same image built, and the issue's own peers: python-gdal
// with numpy computing the same per-cell means, and numpy.digitize with the same image built (both
// as processes, so their times include the interpreter's start). Figures on a shared machine are
// rough.
#include "zonation/ZonationComputation.h"
#include "zonation/Zoning.h"

#include "BenchMemory.h"
#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <opencv2/imgproc.hpp>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

int side()
{
    const char* text = std::getenv("TILLORA_BENCH_ZONATION_SIZE");
    return text ? std::max(256, std::atoi(text)) : 8000;
}

const std::filesystem::path& folder()
{
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("zonation_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

// A smooth index field with noise, written once as a float GeoTIFF of 0.1 m pixels (UTM 33N).
const std::string& indexRaster()
{
    static const std::string path = [] {
        GDALAllRegister();
        const int n = side();
        const std::string file = (folder() / "index.tif").string();
        char** options = CSLSetNameValue(nullptr, "TILED", "YES");
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), file.c_str(), n, n, 1, GDT_Float32, options);
        CSLDestroy(options);
        double geo[6] = {500000.0, 0.1, 0.0, 5000000.0, 0.0, -0.1};
        GDALSetGeoTransform(ds, geo);
        OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(srs, 32633);
        char* wkt = nullptr;
        OSRExportToWkt(srs, &wkt);
        GDALSetProjection(ds, wkt);
        CPLFree(wkt);
        OSRDestroySpatialReference(srs);
        std::mt19937 random(5);
        std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
        std::vector<float> row(static_cast<std::size_t>(n));
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x)
                row[static_cast<std::size_t>(x)] =
                    0.5f + 0.3f * std::sin(x * 0.002f) * std::cos(y * 0.003f) + noise(random);
            tillora::bench::checkRasterIO(
                GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, y, n, 1, row.data(), n, 1, GDT_Float32, 0, 0),
                "write the index rows");
        }
        GDALClose(ds);
        return file;
    }();
    return path;
}

void BM_ZonationCellStatistics(benchmark::State& state)
{
    const std::string& path = indexRaster();
    corv::imageio::GeoTiffReader reader(path);
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = -1.0f;
    settings.valueMax = 2.0f;
    tillora::bench::resetPeakRss();
    std::size_t cells = 0;
    for (auto _ : state) {
        auto rates = corv::zonation::computeZonationRates(path, grid, settings, {});
        cells = rates->cells.size();
        benchmark::DoNotOptimize(rates);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_ZonationCellStatistics)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PeerGdalwarpAverage(benchmark::State& state)
{
    const std::string& path = indexRaster();
    const std::string out = (folder() / "average.tif").string();
    for (auto _ : state) {
        const std::string command = "gdalwarp -q -overwrite -r average -tr 1 1 '" + path + "' '" + out + "'";
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
}
BENCHMARK(BM_PeerGdalwarpAverage)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PeerOpenCvAreaResizeIncludingRead(benchmark::State& state)
{
    const std::string& path = indexRaster();
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
        const int n = GDALGetRasterXSize(ds);
        cv::Mat pixels(n, n, CV_32F);
        const CPLErr read = GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, n, n, pixels.data, n, n, GDT_Float32, 0, 0);
        GDALClose(ds);
        tillora::bench::checkRasterIO(read, "read the index raster");
        cv::Mat means;
        cv::resize(pixels, means, cv::Size(n / 10, n / 10), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(means.data);
    }
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_PeerOpenCvAreaResizeIncludingRead)->Unit(benchmark::kMillisecond)->Iterations(2);

// python-gdal and numpy: read the index, mean of each 10 x 10 block (the 1 m cells of 0.1 m pixels).
void BM_PeerNumpyCellMeans(benchmark::State& state)
{
    const std::string& path = indexRaster();
    const std::string script = (folder() / "cells.py").string();
    {
        std::FILE* out = std::fopen(script.c_str(), "w");
        std::fputs("import sys, numpy\nfrom osgeo import gdal\n"
                   "ds = gdal.Open(sys.argv[1])\n"
                   "a = ds.GetRasterBand(1).ReadAsArray()\n"
                   "n = a.shape[0] // 10\n"
                   "m = a[:n * 10, :n * 10].reshape(n, 10, n, 10).mean(axis=(1, 3), dtype=numpy.float64)\n"
                   "print(m.size)\n",
                   out);
        std::fclose(out);
    }
    for (auto _ : state) {
        const std::string command = "/usr/bin/python3 '" + script + "' '" + path + "' > /dev/null";
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
}
BENCHMARK(BM_PeerNumpyCellMeans)->Unit(benchmark::kMillisecond)->Iterations(2);

// numpy.digitize of 1000 x 1000 cell values into five zones with the zone image built, timed
// inside the interpreter (the counter, ms a run; the wall time includes the interpreter's start).
void BM_PeerNumpyDigitize(benchmark::State& state)
{
    const std::string script = (folder() / "digitize.py").string();
    {
        std::FILE* out = std::fopen(script.c_str(), "w");
        std::fputs("import numpy, time\n"
                   "v = numpy.random.default_rng(3).random((1000, 1000), dtype=numpy.float32)\n"
                   "t = time.perf_counter()\n"
                   "for _ in range(20):\n"
                   "    image = (numpy.digitize(v, [0.2, 0.4, 0.6, 0.8]) + 1).astype(numpy.uint8)\n"
                   "print((time.perf_counter() - t) / 20 * 1000)\n",
                   out);
        std::fclose(out);
    }
    double inner = 0.0;
    for (auto _ : state) {
        std::FILE* pipe = popen(("/usr/bin/python3 '" + script + "'").c_str(), "r");
        char line[128] = {0};
        if (pipe && std::fgets(line, sizeof line, pipe))
            inner = std::atof(line);
        if (pipe)
            pclose(pipe);
    }
    state.counters["digitize_ms"] = inner;
}
BENCHMARK(BM_PeerNumpyDigitize)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1000 x 1000 cached cells with values in [0, 1].
const corv::zonation::ZonationRates& cachedCells()
{
    static const corv::zonation::ZonationRates rates = [] {
        corv::zonation::ZonationRates r;
        std::mt19937 random(3);
        std::uniform_real_distribution<double> value(0.0, 1.0);
        r.cells.reserve(1000000);
        for (int row = 0; row < 1000; ++row)
            for (int col = 0; col < 1000; ++col) {
                const double v = value(random);
                r.cells[{col, row}] = CellStats{v, v, v, 100};
            }
        return r;
    }();
    return rates;
}

void BM_SettingsChangeRezoneAndRender(benchmark::State& state)
{
    const auto& rates = cachedCells();
    for (auto _ : state) {
        ZonationSettings s;
        s.valueMin = 0.0f;
        s.valueMax = 1.0f;
        s.histogramMinValue = 0.0f;
        s.histogramMaxValue = 1.0f;
        s.numberOfRates = 5;
        s.computeHistogram = true;
        const auto map = zonation::buildZoneMap(&rates, s, false);
        const QImage image = zonation::renderZoneImage(map, 1000, false, 0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SettingsChangeRezoneAndRender)->Unit(benchmark::kMillisecond);

void BM_PeerDigitizeFlatArray(benchmark::State& state)
{
    std::vector<float> values(1000000);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (auto& v : values)
        v = value(random);
    const std::vector<float> bins{0.2f, 0.4f, 0.6f, 0.8f};
    for (auto _ : state) {
        QImage image(1000, 1000, QImage::Format_Grayscale8);
        for (int row = 0; row < 1000; ++row) {
            uchar* line = image.scanLine(row);
            for (int col = 0; col < 1000; ++col) {
                const float v = values[static_cast<std::size_t>(row) * 1000 + col];
                line[col] = static_cast<uchar>(1 + (std::upper_bound(bins.begin(), bins.end(), v) - bins.begin()));
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PeerDigitizeFlatArray)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    indexRaster(); // written once before timing starts
    cachedCells();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
