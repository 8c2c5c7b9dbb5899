#include "targeted_operations/entities/export/TOpsGeotiffGenerator.h"

#include "ExportFixture.h"

#include <gdal.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tops::entities;
using namespace tops::common;

namespace tops::entities {
// The writer's tile order, which the export itself only shows through the finished file.
struct TOpsGeotiffGeneratorTestAccess {
    static std::vector<std::pair<std::int64_t, std::int64_t>> tileOrigins(std::int64_t rows, std::int64_t columns)
    {
        return TOpsGeotiffGenerator::tileOrigins(rows, columns);
    }
};
} // namespace tops::entities

namespace {

struct Raster {
    int width = 0, height = 0;
    GDALDataType type = GDT_Unknown;
    double gt[6] = {};
    std::string wkt;
    int hasNoData = 0;
    std::vector<float> values;
    float at(double x, double y) const // a position in the raster's coordinate system
    {
        const int c = static_cast<int>(std::floor((x - gt[0]) / gt[1]));
        const int r = static_cast<int>(std::floor((y - gt[3]) / gt[5]));
        if (c < 0 || r < 0 || c >= width || r >= height)
            return -1;
        return values[static_cast<std::size_t>(r) * width + c];
    }
};

Raster readRaster(const QString& path)
{
    GDALAllRegister();
    Raster out;
    GDALDatasetH ds = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    EXPECT_NE(ds, nullptr) << path.toStdString();
    if (!ds)
        return out;
    out.width = GDALGetRasterXSize(ds);
    out.height = GDALGetRasterYSize(ds);
    GDALGetGeoTransform(ds, out.gt);
    out.wkt = GDALGetProjectionRef(ds);
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    out.type = GDALGetRasterDataType(band);
    GDALGetRasterNoDataValue(band, &out.hasNoData);
    out.values.resize(static_cast<std::size_t>(out.width) * out.height);
    EXPECT_EQ(GDALRasterIO(band, GF_Read, 0, 0, out.width, out.height, out.values.data(), out.width, out.height,
                           GDT_Float32, 0, 0),
              CE_None);
    GDALClose(ds);
    return out;
}

struct GeotiffExport {
    QTemporaryDir dir;
    QTemporaryDir destination;
    std::unique_ptr<TOpsExportData> data;
    std::unique_ptr<TOpsGeotiffGenerator> writer;
    bool ok = false;
    QStringList messages;
    // Whether anything was made or removed in the user's folder while the writer ran.
    bool destinationChanged = false;

    GeotiffExport(const tops_test::ExportField& field, int type, OperationLayerSnapshot snapshot = {})
    {
        data = field.data(type, destination.path(), std::move(snapshot));
        writer = std::make_unique<TOpsGeotiffGenerator>(data.get());
        writer->setOutputFolder(dir.path());
        EXPECT_TRUE(prepareFolders(tops_test::exportPathsOf(*writer)));
        QFileSystemWatcher watcher({destination.path()});
        QSignalSpy changes(&watcher, &QFileSystemWatcher::directoryChanged);
        ok = tops_test::runWriter(*writer, &messages);
        destinationChanged = changes.count() > 0 || changes.wait(500);
    }
    QString tif() const { return geotiffPath(tops_test::exportPathsOf(*writer)); }
    QString tfw() const { return worldFilePath(tops_test::exportPathsOf(*writer)); }
    QStringList rxFiles() const { return QDir(rxFolder(tops_test::exportPathsOf(*writer))).entryList(QDir::Files, QDir::Name); }
};

} // namespace

TEST(TOpsGeotiffGenerator, TilesAreVisitedRowByRow)
{
    const auto origins = tops::entities::TOpsGeotiffGeneratorTestAccess::tileOrigins(1100, 2500);
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {{0, 0},    {0, 1024},    {0, 2048},
                                                                         {1024, 0}, {1024, 1024}, {1024, 2048}};
    EXPECT_EQ(origins, expected);
}

TEST(TOpsGeotiffGenerator, GenericRasterKeepsTheSourceGeometryAndHoldsTheRates)
{
    tops_test::ExportField field;
    GeotiffExport e(field, GENERIC_GEOTIFF);
    ASSERT_TRUE(e.ok) << e.messages.join("; ").toStdString();
    EXPECT_EQ(e.rxFiles(), QStringList({"Field 7_Rx.tif"}));
    const Raster r = readRaster(e.tif());
    EXPECT_EQ(r.width, 1000);
    EXPECT_EQ(r.height, 1000);
    EXPECT_EQ(r.type, GDT_Float32);
    EXPECT_EQ(r.hasNoData, 0);
    EXPECT_DOUBLE_EQ(r.gt[1], 0.1);
    EXPECT_DOUBLE_EQ(r.gt[0], 500000.0);
    EXPECT_NE(r.wkt.find("32N"), std::string::npos) << r.wkt;

    // Cell centres of the zone grid placed in the raster's system through the grid.
    const corv::geoimage::GeoImageTransform source(field.raster);
    auto valueAtCell = [&](double c, double row) {
        const auto p = source.latLngToPixel(field.grid->pixelToGeoCoordinate(c, row));
        const int col = static_cast<int>(std::floor(p.x())), line = static_cast<int>(std::floor(p.y()));
        return r.values[static_cast<std::size_t>(line) * r.width + col];
    };
    using tops_test::kO;
    EXPECT_FLOAT_EQ(valueAtCell(kO + 20.5, kO + 20.5), 150.0f);
    EXPECT_FLOAT_EQ(valueAtCell(kO + 60.5, kO + 20.5), 200.0f);
    EXPECT_FLOAT_EQ(valueAtCell(kO + 55.5, kO + 55.5), 0.0f) << "the obstacle";
    EXPECT_FLOAT_EQ(valueAtCell(kO + 20.5, kO + 70.5), 0.0f) << "empty cells";
    EXPECT_FLOAT_EQ(valueAtCell(kO - 5.5, kO + 20.5), 0.0f) << "outside the field";
    std::map<float, int> counts;
    for (float v : r.values)
        ++counts[v];
    // 40 m x 40 m at 0.1 m pixels, give or take the pixels along the edges.
    EXPECT_NEAR(counts[150.0f], 160000, 1700);
    EXPECT_NEAR(counts[200.0f], 160000, 1700);
    EXPECT_EQ(counts.size(), 3u);
}

TEST(TOpsGeotiffGenerator, DroneRasterIsResampledReprojectedAndHasAWorldFile)
{
    tops_test::ExportField field;
    GeotiffExport e(field, DJI_GEOTIFF);
    ASSERT_TRUE(e.ok) << e.messages.join("; ").toStdString();
    EXPECT_EQ(e.rxFiles(), QStringList({"Field 7_Rx.tfw", "Field 7_Rx.tif"})) << "no temporary file is left";
    // The reprojection's temporary copy lies beside the GeoTIFF: the user's folder never sees it.
    EXPECT_FALSE(e.destinationChanged) << "the user's folder is not touched by the writer";
    EXPECT_TRUE(QDir(e.destination.path()).isEmpty()) << "no temporary file is left in the user's folder";
    const Raster r = readRaster(e.tif());
    EXPECT_EQ(r.type, GDT_Float32);
    EXPECT_EQ(r.hasNoData, 0);
    EXPECT_NE(r.wkt.find("WGS 84"), std::string::npos);
    EXPECT_EQ(r.wkt.find("UTM"), std::string::npos);
    // The 100 m x 100 m source in square pixels of degrees.
    EXPECT_DOUBLE_EQ(r.gt[1], -r.gt[5]);
    const double latitude = (r.gt[3] + 0.5 * r.height * r.gt[5]) * M_PI / 180.0;
    EXPECT_NEAR(r.width * r.gt[1] * 111320.0 * std::cos(latitude), 100.0, 8.0);
    EXPECT_NEAR(r.height * -r.gt[5] * 110574.0, 100.0, 8.0);
    const auto centre = field.grid->pixelToGeoCoordinate(tops_test::kO + 20.5, tops_test::kO + 20.5);
    EXPECT_FLOAT_EQ(r.at(centre.longitude, centre.latitude), 150.0f);

    QFile tfw(e.tfw());
    ASSERT_TRUE(tfw.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = tfw.readAll().split('\n');
    ASSERT_EQ(lines.size(), 7); // six lines and the final line break
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].size() - lines[i].indexOf('.') - 1, 10) << lines[i].toStdString();
    EXPECT_EQ(lines[0], QByteArray::number(r.gt[1], 'f', 10));
    EXPECT_EQ(lines[3], QByteArray::number(r.gt[5], 'f', 10));
    EXPECT_EQ(lines[4], QByteArray::number(r.gt[0] + 0.5 * r.gt[1], 'f', 10));
    EXPECT_EQ(lines[5], QByteArray::number(r.gt[3] + 0.5 * r.gt[5], 'f', 10));

    // GDAL places a copy without georeference through the world file at the same corners.
    if (tops_test::haveTool("gdal_translate")) {
        const std::string base = (e.dir.path() + "/baseline.tif").toStdString();
        tops_test::runCommand("gdal_translate -q -co PROFILE=BASELINE '" + e.tif().toStdString() + "' '" + base + "'");
        QFile::remove(QString::fromStdString(base) + ".aux.xml");
        ASSERT_TRUE(QFile::copy(e.tfw(), e.dir.path() + "/baseline.tfw"));
        const Raster placed = readRaster(QString::fromStdString(base));
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(placed.gt[i], r.gt[i], 1e-9) << i;
    }
}

TEST(TOpsGeotiffGenerator, HardiMapIsOneBitAndSmallRatesStaySprayed)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.rates[0].rate = 0.00000003; // 0.3 L/ha: rounds to "no spray" as a byte
    GeotiffExport e(field, HARDI_GEOTIFF, snapshot);
    ASSERT_TRUE(e.ok) << e.messages.join("; ").toStdString();
    EXPECT_EQ(e.rxFiles(), QStringList({"Field 7_Rx.tif"})) << "the 1-bit map goes without GDAL's side file";
    // Both the reprojection and the 1-bit step keep their temporary copy beside the GeoTIFF.
    EXPECT_FALSE(e.destinationChanged) << "the user's folder is not touched by the writer";
    EXPECT_TRUE(QDir(e.destination.path()).isEmpty()) << "no temporary file is left in the user's folder";
    const Raster r = readRaster(e.tif());
    EXPECT_EQ(r.type, GDT_Byte);
    EXPECT_NE(r.wkt.find("WGS 84"), std::string::npos);
    const auto zone1 = field.grid->pixelToGeoCoordinate(tops_test::kO + 20.5, tops_test::kO + 20.5);
    const auto zone2 = field.grid->pixelToGeoCoordinate(tops_test::kO + 60.5, tops_test::kO + 20.5);
    const auto empty = field.grid->pixelToGeoCoordinate(tops_test::kO + 20.5, tops_test::kO + 70.5);
    EXPECT_EQ(r.at(zone1.longitude, zone1.latitude), 1.0f);
    EXPECT_EQ(r.at(zone2.longitude, zone2.latitude), 1.0f);
    EXPECT_EQ(r.at(empty.longitude, empty.latitude), 0.0f);
    if (tops_test::haveTool("tiffinfo")) {
        const std::string info = tops_test::runCommand("tiffinfo '" + e.tif().toStdString() + "'");
        EXPECT_NE(info.find("Bits/Sample: 1"), std::string::npos) << info;
        EXPECT_NE(info.find("LZW"), std::string::npos) << info;
    }
}

TEST(TOpsGeotiffGenerator, LayerWithoutRasterFailsWithAMessage)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.raster.reset();
    GeotiffExport e(field, GENERIC_GEOTIFF, snapshot);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messages.size(), 1);
    EXPECT_TRUE(e.rxFiles().isEmpty());
}

namespace {

// gdalwarp's own reprojection of a raster to WGS 84 with the options the writer is to use: nearest
// neighbour, the exact transformation, cells outside the source 0, GDAL's default warp memory.
Raster gdalwarpToWgs84(const QString& source, const QString& target)
{
    tops_test::runCommand("gdalwarp -q -of GTiff -r near -et 0 -wo INIT_DEST=0 -wo NUM_THREADS=ALL_CPUS -t_srs WGS84 '" +
                          source.toStdString() + "' '" + target.toStdString() + "'");
    return readRaster(target);
}

// Cells where two rasters of the same grid differ, after mapping the reference's values.
template <typename Map>
int differingCells(const Raster& reference, const Raster& written, Map map)
{
    int differing = 0;
    for (std::size_t i = 0; i < reference.values.size() && i < written.values.size(); ++i)
        differing += map(reference.values[i]) != written.values[i];
    return differing;
}

void expectSameGrid(const Raster& reference, const Raster& written)
{
    EXPECT_EQ(written.width, reference.width);
    EXPECT_EQ(written.height, reference.height);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(written.gt[i], reference.gt[i], 1e-12) << i;
}

} // namespace

// The reprojected rasters are, cell by cell, what gdalwarp makes of the same source raster: a
// generic export of the same layer is the raster before its reprojection when the layer's pixels
// are those of the export. Zone 1 and empty cells alternate cell by cell, so that many cells lie
// along an edge between a rate and none, and the rasters span some hundred metres, where an
// approximated transformation would already move some of these cells to a neighbour's value.
TEST(TOpsGeotiffGenerator, ReprojectionMatchesGdalwarpCellByCell)
{
    if (!tops_test::haveTool("gdalwarp"))
        GTEST_SKIP() << "no gdalwarp";
    tops_test::ExportField field;
    for (int r = tops_test::kO; r < tops_test::kO + 80; ++r)
        for (int c = tops_test::kO; c < tops_test::kO + 80; ++c)
            field.zones->scanLine(r)[c] = (r + c) % 2 ? 1 : 251;
    QTemporaryDir work;
    auto layerWithPixels = [&](double size) {
        auto snapshot = field.layer();
        Eigen::Matrix3d m;
        m << size, 0, 500000.0, 0, -size, 5500000.0, 0, 0, 1;
        snapshot.raster = corv::geoimage::GeoImageTransformUnits("EPSG:32632", m, 1000, 1000);
        return snapshot;
    };
    const struct {
        int type;
        double pixelSize;
        float (*expected)(float sourceRate);
    } cases[] = {
        {HARDI_GEOTIFF, 0.5, [](float rate) { return rate > 0 ? 1.0f : 0.0f; }},
        {DJI_GEOTIFF, 0.9, [](float rate) { return rate; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto snapshot = layerWithPixels(c.pixelSize);
        GeotiffExport generic(field, GENERIC_GEOTIFF, snapshot);
        GeotiffExport reprojected(field, c.type, snapshot);
        ASSERT_TRUE(generic.ok && reprojected.ok);
        const Raster reference = gdalwarpToWgs84(generic.tif(), work.path() + QString("/%1.tif").arg(c.type));
        const Raster written = readRaster(reprojected.tif());
        ASSERT_GT(reference.width, 0);
        expectSameGrid(reference, written);
        EXPECT_EQ(differingCells(reference, written, c.expected), 0);
    }
}
