// The basemap capture beside GDAL, in the same run:
// - about 400 tiles from a tile server on 127.0.0.1 written into the capture's Web Mercator mosaic,
//   beside `gdal_translate` of the same window through GDAL's WMS driver (TMS) from the same
//   server; tiles per second and the peak resident memory of this process;
// - the basemap border (polygonize the alpha band, union area, simplify) of a 14.9-megapixel (just within the 15-megapixel limit)
//   4-band raster, beside `gdal_polygonize.py` on the same alpha band.
// Run: build/bench/basemap_capture_bench --benchmark_min_time=0.01
#include "BasemapLayerTestAccess.h"
#include "BenchMemory.h"

#include "basemap_layer/models/BasemapLayer.h"
#include "BasemapTileCaptureServiceTestAccess.h"
#include "basemap_layer/services/BasemapTileGridHelper.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "testing/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

using basemap_layer::services::BasemapTileCaptureService;
using basemap_layer::services::BasemapTileGridHelper;
using basemap_layer::services::CaptureSource;
using basemap_layer::services::TileGrid;

namespace {

// One noisy 512 x 512 PNG served for every tile.
std::string tilePng()
{
    // The image is opaque throughout, and the fixed seed below makes it the same in each run.
    QImage tile(512, 512, QImage::Format_RGBA8888);
    std::mt19937 random(7);
    // A gradient plus noise, so that neither PNG nor LZW can shrink the tile to almost nothing.
    // The largest red is 60 + 63 + 23 = 146 and the largest green 90 + 63 + 23 = 176, so no
    // channel leaves its 0 to 255 range.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            tile.setPixelColor(x, y, QColor(60 + x / 8 + int(random() % 24), 90 + y / 8 + int(random() % 24), 70, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    // The conversion goes by the array's size, so zero bytes inside the PNG do not cut it short.
    return bytes.toStdString();
}

// One server for both tile benchmarks, started by the first call and kept until the process ends.
tillora::testing::LoopbackHttpServer& server()
{
    // Declared ahead of the server on purpose: statics are destroyed in reverse order, so the
    // handler cannot outlive the bytes it sends.
    static const std::string png = tilePng();
    // The handler ignores the request, so the reply does not depend on which tile is asked for and
    // both sides receive identical data.
    static tillora::testing::LoopbackHttpServer instance([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse response;
        response.headers["Content-Type"] = "image/png";
        response.body = png;
        return response;
    });
    return instance;
}

// A field of about 20 x 20 tiles at zoom 19.
TileGrid grid()
{
    corv::geometry::Geometry<> box;
    box.kind = corv::geometry::POLYGON;
    // At zoom 19 the world is 2^19 = 524288 tiles wide, so 0.0130 degrees of longitude make about
    // 18.9 tiles. The 0.0090 degrees of latitude, stretched by 1 / cos(46.5), make about 19.
    const double north = 46.5300, west = 6.5600, south = 46.5210, east = 6.5730;
    // Corners are latitude first, and the ring is closed by repeating the north-west corner at its
    // end.
    box.parts.push_back({{{north, west}, {north, east}, {south, east}, {south, west}, {north, west}}, {}});
    const corv::geometry::GeometryGroup<> group{box};
    return BasemapTileGridHelper::computeTileGrid(helpers::coordinates::boundingGeoRectangle(group), group,
                                                  application::MapType::SATELLITE);
}

void BM_CaptureMosaic(benchmark::State& state)
{
    const TileGrid tiles = grid();
    QTemporaryDir dir;
    CaptureSource source;
    // The first call of server() happens here or earlier, so starting it stays outside the timed
    // loop. The braces are placeholders for zoom, column and row.
    source.tiles.setTemplate(BasemapTileSource::Style::SatelliteMapDay,
                             QString::fromStdString(server().baseUrl()) + "/{z}/{x}/{y}.png");
    source.mapType = application::MapType::SATELLITE;
    // Placed after the grid and the source are set up, so the peak belongs to the captures.
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        const QString path = dir.filePath("mosaic.tif");
        // A failed capture leaves the function at once, and no counters are reported for the run.
        if (!basemap_layer::services::BasemapTileCaptureServiceTestAccess::writeTilesToBboxGeoTiff(tiles, source, path, {}, {}))
            return state.SkipWithError("capture failed");
        // Each pass thus starts without an output file.
        QFile::remove(path);
    }
    // Counts the tiles listed in the grid, while the peer below counts its full window of columns
    // times rows.
    state.counters["tiles"] = double(tiles.tiles.size());
    state.counters["tiles/s"] =
        benchmark::Counter(double(tiles.tiles.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    // The tile server runs inside this process, so its memory is part of the figure.
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_CaptureMosaic)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: gdal_translate of the same window through the WMS driver (TMS mini-driver).
void BM_GdalTranslateWms(benchmark::State& state)
{
    const TileGrid tiles = grid();
    QTemporaryDir dir;
    const QString xml = dir.filePath("wms.xml");
    {
        // The scope closes the file, so the description is fully written before gdal_translate
        // opens it.
        QFile file(xml);
        file.open(QIODevice::WriteOnly);
        // The data window is the whole Web Mercator square, with one tile at level 0 and so 2^19 x
        // 512 = 268435456 pixels a side at level 19. With the origin at the top, rows count from
        // the north like the capture's tiles. There is no Cache element, so tiles are fetched
        // again in each pass. The fixed level must match the zoom of grid().
        file.write(QStringLiteral(
                       "<GDAL_WMS><Service name=\"TMS\"><ServerUrl>%1/${z}/${x}/${y}.png</ServerUrl></Service>"
                       "<DataWindow><UpperLeftX>-20037508.342789244</UpperLeftX><UpperLeftY>20037508.342789244</UpperLeftY>"
                       "<LowerRightX>20037508.342789244</LowerRightX><LowerRightY>-20037508.342789244</LowerRightY>"
                       "<TileLevel>19</TileLevel><TileCountX>1</TileCountX><TileCountY>1</TileCountY>"
                       "<YOrigin>top</YOrigin></DataWindow><Projection>EPSG:3857</Projection>"
                       "<BlockSizeX>512</BlockSizeX><BlockSizeY>512</BlockSizeY><BandsCount>4</BandsCount>"
                       "<ZeroBlockHttpCodes>404</ZeroBlockHttpCodes></GDAL_WMS>")
                       .arg(QString::fromStdString(server().baseUrl()))
                       .toUtf8());
    }
    // Because the window starts at the world's corner, a tile index times 512 is its pixel offset:
    // column 271697 starts at pixel 139108864.
    const std::string command = "gdal_translate -q -co TILED=YES -co COMPRESS=LZW -srcwin " +
                                std::to_string(tiles.minX * 512) + " " + std::to_string(tiles.minY * 512) + " " +
                                std::to_string(tiles.columns * 512) + " " + std::to_string(tiles.rows * 512) + " '" +
                                xml.toStdString() + "' '" + dir.filePath("peer.tif").toStdString() + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("gdal_translate failed");
    state.counters["tiles"] = double(tiles.columns * tiles.rows);
    state.counters["tiles/s"] =
        benchmark::Counter(double(tiles.columns * tiles.rows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GdalTranslateWms)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 14.9-megapixel (just within the 15-megapixel limit) RGBA raster in Web Mercator whose alpha band holds two irregular fields.
QString borderRaster(const QTemporaryDir& dir)
{
    // The file lives in the caller's temporary directory, which deletes it on destruction, so the
    // caller must keep that object for as long as it uses the path.
    const QString path = dir.filePath("basemap.tif");
    if (QFile::exists(path))
        return path;
    const int width = 4470, height = 3334;
    const char* options[] = {"TILED=YES", "COMPRESS=LZW", "ALPHA=YES", nullptr};
    // The dataset is closed when the function returns, which flushes the pixels before the caller
    // opens the file. ALPHA=YES marks the fourth band as alpha.
    std::unique_ptr<GDALDataset> dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        path.toUtf8().constData(), width, height, 4, GDT_Byte, const_cast<char**>(options)));
    // Pixels of 0.3 units with y falling by row, so the raster measures 1341 by 1000.2 units.
    double transform[6] = {730000.0, 0.3, 0.0, 5860000.0, 0.0, -0.3};
    dataset->SetGeoTransform(transform);
    OGRSpatialReference mercator;
    mercator.importFromEPSG(3857);
    dataset->SetSpatialRef(&mercator);
    std::vector<unsigned char> row(static_cast<std::size_t>(width), 0);
    for (int band = 1; band <= 4; ++band) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Distance to the centre plus a ripple of up to 60 pixels, so the outline wavers
                // around a radius of 1200 instead of being a plain circle.
                const double a = std::hypot(x - 1400.0, y - 1600.0) + 60.0 * std::sin(x / 90.0);
                // Scaling x by 0.8 widens this shape to about 950 / 0.8 = 1188 pixels on either
                // side. It overlaps the first: at (2300, 1550) a is at most 962 and b at most 842,
                // both inside, so the two join into one connected area.
                const double b = std::hypot((x - 3300.0) * 0.8, y - 1500.0) + 40.0 * std::cos(y / 70.0);
                const bool inside = a < 1200.0 || b < 950.0;
                // Colour values wrap at 256: x = 1400, y = 1600 in band 1 gives 3000, stored as
                // 184. Alpha is 255 inside and 0 outside, so its edge is the border to be found.
                row[std::size_t(x)] = band == 4 ? (inside ? 255 : 0) : (inside ? (unsigned char)(x + y * band) : 0);
            }
            // A failed write returns an empty path, which both border benchmarks check before
            // their loop.
            if (dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, y, width, 1, row.data(), width, 1, GDT_Byte, 0, 0) !=
                CE_None)
                return {};
        }
    }
    return path;
}

void BM_BasemapBorder(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = borderRaster(dir);
    if (path.isEmpty())
        return state.SkipWithError("raster not written");
    for (auto _ : state) {
        // The unique_ptr takes over the returned item and frees it in each pass. A null item means
        // that no border was found and ends the benchmark.
        std::unique_ptr<GeometryItem> item(BasemapLayerTestAccess::buildBoundaryFromOrthomosaic(path, nullptr));
        if (!item)
            return state.SkipWithError("no border");
        benchmark::DoNotOptimize(item->geoPolygons().size());
    }
    // Repeats the width and height of borderRaster() and has to change with them.
    state.counters["megapixels"] = 4470.0 * 3334.0 / 1e6;
}
BENCHMARK(BM_BasemapBorder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: gdal_polygonize.py of the same alpha band into a GeoPackage.
void BM_GdalPolygonize(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = borderRaster(dir);
    if (path.isEmpty())
        return state.SkipWithError("raster not written");
    const std::string out = dir.filePath("border.gpkg").toStdString();
    for (auto _ : state) {
        // Without this, the second pass would meet the GeoPackage of the first instead of creating
        // its own file and layer.
        QFile::remove(QString::fromStdString(out));
        const std::string command =
            "gdal_polygonize.py -q -b 4 '" + path.toStdString() + "' -f GPKG '" + out + "' > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("gdal_polygonize.py failed");
    }
    state.counters["megapixels"] = 4470.0 * 3334.0 / 1e6;
}
BENCHMARK(BM_GdalPolygonize)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Qt takes out the arguments it knows first, and the benchmark library then parses what is
    // left.
    QGuiApplication application(argc, argv);
    // Needed before borderRaster(), which looks up the GTiff driver by name and uses it directly.
    GDALAllRegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
