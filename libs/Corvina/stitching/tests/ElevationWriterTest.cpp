/*
 * Checks the size, geotransform, layout and content of elevation rasters scaled down from a
 * mosaic, mostly by reading the written files back through GDAL or gdalinfo. Each case describes
 * the mosaic with a tiler and hands it to a writer together with an elevation source and a scale
 * ratio. Where a file is produced, the writer lives in an inner scope, so that its destruction
 * completes the raster before anything reads it. With an empty path only the writer's geometry is
 * queried, and mask resampling is checked on small matrices.
 */
#include "stitching/elevationWriter.h"

#include "imageio/TiffWriter.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include "TestMeshes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corv;
using stitching::ElevationWriter;
using stitching::Tiler;
using tillora::testing::TempDirTest;

namespace {
// Takes (column, row, 1) to ground coordinates, north up: the negative second diagonal term makes
// y fall as the row grows. With a pixel of 0.02, row 100 lies at 4888250 - 2 = 4888248.
Eigen::Matrix3d matrix(double pixel)
{
    Eigen::Matrix3d m;
    m << pixel, 0.0, 296605.0, 0.0, -pixel, 4888250.0, 0.0, 0.0, 1.0;
    return m;
}
} // namespace

using ElevationWriterFile = TempDirTest;

TEST(ElevationWriter, WithoutPathHoldsNoFileButItsGeometry)
{
    const Tiler tiler(10001, 7777, 1024, 1024, "EPSG:32616", matrix(0.02));
    const surface::Mesh mesh;
    const ElevationWriter writer("", tiler, &mesh, 0.5, true);
    EXPECT_EQ(writer.writer(), nullptr);
    // The row count stays that of the full mosaic here, while the geotransform already follows the
    // ratio: 0.02 / 0.5 = 0.04. The origin does not move with the scale.
    EXPECT_EQ(writer.rows(), 10001);
    EXPECT_DOUBLE_EQ(writer.geoTransform()(0, 0), 0.04);
    EXPECT_DOUBLE_EQ(writer.geoTransform()(1, 1), -0.04);
    EXPECT_DOUBLE_EQ(writer.geoTransform()(0, 2), 296605.0);
    // a quarter of the mosaic's size, rounded: the raster a file gets
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "quarter.tif").string();
    {
        // No tile is written, so an empty mesh is enough: the raster gets its full size from the
        // tiler and the ratio alone. 10001 × 0.25 = 2500.25 gives 2500 rows and 7777 × 0.25 =
        // 1944.25 gives 1944 columns.
        const ElevationWriter quarter(path, tiler, &mesh, 0.25, true);
    }
    GDALAllRegister();
    const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    EXPECT_EQ(dataset->GetRasterYSize(), 2500);
    EXPECT_EQ(dataset->GetRasterXSize(), 1944);
}

TEST_F(ElevationWriterFile, RasterLayoutSeenByGdalinfo)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    const Tiler tiler(1001, 777, 512, 512, "EPSG:32616", matrix(0.02));
    const surface::Mesh mesh;
    for (const bool tiled : {true, false}) {
        const auto path = (tempDir / (tiled ? "tiled.tif" : "strips.tif")).string();
        { ElevationWriter writer(path, tiler, &mesh, 0.25, tiled); }
        const auto info = tillora::testing::runCommand("gdalinfo " + path);
        // gdalinfo prints the width first: 777 × 0.25 = 194.25 gives 194 columns, 1001 × 0.25 =
        // 250.25 gives 250 rows. The pixel grows to 0.02 / 0.25 = 0.08.
        EXPECT_NE(info.find("Size is 194, 250"), std::string::npos) << info;
        EXPECT_NE(info.find("Type=Float32"), std::string::npos);
        EXPECT_NE(info.find("NoData Value=-1e+04"), std::string::npos);
        EXPECT_NE(info.find("COMPRESSION=LZW"), std::string::npos);
        EXPECT_NE(info.find("Pixel Size = (0.080000000000000,-0.080000000000000)"), std::string::npos);
        // Comparing with the flag tests both directions: 256 × 256 blocks must appear in the tiled
        // file and must be absent from the striped one.
        EXPECT_EQ(info.find("Block=256x256") != std::string::npos, tiled);
    }
}

// Tiles loaded from a real surface model and written at ratio 1 reproduce it.
TEST_F(ElevationWriterFile, ReproducesARealSurfaceModel)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!dsm || !tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "shared data or gdalinfo missing";
    GDALAllRegister();
    std::unique_ptr<GDALDataset> source(GDALDataset::Open(dsm->c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(source);
    double gt[6];
    ASSERT_EQ(source->GetGeoTransform(gt), CE_None);
    Eigen::Matrix3d m;
    // GDAL stores the origin first in each triple (gt[0] for x, gt[3] for y), whereas the matrix
    // keeps it in the last column, so the six terms are reordered.
    m << gt[1], gt[2], gt[0], gt[4], gt[5], gt[3], 0.0, 0.0, 1.0;
    const Tiler tiler(source->GetRasterYSize(), source->GetRasterXSize(), 512, 256, source->GetProjectionRef(), m);
    // The loader captures the open dataset by reference, so the dataset must outlive this source.
    // The grid is resized before the read because RasterIO fills its buffer directly; the two zero
    // spacings mean packed values, row after row. A failed read is reported as false.
    stitching::DsmTileSource ground{nullptr, nullptr, [&](const Tiler::TileInfo& tile, stitching::ElevationGrid& grid) {
                                        grid.resize(tile.rows, tile.cols);
                                        return source->GetRasterBand(1)->RasterIO(
                                                   GF_Read, static_cast<int>(tile.colOffset),
                                                   static_cast<int>(tile.rowOffset), static_cast<int>(tile.cols),
                                                   static_cast<int>(tile.rows), grid.data(), static_cast<int>(tile.cols),
                                                   static_cast<int>(tile.rows), GDT_Float32, 0, 0) == CE_None;
                                    }};
    const auto path = (tempDir / "elevation.tif").string();
    {
        ElevationWriter writer(path, tiler, &ground, 1.0, true);
        ASSERT_NE(writer.writer(), nullptr);
        const auto plane = stitching::OrthoPlane::fromGeoTransform(m);
        for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(tiler.tileCount()); ++i) {
            const stitching::DsmGroundModel model(ground, nullptr, plane, tiler.tileInfo(i));
            ASSERT_FALSE(model.empty());
            image::Image<float> tile;
            tile.resize(1, model.elevation.rows(), model.elevation.cols(), false);
            tile.band(0).pixels = model.elevation;
            // At ratio 1 source and raster pixels coincide, so the tile's own offsets serve
            // unchanged as the write position.
            ASSERT_TRUE(writer.writer()->write(tile, model.tile.rowOffset, model.tile.colOffset));
        }
    }
    const auto info = tillora::testing::runCommand("gdalinfo -stats " + path);
    EXPECT_NE(info.find("Size is 559, 2017"), std::string::npos);
    EXPECT_NE(info.find("Minimum=330.902, Maximum=331.187"), std::string::npos) << info;
    // Computing statistics can leave a sidecar file beside the raster, which is removed here.
    std::remove((path + ".aux.xml").c_str());
}

TEST(ElevationTiles, MaskResamplingAndTileSizes)
{
    image::MaskMatrix source(2, 2);
    source << 1, 0, 1, 1;
    // Target indices are scaled back to the source and rounded: column 2 gives 2 × 2 / 4 = 1,
    // while row 3 gives 1.5, rounded to 2, one past the last source row. Such cells come out as 0.
    const auto mask = stitching::resampleMask(source, 4, 4);
    EXPECT_EQ(mask(0, 0), 1);
    EXPECT_EQ(mask(0, 2), 0); // source (0, 1)
    EXPECT_EQ(mask(2, 2), 1); // source (1, 1)
    EXPECT_EQ(mask(3, 0), 0); // source row 2 lies outside
    image::Matrix<std::int32_t> plane(2, 2);
    plane << -1, 3, 0, -1;
    // Only the -1 entries count as invalid; index 0 is a valid entry, which the check at (1, 0)
    // guards.
    const auto valid = stitching::resampleValidMask(plane, 2, 2);
    EXPECT_EQ(valid(0, 0), 0);
    EXPECT_EQ(valid(1, 0), 1);

    const Tiler tiler(1001, 777, 512, 512, "EPSG:32616", matrix(0.02));
    const surface::Mesh mesh;
    const ElevationWriter writer("", tiler, &mesh, 0.5, true);
    // Offsets scale with the ratio, 512 × 0.5 = 256, and the size is what remains up to the
    // raster's edge: 245 rows and 133 columns, as 777 × 0.5 = 388.5 rounds to 389.
    const auto last = writer.tileSize(tiler.tileInfo(3)); // rows 512.., cols 512..: 489 x 265
    EXPECT_EQ(last.rowOffset, 256);
    EXPECT_EQ(last.colOffset, 256);
    EXPECT_EQ(last.rows, 501 - 256); // clipped to the scaled raster (round(1001 × 0.5) = 501)
    EXPECT_EQ(last.cols, 389 - 256);
}

TEST_F(ElevationWriterFile, MeshTilesWrittenWhereCamerasServe)
{
    // a plane z = x over the whole raster: four pixels of 1 unit, origin (0, 4)
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 4, 0, 0, 1;
    const Tiler tiler(4, 4, 2, 2, "EPSG:32633", m);
    const auto mesh = planeMesh(0, 0, 4, 4, 0, 4);
    const auto path = (tempDir / "elevation.tif").string();
    {
        ElevationWriter writer(path, tiler, &mesh, 1.0, false);
        // The same 2 × 2 camera matrix serves all four tiles, so the -1 leaves a hole in the lower
        // right pixel of each one.
        image::Matrix<std::int32_t> cameras = image::Matrix<std::int32_t>::Constant(2, 2, 5);
        cameras(1, 1) = -1;
        for (std::uint64_t i = 0; i < 4; ++i)
            writer.writeTile(tiler.tileInfo(i), cameras);
    }
    GDALAllRegister();
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    float values[16];
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 4, 4, values, 4, 4, GDT_Float32, 0, 0), CE_None);
    // Heights are taken at pixel centres: column 0 of row 0 has its centre at x = 0.5, y = 4 - 0.5
    // = 3.5. Index 2 is column 2 of the same row, from a neighbouring tile, with its centre at x =
    // 2.5.
    EXPECT_FLOAT_EQ(values[0], 0.5f);  // (0.5, 3.5): z = x
    EXPECT_FLOAT_EQ(values[2], 2.5f);
    // Index 5 is row 1, column 1 of the 4 × 4 raster, the hole of the upper left tile.
    EXPECT_FLOAT_EQ(values[5], -10000.0f); // no camera there: no data
}
