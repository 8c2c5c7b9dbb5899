// Satellite imagery costs beside the tools a user would otherwise use, in the same run. The
// machine is shared: figures are rough.
//   kwsatellite_bench --benchmark_min_time=0.01
// AlphaCopy: a 4-band UInt16 scene of 8,000 x 8,000 px gets its alpha band (tiled, LZW, BigTIFF);
//   the peer is gdal_translate -b 1 -b 2 -b 3 -b 4 -b mask with the same creation options.
// Trim: the 5-band scene with its alpha band (16-bit as delivered, and an 8-bit twin) cut to a
//   field polygon; the peer is gdalwarp -cutline -crop_to_cutline with the same creation options.
// Download: a 256 MiB order file from a loopback HTTP server (python http.server, its own
//   process) through the client; the peer is curl from the same server. Peak RSS growth is
//   reported.
// CacheWalk: a walk over 10 years of searched days of one boundary.
#include "KwSatelliteAPITestAccess.h"
#include "kwsatellite/ProviderItemAdapters.h"
#include "kwsatellite/api/KwSatelliteAPI.h"
#include "SatelliteDataManagerTestAccess.h"

#include "BenchMemory.h"
#include "geometryio/TileTrimmer.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "kwsatellite_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return *application;
}

tillora::testing::TempDir& scratch()
{
    static tillora::testing::TempDir dir;
    static const bool configured = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        corv::utils::setLogLevel(std::getenv("KWSATELLITE_BENCH_LOG") ? 5 : 1);
        GDALAllRegister();
        return true;
    }();
    (void)configured;
    return dir;
}

constexpr int kSize = 8000;
constexpr double kOriginX = 500000.0, kOriginY = 5300000.0, kPixel = 0.5;

// A 4-band scene (blue, green, red, NIR), tiled and LZW like a delivered file, with a zero
// border so the alpha band has something to say.
std::string makeScene(GDALDataType type, const char* name)
{
    {
        const std::string p = (scratch() / name).string();
        char** options = CSLSetNameValue(nullptr, "TILED", "YES");
        options = CSLSetNameValue(options, "COMPRESS", "LZW");
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), p.c_str(), kSize, kSize, 4, type, options);
        CSLDestroy(options);
        double gt[6] = {kOriginX, kPixel, 0.0, kOriginY, 0.0, -kPixel};
        GDALSetGeoTransform(ds, gt);
        OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(srs, 32632);
        char* wkt = nullptr;
        OSRExportToWkt(srs, &wkt);
        GDALSetProjection(ds, wkt);
        CPLFree(wkt);
        OSRDestroySpatialReference(srs);
        std::vector<std::uint16_t> row(kSize);
        for (int b = 1; b <= 4; ++b)
            for (int r = 0; r < kSize; ++r) {
                for (int c = 0; c < kSize; ++c)
                    row[c] = (r < 64 || c < 64) ? 0 : static_cast<std::uint16_t>((r * 3 + c * 5 + b * 400 + ((r ^ c) & 63)) & 4095);
                tillora::bench::checkRasterIO(
                    GDALRasterIO(GDALGetRasterBand(ds, b), GF_Write, 0, r, kSize, 1, row.data(), kSize, 1, GDT_UInt16, 0, 0),
                    "write the scene's rows");
            }
        GDALClose(ds);
        return p;
    }
}

std::string scene()
{
    static const std::string path = makeScene(GDT_UInt16, "scene.tif");
    return path;
}

// The same in 8 bits (values wrap).
std::string scene8()
{
    static const std::string path = makeScene(GDT_Byte, "scene8.tif");
    return path;
}

double sceneMegabytes() { return double(kSize) * kSize * 4 * 2 / 1e6; }

void BM_AlphaCopy(benchmark::State& state)
{
    app();
    const std::string source = scene();
    const QString destination = QString::fromStdString((scratch() / "alpha.tif").string());
    for (auto _ : state) {
        QFile::remove(destination);
        if (!kwsatellite::createCopyWithAlphaBand(QString::fromStdString(source), destination, false))
            state.SkipWithError("alpha copy failed");
    }
    state.counters["MB_per_s"] = benchmark::Counter(sceneMegabytes() * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AlphaCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_GdalTranslateAlphaPeer(benchmark::State& state)
{
    app();
    const std::string source = scene();
    const std::string destination = (scratch() / "alpha_peer.tif").string();
    const std::string command = "gdal_translate -q -b 1 -b 2 -b 3 -b 4 -b mask -co TILED=YES -co COMPRESS=LZW "
                                "-co BIGTIFF=YES " + source + " " + destination + " > /dev/null 2>&1";
    for (auto _ : state) {
        std::remove(destination.c_str());
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdal_translate failed");
    }
    state.counters["MB_per_s"] = benchmark::Counter(sceneMegabytes() * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GdalTranslateAlphaPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A field of about 60 % of the scene, in WGS 84, and the same polygon as GeoJSON for gdalwarp.
corv::geometry::GeometryGroup<corv::coordinates::LatLng> field(std::string* geojson)
{
    const std::vector<std::pair<double, double>> utm = {{kOriginX + 500, kOriginY - 400},
                                                        {kOriginX + 3600, kOriginY - 300},
                                                        {kOriginX + 3700, kOriginY - 3500},
                                                        {kOriginX + 1800, kOriginY - 3800},
                                                        {kOriginX + 300, kOriginY - 2500}};
    OGRSpatialReferenceH from = OSRNewSpatialReference(nullptr), to = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(from, 32632);
    OSRImportFromEPSG(to, 4326);
    OSRSetAxisMappingStrategy(to, OAMS_TRADITIONAL_GIS_ORDER);
    OGRCoordinateTransformationH transform = OCTNewCoordinateTransformation(from, to);
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<corv::coordinates::LatLng> ring;
    std::string coordinates;
    auto points = utm;
    points.push_back(utm.front());
    for (auto [x, y] : points) {
        double z = 0;
        OCTTransform(transform, 1, &x, &y, &z);
        ring.outer.push_back({y, x});
        coordinates += (coordinates.empty() ? "" : ",") + ("[" + std::to_string(x) + "," + std::to_string(y) + "]");
    }
    polygon.parts.push_back(ring);
    OCTDestroyCoordinateTransformation(transform);
    OSRDestroySpatialReference(from);
    OSRDestroySpatialReference(to);
    if (geojson)
        *geojson = "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},\"geometry\":"
                   "{\"type\":\"Polygon\",\"coordinates\":[[" + coordinates + "]]}}]}";
    return {polygon};
}

// The scenes with their alpha band, as the adapter leaves them before trimming: the delivered
// 16-bit scene and its 8-bit twin.
std::string alphaScene(bool sixteenBit)
{
    static const std::string path16 = [] {
        const std::string p = (scratch() / "alpha_scene16.tif").string();
        kwsatellite::createCopyWithAlphaBand(QString::fromStdString(scene()), QString::fromStdString(p), false);
        return p;
    }();
    static const std::string path8 = [] {
        const std::string p = (scratch() / "alpha_scene8.tif").string();
        kwsatellite::createCopyWithAlphaBand(QString::fromStdString(scene8()), QString::fromStdString(p), false);
        return p;
    }();
    return sixteenBit ? path16 : path8;
}

// Megabytes of the field's window in the 5-band scene of the sample size.
double fieldMegabytes(bool sixteenBit) { return sceneMegabytes() * 0.625 * 5.0 / 4.0 * (sixteenBit ? 1.0 : 0.5); }

// range(0): 16 when the scene is 16-bit, 8 otherwise.
void BM_TrimToField(benchmark::State& state)
{
    app();
    const bool sixteenBit = state.range(0) == 16;
    const std::string source = alphaScene(sixteenBit);
    const auto group = field(nullptr);
    const std::string destination = (scratch() / "trimmed.tif").string();
    for (auto _ : state) {
        std::remove(destination.c_str());
        if (!corv::geometryio::trimGeoTiff(destination, source, group, [](float) { return true; }, false))
            state.SkipWithError("trim failed");
    }
    state.counters["MB_per_s"] = benchmark::Counter(fieldMegabytes(sixteenBit) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrimToField)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_GdalwarpCutlinePeer(benchmark::State& state)
{
    app();
    const bool sixteenBit = state.range(0) == 16;
    const std::string source = alphaScene(sixteenBit);
    std::string geojson;
    field(&geojson);
    const std::string cutline = (scratch() / "field.geojson").string();
    std::ofstream(cutline) << geojson;
    const std::string destination = (scratch() / "warped.tif").string();
    const std::string command = "gdalwarp -q -overwrite -cutline " + cutline +
                                " -crop_to_cutline -co TILED=YES -co COMPRESS=LZW -co BIGTIFF=YES " + source + " " +
                                destination + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdalwarp failed");
    state.counters["MB_per_s"] = benchmark::Counter(fieldMegabytes(sixteenBit) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GdalwarpCutlinePeer)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

class InstantProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    void requestAccessToken(QObject*, TokenCallback callback) override { callback(cloud::GenericStatus::SUCCESS, "t"); }
};

// The order file on a plain HTTP server of its own process on 127.0.0.1, so that neither the
// server's copies nor its memory count against the client.
struct FileServer {
    QProcess process;
    std::string url;
    FileServer()
    {
        const auto root = scratch() / "srv";
        std::filesystem::create_directories(root / "files");
        QFile file(QString::fromStdString((root / "files/order.tif").string()));
        file.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < 256; ++i) {
            block[0] = char(i);
            file.write(block);
        }
        file.close();
        const int port = 21000 + int(QCoreApplication::applicationPid() % 20000);
        process.setWorkingDirectory(QString::fromStdString(root.string()));
        process.start("python3", {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1"});
        process.waitForStarted();
        QThread::msleep(800);
        url = "http://127.0.0.1:" + std::to_string(port) + "/files/order.tif";
    }
    ~FileServer()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
};

FileServer& server()
{
    static FileServer instance;
    return instance;
}

void BM_OrderFileDownload256MiB(benchmark::State& state)
{
    app();
    scratch();
    auto& service = server();
    InstantProvider provider;
    kwsatellite::api::KwSatelliteAPI api(&provider);
    kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(api, QString::fromStdString(scratch().path().string()));
    auto file = std::make_shared<kwsatellite::api::OrderFile>();
    file->dataType = kwsatellite::api::DataType::RGBN;
    file->link = QString::fromStdString(service.url);
    tillora::bench::resetPeakRss();
    const double before = tillora::bench::statusMiB("VmRSS:");
    QObject context;
    for (auto _ : state) {
        bool done = false, saved = false;
        api.getOrderFile(file, QUuid::createUuid(), &context, [&](bool ok) { done = true; saved = ok; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!saved)
            state.SkipWithError("download failed");
        QFile::remove(file->localPath);
    }
    state.counters["MB_per_s"] = benchmark::Counter(256.0 * 1.048576 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_growth_MiB"] = tillora::bench::statusMiB("VmHWM:") - before;
}
BENCHMARK(BM_OrderFileDownload256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CurlDownloadPeer256MiB(benchmark::State& state)
{
    app();
    auto& service = server();
    const std::string command = "curl -s -o " + (scratch() / "curl.bin").string() + " " + service.url;
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("curl failed");
    state.counters["MB_per_s"] = benchmark::Counter(256.0 * 1.048576 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CurlDownloadPeer256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CacheWalkTenYears(benchmark::State& state)
{
    using Access = kwsatellite::services::SatelliteDataManagerTestAccess;
    app();
    kwsatellite::services::SatelliteDataManager cache(nullptr);
    const QUuid boundary = QUuid::createUuid();
    const QDate first(2015, 1, 1), last = first.addDays(3650);
    Access::markSearchedDays(cache, boundary, kwsatellite::api::Provider::SENTINEL, first, last);
    for (QDate day = first; day < last; day = day.addDays(5)) {
        auto item = std::make_shared<kwsatellite::api::SearchResultItem>();
        item->acquisitionDatetime = QDateTime(day, QTime(10, 0), Qt::UTC);
        Access::cacheSearchItem(cache, boundary, kwsatellite::api::Provider::SENTINEL, item);
    }
    for (auto _ : state) {
        QDate date = first;
        auto items = Access::collectCachedItems(cache, boundary, kwsatellite::api::Provider::SENTINEL, date, last);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_CacheWalkTenYears)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
