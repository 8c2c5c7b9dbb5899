#include "pipeline/StitchingSetup.h"

#include "testing/TempDir.h"
#include "utils/Config.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

using namespace corv;
using namespace corv::pipeline;

TEST(StitchingSetupTest, GroupOrthomosaicNames)
{
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 0, 1), "/out/ortho.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 0, 2), "/out/ortho_0.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 1, 2), "/out/ortho_1.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/my.map.tif", 12, 13), "/out/my.map_12.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho", 3, 4), "/out/ortho_3");
}

TEST(StitchingSetupTest, BlendingAlgorithmsChooseTheirBlenders)
{
    config::Config config;
    Settings s;
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Fast;
    auto fastPlain = stitchingParameters(s, config);
    EXPECT_EQ(fastPlain.blender.blender_type, 0);
    EXPECT_FALSE(fastPlain.colorBalance.vertical_center);
    s.radiometry.enabled = true;
    s.panSharpening = true;
    auto fast = stitchingParameters(s, config);
    EXPECT_EQ(fast.blender.blender_type, 2);
    EXPECT_EQ(fast.blender.window_type, 1);
    EXPECT_EQ(fast.blender.window_amount, 10.0);
    EXPECT_TRUE(fast.colorBalance.vertical_center);
    EXPECT_TRUE(fast.blender.pan_sharpening);
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Full;
    auto full = stitchingParameters(s, config);
    EXPECT_FALSE(full.colorBalance.enable);
    EXPECT_EQ(full.blender.blender_type, 3);
    EXPECT_EQ(full.blender.num_images, 10);
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Deghost;
    auto deghost = stitchingParameters(s, config);
    EXPECT_EQ(deghost.blender.blender_type, 4);
    EXPECT_EQ(deghost.blender.num_images, 15);
    // The configuration has the last word.
    config.set("pipeline", "tile_size", "512");
    stitchingParameters(s, config);
    EXPECT_EQ(s.tileSize, 512u);
}

using DsmTileReading = tillora::testing::TempDirTest;

TEST_F(DsmTileReading, TilesOfTheOutputGridComeFromTheSurfaceModel)
{
    GDALAllRegister();
    const auto path = (tempDir / "dsm.tif").string();
    {
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        GDALDataset* ds = driver->Create(path.c_str(), 5, 7, 1, GDT_Float32, nullptr);
        std::vector<float> values(35);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) values[r * 5 + c] = static_cast<float>(100 * r + c);
        ASSERT_EQ(ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 5, 7, values.data(), 5, 7, GDT_Float32, 0, 0), CE_None);
        GDALClose(ds);
    }
    const stitching::Tiler tiler(7, 5, 4, 4, Eigen::Matrix3d::Identity(), "");
    auto reader = std::make_shared<DsmTileReader>(tiler, path, 4);
    stitching::MultiTileOcclusionChecker::Heights heights;
    ASSERT_TRUE(reader->load(1, 1, heights));  // the clipped bottom-right tile
    ASSERT_EQ(heights.rows(), 3);
    ASSERT_EQ(heights.cols(), 1);
    EXPECT_EQ(heights(0, 0), 404.0f);
    EXPECT_EQ(heights(2, 0), 604.0f);
    EXPECT_FALSE(reader->load(2, 0, heights));
    EXPECT_FALSE(reader->load(-1, 0, heights));

    Eigen::ArrayXXf block = Eigen::ArrayXXf::Constant(4, 4, -1.0f);
    ASSERT_TRUE(DsmTileReader::settingsLoader(reader)(0, 1, block));  // row 0, column 1
    EXPECT_EQ(block(0, 0), 4.0f);
    EXPECT_EQ(block(3, 0), 304.0f);
    EXPECT_EQ(block(0, 1), -1.0f);  // past the clipped tile: untouched
    ASSERT_TRUE(DsmTileReader::compositionLoader(reader)(0, 0, heights));
    EXPECT_EQ(heights(3, 3), 303.0f);

    auto none = std::make_shared<DsmTileReader>(tiler, "", 4);
    EXPECT_FALSE(none->load(0, 0, heights));
    EXPECT_FALSE(DsmTileReader::settingsLoader(none)(0, 0, block));
}
