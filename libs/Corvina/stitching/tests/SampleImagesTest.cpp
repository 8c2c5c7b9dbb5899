/*
 * Tests how colour balance samples are turned into small georeferenced rasters, one pixel per grid
 * point. The first test fills a sparse map of sample points, writes the five statistics images and
 * reads single pixels back through GDAL, in 8-bit and in float form. The second writes one ready
 * image with a transform of its own. Both check the pixel values as well as the geotransform
 * stored in the file.
 */
#include "stitching/sampleImages.h"

#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace corv;
using namespace corv::colorbalance;
using tillora::testing::TempDirTest;

namespace {

// The second statistic is a weighted sum of squares, set to 4 * weight so that the standard
// deviation is 2 for any positive weight. Minimum and maximum lie 1 below and above the mean.
SamplePoint point(double mean, double weight, std::size_t count)
{
    SamplePoint p;
    p.observationCount = count;
    p.bandStatistics = {{mean, 4.0 * weight, mean - 1, mean + 1, weight}};
    return p;
}

// Reads band `band` (1-based) of a written raster at (row, col).
double pixel(const std::filesystem::path& path, int band, int row, int col)
{
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpen(path.string().c_str(), GA_ReadOnly));
    double value = 0.0;
    // RasterIO takes the x offset before the y offset, so col comes before row here. A failed read
    // gives -1.
    if (dataset->GetRasterBand(band)->RasterIO(GF_Read, col, row, 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
        value = -1.0;
    GDALClose(dataset);
    return value;
}

} // namespace

class SampleImages : public TempDirTest {};

TEST_F(SampleImages, OnePixelPerGridPointGeoreferencedOverTheMosaic)
{
    const stitching::Tiler tiler(600, 1000, 256, 256,
                                 "EPSG:32633",
                                 (Eigen::Matrix3d() << 0.5, 0, 300000, 0, -0.5, 5000000, 0, 0, 1).finished());
    TileSamples samples;
    samples.samplingStride = 10;
    // Keys are mosaic row and column, divided by the stride of 10 without remainder: {595, 37}
    // lands on sample pixel (59, 3) and {9, 9} on (0, 0). {700, 5} would be row 70, past the last
    // row 60.
    samples.points[{595, 37}] = point(120.9, 300.7, 256);
    samples.points[{9, 9}] = point(50, 0.0, 3);       // no weight: only the count
    samples.points[{700, 5}] = point(10, 1.0, 1);     // beyond the sample rows: skipped
    const std::vector<image::BandInfo> bands = {image::BandInfo(image::BandType::Red)};
    const auto folder = tempDir.path().string();
    image::Image<std::uint8_t> average;
    writeSampleImages(samples, tiler, bands, folder, average);
    for (const char* name : {"sampleAverage.tif", "sampleStdDev.tif", "sampleMin.tif", "sampleMax.tif",
                             "sampleWeight.tif"})
        ASSERT_TRUE(std::filesystem::exists(tempDir / name)) << name;
    // 600 / 10 + 1 rows and 1000 / 10 + 1 columns. The second band of the average image holds the
    // observation count beside the one colour band.
    EXPECT_EQ(average.rows(), 61);
    EXPECT_EQ(average.cols(), 101);
    ASSERT_EQ(average.bandCount(), 2u);
    // Conversion to 8 bits cuts the fraction off: the mean 120.9 becomes 120, and the maximum
    // 121.9 becomes 121 below.
    EXPECT_EQ(pixel(tempDir / "sampleAverage.tif", 1, 59, 3), 120);
    EXPECT_EQ(pixel(tempDir / "sampleAverage.tif", 2, 59, 3), 255); // 256 observations saturate
    EXPECT_EQ(pixel(tempDir / "sampleWeight.tif", 1, 59, 3), 255);  // 300.7 saturates
    EXPECT_EQ(pixel(tempDir / "sampleStdDev.tif", 1, 59, 3), 2);    // √(4 w / w)
    EXPECT_EQ(pixel(tempDir / "sampleMax.tif", 1, 59, 3), 121);
    EXPECT_EQ(pixel(tempDir / "sampleAverage.tif", 1, 0, 0), 0);
    EXPECT_EQ(pixel(tempDir / "sampleAverage.tif", 2, 0, 0), 3);
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpen((tempDir / "sampleMin.tif").string().c_str(), GA_ReadOnly));
    double geo[6];
    dataset->GetGeoTransform(geo);
    EXPECT_DOUBLE_EQ(geo[0], 300000);
    // The 1000 mosaic columns are spread over 101 sample columns, so a sample pixel is about 4.95
    // units wide, not the 5 that stride times pixel size would give. The rows follow the same rule
    // with 600 / 61.
    EXPECT_DOUBLE_EQ(geo[1], 0.5 * 1000 / 101);
    EXPECT_DOUBLE_EQ(geo[5], -0.5 * 600 / 61);
    // the tiler's reference system
    const OGRSpatialReference* crs = dataset->GetSpatialRef();
    ASSERT_NE(crs, nullptr);
    EXPECT_STREQ(crs->GetAuthorityCode(nullptr), "32633");
    GDALClose(dataset);

    // float rasters mark pixels without data with -10000
    std::filesystem::create_directory(tempDir / "f");
    image::Image<float> floats;
    writeSampleImages(samples, tiler, bands, (tempDir / "f").string(), floats);
    // No sample point falls on (1, 1).
    EXPECT_EQ(pixel(tempDir / "f" / "sampleMax.tif", 1, 1, 1), -10000);
    // Float output keeps the weight that the 8-bit raster capped at 255.
    EXPECT_NEAR(pixel(tempDir / "f" / "sampleWeight.tif", 1, 59, 3), 300.7, 1e-4);
    // the folder is neither tested nor created: the writer's error reaches the caller
    EXPECT_ANY_THROW(writeSampleImages(samples, tiler, bands, (tempDir / "missing").string(), floats));
    // nothing without a folder or without grid points
    writeSampleImages(samples, tiler, bands, "", floats);
    // Folder g does not exist, so this call would throw as the one for missing does if it got as
    // far as writing.
    writeSampleImages(TileSamples{}, tiler, bands, (tempDir / "g").string(), floats);
    EXPECT_FALSE(std::filesystem::exists(tempDir / "g"));
}

TEST_F(SampleImages, OneSampleRasterAtTheTargetsTransformAndPixelType)
{
    const stitching::Tiler tiler(20, 30, 256, 256, "EPSG:32633",
                                 (Eigen::Matrix3d() << 0.5, 0, 300000, 0, -0.5, 5000000, 0, 0, 1).finished());
    // Origin and pixel size differ from the tiler's, so the checks below show which of the two
    // transforms ends up in the file.
    const Eigen::Matrix3d transform = (Eigen::Matrix3d() << 2.0, 0, 300010, 0, -2.0, 4999990, 0, 0, 1).finished();
    const stitching::SampleImageTarget target{transform, tiler, tempDir.path().string()};
    image::Image<std::uint16_t> image;
    // Two bands of 3 rows and 4 columns. The unequal sides reveal swapped axes, and 4321 does not
    // fit into 8 bits.
    image.resize(2, 3, 4, true, 0.0);
    image.band(0).pixels(2, 3) = 4321;
    image.band(1).pixels(1, 0) = 17;
    stitching::writeSampleImage(target, image, "one.tif",
                                {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green)});
    const auto path = tempDir / "one.tif";
    EXPECT_EQ(pixel(path, 1, 2, 3), 4321);
    EXPECT_EQ(pixel(path, 2, 1, 0), 17);
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpen(path.string().c_str(), GA_ReadOnly));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetRasterXSize(), 4);
    EXPECT_EQ(dataset->GetRasterYSize(), 3);
    EXPECT_EQ(dataset->GetRasterBand(1)->GetRasterDataType(), GDT_UInt16);
    double geo[6];
    dataset->GetGeoTransform(geo);
    EXPECT_DOUBLE_EQ(geo[0], 300010);
    EXPECT_DOUBLE_EQ(geo[1], 2.0);
    EXPECT_DOUBLE_EQ(geo[5], -2.0);
    GDALClose(dataset);
}
