#include "kwproject/helpers/geometry/AreaHelpers.h"

#include "kwimage/FileAccessLocks.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

// The orthophoto's valid area in UTM 15N (gdal_polygonize.py and python-gdal: 10990.96 m²).
TEST(AreaHelpersTest, OrthophotoAreaInItsUtmZone)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    const QStringList before = QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files);
    const auto polygons = helpers::area::polygonizeInUtm(file.string(), 15.0);
    EXPECT_EQ(polygons.utmZone, 15);
    const auto area = helpers::area::calculateArea(file.string(), 15.0);
    ASSERT_TRUE(area);
    EXPECT_NEAR(*area, 10990.96, 1.0);

    // The same file twice counts once; progress reaches 0.9 and can cancel.
    QList<double> steps;
    const double twice = helpers::area::calculateUnionArea({file.string(), file.string()}, [&](double fraction) {
        steps.append(fraction);
        return true;
    }, 15.0);
    EXPECT_NEAR(twice, 10990.96, 1.0);
    EXPECT_EQ(steps, (QList<double>{0.45, 0.9}));
    EXPECT_EQ(helpers::area::calculateUnionArea({file.string()}, [](double) { return false; }, 15.0), 0.0);
    EXPECT_EQ(helpers::area::calculateUnionArea({}, {}, 15.0), 0.0);
    // The footprint service's names measure the same.
    EXPECT_EQ(AreaHelpers::footprintArea(file.string(), 15.0), area);
    EXPECT_NEAR(AreaHelpers::unionFootprintArea({file.string()}, [](double) { return true; }, 15.0), *area, 1e-6);
    EXPECT_EQ(QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files), before);

    // While overviews are written the file is skipped.
    const auto writing = fileaccess::lockForWriting(QDir::cleanPath(QString::fromStdString(file.string())));
    EXPECT_FALSE(helpers::area::calculateArea(file.string(), 15.0));
}

namespace {
// An opaque RGBA orthomosaic in geographic coordinates covering [west, east] x [south, north].
void writeOpaqueOrthomosaic(const std::string& path, double west, double east, double south, double north)
{
    GDALAllRegister();
    const int columns = 300, rows = 200;
    GDALDataset* dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(path.c_str(), columns, rows, 4,
                                                                                   GDT_Byte, nullptr);
    ASSERT_NE(dataset, nullptr);
    double transform[6] = {west, (east - west) / columns, 0.0, north, 0.0, -(north - south) / rows};
    dataset->SetGeoTransform(transform);
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    dataset->SetSpatialRef(&wgs84);
    std::vector<GByte> opaque(static_cast<std::size_t>(columns) * rows, 255);
    for (int band = 1; band <= 4; ++band)
        ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, columns, rows, opaque.data(), columns, rows,
                                                          GDT_Byte, 0, 0),
                  CE_None);
    dataset->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
    GDALClose(dataset);
}
} // namespace

// Orthomosaics overlapping across the border of zones 32 and 33 (12 degrees east) count their
// overlap once: the union is one 0.03 x 0.01 degree rectangle, not the larger sum of both zones.
TEST(AreaHelpersTest, UnionAcrossAZoneBorderCountsTheOverlapOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string west = (folder.path() + "/west.tif").toStdString();
    const std::string east = (folder.path() + "/east.tif").toStdString();
    writeOpaqueOrthomosaic(west, 11.99, 12.005, 47.0, 47.01);
    writeOpaqueOrthomosaic(east, 11.995, 12.01, 47.0, 47.01);
    EXPECT_EQ(helpers::area::polygonizeInUtm(west, 15.0).utmZone, 32);
    EXPECT_EQ(helpers::area::polygonizeInUtm(east, 15.0).utmZone, 32);

    // The same ground with its corner east of the border lies in zone 33.
    const std::string beyond = (folder.path() + "/beyond.tif").toStdString();
    writeOpaqueOrthomosaic(beyond, 12.001, 12.02, 47.0, 47.01);
    EXPECT_EQ(helpers::area::polygonizeInUtm(beyond, 15.0).utmZone, 33);

    // Geodesic size of the rectangle 11.99..12.02 x 47.0..47.01 is about 2278 m x 1111 m; the UTM
    // scale factor near the border stays within 0.1 %.
    const double expected = 0.03 * 111320.0 * std::cos(47.005 * M_PI / 180.0) * 0.01 * 111180.0;
    const double union3 = helpers::area::calculateUnionArea({west, east, beyond}, [](double) { return true; }, 15.0);
    EXPECT_NEAR(union3, expected, expected * 0.01);
}
