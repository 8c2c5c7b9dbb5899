#include "zonation/ZonationComputation.h"

#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <Eigen/LU>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using corv::zonation::ZonationRates;

namespace {

struct Reference {
    double sum = 0;
    double min = 1e300;
    double max = -1e300;
    int count = 0;
};

// Cell statistics read independently through GDAL: every source pixel goes to the cell that
// holds its centre (the inverse of the grid's cell-to-pixel matrix).
std::map<std::pair<int, int>, Reference> gdalCells(const std::string& path, const corv::image::GridDefinition& grid,
                                                  double low, double high)
{
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_NE(ds, nullptr);
    const int w = GDALGetRasterXSize(ds), h = GDALGetRasterYSize(ds);
    std::vector<double> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, w, h, pixels.data(), w, h, GDT_Float64, 0, 0),
              CE_None);
    GDALClose(ds);
    const Eigen::Matrix3d pixelToGrid = grid.gridToPixelMatrix().inverse();
    std::map<std::pair<int, int>, Reference> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            if (std::isnan(v) || v < low || v > high)
                continue;
            const Eigen::Vector3d g = pixelToGrid * Eigen::Vector3d(x + 0.5, y + 0.5, 1.0);
            auto& cell = cells[{static_cast<int>(std::floor(g.x())), static_cast<int>(std::floor(g.y()))}];
            cell.sum += v;
            cell.min = std::min(cell.min, v);
            cell.max = std::max(cell.max, v);
            ++cell.count;
        }
    return cells;
}

} // namespace

TEST(ZonationComputationTest, CellStatisticsOfARealDsmMatchAnIndependentGdalRead)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = 330.9f; // leaves out the lowest pixels
    settings.valueMax = 331.6f;
    const auto rates = corv::zonation::computeZonationRates(dsm.string(), grid, settings, {});
    ASSERT_TRUE(rates);
    const auto reference = gdalCells(dsm.string(), grid, settings.valueMin, settings.valueMax);
    ASSERT_GT(reference.size(), 1000u);

    // Interior cells (a full block of pixels in the reference): the resampling onto the grid's
    // frame may move one pixel row or column across a cell edge, never more.
    int compared = 0, sameMin = 0, sameMax = 0;
    double worstMean = 0, totalMeanError = 0;
    for (const auto& [key, ref] : reference) {
        if (ref.count < 900)
            continue;
        const auto it = rates->cells.find({key.first, key.second});
        ASSERT_NE(it, rates->cells.end()) << key.first << "," << key.second;
        const CellStats& s = it->second;
        EXPECT_NEAR(s.count, ref.count, 70);
        worstMean = std::max(worstMean, std::fabs(s.mean - ref.sum / ref.count));
        totalMeanError += std::fabs(s.mean - ref.sum / ref.count);
        EXPECT_GE(s.min, settings.valueMin);
        EXPECT_LE(s.max, settings.valueMax);
        sameMin += static_cast<float>(ref.min) == static_cast<float>(s.min) ? 1 : 0;
        sameMax += static_cast<float>(ref.max) == static_cast<float>(s.max) ? 1 : 0;
        ++compared;
    }
    ASSERT_GT(compared, 500);
    // A pixel row of canopy moved across an edge shifts a mean by up to a centimetre.
    EXPECT_LT(worstMean, 0.02);
    EXPECT_LT(totalMeanError / compared, 0.002);
    EXPECT_GT(sameMin, compared * 8 / 10);
    EXPECT_GT(sameMax, compared * 8 / 10);

    // Over the whole raster the counted pixels and their mean agree closely.
    double sum = 0, refSum = 0;
    long long count = 0, refCount = 0;
    for (const auto& [key, s] : rates->cells) {
        sum += s.mean * s.count;
        count += s.count;
    }
    for (const auto& [key, ref] : reference) {
        refSum += ref.sum;
        refCount += ref.count;
    }
    EXPECT_NEAR(static_cast<double>(count), static_cast<double>(refCount), refCount * 0.005);
    EXPECT_NEAR(sum / count, refSum / refCount, 1e-3);
}

TEST(ZonationComputationTest, ByteLayerCellsWithoutCountedPixelsAreAbsent)
{
    // A 40 x 40 Byte raster of 0.25 m pixels: left half 10, right half 200; only 100 .. 250 counts.
    tillora::testing::TempDir dir;
    const std::string path = (dir / "bytes.tif").string();
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 40, 40, 1, GDT_Byte, nullptr);
    ASSERT_NE(ds, nullptr);
    double geo[6] = {500000, 0.25, 0, 5000000, 0, -0.25};
    GDALSetGeoTransform(ds, geo);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32633);
    char* wkt = nullptr;
    OSRExportToWkt(srs, &wkt);
    GDALSetProjection(ds, wkt);
    CPLFree(wkt);
    OSRDestroySpatialReference(srs);
    std::vector<unsigned char> values(1600);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            values[static_cast<std::size_t>(y * 40 + x)] = x < 20 ? 10 : 200;
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, 40, 40, values.data(), 40, 40, GDT_Byte, 0, 0),
              CE_None);
    GDALClose(ds);

    corv::imageio::GeoTiffReader reader(path);
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = 100.0f;
    settings.valueMax = 250.0f;
    const auto rates = corv::zonation::computeZonationRates(path, grid, settings, {});
    ASSERT_TRUE(rates);
    ASSERT_FALSE(rates->cells.empty());
    const auto reference = gdalCells(path, grid, settings.valueMin, settings.valueMax);
    for (const auto& [key, s] : rates->cells) {
        EXPECT_GT(s.count, 0);
        EXPECT_EQ(s.min, 200.0);
        EXPECT_EQ(s.max, 200.0);
        EXPECT_EQ(s.mean, 200.0);
        EXPECT_TRUE(reference.count({static_cast<int>(key.first), static_cast<int>(key.second)}))
            << key.first << "," << key.second;
    }
    EXPECT_NEAR(static_cast<double>(rates->cells.size()), static_cast<double>(reference.size()), 3);
}

TEST(ZonationComputationTest, UnreadableRasterOrEmptyGridThrows)
{
    tillora::testing::TempDir dir;
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister(); // ctest runs this test alone: nothing else has registered the drivers
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates((dir / "missing.tif").string(), grid, settings, {}));
    const corv::image::GridDefinition empty(reader.geoImageTransform(), -1.0);
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates(dsm.string(), empty, settings, {}));
    settings.valueMin = 0;
    settings.valueMax = 1000;
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates(dsm.string(), grid, settings, [](float) { return false; }));
}
