// Satellite previews and the minimum-area buffer.
// - BM_PreviewImageUpdate: one preview update of a 10 MP GeoTIFF pair (an RGBA Byte preview and a
//   Float32 NDVI preview): read at 10 MP, conversion, registration, colour map and thumbnail.
//   The peer, BM_PythonGdalReadHistogramPeer, reads the same two files at the same scale with
//   python-gdal and computes numpy's 256-bin histogram of the NDVI band, in the same run.
// - BM_ThreeQuickUpdates: three update calls in a row; only the first and the last are prepared.
// - BM_MinimumAreaBuffer5000: a 5,000-vertex field of about 60 ha grown to 100.5 ha.
#include "kwsatellite/entities/SatellitePreviewImage.h"
#include "kwsatellite/helpers/MinimumAreaBuffer.h"

#include "kwimage/ImageManager.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace kwsatellite::entities {
// Waits for a preview run.
struct SatellitePreviewImageTestAccess {
    static void waitForUpdate(SatellitePreviewImage& image) { image.waitForUpdate(); }
};
} // namespace kwsatellite::entities

namespace kwsatellite::helpers {
// Reads the buffer operations the last compute ran.
struct MinimumAreaBufferProbe {
    static int bufferOperations(const MinimumAreaBuffer& buffer) { return buffer.m_bufferOperations; }
};
} // namespace kwsatellite::helpers

namespace {

// Creates the application on the first call and returns that same object afterwards. It is not
// deleted, so it still exists while other statics are destroyed at exit.
QCoreApplication& app()
{
    // QCoreApplication takes argc by reference and goes on using it and argv, so both need static
    // storage to stay valid as long as the application.
    static int argc = 1;
    static char name[] = "kwsatellite_preview_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return *application;
}

struct PreviewFiles {
    std::string rgba;
    std::string ndvi;
};

// 3162 x 3162 pixels (10 MP) over a UTM field, written once per run.
const PreviewFiles& previewFiles()
{
    // Declared ahead of files because the initializer below builds its paths from dir.
    static tillora::testing::TempDir dir;
    // The lambda runs on the first call alone and later callers get the same paths. The benchmarks
    // call this before their timed loops, so writing the rasters is not measured.
    static PreviewFiles files = [] {
        GDALAllRegister();
        corv::utils::setLogLevel(1);
        PreviewFiles out{(dir.path() / "rgba.tif").string(), (dir.path() / "ndvi.tif").string()};
        const int size = 3162;
        OGRSpatialReference utm;
        utm.importFromEPSG(32632);
        char* wkt = nullptr;
        utm.exportToWkt(&wkt);
        // North-up geotransform with 0.5 m pixels: the negative last term makes rows run south
        // from northing 6100000, and 3162 pixels cover 1581 m each way.
        double geo[6] = {500000.0, 0.5, 0.0, 6100000.0, 0.0, -0.5};
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        char** options = nullptr;
        options = CSLSetNameValue(options, "TILED", "YES");
        GDALDataset* rgba = driver->Create(out.rgba.c_str(), size, size, 4, GDT_Byte, options);
        GDALDataset* ndvi = driver->Create(out.ndvi.c_str(), size, size, 1, GDT_Float32, options);
        for (GDALDataset* d : {rgba, ndvi}) {
            d->SetGeoTransform(geo);
            d->SetProjection(wkt);
        }
        std::vector<unsigned char> row(size);
        std::vector<float> values(size);
        for (int y = 0; y < size; ++y) {
            for (int b = 1; b <= 4; ++b) {
                // Each colour band is a ramp that wraps at 256: band 2 at x = 200, y = 10 gives
                // 410 & 0xff = 154. Band 4 stays at 255, so the whole image is opaque.
                for (int x = 0; x < size; ++x)
                    row[x] = b == 4 ? 255 : static_cast<unsigned char>((x * b + y) & 0xff);
                tillora::bench::checkRasterIO(
                    rgba->GetRasterBand(b)->RasterIO(GF_Write, 0, y, size, 1, row.data(), size, 1, GDT_Byte, 0, 0),
                    "write the preview's rows");
            }
            // Smooth waves between -0.8 and 0.8. No value is NaN, so the isnan filter in the
            // Python peer drops no pixels.
            for (int x = 0; x < size; ++x)
                values[x] = static_cast<float>(std::sin(x * 0.01) * std::cos(y * 0.013) * 0.8);
            tillora::bench::checkRasterIO(
                ndvi->GetRasterBand(1)->RasterIO(GF_Write, 0, y, size, 1, values.data(), size, 1, GDT_Float32, 0, 0),
                "write the index rows");
        }
        rgba->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
        // Closing writes out blocks still held in GDAL's cache. It has to happen before the paths
        // are returned, because the readers open the files by name.
        GDALClose(rgba);
        GDALClose(ndvi);
        CSLDestroy(options);
        CPLFree(wkt);
        return out;
    }();
    return files;
}

void BM_PreviewImageUpdate(benchmark::State& state)
{
    app();
    const auto& files = previewFiles();
    auto manager = std::make_shared<ImageManager>();
    kwsatellite::entities::SatellitePreviewImage image(manager);
    for (auto _ : state) {
        image.update(QString::fromStdString(files.rgba), QString::fromStdString(files.ndvi));
        // Blocks until the run is over, so one iteration covers one complete update and runs do
        // not overlap.
        kwsatellite::entities::SatellitePreviewImageTestAccess::waitForUpdate(image);
        // Delivers events that were queued to this thread during the run. It sits inside the loop,
        // so handling them is part of the measured time.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewImageUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PythonGdalReadHistogramPeer(benchmark::State& state)
{
    const auto& files = previewFiles();
    // Both files are read whole and widened to float32, which for the RGBA file means 4 x 10 M x 4
    // bytes, about 160 MB. RasterCount == 1 picks out the index file for the histogram.
    const std::string script =
        "from osgeo import gdal\nimport numpy\n"
        "for p in ['" + files.rgba + "', '" + files.ndvi + "']:\n"
        "    d = gdal.Open(p)\n"
        "    a = d.ReadAsArray().astype(numpy.float32)\n"
        "    if d.RasterCount == 1:\n"
        "        numpy.histogram(a[~numpy.isnan(a)], bins=256)\n";
    const std::string path = previewFiles().rgba + ".py";
    FILE* out = std::fopen(path.c_str(), "w");
    std::fputs(script.c_str(), out);
    std::fclose(out);
    const std::string command = "/usr/bin/python3 " + path;
    // Each iteration starts a new interpreter, so the time includes Python's start and the imports
    // of gdal and numpy as well as the reads.
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("python-gdal failed");
}
// The work happens in a child process, whose CPU time is not charged to this thread; wall-clock
// time is the figure that covers it.
BENCHMARK(BM_PythonGdalReadHistogramPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ThreeQuickUpdates(benchmark::State& state)
{
    app();
    const auto& files = previewFiles();
    auto manager = std::make_shared<ImageManager>();
    kwsatellite::entities::SatellitePreviewImage image(manager);
    int prepared = 0;
    QObject receiver;
    // With receiver as the context object, a signal emitted from another thread is queued and runs
    // here in processEvents. The counter is therefore changed on this thread and needs no lock.
    QObject::connect(&image, &kwsatellite::entities::SatellitePreviewImage::imageDataChanged, &receiver,
                     [&] { ++prepared; });
    for (auto _ : state) {
        // The calls follow each other without a wait or event processing in between, so the later
        // ones can arrive while the first is still being prepared.
        for (int i = 0; i < 3; ++i)
            image.update(QString::fromStdString(files.rgba), QString::fromStdString(files.ndvi));
        kwsatellite::entities::SatellitePreviewImageTestAccess::waitForUpdate(image);
        QCoreApplication::processEvents();
    }
    // The count runs over all iterations, so it is divided here: 6 signals in 3 iterations give 2.
    state.counters["prepared_per_iteration"] = static_cast<double>(prepared) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThreeQuickUpdates)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A wavy outline of 5,000 vertices around 57 N with an area of about 60 ha.
corv::geometry::Geometry<> wavyField()
{
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    const int n = 5000;
    const double radius = 430.0;
    // The loop stops at n - 1, so the first vertex is not repeated at the end. Vertex 0 lies east
    // of the centre and vertex 1250 south of it.
    for (int i = 0; i < n; ++i) {
        const double angle = -2.0 * M_PI * i / n; // clockwise
        // Forty waves of 5 % move the radius between 408.5 m and 451.5 m, with 125 vertices to a
        // wave. Dividing by 111320 turns metres into degrees of latitude; longitude also needs
        // cos(57°), about 60,630 m per degree.
        const double r = radius * (1.0 + 0.05 * std::sin(angle * 40.0));
        part.outer.push_back({57.0 + r * std::sin(angle) / 111320.0,
                              10.0 + r * std::cos(angle) / (111320.0 * std::cos(57.0 * M_PI / 180.0))});
    }
    polygon.parts.push_back(std::move(part));
    return polygon;
}

void BM_MinimumAreaBuffer5000(benchmark::State& state)
{
    corv::utils::setLogLevel(1);
    const auto field = wavyField();
    auto validator = std::make_shared<kwsatellite::helpers::HDGeometryValidator>();
    int operations = 0;
    double area = 0.0;
    for (auto _ : state) {
        // A new object per iteration makes compute start from the original field instead of an
        // earlier result. Its construction is timed too; the validator is shared.
        kwsatellite::helpers::MinimumAreaBuffer buffer(field, validator);
        buffer.compute();
        operations = kwsatellite::helpers::MinimumAreaBufferProbe::bufferOperations(buffer);
        area = buffer.bufferedArea();
    }
    // Both counters show the last iteration's values, since the loop overwrites them rather than
    // adding up.
    state.counters["buffer_operations"] = operations;
    state.counters["buffered_area_m2"] = area;
}
BENCHMARK(BM_MinimumAreaBuffer5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The steps of one buffer operation on the same field: the buffer itself (with its validity
// repair), its conversion back to WGS 84 and its geodesic area.
void BM_BufferStep5000(benchmark::State& state)
{
    const auto field = wavyField();
    // The inputs of all three steps are prepared ahead of the loop, so each argument times its own
    // step alone. front() needs bufferRing to have returned at least one ring.
    const auto ring = core::helpers::outerRingToWebMercator(field);
    const auto buffered = core::helpers::bufferRing(ring, 400.0);
    const auto back = core::helpers::webMercatorRingToGeometry(buffered.front());
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            // The result is not used otherwise; DoNotOptimize keeps the compiler from dropping the
            // work.
            benchmark::DoNotOptimize(core::helpers::bufferRing(ring, 400.0));
            break;
        case 1:
            benchmark::DoNotOptimize(core::helpers::webMercatorRingToGeometry(buffered.front()));
            break;
        default:
            benchmark::DoNotOptimize(::helpers::geometry::geodesicArea(back));
        }
    }
}
BENCHMARK(BM_BufferStep5000)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
