#include "kwproject/helpers/geometry/OrthomosaicPolygonizeHelpers.h"

#include "../src/helpers/geometry/OrthomosaicPolygonizeDetail.h"
#include "imageio/Metadata.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>

#include <QDir>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace bg = boost::geometry;

namespace {
std::array<double, 6> geoTransformOf(const std::filesystem::path& file)
{
    GDALAllRegister();
    std::array<double, 6> t{};
    helpers::orthomosaic::detail::DatasetPtr dataset(static_cast<GDALDataset*>(GDALOpen(file.c_str(), GA_ReadOnly)));
    EXPECT_TRUE(dataset);
    if (dataset)
        EXPECT_EQ(dataset->GetGeoTransform(t.data()), CE_None);
    return t;
}
} // namespace

// The footprint of a real orthophoto: one polygon (gdal_polygonize.py finds one 27-point ring),
// the orthophoto's own georeference unchanged by the call and nothing written beside it.
TEST(OrthomosaicPolygonizeTest, OrthophotoFootprintKeepsTheFilesGeoreference)
{
    TILLORA_REQUIRE_SHARED_DATA(shared, "webodm_fixtures/orthophoto.tif");
    tillora::testing::TempDir dir;
    const std::filesystem::path file = dir / "orthophoto.tif";
    std::filesystem::copy_file(shared, file);
    const std::array<double, 6> before = geoTransformOf(file);
    const QDir folder(QString::fromStdString(dir.path().string()));
    const QStringList files = folder.entryList(QDir::Files);
    const auto polygons = helpers::orthomosaic::polygonize(file.string(), 15.0);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].outer().size(), 27u);
    EXPECT_GT(bg::area(polygons[0]), 0.0);
    const auto& first = polygons[0].outer().front();
    EXPECT_LT(first.x(), -80.0); // longitude first, in degrees
    EXPECT_GT(first.y(), 20.0);
    EXPECT_EQ(geoTransformOf(file), before);

    // A limit below the raster's size without overviews falls back to the extent.
    const auto extent = helpers::orthomosaic::polygonize(file.string(), 1e-6);
    ASSERT_EQ(extent.size(), 1u);
    EXPECT_EQ(extent[0].outer().size(), 5u);
    EXPECT_GT(bg::area(extent[0]), 0.0); // clockwise
    EXPECT_EQ(geoTransformOf(file), before);
    EXPECT_EQ(folder.entryList(QDir::Files), files);
}

// An overview polygonized instead of the full raster lands where the full raster's footprint is:
// its pixel size is scaled to the overview's, and the source file keeps its own georeference.
TEST(OrthomosaicPolygonizeTest, OverviewFootprintLandsOnTheFullRastersFootprint)
{
    TILLORA_REQUIRE_SHARED_DATA(shared, "webodm_fixtures/orthophoto.tif");
    if (!tillora::testing::hasCommand("gdaladdo"))
        GTEST_SKIP() << "gdaladdo not installed";
    tillora::testing::TempDir dir;
    const std::filesystem::path file = dir / "orthophoto.tif";
    std::filesystem::copy_file(shared, file);
    const std::array<double, 6> before = geoTransformOf(file);
    const auto full = helpers::orthomosaic::polygonize(file.string(), 15.0);
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdaladdo -q -r nearest " + file.string() + " 2 4"));
    const QDir folder(QString::fromStdString(dir.path().string()));
    const QStringList files = folder.entryList(QDir::Files);
    // 212 x 212 is 0.045 megapixels: the limit admits the 106 x 106 overview only.
    const auto overview = helpers::orthomosaic::polygonize(file.string(), 0.02);
    ASSERT_EQ(full.size(), 1u);
    ASSERT_EQ(overview.size(), 1u);
    bg::model::box<bg::model::d2::point_xy<double>> a, b;
    bg::envelope(full[0], a);
    bg::envelope(overview[0], b);
    // Within two overview pixels (1 m each, about 1e-5 degrees).
    for (const auto& [x, y] : {std::pair{a.min_corner().x(), b.min_corner().x()}, std::pair{a.min_corner().y(), b.min_corner().y()},
                               std::pair{a.max_corner().x(), b.max_corner().x()}, std::pair{a.max_corner().y(), b.max_corner().y()}})
        EXPECT_NEAR(x, y, 2.5e-5);
    EXPECT_EQ(geoTransformOf(file), before);
    // No side file beside the layer (the overview's scaled georeference stays in memory).
    EXPECT_EQ(folder.entryList(QDir::Files), files);
}

// The debug trail of a footprint names the output system and the number of polygonized regions.
TEST(OrthomosaicPolygonizeTest, DebugLinesNameTheRunAndTheFeatureCount)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    std::ostringstream log;
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Debug);
    corv::utils::setLogConsoleStream(&log);
    const auto polygons = helpers::orthomosaic::polygonize(file.string(), 15.0);
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    ASSERT_EQ(polygons.size(), 1u);
    const std::string text = log.str();
    const auto run = text.find("OrthomosaicPolygonizeHelpers: going to run polygonize (WGS84) ");
    const std::string countLine = "OrthomosaicPolygonizeHelpers: feature count after polygonize: ";
    const auto count = text.find(countLine);
    ASSERT_NE(run, std::string::npos) << text;
    ASSERT_NE(count, std::string::npos) << text;
    EXPECT_LT(run, count);
    // The count is a positive whole number (the regions before the speckle filter).
    EXPECT_GE(std::stoi(text.substr(count + countLine.size())), 1) << text;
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

namespace {
// A four-band in-memory raster whose bands carry no colour interpretation; `names` go into its
// XMP packet. Band 4 is opaque in a 10 x 10 square of the 40 x 40 raster.
helpers::orthomosaic::detail::DatasetPtr rasterNamedInXmp(const std::vector<std::string>& names)
{
    GDALAllRegister();
    GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
    helpers::orthomosaic::detail::DatasetPtr dataset(mem->Create("", 40, 40, 4, GDT_Byte, nullptr));
    std::vector<unsigned char> alpha(40 * 40, 0);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            alpha[static_cast<std::size_t>(y * 40 + x)] = 255;
    EXPECT_EQ(dataset->GetRasterBand(4)->RasterIO(GF_Write, 0, 0, 40, 40, alpha.data(), 40, 40, GDT_Byte, 0, 0),
              CE_None);
    corv::imageio::ImageMetadata metadata;
    metadata.bandNames = names;
    std::string packet;
    EXPECT_TRUE(corv::imageio::writeXmpPacket(metadata, packet));
    char* values[] = {packet.data(), nullptr};
    dataset->SetMetadata(values, "xml:XMP");
    return dataset;
}
} // namespace

TEST(OrthomosaicPolygonizeTest, AlphaBandIsFoundByItsXmpBandName)
{
    const struct {
        std::vector<std::string> names;
        int band; // 0: none
    } cases[] = {
        {{"Red", "Green", "Blue", "Alpha"}, 4},
        {{"Alpha", "Red"}, 1},
        {{"Red", "Green", "Blue", "alpha"}, 0},           // exact spelling only
        {{"Red", "Green", "Blue", "NIR", "Alpha"}, 0},    // names beyond the bands are not read
        {{}, 0},
    };
    for (const auto& c : cases) {
        auto dataset = rasterNamedInXmp(c.names);
        GDALRasterBand* found = helpers::orthomosaic::detail::findAlphaBand(*dataset, "test: ");
        EXPECT_EQ(found ? found->GetBand() : 0, c.band) << c.names.size();
    }
}

// The regions are polygonized into a shapefile: without GDAL's shapefile driver nothing comes
// out and the log says why.
TEST(OrthomosaicPolygonizeTest, WithoutTheShapefileDriverNothingIsPolygonized)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    // GDAL drops the drivers named in OGR_SKIP each time the drivers are registered.
    CPLSetConfigOption("OGR_SKIP", "ESRI Shapefile");
    GDALAllRegister();
    EXPECT_EQ(GetGDALDriverManager()->GetDriverByName("ESRI Shapefile"), nullptr);
    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    const auto polygons = helpers::orthomosaic::polygonize(file.string(), 15.0);
    corv::utils::setLogConsoleStream(nullptr);
    CPLSetConfigOption("OGR_SKIP", nullptr);
    GDALAllRegister();
    ASSERT_NE(GetGDALDriverManager()->GetDriverByName("ESRI Shapefile"), nullptr);
    EXPECT_TRUE(polygons.empty());
    EXPECT_NE(log.str().find("OrthomosaicPolygonizeHelpers: ESRI driver not found!"), std::string::npos) << log.str();
    // With the driver back, the same file gives its area again.
    EXPECT_EQ(helpers::orthomosaic::polygonize(file.string(), 15.0).size(), 1u);
}
