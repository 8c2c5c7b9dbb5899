// GeoTIFF throughput of the raster I/O: tiled writes by compression and pixel type, tiled copies
// through the tiler at scales 1 and 2, and the same conversions by gdal_translate on the same data
// for comparison; window reads at power-of-two scales with and without overviews; overview builds
// and cloud-optimised output beside gdaladdo and gdal_translate -of COG on all cores.
// Rasters are SIZE x SIZE pixels (environment TILLORA_BENCH_SIZE, default 4096).
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "imageio/tiler.h"
#include "ioimage/Library.h"

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>

using namespace corv;

namespace {

// The variable is read again on each call, while the source rasters are written once and kept. It
// must not change during a run, or the megapixel counts and read windows would no longer match the
// files.
int rasterSize()
{
    const char* text = std::getenv("TILLORA_BENCH_SIZE");
    return text ? std::atoi(text) : 4096;
}

const std::filesystem::path& workDir()
{
    // The lambda runs once, so the benchmarks share one directory. mkdtemp replaces the X
    // characters in place, which is why the pattern is a writable array and not a pointer to a
    // literal.
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/imageio-bench.XXXXXX";
        return std::filesystem::path(mkdtemp(pattern));
    }();
    return dir;
}

std::string wkt()
{
    return "PROJCS[\"WGS 84 / UTM zone 32N\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
           "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
           "PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],"
           "PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1],AUTHORITY[\"EPSG\",\"32632\"]]";
}

Eigen::Matrix3d matrix()
{
    Eigen::Matrix3d m;
    // The comma initialiser fills row by row. Multiplying (4096, 4096, 1) gives (500204.8,
    // 4999795.2, 1): x grows with the first coordinate and y falls with the second, at 0.05 per
    // step.
    m << 0.05, 0, 500000, 0, -0.05, 5000000, 0, 0, 1;
    return m;
}

// A smooth field with some texture, so that the codecs see realistic data.
template <class T>
image::Image<T> tile(std::int64_t rows, std::int64_t cols, std::size_t bands, std::int64_t row0, std::int64_t col0)
{
    image::Image<T> img;
    img.resize(bands, rows, cols, true);
    for (std::size_t b = 0; b < bands; ++b) {
        // With four bands, b = 0, 1, 2 become the enumerators numbered 3, 5 and 7, and b = 3 is
        // alpha. The cast depends on the numbering of BandType and has to agree with the Red,
        // Green, Blue, Alpha order in infosOf.
        img.band(b).type = bands == 4 ? (b == 3 ? image::BandType::Alpha : static_cast<image::BandType>(3 + 2 * b))
                                      : image::BandType::Dsm;
        for (std::int64_t r = 0; r < rows; ++r)
            for (std::int64_t c = 0; c < cols; ++c) {
                // The waves use raster coordinates, so they continue smoothly from one tile to the
                // next, while the modulo texture uses tile coordinates and restarts in each tile.
                // The sum stays between 40 and 166 (100 - 60 to 100 + 60 + 6), so the cast to
                // uint8_t neither wraps nor goes negative.
                const double v = 100 + 60 * std::sin((r + row0) * 0.01 + b) * std::cos((c + col0) * 0.013) +
                                 ((r * 31 + c * 17) % 7);
                img.band(b).pixels(r, c) = b == 3 && bands == 4 ? T(255) : static_cast<T>(v);
            }
    }
    return img;
}

// Anything but four bands is described as a single Dsm band, so callers pass 4 or 1. The order
// must match the types that tile() assigns.
std::vector<image::BandInfo> infosOf(std::size_t bands)
{
    if (bands == 4)
        return {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                image::BandInfo(image::BandType::Blue), image::BandInfo(image::BandType::Alpha)};
    return {image::BandInfo(image::BandType::Dsm)};
}

// Writes a raster with the writer; returns the path.
template <class T>
std::string writeRaster(const std::string& name, std::size_t bands, imageio::TiffCompression compression)
{
    const int n = rasterSize();
    const std::string path = (workDir() / name).string();
    imageio::TiffWriterOptions options;
    options.compression = compression;
    imageio::GeoTiffWriter writer(path, wkt(), matrix(), n, n, infosOf(bands), image::pixelTypeOf<T>(), options);
    // The tile size follows from the writer's own block size, so the writer has to be constructed
    // first. tileCount and tileRect then get the same dimensions and tile size, which keeps index
    // i tied to one rectangle.
    const auto tileSize = imageio::tileSizeForMemory(writer.blockSize(), n, 1);
    const auto count = imageio::tileCount(image::DimensionsT(n, n), tileSize);
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto rect = imageio::tileRect(image::DimensionsT(n, n), tileSize, i);
        // Each tile is generated just before it is written and released afterwards, so the whole
        // raster is never held in memory here.
        writer.write(tile<T>(rect.rows, rect.cols, bands, rect.row, rect.col), rect.row, rect.col);
    }
    writer.flush(true, true);
    return path;
}

const std::string& rgbaSource()
{
    // The file is written on the first call and its path is reused afterwards. Callers fetch it
    // before their timing loop, otherwise the first iteration would also pay for generating the
    // raster.
    static const std::string path = writeRaster<std::uint8_t>("rgba_src.tif", 4, imageio::TiffCompression::None);
    return path;
}

const std::string& floatSource()
{
    static const std::string path = writeRaster<float>("float_src.tif", 1, imageio::TiffCompression::None);
    return path;
}

long peakRssMiB()
{
    // RUSAGE_SELF leaves out child processes, so in benchmarks that launch a GDAL tool the figure
    // describes this process and not the tool.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, hence the division. It is a high-water mark for the life of
    // the process: it never falls, so a benchmark also shows peaks left by those run before it.
    return usage.ru_maxrss / 1024;
}

// Call this after the timing loop, because the total is built from the finished iteration count.
// At the default size one iteration counts 4096 * 4096 / 1e6 = 16.78 megapixels.
void setMegapixels(benchmark::State& state)
{
    const double mp = static_cast<double>(rasterSize()) * rasterSize() / 1e6;
    state.counters["MP/s"] = benchmark::Counter(mp * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakRSS_MiB"] = static_cast<double>(peakRssMiB());
}

// The same integers are cast to TiffCompression for the writer, so these cases have to stay in
// step with that enumeration. Codes without a case, such as the 5 used in the registrations, are
// labelled NONE.
const char* compressionName(int code)
{
    switch (code) {
    case 1: return "LZW";
    case 3: return "DEFLATE";
    case 4: return "JPEG";
    default: return "NONE";
    }
}

// Tiled write of in-memory tiles (tiles are generated outside the timed region).
template <class T>
void writeThroughput(benchmark::State& state, std::size_t bands)
{
    const int n = rasterSize();
    const auto compression = static_cast<imageio::TiffCompression>(state.range(0));
    const image::DimensionsT dims(n, n);
    // The tiles are prepared before a writer exists, so the block size is given here as 256 x 256
    // instead of being asked from the writer. The timed loop reuses this tileSize, so tiles[i] has
    // exactly the shape of rectangle i.
    const auto tileSize = imageio::tileSizeForMemory({256, 256}, n, 1);
    const auto count = imageio::tileCount(dims, tileSize);
    // The whole raster stays in memory during the run: 4096 x 4096 pixels at 4 bytes each, for
    // RGBA as for float, is 64 MiB, and this is included in the reported peak.
    std::vector<image::Image<T>> tiles;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto rect = imageio::tileRect(dims, tileSize, i);
        tiles.push_back(tile<T>(rect.rows, rect.cols, bands, rect.row, rect.col));
    }
    const std::string path = (workDir() / "write.tif").string();
    for (auto _ : state) {
        imageio::TiffWriterOptions options;
        options.compression = compression;
        // The writer is created and destroyed within the iteration, so opening, flushing and
        // closing the file are all timed. Each iteration writes to the same path again.
        imageio::GeoTiffWriter writer(path, wkt(), matrix(), n, n, infosOf(bands), image::pixelTypeOf<T>(), options);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto rect = imageio::tileRect(dims, tileSize, i);
            writer.write(tiles[i], rect.row, rect.col);
        }
        writer.flush(true, true);
    }
    state.SetLabel(compressionName(static_cast<int>(state.range(0))));
    setMegapixels(state);
}

void writeRgba(benchmark::State& state) { writeThroughput<std::uint8_t>(state, 4); }
void writeFloat(benchmark::State& state) { writeThroughput<float>(state, 1); }

// The tiler's copy of a whole raster (read, write, compress with LZW) at scale 1 or 2.
void copyThroughTiler(benchmark::State& state, const std::string& source)
{
    const double scale = static_cast<double>(state.range(0));
    const std::string path = (workDir() / "copy.tif").string();
    for (auto _ : state)
        imageio::copyImageTiff(path, source, {}, scale, imageio::OverviewsMode::NoOverviews);
    state.SetLabel("scale " + std::to_string(state.range(0)));
    // The rate counts source pixels whatever the scale, so the runs at scales 1 and 2 can be
    // compared by how fast they consume the same input.
    const double mp = static_cast<double>(rasterSize()) * rasterSize() / 1e6;
    state.counters["source MP/s"] = benchmark::Counter(mp * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakRSS_MiB"] = static_cast<double>(peakRssMiB());
}

// The source path is evaluated as an argument, before copyThroughTiler starts its loop, so
// creating the raster is not timed.
void copyRgba(benchmark::State& state) { copyThroughTiler(state, rgbaSource()); }
void copyFloat(benchmark::State& state) { copyThroughTiler(state, floatSource()); }

// gdal_translate on the same source with the writer's creation options, for comparison.
void gdalTranslate(benchmark::State& state, const std::string& source, const std::string& predictor)
{
    const auto compression = static_cast<int>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    std::string options = std::string("-co TILED=YES -co NUM_THREADS=ALL_CPUS -co BIGTIFF=IF_SAFER -co COMPRESS=") +
                          compressionName(compression) + " -co PREDICTOR=" + predictor;
    // JPEG replaces the whole option string rather than extending it, because PREDICTOR belongs to
    // the LZW and DEFLATE codecs. Resizing options are appended afterwards and so apply to either
    // string.
    if (compression == 4)
        options = "-co TILED=YES -co NUM_THREADS=ALL_CPUS -co COMPRESS=JPEG -co JPEG_QUALITY=75";
    if (scale > 1)
        options += " -r nearest -outsize " + std::to_string(rasterSize() / scale) + " " +
                   std::to_string(rasterSize() / scale);
    const std::string command = "gdal_translate -q " + options + " '" + source + "' '" +
                                (workDir() / "translated.tif").string() + "'";
    // An iteration covers the shell, the start of the process and the conversion itself. A nonzero
    // exit status marks the benchmark as failed.
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdal_translate failed");
    state.SetLabel(std::string(compressionName(compression)) + " scale " + std::to_string(scale));
    const double mp = static_cast<double>(rasterSize()) * rasterSize() / 1e6;
    state.counters["source MP/s"] = benchmark::Counter(mp * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// In TIFF, predictor 2 is horizontal differencing, which suits the 8-bit bands, and predictor 3 is
// the floating-point variant, used for the Float32 source below.
void translateRgba(benchmark::State& state) { gdalTranslate(state, rgbaSource(), "2"); }
void translateFloat(benchmark::State& state) { gdalTranslate(state, floatSource(), "3"); }

// Our write path from a file: read every tile and write it compressed (what gdal_translate does).
void readWriteTiles(benchmark::State& state, const std::string& source)
{
    const auto compression = static_cast<imageio::TiffCompression>(state.range(0));
    const std::string path = (workDir() / "rewritten.tif").string();
    for (auto _ : state) {
        // Reader and writer are opened anew in each iteration, so opening and closing count
        // towards the time. Locals are destroyed in reverse order, so the tiler goes before the
        // copier, writer and reader it was built with; keep the declarations in this order.
        imageio::GeoTiffReader reader(source);
        imageio::TiffWriterOptions options;
        options.compression = compression;
        imageio::GeoTiffWriter writer(path, reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                      reader.pixelType(), options);
        // DimensionsT takes rows before columns, so height comes first.
        imageio::ImageCopier copier(image::DimensionsT(reader.height(), reader.width()));
        imageio::Tiler<imageio::ImageCopier> tiler(reader, copier, imageio::defaultTileSize(writer, reader), writer, 1.0);
        tiler.runMultiThreaded({});
    }
    state.SetLabel(compressionName(static_cast<int>(state.range(0))));
    setMegapixels(state);
}

void rewriteRgba(benchmark::State& state) { readWriteTiles(state, rgbaSource()); }
void rewriteFloat(benchmark::State& state) { readWriteTiles(state, floatSource()); }

// Whole-raster window reads at a scale; argument 1: with overviews.
void windowRead(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const bool withOverviews = state.range(1) != 0;
    const std::string path = (workDir() / (withOverviews ? "ovr.tif" : "noovr.tif")).string();
    // Each variant is prepared once and then shared by the runs at the four scales. The reader
    // that builds the overviews lives in an inner block, so it is closed before the file is opened
    // again for measuring.
    if (!std::filesystem::exists(path)) {
        std::filesystem::copy_file(rgbaSource(), path);
        if (withOverviews) {
            imageio::GeoTiffReader reader(path);
            reader.buildOverviews({}, false);
        }
    }
    imageio::GeoTiffReader reader(path);
    const int n = rasterSize();
    // The window covers the full raster at each scale; the scale is passed separately and does not
    // shrink n. Opening the file happened above and is not timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(0, 0, n, n, scale));
    state.SetLabel(std::string(withOverviews ? "overviews" : "no overviews") + " scale " + std::to_string(scale));
}

void overviewBuild(benchmark::State& state)
{
    const std::string path = (workDir() / "build_ovr.tif").string();
    // copy_file throws if the target exists, so a copy left by an earlier run of this function is
    // removed first. The copy is made once, so the second iteration works on the file as the first
    // one left it.
    std::filesystem::remove(path);
    std::filesystem::copy_file(rgbaSource(), path);
    for (auto _ : state) {
        imageio::GeoTiffReader reader(path);
        reader.buildOverviews({}, true);
    }
}

// A fresh copy of the source for a step that changes its file (outside the timed region).
std::string freshCopy(benchmark::State& state, const std::string& source, const std::string& name)
{
    state.PauseTiming();
    const std::string path = (workDir() / name).string();
    std::filesystem::remove(path);
    // External overviews sit beside the raster as .ovr. Left in place, they would be taken as
    // belonging to the new copy, and the next run would not start from a raster without overviews.
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(path + ".ovr");
    std::filesystem::copy_file(source, path);
    state.ResumeTiming();
    return path;
}

const std::string& sourceOf(int which) { return which == 0 ? rgbaSource() : floatSource(); }
const char* nameOf(int which) { return which == 0 ? "RGBA" : "Float32"; }

// finishOverviews, internal (argument 1) or external (2), AVERAGE, factors 2..2^n as the program
// picks them; argument 0 of the first pair picks the RGBA or the Float32 raster.
void overviews(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const auto mode = static_cast<imageio::OverviewsMode>(state.range(1));
    const std::string& source = sourceOf(which);  // made before the timing starts
    for (auto _ : state) {
        const std::string path = freshCopy(state, source, "ours_ovr.tif");
        if (!imageio::finishOverviews(path, {}, mode, false, false, ""))
            return state.SkipWithError("overviews failed");
    }
    state.SetLabel(std::string(nameOf(which)) + (mode == imageio::OverviewsMode::InternalOverviews ? " internal" : " external"));
    setMegapixels(state);
}

// The peer: gdaladdo -r average on all cores with the same factors.
void overviewsGdaladdo(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const bool external = state.range(1) == static_cast<int>(imageio::OverviewsMode::ExternalOverviews);
    // The factors the program's build chooses: 2, 4, ... up to 2^(n+1), n from the megapixels.
    std::string factors;
    const double pixels = static_cast<double>(rasterSize()) * static_cast<double>(rasterSize());
    // At 4096 x 4096 this is 0.5 * log2(17.78) = 2.08, truncated to 2. The loop includes i =
    // levels, so it makes one factor more than that: 2, 4 and 8. At 1024 x 1024 levels is 0 and
    // factor 2 alone remains.
    const int levels = static_cast<int>(0.5 * std::log2(pixels * 0.000001 + 1.0));
    for (int i = 0, f = 2; i <= levels; ++i, f *= 2)
        factors += " " + std::to_string(f);
    const std::string& source = sourceOf(which);
    for (auto _ : state) {
        const std::string path = freshCopy(state, source, "peer_ovr.tif");
        // With -ro gdaladdo opens the raster read-only and so puts the overviews in a separate
        // .ovr file. The factors follow the closing quote directly because each one carries its
        // own leading space.
        const std::string command = std::string("gdaladdo -q -r average --config GDAL_NUM_THREADS ALL_CPUS ") +
                                    (external ? "-ro " : "") + "'" + path + "'" + factors;
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("gdaladdo failed");
    }
    state.SetLabel(std::string(nameOf(which)) + (external ? " external" : " internal"));
    setMegapixels(state);
}

// Cloud-optimised output of the raster: our copy (one pass where the source allows it) and the
// rewrite of a file in place, beside one gdal_translate -of COG with the same options.
void cloudOptimisedCopy(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const std::string path = (workDir() / "ours_cog.tif").string();
    const std::string& source = sourceOf(which);
    // The source is only an input here, so unlike the in-place benchmark below no fresh copy is
    // needed between iterations.
    for (auto _ : state)
        if (!imageio::copyImageTiff(path, source, {}, 1.0, imageio::OverviewsMode::CloudOptimized))
            return state.SkipWithError("copy failed");
    state.SetLabel(nameOf(which));
    setMegapixels(state);
}

void cloudOptimisedInPlace(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const std::string& source = sourceOf(which);
    for (auto _ : state) {
        // The conversion rewrites its input, so each iteration needs an unconverted copy;
        // freshCopy stops the timer while making it.
        const std::string path = freshCopy(state, source, "ours_cog_inplace.tif");
        if (!imageio::finishOverviews(path, {}, imageio::OverviewsMode::CloudOptimized, false, false, ""))
            return state.SkipWithError("conversion failed");
    }
    state.SetLabel(nameOf(which));
    setMegapixels(state);
}

void cloudOptimisedGdalTranslate(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    // The command is built before the loop, and its call to sourceOf creates the raster if needed,
    // so neither is timed.
    const std::string command = std::string("gdal_translate -q -of COG -co NUM_THREADS=ALL_CPUS -co COMPRESS=LZW ") +
                                "-co PREDICTOR=" + (which == 0 ? "2" : "3") +
                                " -co OVERVIEW_RESAMPLING=AVERAGE -co BIGTIFF=IF_SAFER '" + sourceOf(which) + "' '" +
                                (workDir() / "peer_cog.tif").string() + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("gdal_translate failed");
    state.SetLabel(nameOf(which));
    setMegapixels(state);
}

} // namespace

// ArgsProduct gives four runs, each raster with each overview mode. Iterations(2) fixes the count,
// so a minimum time on the command line does not change it. UseRealTime bases rates on wall time,
// since work done in other threads or child processes does not show in the CPU time of the main
// thread.
BENCHMARK(overviews)->ArgsProduct({{0, 1}, {1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(overviewsGdaladdo)->ArgsProduct({{0, 1}, {1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(cloudOptimisedCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(cloudOptimisedInPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(cloudOptimisedGdalTranslate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(writeRgba)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
// Code 4, JPEG, is left out for the float raster because that codec does not store floating-point
// samples.
BENCHMARK(writeFloat)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rewriteRgba)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
// The pairs are compression code and scale. {1, 2} is LZW at half size, the counterpart of
// copyRgba at scale 2.
BENCHMARK(translateRgba)->Args({1, 1})->Args({3, 1})->Args({4, 1})->Args({1, 2})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rewriteFloat)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(translateFloat)->Args({1, 1})->Args({3, 1})->Args({1, 2})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copyRgba)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copyFloat)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(windowRead)->ArgsProduct({{1, 2, 4, 8}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(overviewBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv)
{
    // The source rasters are written lazily while benchmarks run, so the library has to be up
    // before the first one and stay up until after the last.
    kwarel::ioimage::initialize();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kwarel::ioimage::deinitialize();
    // Removed last, once nothing uses the files. If a filter selected no benchmark that needs the
    // directory, this call creates it and deletes it straight away.
    std::filesystem::remove_all(workDir());
    return 0;
}
