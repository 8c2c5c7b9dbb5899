#include "kwproject/helpers/geometry/OrthomosaicPolygonizeHelpers.h"

#include "testing/SharedData.h"

#include <boost/geometry.hpp>

#include <QDir>

#include <gtest/gtest.h>

namespace bg = boost::geometry;

// The footprint of a real orthophoto: one polygon (gdal_polygonize.py finds one 27-point ring),
// and not a file written beside the source.
TEST(OrthomosaicPolygonizeTest, OrthophotoFootprintWritesNothingBesideTheFile)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    const QStringList before = QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files);
    const auto polygons = helpers::orthomosaic::polygonize(file.string(), 15.0);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].outer().size(), 27u);
    EXPECT_GT(bg::area(polygons[0]), 0.0);
    const auto& first = polygons[0].outer().front();
    EXPECT_LT(first.x(), -80.0); // longitude first, in degrees
    EXPECT_GT(first.y(), 20.0);
    EXPECT_EQ(QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files), before);

    // A limit below the raster's size without overviews falls back to the extent.
    const auto extent = helpers::orthomosaic::polygonize(file.string(), 1e-6);
    ASSERT_EQ(extent.size(), 1u);
    EXPECT_EQ(extent[0].outer().size(), 5u);
    EXPECT_GT(bg::area(extent[0]), 0.0); // clockwise
    EXPECT_EQ(QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files), before);
}

TEST(OrthomosaicPolygonizeTest, RasterWithoutAlphaGivesItsExtent)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "satellite/L7_ETMs.tif");
    const auto polygons = helpers::orthomosaic::polygonize(file.string(), 15.0);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].outer().size(), 5u);
    EXPECT_TRUE(polygons[0].inners().empty());
    EXPECT_TRUE(helpers::orthomosaic::polygonize("/nowhere/missing.tif", 15.0).empty());
}
