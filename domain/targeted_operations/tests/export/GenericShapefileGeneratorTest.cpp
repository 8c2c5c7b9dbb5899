#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

#include "ExportFixture.h"
#include "localization/LocalizationService.h"
#include "../TestEnvironment.h"

#include <gdal.h>
#include <ogr_api.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace tops::entities;
using namespace tops::common;

namespace {

struct Feature {
    int zone = -1;
    double rate = 0;
    int rateInt = 0;
    std::string unit, appName, name;
    double area = 0; // in square degrees, only compared with zero
    int rings = 0;
};

std::vector<Feature> readShapefile(const QString& path, std::string* layerName = nullptr)
{
    GDALAllRegister();
    std::vector<Feature> out;
    GDALDatasetH ds = GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    EXPECT_NE(ds, nullptr) << path.toStdString();
    if (!ds)
        return out;
    OGRLayerH layer = GDALDatasetGetLayer(ds, 0);
    if (layerName)
        *layerName = OGR_L_GetName(layer);
    OGRFeatureDefnH defn = OGR_L_GetLayerDefn(layer);
    auto field = [&](const char* n) { return OGR_FD_GetFieldIndex(defn, n); };
    OGR_L_ResetReading(layer);
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        Feature x;
        if (field("zone") >= 0) {
            EXPECT_EQ(OGR_Fld_GetType(OGR_FD_GetFieldDefn(defn, field("zone"))), OFTInteger);
            EXPECT_EQ(OGR_Fld_GetType(OGR_FD_GetFieldDefn(defn, field("rate"))), OFTReal);
            EXPECT_EQ(OGR_Fld_GetType(OGR_FD_GetFieldDefn(defn, field("rateInt"))), OFTInteger);
            x.zone = OGR_F_GetFieldAsInteger(f, field("zone"));
            x.rate = OGR_F_GetFieldAsDouble(f, field("rate"));
            x.rateInt = OGR_F_GetFieldAsInteger(f, field("rateInt"));
            x.unit = OGR_F_GetFieldAsString(f, field("unit"));
            x.appName = OGR_F_GetFieldAsString(f, field("appName"));
        }
        if (field("name") >= 0)
            x.name = OGR_F_GetFieldAsString(f, field("name"));
        if (OGRGeometryH g = OGR_F_GetGeometryRef(f)) {
            x.area = OGR_G_Area(g);
            const int n = OGR_G_GetGeometryCount(g);
            for (int i = 0; i < n; ++i) {
                OGRGeometryH sub = OGR_G_GetGeometryRef(g, i);
                x.rings += wkbFlatten(OGR_G_GetGeometryType(sub)) == wkbPolygon ? OGR_G_GetGeometryCount(sub) : 1;
            }
        }
        out.push_back(x);
        OGR_F_Destroy(f);
    }
    GDALClose(ds);
    return out;
}

// Exposes the protected rate step for the unit tables.
struct RateProbe : GenericShapefileGenerator {
    using GenericShapefileGenerator::GenericShapefileGenerator;
    std::vector<double> ratesNow()
    {
        computeRates();
        return rates;
    }
    QString unit() const { return rateUnitName(); }
};

} // namespace

TEST(GenericShapefileGenerator, WritesZonesWithRatesAndTheBoundaryWithTheObstacleCutOut)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_SHAPEFILE, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(writer.exportPaths()));
    ASSERT_TRUE(tops_test::runWriter(writer));

    std::string layerName;
    const auto zones = readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp", &layerName);
    EXPECT_EQ(layerName, "Field 7_Rx");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].zone, 1);
    EXPECT_DOUBLE_EQ(zones[0].rate, 150.0);
    EXPECT_EQ(zones[0].rateInt, 150);
    EXPECT_EQ(zones[0].unit, "l/ha");
    EXPECT_EQ(zones[0].appName, "Project A");
    EXPECT_EQ(zones[1].zone, 2);
    EXPECT_DOUBLE_EQ(zones[1].rate, 200.0);
    EXPECT_GT(zones[0].area, 0.0);

    const auto boundary = readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp", &layerName);
    EXPECT_EQ(layerName, "Field 7_Boundary");
    ASSERT_EQ(boundary.size(), 1u);
    EXPECT_EQ(boundary[0].name, "Project A");
    EXPECT_EQ(boundary[0].rings, 2) << "outer ring and the obstacle as a hole";

    if (tops_test::haveTool("ogrinfo")) {
        const std::string info = tops_test::runCommand(
            "ogrinfo -al -so '" + (dir.path() + "/Project A/Rx/Field 7_Rx.shp").toStdString() + "'");
        EXPECT_NE(info.find("Geometry: Polygon"), std::string::npos) << info;
        EXPECT_NE(info.find("Feature Count: 2"), std::string::npos) << info;
        EXPECT_NE(info.find("WGS 84"), std::string::npos) << info;
        EXPECT_NE(info.find("rateInt: Integer"), std::string::npos) << info;
        EXPECT_NE(info.find("rate: Real"), std::string::npos) << info;
        EXPECT_NE(info.find("unit: String"), std::string::npos) << info;
    }
}

TEST(GenericShapefileGenerator, ZeroRateZoneIsTheLastFeatureClippedToTheSprayArea)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(AGRIFAC_SHAPEFILE, dir.path(), {}, true);
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(writer.exportPaths()));
    ASSERT_TRUE(tops_test::runWriter(writer));
    const auto zones = readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp");
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[2].zone, 0);
    EXPECT_EQ(zones[2].rate, 0.0);
    EXPECT_EQ(zones[2].rateInt, 0);
    EXPECT_GT(zones[2].area, 0.0);
}

TEST(GenericShapefileGenerator, WithoutBoundaryEveryZoneIsEmpty)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto snapshot = field.layer();
    snapshot.boundaries.clear();
    auto data = field.data(GENERIC_SHAPEFILE, dir.path(), snapshot);
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(writer.exportPaths()));
    ASSERT_TRUE(tops_test::runWriter(writer));
    // The shared shapefile writer leaves features without geometry out: both files exist, empty.
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp").size(), 0u);
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp").size(), 0u);
}

TEST(GenericShapefileGenerator, JohnDeereWritesOnlyTheRates)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(JOHNDEERE_SHAPEFILE, dir.path());
    JohnDeereShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(writer.exportPaths()));
    ASSERT_TRUE(tops_test::runWriter(writer));
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp").size(), 2u);
    EXPECT_FALSE(QDir(dir.path() + "/Project A/Boundary").exists());
}

TEST(GenericShapefileGenerator, GeotiffExportWritesOnlyTheBoundary)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_GEOTIFF, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(writer.exportPaths()));
    ASSERT_TRUE(tops_test::runWriter(writer));
    EXPECT_EQ(QDir(dir.path() + "/Project A/Rx").entryList(QDir::Files).size(), 0);
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp").size(), 1u);
}

TEST(GenericShapefileGenerator, UnwritableFolderFailsWithTheFileServiceText)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_SHAPEFILE, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path() + "/missing"); // folders never prepared
    QStringList messages;
    EXPECT_FALSE(tops_test::runWriter(writer, &messages));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Failed to write file 'Field 7_Rx'.");
}

TEST(GenericShapefileGenerator, RatesFollowTheTypeAndTheMeasurementSystem)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.rates = {{0, 0.0001}, {1, 0.00125}, {5, 1.0}, {-1, 1.0}}; // the last two have no zone
    auto generic = field.data(GENERIC_SHAPEFILE, {}, snapshot);
    auto dji = field.data(DJI_SHAPEFILE, {}, snapshot);
    {
        tops_test::MeasurementSystemScope imperial(application::MeasurementSystem::IMPERIAL);
        RateProbe g(generic.get()), d(dji.get());
        const auto rg = g.ratesNow();
        ASSERT_EQ(rg.size(), 5u);
        EXPECT_EQ(rg[0], 0.0);
        EXPECT_DOUBLE_EQ(rg[1], 106.91);
        EXPECT_DOUBLE_EQ(d.ratesNow()[1], 1000.0);
        EXPECT_EQ(g.unit(), "gal/ac");
    }
    RateProbe g(generic.get());
    EXPECT_DOUBLE_EQ(g.ratesNow()[2], 12500.0);
    EXPECT_EQ(g.unit(), "l/ha");
}
