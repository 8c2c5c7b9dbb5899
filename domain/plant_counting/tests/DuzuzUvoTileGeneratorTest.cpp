// Cutting counted circles into tiles: the tile layout, the circle assignment, and a real surface
// model cut into data TIFFs and PNGs checked with GDAL, gdalinfo, gdaltransform and sha256sum.
#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"
#include "DuzuzUvoTileGeneratorTestAccess.h"

#include "PlantCountingTestSupport.h"

#include "imageio/Io.h"
#include "plant_counting/LayerPatch.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gdal.h>

#include "kwproject/helpers/Workflow/Workflow.h"

#include <QThread>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>
#include <limits>

using namespace plant_counting;
using namespace plant_counting::duzuz_uvo;
using namespace plant_counting_testing;

namespace {

CircleLabelMap labels(std::initializer_list<std::tuple<int, int, int, bool>> circles)
{
    CircleLabelMap map;
    for (auto [x, y, r, positive] : circles)
        map[{x, y}] = CircleLabel{{x, y}, {}, r, positive};
    return map;
}

// Band 1 of a window read with GDAL; samples equal to the band's no-data value read as NaN.
std::vector<float> readWindow(const QString& path, int x, int y, int w, int h)
{
    std::vector<float> values(static_cast<std::size_t>(w) * h, -1.0f);
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!ds)
        return {};
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    if (GDALRasterIO(band, GF_Read, x, y, w, h, values.data(), w, h, GDT_Float32, 0, 0) != CE_None) {
        GDALClose(ds);
        return {};
    }
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    if (hasNoData)
        for (float& v : values)
            if (v == static_cast<float>(noData))
                v = std::numeric_limits<float>::quiet_NaN();
    GDALClose(ds);
    return values;
}

class DuzuzUvoTileGeneratorTest : public ProjectTest {};

// A task that is never cancelled, for the steps run outside a workflow.
struct IdleTask {
    WorkflowTask task{{}, WorkflowTask::SyncBody([](WorkflowTask&) { return true; }), 1, 1.0f};
};

// A one-row, one-band GeoTIFF of the given width, written with GDAL.
void writeRowRaster(const QString& path, int width)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), width, 1, 1, GDT_Byte, nullptr);
    ASSERT_TRUE(ds);
    double transform[6] = {500000.0, 0.02, 0.0, 5000000.0, 0.0, -0.02};
    GDALSetGeoTransform(ds, transform);
    GDALSetProjection(ds, R"(PROJCS["WGS 84 / UTM zone 32N",GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563]],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],PARAMETER["central_meridian",9],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],PARAMETER["false_northing",0],UNIT["metre",1],AUTHORITY["EPSG","32632"]])");
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width), 100);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, width, 1, row.data(), width, 1, GDT_Byte, 0, 0), CE_None);
    GDALClose(ds);
}

} // namespace

TEST(DuzuzUvoTileLayout, TileOriginsAlongOneAxis)
{
    struct Row {
        int c, n;
        QList<qint64> expected;
    } rows[] = {
        {0, 1280, {0}},
        {1279, 1280, {0}},
        {700, 1920, {0, 640}},
        {1999, 2000, {1280}},
        {700, 2000, {0, 640}},
        {1300, 2000, {640, 1280}},
        {2100, 2000, {1280}},  // outside the raster, inside the last tile's filled-up part
        {2560, 2000, {}},      // past the last tile
        {-1, 2000, {}},
        {5, 0, {}},
        {10, 608, {0}},  // narrower than a tile: one tile at 0
    };
    for (const Row& row : rows)
        EXPECT_EQ(DuzuzUvoTileGeneratorTestAccess::tileStartsCovering(row.c, row.n), row.expected) << row.c << " in " << row.n;
    EXPECT_EQ(DuzuzUvoTileGeneratorTestAccess::tileOriginsCovering(700, 700, 2000, 2000).size(), 4);
}

TEST(DuzuzUvoTileLayout, CircleAssignment)
{
    DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
    ASSERT_TRUE(generator.assignCirclesToTiles(labels({{700, 100, 6, true}, {100, 100, 8, false}}), 2000, 1000));
    const auto& tiles = DuzuzUvoTileGeneratorTestAccess::tileCircles(generator);
    ASSERT_EQ(tiles.size(), 2);
    const auto& first = tiles.value({0, 0});
    const auto& second = tiles.value({640, 0});
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.first().x, 60);
    EXPECT_EQ(second.first().type, "pos");
    // One circle keeps one id in every tile.
    const QUuid shared = second.first().circleId;
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [&](const CircleInTile& c) { return c.circleId == shared; }), 1);

    EXPECT_FALSE(generator.assignCirclesToTiles(labels({{700, 100, 6, true}, {10, 10, 3, true}}), 2000, 1000));
    EXPECT_FALSE(generator.assignCirclesToTiles(labels({{-5, 10, 6, true}}), 2000, 1000));
    EXPECT_FALSE(generator.assignCirclesToTiles({}, 2000, 1000));
    EXPECT_EQ(generator.countSelectedUploadTiles(nullptr, {}), std::optional<int>(0));
    EXPECT_EQ(generator.countSelectedUploadTiles(nullptr, labels({{1, 1, 5, true}})), std::nullopt);

    IdleTask idle;
    DuzuzUvoTileGenerator limited(nullptr, 750, nullptr);
    QSignalSpy failed(&limited, &DuzuzUvoTileGenerator::generationFailed);
    DuzuzUvoDataset templ;
    templ.creator_kwarel_user_id = "u";
    limited.generate(idle.task, nullptr, labels({{10, 10, 5, true}}), templ);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first().toString(), "Invalid image layer");
}

TEST_F(DuzuzUvoTileGeneratorTest, OverTheTileLimitOrSignedOutNothingIsWritten)
{
    // One row of 751 tiles: 751 circles, one in each, end without a signal and without files.
    const int width = 751 * 640 + 640;
    const QString raster = QDir(ApplicationPaths::tempStoragePath()).filePath("row_source.tif");
    writeRowRaster(raster, width);
    ImageLayer* layer = addImageLayer(raster.toStdString(), application::ImageLayerType::ORTHOMOSAIC);
    QFile::remove(raster);
    ASSERT_EQ(layer->geoTiffImage()->width(), width);
    CircleLabelMap many;
    for (int i = 0; i < 751; ++i)
        many[{i * 640 + 10, 10}] = CircleLabel{{i * 640 + 10, 10}, {}, 5, true};
    IdleTask idle;
    DuzuzUvoTileGenerator limited(nullptr, 750, nullptr);
    QSignalSpy finished(&limited, &DuzuzUvoTileGenerator::generationFinished);
    QSignalSpy failed(&limited, &DuzuzUvoTileGenerator::generationFailed);
    DuzuzUvoDataset templ;
    templ.creator_kwarel_user_id = "u";
    const QStringList before = QDir(ApplicationPaths::tempStoragePath()).entryList({"*.tif", "*.png"}, QDir::Files);
    tillora::testing::LogCapture log;
    limited.generate(idle.task, layer, many, templ);
    EXPECT_EQ(finished.size() + failed.size(), 0);
    EXPECT_TRUE(log.contains("Skipping DuzuzUvo upload because 751 tiles exceed the 750 tile limit")) << log.text();
    EXPECT_EQ(DuzuzUvoTileGeneratorTestAccess::tileCircles(limited).size(), 751);
    // Nobody signed in: nothing at all.
    limited.generate(idle.task, layer, labels({{10, 10, 5, true}}), DuzuzUvoDataset());
    EXPECT_EQ(finished.size() + failed.size(), 0);
    EXPECT_EQ(QDir(ApplicationPaths::tempStoragePath()).entryList({"*.tif", "*.png"}, QDir::Files), before);
}

TEST_F(DuzuzUvoTileGeneratorTest, SurfaceModelTilesBesideGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    ImageLayer* layer = addImageLayer(dsm, application::ImageLayerType::DSM);
    const QString raster = layer->geoTiffImage()->sourcePath();
    ASSERT_EQ(layer->geoTiffImage()->width(), 608);
    ASSERT_EQ(layer->geoTiffImage()->height(), 2193);
    // Circles at rows 100 (tile 0), 700 (tiles 0 and 640) and 1500 (tiles 640 and 1280).
    const CircleLabelMap circles = labels({{300, 100, 6, true}, {200, 700, 9, false}, {400, 1500, 5, true}});
    auto registry = std::make_shared<DuzuzUvoTileFileRegistry>();
    DuzuzUvoTileGenerator generator(nullptr, 750, registry);
    QSignalSpy finished(&generator, &DuzuzUvoTileGenerator::generationFinished);
    DuzuzUvoDataset templ;
    templ.creator_kwarel_user_id = "user-1";
    templ.layer_name = "Surface";
    const QString folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    IdleTask idle;
    generator.generate(idle.task, layer, circles, templ);
    ASSERT_EQ(finished.size(), 1);
    const auto dataset = finished.first().first().value<DuzuzUvoDataset>();
    EXPECT_EQ(dataset.layer_name, "Surface");
    EXPECT_FALSE(dataset.id.isNull());
    EXPECT_NEAR(QDateTime::currentDateTimeUtc().daysTo(dataset.expiration_date), 30, 1);
    EXPECT_EQ(dataset.circles.size(), 3);
    ASSERT_EQ(dataset.tiles.size(), 3);
    EXPECT_TRUE(dataset.isValidForUpload());
    QList<qint64> origins;
    for (auto it = DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cbegin(); it != DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cend(); ++it)
        origins.append(it.key().y);
    std::sort(origins.begin(), origins.end());
    EXPECT_EQ(origins, (QList<qint64>{0, 640, 1280}));

    for (auto it = DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cbegin(); it != DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cend(); ++it) {
        const TileKey tile = it.key();
        const TileFiles files = it.value();
        EXPECT_EQ(tile.x, 0);
        EXPECT_TRUE(isTileFilePath(folder, files.tiffPath, "tif"));
        EXPECT_TRUE(isTileFilePath(folder, files.pngPath, "png"));
        EXPECT_TRUE(registry->contains(files.tiffPath));  // until the manager saves the dataset
        // The data TIFF equals the working raster's window; NaN beyond column 607 and row 2192.
        const auto ours = readWindow(files.tiffPath, 0, 0, 1280, 1280);
        const int rows = static_cast<int>(std::min<qint64>(1280, 2193 - tile.y));
        const auto theirs = readWindow(raster, 0, static_cast<int>(tile.y), 608, rows);
        ASSERT_EQ(ours.size(), 1280u * 1280u);
        int differences = 0, nan = 0;
        for (int r = 0; r < 1280; ++r)
            for (int c = 0; c < 1280; ++c) {
                const float v = ours[static_cast<std::size_t>(r) * 1280 + c];
                if (c >= 608 || r >= rows) {
                    nan += std::isnan(v) ? 1 : 0;
                    continue;
                }
                const float w = theirs[static_cast<std::size_t>(r) * 608 + c];
                differences += !(v == w || (std::isnan(v) && std::isnan(w)));
            }
        EXPECT_EQ(differences, 0) << tile.y;
        EXPECT_EQ(nan, 1280 * 1280 - 608 * rows) << tile.y;
        // PNG 1280 x 1280.
        const QString info = run("gdalinfo", {files.pngPath});
        if (!info.isEmpty()) {
            EXPECT_TRUE(info.contains("Size is 1280, 1280")) << info.toStdString();
        }
        // Coloured through the colour map: transparent beyond the raster, opaque on it.
        const QImage png(files.pngPath);
        EXPECT_TRUE(png.hasAlphaChannel());
        EXPECT_EQ(qAlpha(png.pixel(1000, 100)), 0);
        EXPECT_EQ(qAlpha(png.pixel(300, 100)), 255);
        // Hashes equal sha256sum's (hex) in Base64.
        const QString sum = run("sha256sum", {files.tiffPath});
        const DuzuzUvoTile& stored = *std::find_if(dataset.tiles.begin(), dataset.tiles.end(),
                                                   [&](const DuzuzUvoTile& t) { return t.tiff_path == files.tiffPath; });
        if (!sum.isEmpty()) {
            EXPECT_EQ(stored.data_tiff_sha256_base64,
                      QString::fromLatin1(QByteArray::fromHex(sum.section(' ', 0, 0).toLatin1()).toBase64()));
        }
        EXPECT_EQ(stored.rgb_png_sha256_base64.size(), 44);
        // Footprint corners equal gdaltransform of the pixel corners.
        const QJsonArray ring = QJsonDocument::fromJson(stored.geo_json.toUtf8())["coordinates"].toArray()[0].toArray();
        ASSERT_EQ(ring.size(), 5);
        QProcess transform;
        transform.start(QStandardPaths::findExecutable("gdaltransform"), {"-t_srs", "EPSG:4326", raster});
        if (transform.waitForStarted()) {
            transform.write(QString("0 %1\n0 %2\n1280 %2\n1280 %1\n").arg(tile.y).arg(tile.y + 1280).toUtf8());
            transform.closeWriteChannel();
            transform.waitForFinished();
            const QStringList lines = QString::fromUtf8(transform.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), 4);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(ring[i][0].toDouble(), lines[i].section(' ', 0, 0).toDouble(), 1e-7) << i;
                EXPECT_NEAR(ring[i][1].toDouble(), lines[i].section(' ', 1, 1).toDouble(), 1e-7) << i;
            }
        }
    }
}

TEST_F(DuzuzUvoTileGeneratorTest, EdgeTilesAndAFailedExtractionLeavesNothing)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    const QString raster = layer->geoTiffImage()->sourcePath();
    IdleTask idle;
    auto registry = std::make_shared<DuzuzUvoTileFileRegistry>();
    DuzuzUvoTileGenerator generator(nullptr, 750, registry);
    ASSERT_TRUE(generator.assignCirclesToTiles(labels({{100, 100, 6, true}}), 212, 212));
    QHash<TileKey, QUuid> ids{{TileKey{0, 0}, QUuid::createUuid()}};
    const QString folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    ASSERT_TRUE(generator.extractTileImages(layer, raster, folder, ids, idle.task));
    const TileFiles files = DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).value({0, 0});
    // An 8-bit RGBA orthophoto: its edge tile is 0 (transparent) beyond the raster.
    const auto ours = readWindow(files.tiffPath, 0, 0, 1280, 1280);
    EXPECT_EQ(ours[static_cast<std::size_t>(500) * 1280 + 500], 0.0f);
    QImage png(files.pngPath);
    EXPECT_EQ(png.size(), QSize(1280, 1280));
    EXPECT_EQ(qAlpha(png.pixel(500, 500)), 0);
    EXPECT_EQ(qAlpha(png.pixel(100, 100)), 255);

    // Missing ids fail the run and take its files and registrations with them.
    generator.assignCirclesToTiles(labels({{100, 100, 6, true}}), 212, 212);
    QFile::remove(files.tiffPath);
    QFile::remove(files.pngPath);
    EXPECT_FALSE(generator.extractTileImages(layer, raster, folder, {}, idle.task));
    EXPECT_TRUE(QDir(folder).entryList({"*.tif", "*.png"}, QDir::Files).isEmpty());
}

TEST_F(DuzuzUvoTileGeneratorTest, ExtractionWithoutLayerFailsAndSaysSo)
{
    DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
    ASSERT_TRUE(generator.assignCirclesToTiles(labels({{100, 100, 6, true}}), 212, 212));
    const QString folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    tillora::testing::LogCapture log;
    IdleTask idle;
    EXPECT_FALSE(generator.extractTileImages(nullptr, QString(), folder, {{TileKey{0, 0}, QUuid::createUuid()}}, idle.task));
    EXPECT_TRUE(log.contains("Missing image layer for tile extraction")) << log.text();
    EXPECT_TRUE(DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).isEmpty());
}

TEST_F(DuzuzUvoTileGeneratorTest, ColourTileWithoutAlphaBandHasTheRenderingAsPng)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // The orthophoto's colour bands alone, as GDAL copies them.
    const QString rgb = QDir(ApplicationPaths::tempStoragePath()).filePath("rgb_only_source.tif");
    int exitCode = -1;
    run("gdal_translate", {"-q", "-b", "1", "-b", "2", "-b", "3", q(ortho), rgb}, &exitCode);
    if (exitCode != 0 || !QFile::exists(rgb))
        GTEST_SKIP() << "gdal_translate not installed";
    ImageLayer* layer = addImageLayer(rgb.toStdString(), application::ImageLayerType::ORTHOMOSAIC);
    QFile::remove(rgb);
    DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
    ASSERT_TRUE(generator.assignCirclesToTiles(labels({{100, 100, 6, true}}), 212, 212));
    const QString folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    IdleTask idle;
    ASSERT_TRUE(generator.extractTileImages(layer, layer->geoTiffImage()->sourcePath(), folder,
                                            {{TileKey{0, 0}, QUuid::createUuid()}}, idle.task));
    const TileFiles files = DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).value({0, 0});
    const QString info = run("gdalinfo", {files.pngPath});
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains("Size is 1280, 1280")) << info.toStdString();
        EXPECT_TRUE(info.contains("Band 3")) << info.toStdString();
    }
    // Its pixels, transparency included, are the layer's rendering of the data tile beside it.
    const QImage png(files.pngPath);
    ASSERT_EQ(png.size(), QSize(1280, 1280));
    const auto tile = corv::imageio::readImage(files.tiffPath.toStdString());
    ASSERT_TRUE(tile);
    const QImage rendered = renderLayerPatch(*tile, *layer);
    ASSERT_EQ(png.hasAlphaChannel(), rendered.hasAlphaChannel());
    int differences = 0;
    for (int y = 0; y < 1280; y += 7)
        for (int x = 0; x < 1280; x += 7)
            differences += rendered.pixel(x, y) != png.pixel(x, y);
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(qAlpha(png.pixel(100, 100)), 255);
    QFile::remove(files.tiffPath);
    QFile::remove(files.pngPath);
}

TEST_F(DuzuzUvoTileGeneratorTest, CancellingWhileTilesAreCutLeavesNoFileAndNoRegistration)
{
    // A 3840-pixel colour raster: 25 tiles, more than the cutting threads.
    constexpr int size = 3840;
    const QString raster = QDir(ApplicationPaths::tempStoragePath()).filePath("cancel_source.tif");
    {
        GDALAllRegister();
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), raster.toUtf8().constData(), size, size, 3, GDT_Byte, nullptr);
        ASSERT_TRUE(ds);
        double transform[6] = {500000.0, 0.02, 0.0, 5000000.0, 0.0, -0.02};
        GDALSetGeoTransform(ds, transform);
        GDALSetProjection(ds, R"(PROJCS["WGS 84 / UTM zone 32N",GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563]],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],PARAMETER["central_meridian",9],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],PARAMETER["false_northing",0],UNIT["metre",1],AUTHORITY["EPSG","32632"]])");
        std::vector<std::uint8_t> row(size);
        for (int b = 1; b <= 3; ++b)
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c)
                    row[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((r * 3 + c * 5 + b * 40) & 255);
                ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, b), GF_Write, 0, r, size, 1, row.data(), size, 1, GDT_Byte, 0, 0),
                          CE_None);
            }
        GDALClose(ds);
    }
    ImageLayer* layer = addImageLayer(raster.toStdString(), application::ImageLayerType::ORTHOMOSAIC);
    QFile::remove(raster);
    CircleLabelMap circles;
    for (int y = 320; y < size; y += 640)
        for (int x = 320; x < size; x += 640)
            circles[{x, y}] = CircleLabel{{x, y}, {}, 8, true};
    auto registry = std::make_shared<DuzuzUvoTileFileRegistry>();
    DuzuzUvoTileGenerator generator(nullptr, 750, registry);
    ASSERT_TRUE(generator.assignCirclesToTiles(circles, size, size));
    ASSERT_EQ(DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).size(), 25);
    QHash<TileKey, QUuid> ids;
    for (auto it = DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).cbegin(); it != DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).cend(); ++it)
        ids.insert(it.key(), QUuid::createUuid());
    const QString folder = QDir(ApplicationPaths::tempStoragePath()).filePath("cancelled_tiles");
    Workflow workflow;
    std::atomic_bool result{true}, ended{false};
    workflow.addTask(WorkflowTaskOptions{1.0f, false, true}, [&](WorkflowTask& task) {
        result = generator.extractTileImages(layer, layer->geoTiffImage()->sourcePath(), folder, ids, task);
        ended = true;
        return result.load();
    });
    workflow.start();
    // Cancelled as soon as the first tile's file is there. The layer is read on this thread, so it
    // keeps handling events meanwhile.
    while (!ended && QDir(folder).entryList({"*.png", "*.tif"}, QDir::Files).isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    workflow.cancel();
    ASSERT_TRUE(waitUntil([&] { return ended.load() && !workflow.isRunning(); }, 120000));
    if (result)
        GTEST_SKIP() << "every tile was cut before the cancellation was seen";
    EXPECT_TRUE(QDir(folder).entryList({"*.png", "*.tif"}, QDir::Files).isEmpty());
    for (const QUuid& id : std::as_const(ids)) {
        const QString base = folder + QDir::separator() + id.toString(QUuid::WithoutBraces);
        EXPECT_FALSE(registry->contains(base + ".tif"));
        EXPECT_FALSE(registry->contains(base + ".png"));
    }
    // The tiles finished before the cancellation stay listed, their files gone with the rest.
    EXPECT_LT(DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).size(), 25);
}

TEST(DuzuzUvoTileLayout, PaddingBeyondTheRasterEdge)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    // Only a one-band float image reads NaN beyond the raster; a float image with an alpha band,
    // like every other, reads 0 in all its bands there.
    struct Row {
        std::vector<BandInfo> bands;
        bool nanBeyond;
    } rows[] = {
        {{BandInfo(BandType::Gray)}, true},
        {{BandInfo(BandType::Gray), BandInfo(BandType::Alpha)}, false},
        {{BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)}, false},
    };
    for (const Row& row : rows) {
        corv::image::Image<float> crop;
        crop.resizeFilled(row.bands.size(), 20, 30, true, 7.0f);
        crop.setBandInfos(row.bands);
        const auto padded = DuzuzUvoTileGeneratorTestAccess::padTileImage(crop);
        ASSERT_TRUE(padded);
        const auto& image = corv::image::imageCast<float>(*padded);
        ASSERT_EQ(image.rows(), 1280);
        ASSERT_EQ(image.cols(), 1280);
        for (std::size_t b = 0; b < row.bands.size(); ++b) {
            EXPECT_EQ(image.band(b).pixels(19, 29), 7.0f) << row.bands.size() << " bands, band " << b;
            const float beyond = image.band(b).pixels(19, 30);
            EXPECT_EQ(std::isnan(beyond), row.nanBeyond) << row.bands.size() << " bands, band " << b;
            if (!row.nanBeyond)
                EXPECT_EQ(beyond, 0.0f);
        }
    }
}
