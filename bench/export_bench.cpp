// The offscreen map renderer beside GDAL: a 4000 x 4000 view of the orthophoto over basemap tiles
// served on loopback (cut from it by gdal2tiles), against GDAL's WMS driver (TMS mini-driver)
// reading the same tiles into the same view with gdal_translate -projwin -outsize 4000 4000.
// Tiles are fetched anew in every iteration (empty tile cache; GDAL without cache).
// Run: build/bench/export_bench --benchmark_min_time=0.01
#include "BenchMemory.h"
#include "RenderTestSupport.h"

#include "export/MapRenderer.h"
#include "export/utils/ExportHelpers.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal_priv.h>

#include <memory>
#include <sstream>

namespace {

constexpr int kSide = 4000;
constexpr int kZoom = 19;

// Both benchmarks share this state and must check ok first, since the pointers may be null while
// it is false. Members are destroyed in reverse order of declaration, so layer goes before
// manager.
struct Setup {
    std::filesystem::path ortho;
    QGeoRectangle region;
    std::unique_ptr<rendertest::TileServer> tiles;
    std::shared_ptr<ImageManager> manager;
    std::unique_ptr<ImageLayer> layer;
    bool ok = false;
};

// Builds the state on the first call and hands out the same object afterwards, which keeps loading
// the orthophoto outside the timed loops. Without the orthophoto, ok stays false and tiles stays
// null.
Setup& setup()
{
    static Setup s = [] {
        Setup made;
        tillora::testing::guiApplication();
        GDALAllRegister();
        const auto path = rendertest::orthophoto();
        if (!path)
            return made;
        made.ortho = *path;
        made.region = rendertest::orthophotoBounds(*path);
        made.tiles = std::make_unique<rendertest::TileServer>(*path, kZoom);
        made.layer = rendertest::orthophotoLayer(*path, made.manager);
        made.ok = made.layer != nullptr;
        return made;
    }();
    return s;
}

void BM_MapRenderer4000(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    MapService service;
    service.setMapType(application::MapType::SATELLITE);
    tillora::bench::resetPeakRss();
    // The server is shared by both benchmarks and its count carries on between them, so only the
    // difference from this value belongs to this run.
    const int before = s.tiles->requestCount();
    int iterations = 0;
    for (auto _ : state) {
        // A new directory and renderer per iteration keep the tiles of one render out of the next.
        // The directory is declared first, so it is destroyed only after the renderer that uses
        // it.
        tillora::testing::TempDir cache;
        MapRenderer renderer(&service);
        MapRendererTestAccess::tileSource(renderer).setTemplate(BasemapTileSource::Style::SatelliteMapDay, s.tiles->urlTemplate());
        MapRendererTestAccess::tileSource(renderer).setCacheDirectory(QString::fromStdString(cache.path().string()));
        MapRenderer::Settings settings;
        settings.size = QSize(kSide, kSide);
        settings.geoRectangle = s.region;
        settings.layer = s.layer.get();
        const QImage image = renderer.render(settings, 1.0f, {});
        benchmark::DoNotOptimize(image.constBits());
        ++iterations;
    }
    const double tiles = double(s.tiles->requestCount() - before);
    // The rate divides the total by the real time of all iterations: 600 requests in 2 s give 300
    // tiles/s.
    state.counters["tiles/s"] = benchmark::Counter(tiles, benchmark::Counter::kIsRate);
    state.counters["tiles_per_render"] = iterations ? tiles / iterations : 0;
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_MapRenderer4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalWmsTranslate4000(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    const auto corners = rendertest::toWebMercator({s.region.topLeft(), s.region.bottomRight()});
    if (corners.size() != 2) {
        state.SkipWithError("cs2cs missing");
        return;
    }
    std::string server = s.tiles->urlTemplate().toStdString();
    // Each placeholder is three characters long and p[1] is its letter, so {z} becomes ${z}, the
    // form the GDAL driver takes. All three must occur in the template: a failed find returns
    // npos, and replace then throws std::out_of_range.
    for (const char* p : {"{z}", "{x}", "{y}"}) {
        const auto at = server.find(p);
        server.replace(at, 3, std::string("${") + p[1] + "}");
    }
    std::ostringstream xml;
    // One tile covers the whole Web Mercator square at level 0, so level 19 has 2^19 = 524,288
    // tiles per side. A 404 is read as an empty block, so places without a tile do not fail the
    // run.
    xml << "<GDAL_WMS><Service name=\"TMS\"><ServerUrl>" << server << "</ServerUrl></Service>"
        << "<DataWindow><UpperLeftX>-20037508.34</UpperLeftX><UpperLeftY>20037508.34</UpperLeftY>"
        << "<LowerRightX>20037508.34</LowerRightX><LowerRightY>-20037508.34</LowerRightY>"
        << "<TileLevel>" << kZoom << "</TileLevel><TileCountX>1</TileCountX><TileCountY>1</TileCountY>"
        << "<YOrigin>top</YOrigin></DataWindow><Projection>EPSG:3857</Projection>"
        << "<BlockSizeX>256</BlockSizeX><BlockSizeY>256</BlockSizeY><BandsCount>4</BandsCount>"
        << "<ZeroBlockHttpCodes>404</ZeroBlockHttpCodes></GDAL_WMS>";
    tillora::testing::TempDir dir;
    const std::string source = (dir.path() / "tiles.xml").string();
    dir.writeFile("tiles.xml", xml.str());
    std::ostringstream ulx, uly, lrx, lry;
    // Twelve significant digits keep a coordinate such as -13580977.8768 whole. The default of six
    // would print -1.3581e+07, about 22 m off.
    ulx.precision(12), uly.precision(12), lrx.precision(12), lry.precision(12);
    ulx << corners[0].x(), uly << corners[0].y(), lrx << corners[1].x(), lry << corners[1].y();
    CPLStringList arguments;
    for (const std::string& a : {std::string("-of"), std::string("GTiff"), std::string("-projwin"), ulx.str(), uly.str(),
                                 lrx.str(), lry.str(), std::string("-outsize"), std::to_string(kSide),
                                 std::to_string(kSide), std::string("-q")})
        arguments.AddString(a.c_str());
    tillora::bench::resetPeakRss();
    const int before = s.tiles->requestCount();
    // The output goes to GDAL's in-memory file system, so no disk write is timed, but the file
    // counts towards peak memory until it is unlinked below.
    for (auto _ : state)
        gdalTranslate(source, "/vsimem/export_bench.tif", arguments.List());
    VSIUnlink("/vsimem/export_bench.tif");
    state.counters["tiles/s"] = benchmark::Counter(double(s.tiles->requestCount() - before), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_GdalWmsTranslate4000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
