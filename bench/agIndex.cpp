// Vegetation indices beside the GDAL tools doing the same work on the same file: built-in and
// custom NDVI/TGI against gdal_calc.py, whole-raster statistics against gdalinfo -stats, the
// coloured index against gdaldem color-relief, and formula parse + validate against Python's
// compile(). The raster is a 5-band UInt16 GeoTIFF of TILLORA_BENCH_INDEX_SIZE pixels a side
// (8000 by default), written once. Figures on a shared machine are rough.
#include "BenchMemory.h"
#include "agIndex/files/ColorMappedIndex.h"
#include "agIndex/files/CustomIndexComputation.h"
#include "agIndex/files/IndexComputation.h"
#include "agIndex/files/IndexStatistics.h"
#include "agIndex/formula/CustomFormula.h"
#include "ioimage/Library.h"

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using corv::image::BandInfo;
using corv::image::BandType;

// Edge length in pixels, read again at each call, so source() and setRates() agree as long as the
// environment stays the same. Anything below 64 becomes 64: "10" gives 64, and text that atoll
// cannot read counts as 0 and gives 64 as well.
std::int64_t side()
{
    const char* text = std::getenv("TILLORA_BENCH_INDEX_SIZE");
    return text ? std::max<std::int64_t>(64, std::atoll(text)) : 8000;
}

// The directory is made at the first call and the path is kept for the rest of the run. The
// process id keeps two runs on one machine out of each other's files, and main() deletes the
// directory at the end.
const std::filesystem::path& folder()
{
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("agindex_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

std::string work(const std::string& name) { return (folder() / name).string(); }

// Blue, Green, Red, NIR, red edge: smooth fields with noise, tiled and LZW-compressed.
const std::string& source()
{
    // The raster is written by the first call, and later calls just return the path. Benchmarks
    // therefore call source() before freshPeak() and before their loop, which keeps the writing
    // out of both the time and the memory peak.
    static const std::string path = [] {
        GDALAllRegister();
        const std::int64_t n = side();
        const std::vector<BandInfo> bands = {BandInfo(BandType::Blue, 475), BandInfo(BandType::Green, 560),
                                             BandInfo(BandType::Red, 668), BandInfo(BandType::Nir, 840),
                                             BandInfo(BandType::RedEdge, 717)};
        Eigen::Matrix3d matrix;
        // Pixels are 0.05 m wide in UTM, and y falls as the row grows. With 8000 pixels a side the
        // raster covers 400 m by 400 m.
        matrix << 0.05, 0, 500000, 0, -0.05, 5000000, 0, 0, 1;
        const std::string out = work("multispectral.tif");
        corv::imageio::GeoTiffWriter writer(out, "EPSG:32632", matrix, n, n, bands, corv::image::UInt16, {});
        // The fixed seed repeats the same noise in each run, so the data to compress stays
        // comparable between runs.
        std::mt19937 random(3);
        std::uniform_int_distribution<int> noise(0, 400);
        const std::int64_t strip = 512;
        // Writing in strips bounds memory: at 8000 columns a strip holds 5 x 512 x 8000 two-byte
        // samples, about 41 MB, against 640 MB for the whole raster. The last strip is shorter:
        // 8000 = 15 x 512 + 320, so it has 320 rows.
        for (std::int64_t top = 0; top < n; top += strip) {
            const std::int64_t rows = std::min(strip, n - top);
            corv::image::Image<std::uint16_t> img;
            img.resizeFilled(5, rows, n, true, 0);
            img.setBandInfos(bands);
            for (std::size_t b = 0; b < 5; ++b)
                for (std::int64_t r = 0; r < rows; ++r)
                    for (std::int64_t c = 0; c < n; ++c) {
                        // Using top + r, the row in the whole raster, lets the waves run on across
                        // strip borders. The factor b + 1 gives each band its own wavelength along
                        // the columns.
                        const double field = 0.5 + 0.5 * std::sin(0.003 * (top + r) + 0.002 * c * (b + 1));
                        // NIR swings twice as far as the other bands. Its largest value is 3000 +
                        // 12000 + 400 = 15400, well inside 16 bits, and no sample falls below
                        // 3000, so nir + red is never zero in the NDVI ratio.
                        img.band(b).pixels(r, c) = static_cast<std::uint16_t>(3000 + 6000 * field * (b == 3 ? 2 : 1) + noise(random));
                    }
            writer.write(img, top, 0);
        }
        writer.flush(false, true);
        return out;
    }();
    return path;
}

// Runs a command line; its peak resident memory in MiB (through /usr/bin/time), or -1.
double runMeasured(const std::string& command)
{
    const std::string log = work("time.log");
    // The peak goes to its own file through -o, because the redirection discards what both time
    // and the tool print. The command reaches the shell as it stands, so callers must quote their
    // paths. time starts a program directly, so a variable assignment in front of the tool needs
    // env.
    const int rc = std::system(("/usr/bin/time -f %M -o '" + log + "' " + command + " >/dev/null 2>&1").c_str());
    // time passes on the tool's exit status, so this catches a failing tool as well as a missing
    // one. Returning here also avoids reading a log left by an earlier call.
    if (rc != 0)
        return -1;
    std::ifstream in(log);
    // If the log cannot be opened, this start value keeps the result negative, which callers can
    // test for. A reading of 524288 KiB comes back as 512 MiB.
    double kib = -1;
    in >> kib;
    return kib / 1024.0;
}

// Drops the raster blocks GDAL keeps from earlier runs, then starts a new peak, so that each
// figure holds the memory of its own run like a fresh tool process.
void freshPeak()
{
    // The limit is read first because the next call overwrites it. Lowering it to zero makes GDAL
    // evict its cached blocks, and the old limit is then put back so the run has its usual cache.
    const auto cache = GDALGetCacheMax64();
    GDALSetCacheMax64(0);
    GDALSetCacheMax64(cache);
    ::malloc_trim(0);
    // This must come after the freed memory has gone back to the system, or the new peak would
    // start from the level of the previous benchmark.
    tillora::bench::resetPeakRss();
}

// Turns the run into megapixels per second of measured time. At 8000 pixels a side, two iterations
// cover 128 megapixels, so 4 seconds give 32 MP/s. The peak is reported as passed in, not averaged
// over iterations.
void setRates(benchmark::State& state, double peakMiB)
{
    const double megapixels = static_cast<double>(side()) * static_cast<double>(side()) / 1e6;
    state.counters["MP/s"] = benchmark::Counter(megapixels * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["peakMiB"] = peakMiB;
}

void BM_ComputeIndex(benchmark::State& state)
{
    const auto& src = source();
    const std::int32_t type = static_cast<std::int32_t>(state.range(0));
    // Called once ahead of the loop, so the peak read after it covers both iterations together.
    freshPeak();
    for (auto _ : state)
        if (!corv::agIndex::computeIndex(work("index.tif"), src, type, {}))
            state.SkipWithError("index failed");
    setRates(state, tillora::bench::statusMiB("VmHWM:"));
}
// The argument is the index type handed to computeIndex. A fixed count of two stops the library
// from repeating a long run until it reaches its minimum time.
BENCHMARK(BM_ComputeIndex)->Arg(corv::agIndex::NDVI)->Arg(corv::agIndex::TGI)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The formula is NDVI written as text, so the gap to the NDVI case of BM_ComputeIndex shows what
// going through a custom formula costs.
void BM_ComputeCustomIndex(benchmark::State& state)
{
    const auto& src = source();
    freshPeak();
    for (auto _ : state)
        if (corv::agIndex::computeCustomIndex(work("custom.tif"), src, "(nir - red) / (nir + red)", {}).status !=
            corv::agIndex::CustomIndexStatus::Succeeded)
            state.SkipWithError("custom index failed");
    setRates(state, tillora::bench::statusMiB("VmHWM:"));
}
BENCHMARK(BM_ComputeCustomIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// gdal_calc.py with the same formulas in single precision (band 4 NIR, 3 Red, 2 Green, 1 Blue).
void BM_GdalCalc(benchmark::State& state)
{
    const auto& src = source();
    // The cast to float32 has to come before the subtraction: in 16-bit unsigned arithmetic 3000 -
    // 5000 wraps to 63536. Wrapping the constants in float32 keeps the whole expression in single
    // precision.
    const char* calc = state.range(0) == 0
                           ? "(A.astype(float32) - B) / (A.astype(float32) + B)"
                           : "(C.astype(float32) - B * float32(0.39) - D * float32(0.61)) / float32(16384)";
    double peak = 0;
    for (auto _ : state) {
        // The second iteration finds peer.tif already there, which --overwrite allows. The peak is
        // that of the last iteration, as each pass replaces the value.
        peak = runMeasured("/usr/bin/gdal_calc.py --quiet --overwrite --type=Float32 --co TILED=YES --co COMPRESS=LZW -A '" +
                           src + "' --A_band=4 -B '" + src + "' --B_band=3 -C '" + src + "' --C_band=2 -D '" + src +
                           "' --D_band=1 --outfile='" + work("peer.tif") + "' --calc='" + calc + "'");
        if (peak < 0)
            state.SkipWithError("gdal_calc.py failed");
    }
    setRates(state, peak);
}
// Here 0 and 1 select the formula inside the function and are not index types. Wall-clock time is
// essential, since the work happens in a child process whose CPU time is not counted for this one.
BENCHMARK(BM_GdalCalc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Input of the statistics and colouring benchmarks and their peers. It is computed on first use
// and not taken from BM_ComputeIndex, so a filter that selects a single benchmark still finds its
// raster.
const std::string& ndviRaster()
{
    static const std::string path = [] {
        const std::string out = work("ndvi.tif");
        corv::agIndex::computeIndex(out, source(), corv::agIndex::NDVI, {});
        return out;
    }();
    return path;
}

void BM_ComputeStatistics(benchmark::State& state)
{
    const auto& path = ndviRaster();
    // One worker is handled apart below, because 1 / 2 is 0 in integer division and would leave
    // both thread counts at zero. Eight workers become 4 and 4.
    const auto workers = static_cast<std::uint64_t>(state.range(0));
    freshPeak();
    for (auto _ : state) {
        // Eight threads: half of them decompress, half accumulate.
        const corv::imageio::ThreadCounts threads =
            workers == 1 ? corv::imageio::ThreadCounts{1, 1} : corv::imageio::ThreadCounts{workers / 2, workers / 2};
        const auto s = corv::agIndex::computeStatistics(path, {}, {}, {0, 0}, {}, threads);
        benchmark::DoNotOptimize(s.mean);
    }
    setRates(state, tillora::bench::statusMiB("VmHWM:"));
}
BENCHMARK(BM_ComputeStatistics)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_GdalinfoStats(benchmark::State& state)
{
    const auto& path = ndviRaster();
    double peak = 0;
    // gdalinfo would store its statistics in a sidecar file and reuse them next time. With PAM off
    // nothing is stored, so each iteration reads the raster again.
    for (auto _ : state)
        peak = runMeasured("env GDAL_PAM_ENABLED=NO gdalinfo -stats '" + path + "'");
    setRates(state, peak);
}
BENCHMARK(BM_GdalinfoStats)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The TURBO ramp over [-1, 1] as 256 transfer steps and as gdaldem's colour table.
void BM_ColorMapFromIndex(benchmark::State& state)
{
    const auto& path = ndviRaster();
    // The steps rise evenly from 1/256 to exactly 1, so the transfer is linear and equal index
    // intervals get equal shares of the ramp.
    corv::image::Histogram<float> table;
    table.min = -1;
    table.max = 1;
    for (int i = 0; i < 256; ++i)
        table.buckets.push_back(static_cast<float>(i + 1) / 256.0f);
    freshPeak();
    for (auto _ : state)
        if (!corv::agIndex::colorMapFromIndex(work("colored.tif"), path, corv::agIndex::TURBO, table, {}, false,
                                              std::nullopt, 1.0, corv::imageio::OverviewsMode::NoOverviews))
            state.SkipWithError("colouring failed");
    setRates(state, tillora::bench::statusMiB("VmHWM:"));
}
BENCHMARK(BM_ColorMapFromIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_GdaldemColorRelief(benchmark::State& state)
{
    const auto& path = ndviRaster();
    const std::string ramp = work("turbo.txt");
    {
        // The inner scope closes the stream, so the table is complete on disk before gdaldem reads
        // it.
        std::ofstream out(ramp);
        const char* stops[] = {"94 79 162", "50 136 189", "102 194 165", "171 221 164", "230 245 152", "255 255 194",
                               "254 224 139", "253 174 97", "244 109 67", "213 62 79", "158 1 66"};
        // Eleven stops 0.2 apart: i = 0 lies at -1, i = 5 at about 0 and i = 10 at about 1.
        // gdaldem interpolates linearly between them.
        for (int i = 0; i < 11; ++i)
            out << -1.0 + 0.2 * i << " " << stops[i] << " 255\n";
        // The nv entry gives nodata pixels alpha 0, so they come out transparent. The alpha column
        // reaches the output through -alpha.
        out << "nv 0 0 0 0\n";
    }
    double peak = 0;
    for (auto _ : state)
        peak = runMeasured("gdaldem color-relief -q -alpha -co TILED=YES -co COMPRESS=LZW '" + path + "' '" + ramp +
                           "' '" + work("relief.tif") + "'");
    setRates(state, peak);
}
BENCHMARK(BM_GdaldemColorRelief)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Both parsing benchmarks index this array with their argument, so their DenseRange(0, 2) must
// follow its length. The second formula uses a semicolon between arguments and a decimal comma.
const char* kFormulas[] = {"(nir - red) / (nir + red)", "max(nir; red) ^ 2 - sqrt(abs(green - 0,5)) * log(blue + 1)",
                           "-2 ^ -2 + exp(min(red; 3) / 7) - nir * nir / (1 + red)"};

void BM_ParseAndValidate(benchmark::State& state)
{
    const std::vector<std::string> identifiers = {"blue", "green", "red", "nir", "rededge"};
    const std::string formula = kFormulas[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(corv::agIndex::checkFormulaVariables(identifiers, formula));
}
BENCHMARK(BM_ParseAndValidate)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Python's compile() of the same expression, timed inside one interpreter (µs per call).
void BM_PythonCompile(benchmark::State& state)
{
    std::string formula = kFormulas[state.range(0)];
    // Python accepts no semicolon inside a call. The other differences do no harm, since the text
    // is compiled and not evaluated: 0,5 parses as two arguments and ^ as an exclusive or.
    for (auto& ch : formula)
        if (ch == ';')
            ch = ',';
    double micro = 0;
    for (auto _ : state) {
        // The formula sits in single quotes inside a double-quoted shell argument, so it must hold
        // neither kind of quote nor a dollar sign. A total of 0.4 s for 20000 calls prints as 20.
        const std::string command = "/usr/bin/python3 -c \"import timeit; n = 20000; print(timeit.timeit(lambda: compile('" +
                                    formula + "', 'f', 'eval'), number=n) / n * 1e6)\"";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        // A null pipe skips the read, and an interpreter that stops with an error prints no
        // number, so both end in the same message.
        if (!pipe || std::fscanf(pipe, "%lf", &micro) != 1)
            state.SkipWithError("python3 failed");
        if (pipe)
            ::pclose(pipe);
    }
    // This counter is the figure to hold against BM_ParseAndValidate. The benchmark's own time
    // also includes starting the interpreter.
    state.counters["us_per_compile"] = micro;
}
BENCHMARK(BM_PythonCompile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    kwarel::ioimage::initialize();
    // Takes the library's own flags out of argv before the benchmarks are selected and run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code overload does not throw, so a failed clean-up leaves the exit status at 0. If
    // no benchmark used the directory, folder() creates it here just before it is removed.
    std::filesystem::remove_all(folder(), ignored);
    return 0;
}
