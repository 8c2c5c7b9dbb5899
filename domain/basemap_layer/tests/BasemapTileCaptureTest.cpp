/*
 * Checks three stages that build on each other: choosing the map tiles an area needs, fetching
 * them, and joining them into a trimmed, georeferenced GeoTIFF. The tests turn a geometry into a
 * tile grid and hand it to the fetch or the capture, mostly against a synthetic server whose tile
 * colour follows from the tile number, so a tile in the wrong place shows as a wrong colour. Later
 * tests compare grid, mosaic and trimmed output with GDAL's drivers and tools and with Python
 * scripts, and skip when those programs are not there. Servers and temporary folders belong to the
 * test that makes them.
 */
#include "BasemapTileCaptureServiceTestAccess.h"
#include "BasemapTestSupport.h"

#include "basemap_layer/services/BasemapTileCaptureService.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "basemap_layer/services/BasemapTileGridHelper.h"
#include "export/MapRenderer.h"

#include "testing/QtTestApplication.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QGuiApplication>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <cmath>
#include <filesystem>
#include <numbers>

using basemap_layer::services::BasemapTileCaptureService;
using basemap_layer::services::BasemapTileGridHelper;
using basemap_layer::services::CaptureSource;
using basemap_layer::services::TileGrid;
using basemap_test::box;
using basemap_test::LogCapture;
using basemap_test::SyntheticTileServer;
using basemap_test::tileColour;
using Group = corv::geometry::GeometryGroup<corv::coordinates::LatLng>;

namespace {

// The application registers the raster drivers at start; this program does it here.
[[maybe_unused]] const bool drivers = [] {
    // Runs as the initialiser of a namespace-scope constant, so the drivers are registered before
    // a test opens a dataset. The value itself is not read, hence maybe_unused.
    GDALAllRegister();
    return true;
}();

// Half the width of the Web Mercator plane in metres, pi times the sphere radius 6378137. Both
// axes run from minus this value to plus this value, with tile row 0 at the positive, northern
// end.
constexpr double kHalfWorld = 20037508.342789244;

// A field of about 300 m near Lausanne.
Group field()
{
    // The corners are north, west, south, east. 0.0025 degrees of latitude are about 278 m, and
    // 0.004 degrees of longitude at this latitude about 306 m.
    return Group{box(46.5250, 6.5650, 46.5225, 6.5690)};
}

// Sets a template for the satellite style alone. Asking this source for the street map therefore
// finds no template, which one of the fetch tests relies on.
BasemapTileSource sourceFor(const QString& urlTemplate, const QString& cacheFolder = {})
{
    BasemapTileSource source;
    source.setTemplate(BasemapTileSource::Style::SatelliteMapDay, urlTemplate);
    source.setCacheDirectory(cacheFolder);
    return source;
}

// Derives the bounding rectangle from the same group that selects the tiles, so the two cannot
// disagree. A test that wants them to differ calls computeTileGrid itself.
TileGrid gridOf(const Group& group, application::MapType type = application::MapType::SATELLITE)
{
    return BasemapTileGridHelper::computeTileGrid(helpers::coordinates::boundingGeoRectangle(group), group, type);
}

// One call of the tile writer, kept for later checks. Column and row count from the grid's
// north-west tile, so minX and minY must be added to get the tile's number on the map.
struct Cell {
    int column;
    int row;
    QColor colour;
};

} // namespace

namespace {
// Whether a grid is one at all: columns, rows, bounds and tiles.
bool usable(const TileGrid& grid)
{
    // The tile set is tested apart from the range, because columns and rows describe the enclosing
    // rectangle while the set holds just the tiles the geometry reaches.
    return grid.columns > 0 && grid.rows > 0 && grid.bounds.isValid() && !grid.tiles.isEmpty();
}
} // namespace

TEST(BasemapTileGrid, NoGridWithoutGeometryMapOrExtent)
{
    // Each of the three calls takes away one input: the geometry, the map type, and the bounding
    // rectangle while the geometry is still given.
    EXPECT_FALSE(usable(gridOf(Group{})));
    EXPECT_FALSE(usable(gridOf(field(), application::MapType::NONE)));
    EXPECT_FALSE(usable(BasemapTileGridHelper::computeTileGrid(QGeoRectangle(), field(), application::MapType::STREET)));
    const TileGrid empty = gridOf(Group{});
    EXPECT_EQ(empty.zoom, 0);
    EXPECT_EQ(empty.columns, 0);
    EXPECT_TRUE(empty.tiles.isEmpty());
}

TEST(BasemapTileGrid, SmallFieldTakesTheHighestZoomAndTheTilesItCovers)
{
    // Worked for the columns: zoom 19 has 524288 tiles over 360 degrees, so 0.004 degrees are 5.83
    // tiles. The west edge lies at 271704.97 and the east edge at 271710.80, so the range runs
    // from 271704 to 271710, which is 7 columns and not 6.
    const TileGrid grid = gridOf(field());
    ASSERT_TRUE(usable(grid));
    EXPECT_EQ(grid.zoom, 19);
    const QPoint topLeft = MapRenderer::tileAt(QGeoCoordinate(46.5250, 6.5650), 19);
    const QPoint bottomRight = MapRenderer::tileAt(QGeoCoordinate(46.5225, 6.5690), 19);
    EXPECT_EQ(grid.minX, topLeft.x());
    EXPECT_EQ(grid.minY, topLeft.y());
    // Both ends of the range belong to it, hence the added one; a field within a single tile has
    // one column.
    EXPECT_EQ(grid.columns, bottomRight.x() - topLeft.x() + 1);
    EXPECT_EQ(grid.rows, bottomRight.y() - topLeft.y() + 1);
    // A rectangle covers every tile of its range.
    EXPECT_EQ(grid.tiles.size(), grid.columns * grid.rows);
    // Bounds: the outer edges of the corner tiles.
    const QGeoRectangle first = MapRenderer::tileGeoRectangle(topLeft, 19);
    const QGeoRectangle last = MapRenderer::tileGeoRectangle(bottomRight, 19);
    EXPECT_DOUBLE_EQ(grid.bounds.topLeft().latitude(), first.topLeft().latitude());
    EXPECT_DOUBLE_EQ(grid.bounds.bottomRight().longitude(), last.bottomRight().longitude());
}

TEST(BasemapTileGrid, TriangleLeavesOutTheTilesItDoesNotReach)
{
    // The long side runs from the north-west to the south-east corner, so the half below it is
    // empty. The bounding rectangle is the same as for the rectangular field, which means that
    // only the tile set can get smaller, not the range.
    const Group triangle{basemap_test::polygon({{46.5250, 6.5650}, {46.5250, 6.5690}, {46.5225, 6.5690}})};
    const TileGrid grid = gridOf(triangle);
    ASSERT_TRUE(usable(grid));
    EXPECT_LT(grid.tiles.size(), grid.columns * grid.rows);
    // The north-east corner is inside, the south-west one is not.
    EXPECT_TRUE(grid.tiles.contains({grid.maxX, grid.minY}));
    EXPECT_FALSE(grid.tiles.contains({grid.minX, grid.maxY}));
}

TEST(BasemapTileGrid, EdgeOnATileBoundaryBringsInTheNextColumnAndRow)
{
    const int zoom = 19;
    const QPoint tile = MapRenderer::tileAt(QGeoCoordinate(46.5240, 6.5660), zoom);
    // Working back from a tile's own rectangle gives edges that sit on the boundary itself, which
    // hand-written degrees would hardly hit.
    const QGeoRectangle r = MapRenderer::tileGeoRectangle(tile, zoom);
    // A box from inside the tile to exactly its east and south edges.
    const double north = r.topLeft().latitude() - 0.0001, west = r.topLeft().longitude() + 0.0001;
    // At zoom 19 a tile is about 0.00069 degrees wide and 0.00047 high here, so the 0.0001 inset
    // keeps the north-west corner well within the tile.
    const Group group{box(north, west, r.bottomRight().latitude(), r.bottomRight().longitude())};
    const TileGrid grid = gridOf(group);
    ASSERT_EQ(grid.zoom, zoom);
    // A position is rounded down to its tile number, so a coordinate exactly between tiles x and x
    // + 1 counts as x + 1. The range thus grows by one on the east and south sides, although the
    // box has no area there.
    EXPECT_EQ(grid.minX, tile.x());
    EXPECT_EQ(grid.maxX, tile.x() + 1);
    EXPECT_EQ(grid.maxY, tile.y() + 1);
    // Touching counts.
    EXPECT_TRUE(grid.tiles.contains({tile.x() + 1, tile.y()}));
    EXPECT_TRUE(grid.tiles.contains({tile.x() + 1, tile.y() + 1}));
}

TEST(BasemapTileGrid, FarNorthAreaIsRetriedAtLowerZoomUntilTheTileLimit)
{
    // Near 78 degrees north, tiles are five times smaller on the ground than the zoom table
    // assumes, so the start zoom gives far more than 10000 tiles.
    const Group group{box(78.60, 15.00, 78.10, 17.40)};
    const QGeoRectangle rectangle = helpers::coordinates::boundingGeoRectangle(group);
    // The start zoom comes from the ground size alone, which is why it can be too high this far
    // north. By the formulas in the Python comparison below it is 15, with about 219 by 226 tiles.
    // Zoom 14 still gives about 110 by 113, and zoom 13, with about 55 by 57, is the first within
    // the limit.
    const int start = MapRenderer::maximumZoomLevel(rectangle);
    const TileGrid grid = gridOf(group);
    ASSERT_TRUE(usable(grid));
    EXPECT_LT(grid.zoom, start);
    EXPECT_LE(grid.tiles.size(), 10000);
    // One zoom higher would exceed the limit: the count roughly quadruples.
    EXPECT_GT(grid.tiles.size() * 4, 10000 / 2);
}

TEST(BasemapTileGrid, TileLabelNamesTheTile)
{
    // The order is x, y, zoom and a last number. The failure tests below build labels with this
    // function to find a tile's log entry, so the literal text is pinned here once.
    EXPECT_EQ(BasemapTileGridHelper::tileLabel(3, 4, 5, 1), "Basemap Tile 3|4|5|1: ");
}

TEST(BasemapTileFetch, EveryTileReachesTheWriterInItsCell)
{
    SyntheticTileServer server;
    const TileGrid grid = gridOf(field());
    std::vector<Cell> cells;
    std::vector<float> progress;
    // The empty braces stand for no cancel check. The writer and the progress callback both return
    // true to go on; a false from the writer ends the fetch, as a later test shows.
    const bool ok = BasemapTileGridHelper::fetchTiles(
        grid, sourceFor(server.urlTemplate()), application::MapType::SATELLITE,
        [&](const QImage& image, int column, int row) {
            EXPECT_EQ(image.size(), QSize(512, 512));
            cells.push_back({column, row, image.pixelColor(100, 100)});
            return true;
        },
        {}, [&](float value) {
            progress.push_back(value);
            return true;
        });
    ASSERT_TRUE(ok);
    ASSERT_EQ(int(cells.size()), int(grid.tiles.size()));
    // Replies need not come in grid order, so each cell is checked by its own position. The
    // expected colour uses the absolute tile number, and swapped axes or an offset of one would
    // show.
    for (const Cell& cell : cells)
        EXPECT_EQ(cell.colour, tileColour(grid.minX + cell.column, grid.minY + cell.row));
    ASSERT_FALSE(progress.empty());
    // The last report has to be exactly full, since callers can take 1 as the end of the work.
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // No cache folder is set here, so the count shows one request per tile, with no tile asked for
    // twice.
    EXPECT_EQ(server.requestCount(), int(grid.tiles.size()));
}

TEST(BasemapTileFetch, CachedTilesAreWrittenWithoutRequestAndTheCacheIsEmptiedAfter)
{
    tillora::testing::TempDir cache;
    SyntheticTileServer server;
    const TileGrid grid = gridOf(field());
    // The folder name is given once and read back through the source further down, so the test
    // looks where the source really keeps its tiles.
    const auto source = sourceFor(server.urlTemplate(), QString::fromStdString(cache.path().string()));
    const auto accept = [](const QImage&, int, int) { return true; };
    ASSERT_TRUE(BasemapTileGridHelper::fetchTiles(grid, source, application::MapType::SATELLITE, accept, {}, {}));
    const int first = server.requestCount();
    EXPECT_EQ(first, int(grid.tiles.size()));
    const QDir folder(source.cacheDirectory());
    EXPECT_TRUE(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "nothing is kept between calls";
    // The same call with the same source again. Had tiles stayed in the folder, the server would
    // see fewer than twice the first count.
    ASSERT_TRUE(BasemapTileGridHelper::fetchTiles(grid, source, application::MapType::SATELLITE, accept, {}, {}));
    EXPECT_EQ(server.requestCount(), 2 * first);

    // A tile the cache holds when the fetch starts is written from it, without a request; a file
    // of the folder that is not the cache's stays.
    const auto types = source.supportedMapTypes();
    // The cache files a tile under the map's id as well as zoom and tile number, so the tile
    // planted below must carry the id the source itself uses for the satellite style.
    const auto satellite = std::find_if(types.begin(), types.end(), [](const auto& entry) {
        return entry.style == BasemapTileSource::Style::SatelliteMapDay;
    });
    ASSERT_NE(satellite, types.end());
    // Whichever tile the set yields first will do, because the checks below work from its number.
    const QPair<int, int> held = *grid.tiles.begin();
    QImage red(512, 512, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // Encoded in memory, because the cache takes the bytes of an image file as a server would send
    // them, not a decoded image.
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "PNG"));
    source.cacheTile(satellite->mapId, grid.zoom, held.first, held.second, png);
    QFile other(folder.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    QColor heldColour;
    ASSERT_TRUE(BasemapTileGridHelper::fetchTiles(
        grid, source, application::MapType::SATELLITE,
        [&](const QImage& image, int column, int row) {
            // The writer gets grid positions while the planted tile is known by its map number, so
            // the range's start is subtracted before comparing.
            if (column == held.first - grid.minX && row == held.second - grid.minY)
                heldColour = image.pixelColor(10, 10);
            return true;
        },
        {}, {}));
    // Three fetches with one tile spared. With 10 tiles the counts would be 10, 20 and then 29.
    EXPECT_EQ(server.requestCount(), 3 * first - 1);
    EXPECT_EQ(heldColour, QColor(Qt::red));
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"notes.txt"});
}

TEST(BasemapTileFetch, SmallerTilesAreScaledTo512)
{
    // The server hands out tiles of 256 pixels a side. The writer has to see 512 all the same,
    // since the mosaic places each tile at a multiple of 512.
    SyntheticTileServer server(256);
    const TileGrid grid = gridOf(field());
    int seen = 0;
    ASSERT_TRUE(BasemapTileGridHelper::fetchTiles(
        grid, sourceFor(server.urlTemplate()), application::MapType::SATELLITE,
        [&](const QImage& image, int, int) {
            ++seen;
            // Refusing a wrong size makes the whole fetch fail, so the outer assertion covers the
            // size of each tile that is written.
            return image.size() == QSize(512, 512);
        },
        {}, {}));
    EXPECT_EQ(seen, int(grid.tiles.size()));
}

TEST(BasemapTileFetch, FailedAndUndecodableTilesAreCountedAndTheFetchFails)
{
    // One way for a tile to go wrong. The flag picks between a failed reply and a reply whose
    // bytes are no image, and the message is what the log must then hold.
    struct Case {
        const char* name;
        bool garble;
        const char* message;
    };
    for (const Case& c : {Case{"missing", false, "Not Found"},
                          Case{"garbled", true, "Tile image data could not be decoded"}}) {
        SCOPED_TRACE(c.name);
        SyntheticTileServer server;
        const TileGrid grid = gridOf(field());
        // Exactly one tile is spoilt, the north-west one, so the counts below are known in
        // advance.
        if (c.garble)
            server.garbleTile(grid.minX, grid.minY);
        else
            server.failTile(grid.minX, grid.minY);
        int written = 0;
        // Starts at a value that no progress report can have, so a callback that is not called
        // cannot pass the check.
        float last = -1.0f;
        LogCapture log;
        const bool ok = BasemapTileGridHelper::fetchTiles(
            grid, sourceFor(server.urlTemplate()), application::MapType::SATELLITE,
            [&](const QImage&, int, int) {
                ++written;
                return true;
            },
            {}, [&](float value) {
                last = value;
                return true;
            });
        EXPECT_FALSE(ok);
        // One bad tile does not stop the others: all the rest still reach the writer, and the
        // failure is reported at the end by the return value.
        EXPECT_EQ(written, int(grid.tiles.size()) - 1);
        // Progress counts written tiles, not tried ones. With 10 tiles and one failure it stops at
        // 0.9, so a failed fetch does not report 1.
        EXPECT_FLOAT_EQ(last, float(written) / float(grid.tiles.size()));
        EXPECT_TRUE(log.contains(BasemapTileGridHelper::tileLabel(grid.minX, grid.minY, grid.zoom, 1)));
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
}

// A failed tile is logged as its label followed by the error, the provider's key masked.
TEST(BasemapTileFetch, AFailedTileIsLoggedWithoutTheKey)
{
    SyntheticTileServer server;
    const TileGrid grid = gridOf(field());
    server.failTile(grid.minX, grid.minY);
    LogCapture log;
    // The key travels in the query part of the address, and Qt's network error text quotes the
    // whole address, which is how it could reach the log.
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(grid, sourceFor(server.urlTemplate() + "?key=SECRET42"),
                                                   application::MapType::SATELLITE,
                                                   [](const QImage&, int, int) { return true; }, {}, {}));
    const std::string label = BasemapTileGridHelper::tileLabel(grid.minX, grid.minY, grid.zoom, 1);
    // Label and error are searched for as one string, so they must follow each other directly in
    // the same entry.
    EXPECT_TRUE(log.contains(label + "Error transferring ")) << log.text();
    EXPECT_TRUE(log.contains("key=***")) << log.text();
    EXPECT_FALSE(log.contains("SECRET42")) << log.text();
}

TEST(BasemapTileFetch, WriterRefusalStopsTheFetch)
{
    SyntheticTileServer server;
    const TileGrid grid = gridOf(field());
    int calls = 0;
    // The first tile is accepted and the second refused, so the stop happens in the middle of the
    // work and not before it.
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(grid, sourceFor(server.urlTemplate()),
                                                   application::MapType::SATELLITE,
                                                   [&](const QImage&, int, int) { return ++calls < 2; }, {}, {}));
    // Only a lower bound, as the test does not settle whether more tiles reach the writer after
    // the refusal.
    EXPECT_GE(calls, 2);
}

TEST(BasemapTileFetch, MissingOrRefusedTemplateMakesNoRequest)
{
    SyntheticTileServer server;
    const TileGrid grid = gridOf(field());
    const auto accept = [](const QImage&, int, int) { return true; };
    // The street map has no template here.
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(grid, sourceFor(server.urlTemplate()), application::MapType::STREET,
                                                   accept, {}, {}));
    BasemapTileSource local;
    local.setTemplate(BasemapTileSource::Style::CustomMap, QStringLiteral("file:///tmp/{z}/{x}/{y}.png"));
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(grid, local, application::MapType::CUSTOM, accept, {}, {}));
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(grid, sourceFor(server.urlTemplate()), application::MapType::NONE,
                                                   accept, {}, {}));
    // The count is read once at the end and covers the calls above together.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST(BasemapTileFetch, CancelStopsBeforeAnyRequest)
{
    SyntheticTileServer server;
    // The cancel check is true from its first call, so it has to be asked before the first request
    // goes out and not just between replies.
    EXPECT_FALSE(BasemapTileGridHelper::fetchTiles(gridOf(field()), sourceFor(server.urlTemplate()),
                                                   application::MapType::SATELLITE,
                                                   [](const QImage&, int, int) { return true; }, [] { return true; },
                                                   {}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST(BasemapTileCapture, MosaicGeoreferenceFollowsTheTileGrid)
{
    const TileGrid grid = gridOf(field());
    // The size and transform come from the grid alone, without a tile or a file, so the arithmetic
    // is tested before any pixels are involved.
    const auto [width, height, units] = basemap_layer::services::BasemapTileCaptureServiceTestAccess::gridGeoTransform(grid);
    EXPECT_EQ(width, grid.columns * 512);
    EXPECT_EQ(height, grid.rows * 512);
    EXPECT_EQ(units.rows, height);
    EXPECT_EQ(units.cols, width);
    // Web Mercator tile edges: x = -H + 2H x / 2^z, y = H - 2H y / 2^z.
    const double tileMetres = 2 * kHalfWorld / std::exp2(grid.zoom);
    const Eigen::Matrix3d m = units.matrix();
    // The last matrix column holds the outer corner of the first pixel, not its centre. The
    // diagonal holds the pixel size, with a negative height because rows run south while y grows
    // north.
    EXPECT_NEAR(m(0, 2), -kHalfWorld + grid.minX * tileMetres, 1e-6);
    EXPECT_NEAR(m(1, 2), kHalfWorld - grid.minY * tileMetres, 1e-6);
    EXPECT_NEAR(m(0, 0), tileMetres / 512, 1e-9);
    EXPECT_NEAR(m(1, 1), -tileMetres / 512, 1e-9);
    EXPECT_NE(units.crs().find("3857"), std::string::npos);
}

TEST(BasemapTileCapture, BigTiffFromTheByteThresholdOn)
{
    // Four bytes per pixel are counted. 1907 tiles in a row make 1999634432 bytes and 1908 make
    // 2000683008, so the limit of 2000000000 lies between them. Reaching it exactly is not yet
    // over it, as the last case shows.
    EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::needsBigTiff(1907LL * 512, 512));
    EXPECT_TRUE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::needsBigTiff(1908LL * 512, 512));
    EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::needsBigTiff(50000, 10000)); // exactly 2e9 bytes
}

TEST(BasemapTileCapture, CapturedFieldIsTrimmedGeoreferencedAndPaintedFromItsTiles)
{
    tillora::testing::TempDir dir;
    SyntheticTileServer server;
    const QString output = QString::fromStdString((dir / "basemap.tif").string());
    CaptureSource source{sourceFor(server.urlTemplate()), application::MapType::SATELLITE};
    // A triangle: its trimmed raster has masked pixels.
    const Group triangle{basemap_test::polygon({{46.5250, 6.5650}, {46.5250, 6.5690}, {46.5225, 6.5690}})};
    std::vector<float> progress;
    BasemapTileCaptureService capture;
    ASSERT_TRUE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, triangle, output, source,
                                         [&](float value) {
                                             progress.push_back(value);
                                             return true;
                                         },
                                         {}));
    EXPECT_TRUE(QFile::exists(output));
    // The untrimmed mosaic is written next to the output under this name while the capture runs,
    // and must be gone once it succeeds.
    EXPECT_FALSE(QFile::exists(output + "_bbox.tif"));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Fetching and trimming report to the same callback, so their shares must join without the
    // value falling back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(output.toUtf8().constData(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    ASSERT_EQ(dataset->GetRasterCount(), 4);
    EXPECT_EQ(dataset->GetRasterBand(4)->GetColorInterpretation(), GCI_AlphaBand);
    const OGRSpatialReference* srs = dataset->GetSpatialRef();
    ASSERT_TRUE(srs);
    // A null argument asks for the code of the whole reference system and not of one of its parts.
    EXPECT_STREQ(srs->GetAuthorityCode(nullptr), "3857");
    double gt[6];
    ASSERT_EQ(dataset->GetGeoTransform(gt), CE_None);
    const int width = dataset->GetRasterXSize(), height = dataset->GetRasterYSize();
    const TileGrid grid = gridOf(triangle);
    const double tileMetres = 2 * kHalfWorld / std::exp2(grid.zoom);
    // Reads one pixel across all bands. It returns a value, and GoogleTest's fatal assertions need
    // a void function, so the checks in it are the non-fatal ones.
    const auto pixel = [&](int column, int row) {
        std::array<unsigned char, 4> value{};
        for (int band = 0; band < 4; ++band)
            EXPECT_EQ(dataset->GetRasterBand(band + 1)->RasterIO(GF_Read, column, row, 1, 1, &value[band], 1, 1,
                                                                 GDT_Byte, 0, 0),
                      CE_None);
        return value;
    };
    int inside = 0, outside = 0;
    // Steps of 7 keep the run short. As 7 does not divide 512, the samples fall on different
    // places within each tile and do not repeat a pattern.
    for (int row = 0; row < height; row += 7) {
        for (int column = 0; column < width; column += 7) {
            const auto value = pixel(column, row);
            // Masked pixels are only counted. Each pixel with another alpha value must have
            // exactly the colour of its tile, so blending or resampling at the cut would be
            // noticed.
            if (value[3] == 0) {
                ++outside;
                continue;
            }
            ++inside;
            // The half pixel moves to the pixel's centre. On the corner itself, rounding error
            // could push a pixel at a tile's edge into the neighbouring tile.
            const double x = gt[0] + (column + 0.5) * gt[1], y = gt[3] + (row + 0.5) * gt[5];
            // Turns projected metres back into a tile number, the reverse of the tile edge formula
            // above. The position comes from the file's own georeference, so a trim that cuts
            // pixels but does not move the origin to match gives wrong colours here.
            const int tx = int(std::floor((x + kHalfWorld) / tileMetres));
            const int ty = int(std::floor((kHalfWorld - y) / tileMetres));
            const QColor expected = tileColour(tx, ty);
            ASSERT_EQ(value[0], expected.red()) << column << "," << row;
            ASSERT_EQ(value[1], expected.green());
            ASSERT_EQ(value[2], expected.blue());
        }
    }
    // Both counts must be substantial, or the loop could pass on a raster that is all masked or
    // not masked at all.
    EXPECT_GT(inside, 100);
    EXPECT_GT(outside, 100);
    // The south-west corner lies outside the triangle, the north-east one inside.
    EXPECT_EQ(pixel(0, height - 1)[3], 0);
    EXPECT_EQ(pixel(width - 1, 0)[3], 255);
}

TEST(BasemapTileCapture, FailuresLeaveNoFilesBehind)
{
    tillora::testing::TempDir dir;
    SyntheticTileServer server;
    const QString output = QString::fromStdString((dir / "basemap.tif").string());
    CaptureSource source{sourceFor(server.urlTemplate()), application::MapType::SATELLITE};
    // One service object goes through all the failures in turn, so a failed capture must not spoil
    // the next one.
    BasemapTileCaptureService capture;
    {
        LogCapture log;
        // The failures are ordered by how far the capture gets: no extent, no grid, a refused
        // address, a missing tile, and last a cancel.
        EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, Group{}, output, source, {}, {}));
        EXPECT_TRUE(log.contains("BasemapTileCaptureService: Invalid geometry extent"));
    }
    {
        LogCapture log;
        CaptureSource none{sourceFor(server.urlTemplate()), application::MapType::NONE};
        EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, field(), output, none, {}, {}));
        EXPECT_TRUE(log.contains("BasemapTileCaptureService: Failed to compute tile grid"));
    }
    {
        LogCapture log;
        CaptureSource local{BasemapTileSource(), application::MapType::CUSTOM};
        local.tiles.setTemplate(BasemapTileSource::Style::CustomMap, QStringLiteral("file:///etc/{z}/{x}/{y}"));
        EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, field(), output, local, {}, {}));
        EXPECT_TRUE(log.contains("Custom basemap URL refused"));
    }
    // A missing tile: the mosaic is discarded.
    const TileGrid grid = gridOf(field());
    server.failTile(grid.minX, grid.minY);
    // This is the one case that gets as far as fetching, so there can be a partly filled mosaic to
    // remove.
    EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, field(), output, source, {}, {}));
    // Cancelled at once.
    EXPECT_FALSE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, field(), output, source, {}, [] { return true; }));
    // Checks the whole folder, not just the output name, so a leftover mosaic or side file counts
    // too.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    // Only the capture with the missing tile sends requests, one for each tile of the grid. The
    // others must stop before the network, or the sum would be higher.
    EXPECT_EQ(server.requestCount(), int(grid.tiles.size()));
}

namespace {

// Tiles that gdal2tiles.py wrote (folder/z/x/y.png) served on 127.0.0.1; 404 for the others.
class TileFolderServer {
public:
    explicit TileFolderServer(std::filesystem::path folder)
        : root(std::move(folder)), server([this](const tillora::testing::HttpRequest& request) {
              tillora::testing::HttpResponse response;
              // The leading slash has to go: joining a path with an absolute one drops the left
              // side, and the lookup would then start at the file system's root.
              const std::filesystem::path file = root / request.target.substr(1);
              if (request.target.find("..") != std::string::npos || !std::filesystem::exists(file)) {
                  response.status = 404;
                  response.reason = "Not Found";
                  return response;
              }
              response.headers["Content-Type"] = "image/png";
              response.body = tillora::testing::readFile(file);
              return response;
          })
    {
    }
    QString urlTemplate() const { return QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"; }
    // GDAL's driver wants its placeholders with a dollar sign, so the same tiles are offered under
    // two spellings of one address.
    std::string gdalTemplate() const { return server.baseUrl() + "/${z}/${x}/${y}.png"; }

private:
    // Must stay ahead of the server. Members are built in declaration order and destroyed in
    // reverse, so the folder is there before the first request can come in and until the server
    // has stopped.
    std::filesystem::path root;
    tillora::testing::LoopbackHttpServer server;
};

} // namespace

// The mosaic against GDAL's WMS driver (TMS mini-driver) reading the same tiles from the same
// server: pixel for pixel on every tile the geometry reaches, the others left empty, and the
// same georeference. The tiles are gdal2tiles.py's rendering of a window of a Landsat scene.
TEST(BasemapTileCapture, MosaicEqualsGdalWmsReadOfTheSameTiles)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    if (!tillora::testing::hasCommand("gdal2tiles.py") || !tillora::testing::hasCommand("gdal_translate"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    tillora::testing::TempDir dir;
    const std::string vrt = (dir / "window.vrt").string(), tiles = (dir / "tiles").string();
    // Takes bands 3, 2 and 1 as red, green and blue from a window of 12 by 12 scene pixels. The
    // result is a VRT, a small description that still reads from the scene.
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdal_translate -q -b 3 -b 2 -b 1 -srcwin 150 150 12 12 -of VRT '" +
                                                    scene.string() + "' '" + vrt + "'"));
    // With --xyz rows are numbered from the north, as in the grid here; the tool's default counts
    // from the south. Tile size and zoom are fixed to what the grid will choose.
    tillora::testing::runCommand("gdal2tiles.py -q --xyz --tilesize=512 -z 19 '" + vrt + "' '" + tiles +
                                 "' > /dev/null 2>&1");
    // The tile range gdal2tiles wrote; the geometry: a triangle over its middle.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(tiles) / "19")) {
        if (entry.path().extension() != ".png")
            continue;
        // The tile's numbers are in its path: the folder is x and the file name without extension
        // is y.
        const int x = std::stoi(entry.path().parent_path().filename().string());
        const int y = std::stoi(entry.path().stem().string());
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // A difference of 3 means at least 4 tiles each way. One is dropped on each side below, which
    // leaves at least 2, enough for a triangle to miss one.
    ASSERT_GE(maxX - minX, 3);
    ASSERT_GE(maxY - minY, 3);
    // Leaves out the outermost tiles, which the scene window may fill only in part. For a range of
    // 10 to 13 the triangle spans tiles 11 and 12.
    const QGeoRectangle first = MapRenderer::tileGeoRectangle({minX + 1, minY + 1}, 19);
    const QGeoRectangle last = MapRenderer::tileGeoRectangle({maxX - 1, maxY - 1}, 19);
    // Pulls the corners inwards by about a metre. On the boundary itself they would bring in the
    // next row and column, as the tile boundary test shows.
    const double north = first.topLeft().latitude() - 1e-5, west = first.topLeft().longitude() + 1e-5;
    const double south = last.bottomRight().latitude() + 1e-5, east = last.bottomRight().longitude() - 1e-5;
    const Group triangle{basemap_test::polygon({{north, west}, {north, east}, {south, east}})};
    const TileGrid grid = gridOf(triangle);
    ASSERT_EQ(grid.zoom, 19);
    // Some tile of the range must be missed, or the check for empty tiles further down would have
    // nothing to look at.
    ASSERT_LT(grid.tiles.size(), grid.columns * grid.rows);

    TileFolderServer server(tiles);
    const QString mosaicPath = QString::fromStdString((dir / "mosaic.tif").string());
    CaptureSource source{sourceFor(server.urlTemplate()), application::MapType::SATELLITE};
    // Writes the mosaic alone, without the trim, because the WMS driver gives whole tiles and can
    // be compared only with those.
    ASSERT_TRUE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::writeTilesToBboxGeoTiff(grid, source, mosaicPath, {}, {}));

    // Describes the whole world at one zoom: a single tile at level 0, so level 19 is 524288 tiles
    // or 268435456 pixels a side, which still fits an int. Rows count from the top like the files,
    // and a 404 reads as zeros instead of an error.
    const std::string wms =
        "<GDAL_WMS><Service name=\"TMS\"><ServerUrl>" + server.gdalTemplate() +
        "</ServerUrl></Service><DataWindow><UpperLeftX>-20037508.342789244</UpperLeftX>"
        "<UpperLeftY>20037508.342789244</UpperLeftY><LowerRightX>20037508.342789244</LowerRightX>"
        "<LowerRightY>-20037508.342789244</LowerRightY><TileLevel>19</TileLevel><TileCountX>1</TileCountX>"
        "<TileCountY>1</TileCountY><YOrigin>top</YOrigin></DataWindow><Projection>EPSG:3857</Projection>"
        "<BlockSizeX>512</BlockSizeX><BlockSizeY>512</BlockSizeY><BandsCount>4</BandsCount>"
        "<ZeroBlockHttpCodes>404</ZeroBlockHttpCodes></GDAL_WMS>";
    std::unique_ptr<GDALDataset> reference(GDALDataset::Open(wms.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(reference);
    std::unique_ptr<GDALDataset> mosaic(GDALDataset::Open(mosaicPath.toUtf8().constData(), GDAL_OF_RASTER));
    ASSERT_TRUE(mosaic);
    const int width = grid.columns * 512, height = grid.rows * 512;
    ASSERT_EQ(mosaic->GetRasterXSize(), width);
    ASSERT_EQ(mosaic->GetRasterYSize(), height);
    double gtMosaic[6], gtReference[6];
    ASSERT_EQ(mosaic->GetGeoTransform(gtMosaic), CE_None);
    ASSERT_EQ(reference->GetGeoTransform(gtReference), CE_None);
    // The grid's first pixel within the world raster. Tile column 1000, for example, starts at
    // pixel 512000. The same offsets move the origin here and select the window to read below.
    const double xoff = double(grid.minX) * 512, yoff = double(grid.minY) * 512;
    EXPECT_NEAR(gtMosaic[0], gtReference[0] + xoff * gtReference[1], 1e-6);
    EXPECT_NEAR(gtMosaic[3], gtReference[3] + yoff * gtReference[5], 1e-6);
    EXPECT_NEAR(gtMosaic[1], gtReference[1], 1e-9);
    EXPECT_NEAR(gtMosaic[5], gtReference[5], 1e-9);

    // Four bytes per pixel. The first factor is widened before multiplying, so the product is not
    // formed in int.
    std::vector<unsigned char> ours(std::size_t(width) * height * 4), theirs(ours.size());
    // Pixel step 4, line step 4 * width and band step 1 store the values as red, green, blue,
    // alpha side by side, so one line of a tile is one run of bytes.
    ASSERT_EQ(mosaic->RasterIO(GF_Read, 0, 0, width, height, ours.data(), width, height, GDT_Byte, 4, nullptr, 4,
                               4 * width, 1, nullptr),
              CE_None);
    ASSERT_EQ(reference->RasterIO(GF_Read, int(xoff), int(yoff), width, height, theirs.data(), width, height, GDT_Byte,
                                  4, nullptr, 4, 4 * width, 1, nullptr),
              CE_None);
    int compared = 0, empty = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const bool reached = grid.tiles.contains({grid.minX + column, grid.minY + row});
            for (int y = row * 512; y < (row + 1) * 512; ++y) {
                const std::size_t start = (std::size_t(y) * width + std::size_t(column) * 512) * 4;
                if (reached) {
                    // Compares 2048 bytes, alpha included, so a tile that has the right colours
                    // but is not opaque where it should be fails too.
                    ASSERT_TRUE(std::equal(ours.begin() + start, ours.begin() + start + 512 * 4, theirs.begin() + start))
                        << "tile " << column << "," << row << " line " << y;
                } else {
                    // The reference may well have a picture here, since it knows nothing of the
                    // triangle. Only our alpha is checked: a tile the geometry does not reach has
                    // to stay transparent.
                    for (int x = 0; x < 512; ++x)
                        ASSERT_EQ(ours[start + std::size_t(x) * 4 + 3], 0);
                }
            }
            reached ? ++compared : ++empty;
        }
    }
    EXPECT_EQ(compared, int(grid.tiles.size()));
    EXPECT_GT(empty, 0);
    // Closes both datasets before gdalwarp opens the mosaic file in another process.
    mosaic.reset();
    reference.reset();

    // The capture's output against gdalwarp -cutline of that mosaic with the same triangle: the
    // same pixel size, the same extent within two pixels (the trim keeps every pixel the outline
    // touches, gdalwarp only those it covers), the same pixels inside, masked outside.
    if (!tillora::testing::hasCommand("gdalwarp"))
        GTEST_SKIP() << "gdalwarp not available";
    const QString output = QString::fromStdString((dir / "basemap.tif").string());
    BasemapTileCaptureService capture;
    // Fetches the tiles again and trims them with the same triangle, so this run covers the full
    // path while the mosaic above serves as gdalwarp's input.
    ASSERT_TRUE(basemap_layer::services::BasemapTileCaptureServiceTestAccess::captureAndExport(capture, triangle, output, source, {}, {}));
    const std::string cutline = (dir / "triangle.geojson").string();
    {
        // The block closes the file, so its text is on disk before gdalwarp reads it.
        std::ofstream file(cutline);
        // With 17 significant digits a double survives the way through text, so both programs cut
        // along the same triangle.
        file.precision(17);
        // GeoJSON puts longitude first and repeats the first point to close the ring. Its
        // coordinates are in degrees, and gdalwarp converts them to the mosaic's projection.
        file << "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},"
             << "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[" << west << "," << north << "],[" << east
             << "," << north << "],[" << east << "," << south << "],[" << west << "," << north << "]]]}}]}";
    }
    const std::string peer = (dir / "peer.tif").string();
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdalwarp -q -cutline '" + cutline + "' -crop_to_cutline '" +
                                                    mosaicPath.toStdString() + "' '" + peer + "'"));
    std::unique_ptr<GDALDataset> ours2(GDALDataset::Open(output.toUtf8().constData(), GDAL_OF_RASTER));
    std::unique_ptr<GDALDataset> warped(GDALDataset::Open(peer.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ours2 && warped);
    double gtOurs[6], gtPeer[6];
    ours2->GetGeoTransform(gtOurs);
    warped->GetGeoTransform(gtPeer);
    EXPECT_NEAR(gtOurs[1], gtPeer[1], 1e-6);
    EXPECT_NEAR(gtOurs[5], gtPeer[5], 1e-6);
    // Two pixels are allowed at the origin and in the size, while the pixel size itself has to
    // match closely, since a resampled output would make the comparison below meaningless.
    EXPECT_NEAR(gtOurs[0], gtPeer[0], 2 * std::abs(gtPeer[1]));
    EXPECT_NEAR(gtOurs[3], gtPeer[3], 2 * std::abs(gtPeer[5]));
    EXPECT_NEAR(ours2->GetRasterXSize(), warped->GetRasterXSize(), 2);
    EXPECT_NEAR(ours2->GetRasterYSize(), warped->GetRasterYSize(), 2);
    const int w = ours2->GetRasterXSize(), h = ours2->GetRasterYSize();
    // The shift between the rasters in whole pixels. If ours starts one pixel further west, dx is
    // -1 and our column 1 lies on the peer's column 0. Rounding is needed because the quotient can
    // come out as 0.9999, which a plain cast would make 0.
    const int dx = int(std::lround((gtOurs[0] - gtPeer[0]) / gtPeer[1]));
    const int dy = int(std::lround((gtOurs[3] - gtPeer[3]) / gtPeer[5]));
    std::vector<unsigned char> a(std::size_t(w) * h * 4), b(std::size_t(warped->GetRasterXSize()) * warped->GetRasterYSize() * 4);
    ASSERT_EQ(ours2->RasterIO(GF_Read, 0, 0, w, h, a.data(), w, h, GDT_Byte, 4, nullptr, 4, 4 * w, 1, nullptr), CE_None);
    const int pw = warped->GetRasterXSize(), ph = warped->GetRasterYSize();
    ASSERT_EQ(warped->RasterIO(GF_Read, 0, 0, pw, ph, b.data(), pw, ph, GDT_Byte, 4, nullptr, 4, 4 * pw, 1, nullptr), CE_None);
    int inside = 0, masked = 0, disagree = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int px = x + dx, py = y + dy;
            // Our border pixels may have no partner in the peer; they are left out of all three
            // counts.
            if (px < 0 || py < 0 || px >= pw || py >= ph)
                continue;
            const unsigned char* p = &a[(std::size_t(y) * w + x) * 4];
            const unsigned char* q = &b[(std::size_t(py) * pw + px) * 4];
            // Only full alpha counts as inside, so a half-transparent pixel is treated as masked
            // on either side.
            const bool oursIn = p[3] == 255, peerIn = q[3] == 255;
            if (oursIn && peerIn) {
                ++inside;
                // A pixel inside both with other values counts as inside and also as a
                // disagreement, so wrong colours use up the same small allowance as the differing
                // edges.
                if (!std::equal(p, p + 4, q))
                    ++disagree;
            } else if (!oursIn && !peerIn) {
                ++masked;
            } else {
                ++disagree; // the two cut the triangle's edge differently
            }
        }
    }
    // Large counts on both sides show that the two rasters really overlap; with a wrong shift few
    // pixels might be compared at all.
    EXPECT_GT(inside, 100000);
    EXPECT_GT(masked, 100000);
    // Only pixels along the cut edges may differ.
    EXPECT_LT(double(disagree), 0.01 * double(inside + masked)) << disagree;
}

// The grid of rectangles at several places and sizes against Python implementing the same
// formulas (haversine sizes, the zoom table, the tile numbering, the 10000-tile retry).
TEST(BasemapTileGrid, AgreesWithPythonOnTheFormulas)
{
    // Each entry is north, west, south, east. Together they cover both hemispheres on either axis,
    // sizes from a field to a whole degree, and the far north area that needs the retry.
    const std::vector<std::array<double, 4>> boxes = {
        {46.5250, 6.5650, 46.5225, 6.5690},   {-8.01, -34.87, -8.03, -34.84}, {52.10, 4.10, 51.90, 4.50},
        {78.60, 15.00, 78.10, 17.40},         {10.0, -70.0, 9.0, -69.0},      {-33.80, 151.10, -33.95, 151.30},
        {64.20, -21.90, 64.10, -21.70},
    };
    std::string json = "[";
    // 17 digits let Python read back the very same doubles; a rounded coordinate near a tile
    // boundary could change a tile number.
    for (const auto& b : boxes)
        json += (json.size() > 1 ? "," : "") + QStringLiteral("[%1,%2,%3,%4]").arg(b[0], 0, 'g', 17).arg(b[1], 0, 'g', 17)
                                                    .arg(b[2], 0, 'g', 17).arg(b[3], 0, 'g', 17).toStdString();
    json += "]";
    // Worked for the box from 10 to 9 degrees north: it is 111195 m high, so d is 3.47. The first
    // table entry below that is 2.389 at index 15, which gives zoom 14. A small field is below
    // every entry and ends at 19. The retry lowers the zoom while the range is over 10000 tiles,
    // but not below 10. The script has no single quotes, as it is passed between them on the
    // command line.
    const std::string script =
        "import json,math,sys\n"
        "R=6371007.2\n"
        "T=[78271.484,39135.742,19567.871,9783.936,4891.968,2445.984,1222.992,611.496,305.748,152.874,76.437,38.218,"
        "19.109,9.555,4.777,2.389,1.194,0.597,0.299,0.149,0.075,0.037,0.019]\n"
        "def dist(a,b):\n"
        "  p1,p2=math.radians(a[0]),math.radians(b[0]); dp=p2-p1; dl=math.radians(b[1]-a[1])\n"
        "  h=math.sin(dp/2)**2+math.cos(p1)*math.cos(p2)*math.sin(dl/2)**2\n"
        "  return 2*R*math.asin(math.sqrt(h))\n"
        "def zoom(n,w,s,e):\n"
        "  d=max(dist((n,w),(n,e)),dist((n,w),(s,w)))/32000\n"
        "  for i in range(22):\n"
        "    if d>T[i+1]: return min(i,19)\n"
        "  return 19\n"
        "def tile(lat,lon,z):\n"
        "  n=2**z; f=math.radians(lat)\n"
        "  return int(math.floor((lon+180)/360*n)), int(math.floor((1-math.log(math.tan(f)+1/math.cos(f))/math.pi)/2*n))\n"
        "out=[]\n"
        "for n,w,s,e in json.loads(sys.argv[1]):\n"
        "  z=zoom(n,w,s,e)\n"
        "  while True:\n"
        "    x0,y0=tile(n,w,z); x1,y1=tile(s,e,z)\n"
        "    if (x1-x0+1)*(y1-y0+1)>10000 and z>10: z-=1; continue\n"
        "    break\n"
        "  out.append([z,x0,y0,x1,y1])\n"
        "print(json.dumps(out))\n";
    const auto out = tillora::testing::runCommandChecked("/usr/bin/python3 -c '" + script + "' '" + json + "'");
    if (!out)
        GTEST_SKIP() << "python3 not available";
    const QJsonArray expected = QJsonDocument::fromJson(QByteArray::fromStdString(*out)).array();
    ASSERT_EQ(expected.size(), int(boxes.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& b = boxes[i];
        const TileGrid grid = gridOf(Group{box(b[0], b[1], b[2], b[3])});
        const QJsonArray e = expected[int(i)].toArray();
        // The script's order is zoom, then west column, north row, east column and south row.
        EXPECT_EQ(grid.zoom, e[0].toInt()) << i;
        EXPECT_EQ(grid.minX, e[1].toInt()) << i;
        EXPECT_EQ(grid.minY, e[2].toInt()) << i;
        EXPECT_EQ(grid.maxX, e[3].toInt()) << i;
        EXPECT_EQ(grid.maxY, e[4].toInt()) << i;
        // A rectangle reaches every tile of its range.
        EXPECT_EQ(grid.tiles.size(), grid.columns * grid.rows) << i;
    }
}

// The tiles that polygons reach (a triangle, a concave L and a field with a hole) against OGR's
// intersection of every tile box of the range with the same polygon, the boxes built in Python
// from the tile formulas; and the tile numbering against the tile files gdal2tiles.py writes for
// a raster of the same extent.
TEST(BasemapTileGrid, PolygonTilesAgreeWithOgrAndGdal2tiles)
{
    // Tries the import first, so a missing binding skips the test here. Past this point a failing
    // script is a real failure, which is why its result is asserted.
    if (!tillora::testing::runCommandChecked("/usr/bin/python3 -c 'from osgeo import ogr'"))
        GTEST_SKIP() << "python3 with GDAL not available";
    using corv::coordinates::LatLng;
    std::vector<corv::geometry::Geometry<>> shapes;
    shapes.push_back(basemap_test::polygon({{46.5250, 6.5650}, {46.5250, 6.5700}, {46.5215, 6.5660}}));
    // An L has an inner corner, so its bounding box and its convex hull both take in tiles that
    // the shape itself does not reach.
    shapes.push_back(basemap_test::polygon(
        {{46.5250, 6.5650}, {46.5250, 6.5662}, {46.5230, 6.5662}, {46.5230, 6.5695}, {46.5220, 6.5695}, {46.5220, 6.5650}}));
    {
        corv::geometry::Geometry<> holed = box(46.5250, 6.5650, 46.5215, 6.5700);
        // The hole is about 4.4 tiles wide and 4.0 high at zoom 19, so wherever it falls on the
        // tile raster it encloses at least 3 whole tiles each way. Those must be left out although
        // they lie within the outer ring.
        holed.parts.front().holes.push_back(
            {LatLng{46.5242, 6.5660}, LatLng{46.5242, 6.5690}, LatLng{46.5223, 6.5690}, LatLng{46.5223, 6.5660}, LatLng{46.5242, 6.5660}});
        shapes.push_back(holed);
    }
    // The helper gives the latitude of a row's north edge, so rows y and y + 1 bound a tile: row 0
    // starts at 85.05 degrees and row n / 2 at the equator. Intersects is also true for shapes
    // that merely touch, the same rule as in the tile boundary test.
    const std::string script =
        "import json,math,sys\n"
        "from osgeo import ogr\n"
        "def lat(k,n): return math.degrees(2*math.atan(math.exp(math.pi*(1-2*k/n)))-math.pi/2)\n"
        "out=[]\n"
        "for case in json.loads(sys.argv[1]):\n"
        "  poly=ogr.CreateGeometryFromWkt(case['wkt']); z=case['zoom']; n=2**z; tiles=[]\n"
        "  for x in range(case['minX'],case['maxX']+1):\n"
        "    for y in range(case['minY'],case['maxY']+1):\n"
        "      w=x/n*360-180; e=(x+1)/n*360-180; N=lat(y,n); S=lat(y+1,n)\n"
        "      b=ogr.CreateGeometryFromWkt('POLYGON((%r %r,%r %r,%r %r,%r %r,%r %r))'%(w,S,e,S,e,N,w,N,w,S))\n"
        "      if b.Intersects(poly): tiles.append([x,y])\n"
        "  out.append(tiles)\n"
        "print(json.dumps(out))\n";
    QJsonArray cases;
    std::vector<TileGrid> grids;
    for (const auto& shape : shapes) {
        const Group group{shape};
        // The grid's own zoom and range are handed to the script, so this comparison is about
        // which tiles are chosen; the range is checked by the formula test above.
        grids.push_back(gridOf(group));
        const TileGrid& grid = grids.back();
        QStringList rings;
        // WKT wants x before y, so longitude comes first, the other way round from the LatLng
        // values in this code.
        const auto ringText = [](const std::vector<LatLng>& ring) {
            QStringList points;
            for (const LatLng& p : ring)
                points << QStringLiteral("%1 %2").arg(p.longitude, 0, 'g', 17).arg(p.latitude, 0, 'g', 17);
            return "(" + points.join(',') + ")";
        };
        // The outer ring has to come first, since WKT takes the rings after it as holes.
        rings << ringText(shape.parts.front().outer);
        for (const auto& hole : shape.parts.front().holes)
            rings << ringText(hole);
        cases.append(QJsonObject{{"wkt", "POLYGON(" + rings.join(',') + ")"}, {"zoom", grid.zoom}, {"minX", grid.minX},
                                 {"minY", grid.minY}, {"maxX", grid.maxX}, {"maxY", grid.maxY}});
    }
    tillora::testing::TempDir dir;
    const std::string scriptFile = (dir / "tiles.py").string();
    // This script quotes its dictionary keys with single quotes, so it goes through a file rather
    // than the command line. The unnamed stream is destroyed at the end of the statement, which
    // writes the file out before Python starts.
    std::ofstream(scriptFile) << script;
    const auto out = tillora::testing::runCommandChecked(
        "/usr/bin/python3 '" + scriptFile + "' '" + QJsonDocument(cases).toJson(QJsonDocument::Compact).toStdString() + "'");
    ASSERT_TRUE(out);
    const QJsonArray expected = QJsonDocument::fromJson(QByteArray::fromStdString(*out)).array();
    ASSERT_EQ(expected.size(), int(shapes.size()));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Compared as sets, because the script lists tiles column by column and the grid promises
        // no such order.
        QSet<QPair<int, int>> theirs;
        for (const QJsonValue& tile : expected[int(i)].toArray())
            theirs.insert({tile.toArray()[0].toInt(), tile.toArray()[1].toInt()});
        EXPECT_EQ(grids[i].tiles, theirs) << "shape " << i;
        // Each shape leaves some tiles of its range out.
        EXPECT_LT(grids[i].tiles.size(), grids[i].columns * grids[i].rows) << "shape " << i;
    }

    // The tile numbers against gdal2tiles.py: a raster exactly over a rectangle, tiled at the
    // grid's zoom, has tile files for the grid's whole range and nothing beyond it.
    if (!tillora::testing::hasCommand("gdal2tiles.py") || !tillora::testing::hasCommand("gdal_create"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    const std::string raster = (dir / "field.tif").string(), tiles = (dir / "tiles").string();
    // Five decimals, so that to_string, which writes six, loses nothing. West and east fall at
    // 0.16 and 0.61 of their tiles at zoom 19, far enough from a boundary that rounding in the
    // tool cannot add or drop a column.
    const double north = 46.52493, west = 6.56513, south = 46.52227, east = 6.56887;
    const TileGrid grid = gridOf(Group{box(north, west, south, east)});
    // The corner order is west, north, east, south, unlike box. The burnt value fills the raster
    // evenly, as only the names of the tile files matter here.
    ASSERT_TRUE(tillora::testing::runCommandChecked(
        "gdal_create -q -of GTiff -outsize 200 200 -bands 3 -burn 90 -ot Byte -a_srs EPSG:4326 -a_ullr " +
        std::to_string(west) + " " + std::to_string(north) + " " + std::to_string(east) + " " + std::to_string(south) +
        " '" + raster + "'"));
    tillora::testing::runCommand("gdal2tiles.py -q --xyz --tilesize=512 -z " + std::to_string(grid.zoom) + " '" + raster +
                                 "' '" + tiles + "' > /dev/null 2>&1");
    // Column and row are read from folder and file name, as in the mosaic comparison.
    QSet<QPair<int, int>> written;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(tiles) / std::to_string(grid.zoom)))
        if (entry.path().extension() == ".png")
            written.insert({std::stoi(entry.path().parent_path().filename().string()), std::stoi(entry.path().stem().string())});
    ASSERT_FALSE(written.isEmpty());
    // For a rectangle the tile set is the full range, so set equality checks the numbering and all
    // four limits at once.
    EXPECT_EQ(written, grid.tiles);
}
