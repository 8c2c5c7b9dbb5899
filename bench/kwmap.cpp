// Raster display throughput beside its peers, on the same data in the same run:
// - visible-window read plus conversion for a 1920 x 1080 view of a raster with overviews,
//   against GDAL RasterIO of the same window and output size;
// - ImageConverter::toQImage per path (8-bit RGB, 16-bit grey, float through a colour map,
//   false-colour composite) against OpenCV (cvtColor, convertScaleAbs, LUT) on the same buffer,
//   in wall time, since both sides may spread large images over threads;
// - overview builds against gdaladdo -r average on a copy of the same file;
// - cell statistics along a rotated grid against gdalwarp resampling the same raster.
// The raster is SIZE x SIZE pixels (environment TILLORA_BENCH_SIZE, default 8192). Figures on a
// shared, loaded machine are rough.
#include "agIndex/ColorMap.h"
#include "imageio/RegionReader.h"
#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/TileStatistics.h"

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <stdexcept>

using namespace corv;

namespace {

// Reads the variable anew on each call and does not check it: atoi turns text that is not a number
// into 0. The view benchmarks read 7680 columns starting at column 200, so they need a raster at
// least 7880 pixels wide.
int rasterSize()
{
    const char* text = std::getenv("TILLORA_BENCH_SIZE");
    return text ? std::atoi(text) : 8192;
}

// A private folder for the rasters, removed with its content when the program ends.
struct WorkDir {
    std::filesystem::path path;
    WorkDir()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/kwmap-bench.XXXXXX";
        path = mkdtemp(pattern);
    }
    ~WorkDir()
    {
        // The overload taking an error code keeps remove_all from throwing inside a destructor. A
        // folder that cannot be removed is left behind silently.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& workDir()
{
    // The folder appears on the first call and lives until static destruction, so files made by
    // one benchmark stay available to the later ones.
    static const WorkDir dir;
    return dir.path;
}

// Linux reports ru_maxrss in KiB, hence the single division. The figure is the highest resident
// size of the whole process so far and never falls, so a benchmark also shows the peak of those
// that ran before it.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A tiled RGBA GeoTIFF of SIZE x SIZE in UTM with a textured field; created once.
std::string rgbaRaster()
{
    // The static initialiser runs the lambda on the first call, and later calls get the stored
    // path. If writing throws, the static stays uninitialised and the next call tries again.
    static const std::string path = [] {
        GDALAllRegister();
        const int n = rasterSize();
        const std::string file = (workDir() / "rgba.tif").string();
        char** options = nullptr;
        options = CSLSetNameValue(options, "TILED", "YES");
        options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), file.c_str(), n, n, 4, GDT_Byte, options);
        CSLDestroy(options);
        // Origin at easting 500000, northing 5000000, with pixels of 0.05 m. The last term is
        // negative because rows run from north to south. At the default size a side is 8192 * 0.05
        // = 409.6 m.
        double gt[6] = {500000, 0.05, 0, 5000000, 0, -0.05};
        GDALSetGeoTransform(ds, gt);
        OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(srs, 32632);
        char* wkt = nullptr;
        OSRExportToWkt(srs, &wkt);
        GDALSetProjection(ds, wkt);
        // OSRExportToWkt allocates the string through GDAL's allocator, so CPLFree has to release
        // it and not free or delete.
        CPLFree(wkt);
        OSRDestroySpatialReference(srs);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(n));
        for (int b = 1; b <= 4; ++b) {
            GDALRasterBandH band = GDALGetRasterBand(ds, b);
            // Red, green and blue are consecutive values of the enum, so bands 1 to 3 map to them
            // by adding b - 1; the sum is an int and needs the cast back.
            GDALSetRasterColorInterpretation(band, b == 4 ? GCI_AlphaBand : static_cast<GDALColorInterp>(GCI_RedBand + b - 1));
            for (int y = 0; y < n; ++y) {
                // The slopes differ by band and the xor term adds fine texture, so the compressed
                // file is not trivially small. For band 1, x = 3, y = 1 gives 3 * 2 + 1 * 2 + (3 ^
                // 1) = 10. The mask with 255 wraps larger sums into a byte, and alpha is opaque
                // throughout.
                for (int x = 0; x < n; ++x)
                    row[static_cast<std::size_t>(x)] =
                        b == 4 ? 255 : static_cast<std::uint8_t>((x * (b + 1) + y * (3 - b) + ((x ^ y) & 31)) & 255);
                if (GDALRasterIO(band, GF_Write, 0, y, n, 1, row.data(), n, 1, GDT_Byte, 0, 0) != CE_None) {
                    GDALClose(ds);
                    throw std::runtime_error("cannot write " + file);
                }
            }
        }
        // Closing flushes cached blocks and the directory to disk. It must come before the path is
        // returned, because callers copy or reopen the file at once.
        GDALClose(ds);
        return file;
    }();
    return path;
}

// Works on a copy so that rgba.tif itself stays without overviews; the overview build benchmarks
// start from that file. The reader is destroyed when the lambda ends, before a caller opens the
// finished copy.
std::string rasterWithOverviews()
{
    static const std::string path = [] {
        const std::string copy = (workDir() / "rgba_ovr.tif").string();
        std::filesystem::copy_file(rgbaRaster(), copy, std::filesystem::copy_options::overwrite_existing);
        imageio::GeoTiffReader reader(copy);
        reader.buildOverviews({}, true);
        return copy;
    }();
    return path;
}

// The window of a 1920 x 1080 view at a quarter of full resolution.
imageio::ReadRequest viewWindow(const imageio::GeoTiffRegionReader& reader)
{
    // Height comes before width here, the reverse of GDALDatasetRasterIO below. The window is 7680
    // x 4320 source pixels from offset 200, 200, and the factor 4 brings it down to 1920 x 1080;
    // keep it equal to the peer's window.
    return reader.makeRequest(200, 200, 1080 * 4, 1920 * 4, 4.0, 1);
}

// Opening the reader and making the request stay outside the loop, as does the first creation of
// the raster. An iteration covers the read and the conversion to a QImage.
void BM_VisibleWindowReadAndConvert(benchmark::State& state)
{
    imageio::GeoTiffRegionReader reader(rasterWithOverviews());
    const auto request = viewWindow(reader);
    for (auto _ : state) {
        auto image = reader.readInterleavedRgba(request);
        const QImage q = ImageConverter::toQImage(*image->image(), {}, 0, 0, true);
        benchmark::DoNotOptimize(q.constBits());
    }
    state.counters["peak_MiB"] = peakMiB();
}

void BM_Peer_GdalRasterIO(benchmark::State& state)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(rasterWithOverviews().c_str(), GA_ReadOnly);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(1920) * 1080 * 4);
    int bands[4] = {1, 2, 3, 4};
    for (auto _ : state) {
        // The output is a quarter of the window in each direction, which lets GDAL read from an
        // overview instead of full resolution. The spacings 4, 1920 * 4 and 1 lay the samples out
        // as interleaved RGBA: next pixel, next row, next band.
        if (GDALDatasetRasterIO(ds, GF_Read, 200, 200, 1920 * 4, 1080 * 4, buffer.data(), 1920, 1080, GDT_Byte, 4, bands,
                                4, 1920 * 4, 1) != CE_None) {
            // SkipWithError does not leave the loop by itself, so the break is needed; the dataset
            // is still closed below.
            state.SkipWithError("GDAL cannot read the raster");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    GDALClose(ds);
    state.counters["peak_MiB"] = peakMiB();
}

constexpr int W = 1920, H = 1080;

// Builds an H x W image with one band per entry of types, filled with a repeatable pattern. The
// modulus keeps values in 0 to 250, so they fit every T used here, 8-bit included. For band 0 and
// i = 1921 (second row, second column) the value is (1921 * 3 + 1) % 251 = 242.
template <class T>
image::Image<T> buffer(std::vector<image::BandType> types)
{
    image::Image<T> img;
    img.resize(types.size(), H, W, true);
    img.setBandInfos(std::vector<image::BandInfo>(types.begin(), types.end()));
    std::size_t b = 0;
    for (auto& band : img.bands()) {
        T* p = band.pixels.data();
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(W) * H; ++i)
            p[i] = static_cast<T>((i * (b + 3) + i / W) % 251);
        ++b;
    }
    return img;
}

// Pixels per second of the 1920 x 1080 buffer; ns/pixel is its inverse.
void perPixel(benchmark::State& state)
{
    // Has to be called after the timing loop, when the iteration count is final. The rate uses
    // wall time because the benchmarks are registered with UseRealTime.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(W) * H);
}

void BM_ToQImage_Rgb8(benchmark::State& state)
{
    const auto img = buffer<std::uint8_t>({image::BandType::Red, image::BandType::Green, image::BandType::Blue});
    // The temporary QImage lives until the end of the statement, so its pointer is valid inside
    // DoNotOptimize, and its destruction is part of the measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageConverter::toQImage(img, {}, 0, 0, false).constBits());
    perPixel(state);
}

void BM_Peer_OpenCV_CvtColorRgbToRgba(benchmark::State& state)
{
    // rgba starts empty; the first cvtColor allocates it and later iterations write into the same
    // memory.
    cv::Mat rgb(H, W, CV_8UC3, cv::Scalar(10, 20, 30)), rgba;
    for (auto _ : state) {
        cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
        benchmark::DoNotOptimize(rgba.data);
    }
    perPixel(state);
}

void BM_ToQImage_Gray16(benchmark::State& state)
{
    const auto img = buffer<std::uint16_t>({image::BandType::Gray});
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageConverter::toQImage(img, {}, 0, 1000, false).constBits());
    perPixel(state);
}

void BM_Peer_OpenCV_ConvertScaleAbs16(benchmark::State& state)
{
    // The constant 700 scaled by 0.25 gives 175, which stays below the 255 at which
    // convertScaleAbs saturates.
    cv::Mat in(H, W, CV_16UC1, cv::Scalar(700)), out;
    for (auto _ : state) {
        cv::convertScaleAbs(in, out, 0.25);
        benchmark::DoNotOptimize(out.data);
    }
    perPixel(state);
}

// Measures both steps, the colour mapping and the conversion of its result. The buffer holds 0 to
// 250 while the range is 10 to 240, so the input has values beyond both ends.
void BM_ToQImage_FloatColourMap(benchmark::State& state)
{
    const auto img = buffer<float>({image::BandType::Dsm});
    for (auto _ : state) {
        const auto coloured = agIndex::mapToUcharImage(img, agIndex::TURBO, {10.0, 240.0, 0}, false, 256);
        benchmark::DoNotOptimize(ImageConverter::toQImage(coloured, {}, 0, 0, false).constBits());
    }
    perPixel(state);
}

void BM_Peer_OpenCV_ScaleLutMerge(benchmark::State& state)
{
    cv::Mat in(H, W, CV_32FC1, cv::Scalar(100.0f)), levels, rgb, rgba;
    cv::Mat lut(1, 256, CV_8UC3);
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec3b>(0, i) = cv::Vec3b(i, 255 - i, i / 2);
    for (auto _ : state) {
        // Maps the range 10 to 240 linearly onto 0 to 255, the same limits as the colour map
        // benchmark. The input of 100 becomes 90 * 255 / 230 = 99.8, rounded to 100, and the table
        // then gives (100, 155, 50).
        in.convertTo(levels, CV_8U, 255.0 / 230.0, -10.0 * 255.0 / 230.0);
        // cv::LUT accepts a three-channel table only for a three-channel source, so the grey level
        // is first repeated in each channel.
        cv::cvtColor(levels, rgb, cv::COLOR_GRAY2RGB);
        cv::LUT(rgb, lut, rgb);
        cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
        benchmark::DoNotOptimize(rgba.data);
    }
    perPixel(state);
}

void BM_ToQImage_Composite(benchmark::State& state)
{
    const auto img = buffer<std::uint8_t>({image::BandType::Red, image::BandType::Green, image::BandType::Blue});
    falseColorComposite::FalseColorCompositeData composite;
    // The three functions rotate the channels: output red takes green, green takes blue and blue
    // takes red, so (10, 20, 30) becomes (20, 30, 10). The last number of each entry matches the
    // input band its function returns: 1, 2 and 0.
    composite.channels[image::BandType::Red] = {{}, "g", [](std::uint8_t, std::uint8_t g, std::uint8_t) { return g; }, 1};
    composite.channels[image::BandType::Green] = {{}, "b", [](std::uint8_t, std::uint8_t, std::uint8_t b) { return b; }, 2};
    composite.channels[image::BandType::Blue] = {{}, "r", [](std::uint8_t r, std::uint8_t, std::uint8_t) { return r; }, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageConverter::toQImage(img, composite, 0, 0, false).constBits());
    perPixel(state);
}

void BM_Peer_OpenCV_MixChannelsLut(benchmark::State& state)
{
    // mixChannels does not allocate its destination, so mixed is created at full size here, unlike
    // stretched and rgba.
    cv::Mat rgb(H, W, CV_8UC3, cv::Scalar(10, 20, 30)), mixed(H, W, CV_8UC3), stretched, rgba;
    cv::Mat lut(1, 256, CV_8U);
    // A contrast stretch around 128: 200 becomes 72 * 1.6 + 128 = 243.2, stored as 243. The
    // saturating cast sends inputs up to 48 to 0 and inputs from 208 to 255.
    for (int i = 0; i < 256; ++i)
        lut.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>((i - 128) * 1.6 + 128);
    // Pairs of source and destination channel: 1 to 0, 2 to 1, 0 to 2. This is the same rotation
    // as in the composite above.
    const int pairs[] = {1, 0, 2, 1, 0, 2};
    for (auto _ : state) {
        cv::mixChannels(&rgb, 1, &mixed, 1, pairs, 3);
        cv::LUT(mixed, lut, stretched);
        cv::cvtColor(stretched, rgba, cv::COLOR_RGB2RGBA);
        benchmark::DoNotOptimize(rgba.data);
    }
    perPixel(state);
}

// Size of the file on disk, that is after DEFLATE, so the overview throughput counts compressed
// input and not raw pixels.
double fileMiB(const std::string& path)
{
    return static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

void BM_OverviewBuild(benchmark::State& state)
{
    const std::string copy = (workDir() / "ovr_ours.tif").string();
    for (auto _ : state) {
        // Each iteration needs a file without overviews, so the copy is renewed and any side file
        // from the previous round is deleted with the clock stopped. remove does not fail when
        // there is no such file.
        state.PauseTiming();
        std::filesystem::copy_file(rgbaRaster(), copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(copy + ".ovr");
        state.ResumeTiming();
        imageio::GeoTiffReader reader(copy);
        benchmark::DoNotOptimize(reader.buildOverviews({}, true));
    }
    // kIsRate divides the total by the measured time, from which the paused copying is excluded.
    state.counters["MB_per_s"] = benchmark::Counter(fileMiB(rgbaRaster()) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

void BM_Peer_Gdaladdo(benchmark::State& state)
{
    const std::string copy = (workDir() / "ovr_gdal.tif").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(rgbaRaster(), copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(copy + ".ovr");
        state.ResumeTiming();
        // With -ro the overviews go to a separate .ovr file next to the raster, which is why that
        // file is removed before each round. Level 32 reduces the default 8192 pixels to 256.
        const std::string command = "gdaladdo -q -ro -r average " + copy + " 2 4 8 16 32";
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
    state.counters["MB_per_s"] = benchmark::Counter(fileMiB(rgbaRaster()) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

struct CountResult : image::statistics::Result {
    std::int64_t valid = 0;
};

// Counts mask entries over the cells of a grid. Tiles are counted into results of their own from
// newTileResult, and mergeTileResult adds them to m_result. The static casts hold because both
// newTileResult and install create a CountResult.
class CountComputation : public image::statistics::Computation {
public:
    using Computation::Computation;
    // Must be called before the computation runs, since mergeTileResult dereferences m_result as a
    // CountResult.
    void install() { m_result = std::make_shared<CountResult>(); }

protected:
    void processCell(const imageio::InfoAndImage&, image::statistics::Result& r, std::pair<std::int64_t, std::int64_t>,
                     const image::MaskMatrix& mask, std::int64_t row, std::int64_t col, std::int64_t rows,
                     std::int64_t cols) override
    {
        // The cast makes the sum run in 64 bits, whatever the element type of the mask.
        static_cast<CountResult&>(r).valid += mask.block(row, col, rows, cols).cast<std::int64_t>().sum();
    }
    std::shared_ptr<image::statistics::Result> newTileResult() override { return std::make_shared<CountResult>(); }
    void mergeTileResult(std::shared_ptr<image::statistics::Result>&& r) override
    {
        static_cast<CountResult&>(*m_result).valid += static_cast<CountResult&>(*r).valid;
    }
};

void BM_RotatedGridStatistics(benchmark::State& state)
{
    imageio::GeoTiffReader reader(rgbaRaster());
    const auto transform = reader.geoImageTransform();
    image::GridDefinition grid(transform, 5.0); // 100-pixel cells
    grid.setRotationInRad(0.3);
    const std::int64_t n = grid.numberOfCells();
    // Side of a cell in pixels: 5.0 / 0.05 = 100. The output spans n cells, so n * cellPx pixels,
    // in both directions.
    const double cellPx = 5.0 / transform.pixelSizeInMeters();
    for (auto _ : state) {
        // A new computation per iteration starts the count at zero again.
        CountComputation computation(transform, grid.gridToPixelMatrix(), {n, n}, {n * cellPx, n * cellPx},
                                     imageio::GeoTiffRotator::Nearest, {0, 0});
        computation.install();
        benchmark::DoNotOptimize(
            image::statistics::runComputation(reader, computation, image::DimensionsT(1024, 1024), {}));
    }
    // The first factor is a double, so the product cannot overflow int, as it would from 46341
    // pixels a side.
    const double megapixels = static_cast<double>(rasterSize()) * rasterSize() / 1e6;
    state.counters["MP_per_s"] = benchmark::Counter(megapixels * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

void BM_Peer_GdalwarpRotate(benchmark::State& state)
{
    // The same raster resampled into a frame turned by the same angle (nearest neighbour).
    const std::string out = (workDir() / "warped.tif").string();
    const std::string vrt = (workDir() / "rotated.vrt").string();
    for (auto _ : state) {
        state.PauseTiming();
        // gdalwarp writes into an existing target instead of creating a new one, so the previous
        // output has to go first.
        std::filesystem::remove(out);
        // Components of a 0.05 m pixel step turned by 0.3 rad: c is about 0.047767 and s about
        // 0.014776. The pixel size stays 0.05 m because c and s are the legs of that step.
        const double c = std::cos(0.3) * 0.05, s = std::sin(0.3) * 0.05;
        // The VRT refers to the raster without copying pixels, so changing its geotransform by sed
        // turns the frame cheaply and leaves rgba.tif untouched. The # delimiter avoids escaping
        // the slash in the closing tag.
        const std::string prepare = "gdal_translate -q -of VRT " + rgbaRaster() + " " + vrt + " && sed -i 's#<GeoTransform>.*</GeoTransform>#<GeoTransform>500000," +
                                    std::to_string(c) + "," + std::to_string(-s) + ",5000000," + std::to_string(-s) +
                                    "," + std::to_string(-c) + "</GeoTransform>#' " + vrt;
        benchmark::DoNotOptimize(std::system(prepare.c_str()));
        state.ResumeTiming();
        const std::string command = "gdalwarp -q -r near -multi -wo NUM_THREADS=ALL_CPUS -co TILED=YES " + vrt + " " + out;
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
    const double megapixels = static_cast<double>(rasterSize()) * rasterSize() / 1e6;
    state.counters["MP_per_s"] = benchmark::Counter(megapixels * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

} // namespace

// UseRealTime matters for the whole list: CPU time of the main thread would miss worker threads
// and the child processes started through std::system.
BENCHMARK(BM_VisibleWindowReadAndConvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_GdalRasterIO)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToQImage_Rgb8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_OpenCV_CvtColorRgbToRgba)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToQImage_Gray16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_OpenCV_ConvertScaleAbs16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToQImage_FloatColourMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_OpenCV_ScaleLutMerge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToQImage_Composite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_OpenCV_MixChannelsLut)->Unit(benchmark::kMillisecond)->UseRealTime();
// The iteration count is fixed at 2 for the long benchmarks from here on; otherwise the library
// would choose it from the measured time.
BENCHMARK(BM_OverviewBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Peer_Gdaladdo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RotatedGridStatistics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Peer_GdalwarpRotate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

BENCHMARK_MAIN();
