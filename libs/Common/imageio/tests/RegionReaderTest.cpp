/*
 * Checks how a region reader turns a pixel budget, a latitude/longitude box or a zoom level into a
 * read request, and what it reads from that request. Each request carries a window in
 * full-resolution pixels, a scale and a status; 1 marks a usable one, and read() returns nothing
 * for the statuses 2 and 3 tried here. Synthetic rasters have a known 0.5 m grid, so the expected
 * scales can be worked out by hand. A real orthophoto closes the file.
 */
#include "TestRasters.h"

#include "imageio/RegionReader.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace corv;

namespace {

class RegionReaderTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }

    // An empty (sparse) raster: nothing but the header is written.
    std::string sparse(const std::string& name, int cols, int rows, bool tiled)
    {
        // SPARSE_OK lets the driver leave out blocks that were never written; the 100000 x 100000
        // raster would otherwise take 10 GB. BIGTIFF lifts the 4 GB limit of classic TIFF.
        // CSLSetNameValue may return a new list, so its result has to be assigned back.
        char** options = CSLSetNameValue(nullptr, "SPARSE_OK", "TRUE");
        if (tiled)
            options = CSLSetNameValue(options, "TILED", "YES");
        options = CSLSetNameValue(options, "BIGTIFF", "YES");
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path(name).c_str(), cols, rows, 1, GDT_Byte, options);
        CSLDestroy(options);
        double gt[6] = {500000, 0.5, 0, 5000000, 0, -0.5};
        GDALSetGeoTransform(ds, gt);
        GDALSetProjection(ds, imageio_test::utm32Wkt().c_str());
        GDALClose(ds);
        return path(name);
    }
};

} // namespace

TEST_F(RegionReaderTest, MegapixelBudgetOnAHugeTiledRaster)
{
    imageio::GeoTiffRegionReader reader(sparse("huge.tif", 100000, 100000, true), 1, 0);
    EXPECT_EQ(reader.makeRequest(0, 0, 8, 8, 0.25, 0).scale, 1.0); // the minimum scale
    const auto r = reader.requestForMaxMegapixels(10);
    EXPECT_EQ(r.status, 1);
    // Rounding down favours detail over the budget: at scale 16 the image is 6250 x 6250, about 39
    // megapixels for the 10 asked for. The window below stays in source pixels and is not divided
    // by the scale.
    EXPECT_EQ(r.scale, 16.0); // sqrt(1e10 / 1e6 / 10) = 31.6, down to a power of two
    EXPECT_EQ(r.rows, 100000);
    EXPECT_EQ(r.cols, 100000);
    EXPECT_NEAR(r.groundResolution, 0.5 * 16, 1e-9);

    // With 0 as the second argument the scale is not rounded to a power of two, so 10000
    // megapixels over 10 gives sqrt(1000) = 31.6.
    imageio::GeoTiffRegionReader exact(path("huge.tif"), 0, 0);
    EXPECT_NEAR(exact.requestForMaxMegapixels(10).scale, std::sqrt(1000.0), 1e-9);
    const auto invalid = exact.requestForMaxMegapixels(0);
    EXPECT_EQ(invalid.status, 2);
    EXPECT_EQ(invalid.scale, 1.0);
    EXPECT_FALSE(exact.read(invalid));
}

TEST_F(RegionReaderTest, WideStripRasterNeedsHalfResolution)
{
    imageio::GeoTiffRegionReader reader(sparse("wide.tif", 40000, 8, false), 1, 0);
    EXPECT_EQ(reader.makeRequest(0, 0, 8, 8, 0.25, 0).scale, 2.0); // the minimum scale
    // The raster has only 0.32 megapixels, far below the budget, so the 2 comes from the minimum
    // scale for this strip layout and not from the pixel count.
    EXPECT_EQ(reader.requestForMaxMegapixels(1000).scale, 2.0);
}

TEST_F(RegionReaderTest, RequestsStatusesAndContainment)
{
    imageio_test::RasterSpec spec;
    spec.rows = 400;
    spec.cols = 300;
    imageio_test::writeRaster(path("r.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffRegionReader reader(path("r.tif"), 1, 0);
    // Three source pixels at scale 8 do not fill one output pixel, which has its own status, 4.
    EXPECT_EQ(reader.makeRequest(0, 0, 3, 3, 8, 0).status, 4);
    EXPECT_EQ(reader.makeRequest(0, 0, 3, 3, 8, 3).status, 3);

    const auto& t = reader.transform();
    const auto topLeft = t.pixelToLatLng(100, 50);
    const auto bottomRight = t.pixelToLatLng(200, 150);
    const auto box = reader.requestForLatLngBox(bottomRight, topLeft); // corners in any order
    EXPECT_EQ(box.status, 1);
    EXPECT_NEAR(box.row, 100, 1);
    EXPECT_NEAR(box.col, 50, 1);
    EXPECT_NEAR(box.rows, 100, 1);
    EXPECT_NEAR(box.cols, 100, 1);
    auto image = reader.read(box);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->image()->rows(), box.rows);

    // A box entirely east of the raster clips to one longitude.
    const auto east = t.pixelToLatLng(100, 600);
    const auto farEast = t.pixelToLatLng(200, 700);
    const auto outside = reader.requestForLatLngBox(east, farEast);
    EXPECT_EQ(outside.status, 3);
    EXPECT_FALSE(reader.read(outside));

    EXPECT_EQ(reader.requestForZoomLevel(topLeft, bottomRight, -1, 512).status, 2);
    const auto zoomed = reader.requestForZoomLevel(topLeft, bottomRight, 18, 512);
    // 40075016.69 / (2^18 * 512) / cos(lat) / 0.5 m.
    const double expected = 40075016.68557849 / (std::exp2(18) * 512) /
                            std::cos(t.centerLatLng().latitude * 0.017453292519943295) / 0.5;
    EXPECT_EQ(zoomed.scale, std::exp2(std::floor(std::log2(std::floor(std::max(expected, 1.0))))));

    imageio::ReadRequest outer{10, 10, 10, 10, 1, 0, 1};
    EXPECT_TRUE(outer.contains({12, 12, 6, 6, 1, 0, 1}));
    EXPECT_FALSE(outer.contains({5, 5, 10, 10, 1, 0, 1}));
}

TEST(RegionReaderReal, OrthophotoAroundAPhotoPosition)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    imageio::GeoTiffRegionReader reader(file.string(), 1, 0);
    const auto whole = reader.requestForMaxMegapixels(0.01); // 212 x 212 = 0.045 MP
    EXPECT_EQ(whole.status, 1);
    // sqrt(0.045 / 0.01) = 2.1 goes down to 2, and 212 / 2 gives the 106 rows checked below.
    EXPECT_EQ(whole.scale, 2.0);
    auto rgba = reader.readInterleavedRgba(whole);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->image()->rows(), 106);
    // The orthophoto covers the beach park around 46.8427 N, 91.9944 W.
    const auto centre = reader.transform().centerLatLng();
    EXPECT_NEAR(centre.latitude, 46.8427, 0.01);
    EXPECT_NEAR(centre.longitude, -91.9938, 0.01);
}
