#include "stitching/HalfResolution.h"
#include "stitching/ResultsIO.h"
#include "stitching/RunRecords.h"

#include "image/BandType.h"
#include "imageio/Io.h"
#include "imageio/TiffWriter.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace corv;
using image::BandInfo;
using image::BandType;
using tillora::testing::TempDirTest;

namespace {

Eigen::Matrix3d matrix()
{
    Eigen::Matrix3d m;
    m << 0.25, 0.0, 500000.0, 0.0, -0.25, 5000000.0, 0.0, 0.0, 1.0;
    return m;
}

const char* kUtm = "EPSG:32633";

template <class T>
image::Image<T> tileImage(std::int64_t rows, std::int64_t cols, const std::vector<BandType>& types, T value)
{
    image::Image<T> tile;
    tile.resize(types.size(), rows, cols, true, static_cast<double>(value));
    for (std::size_t i = 0; i < types.size(); ++i) {
        tile.band(i).type = types[i];
        if (types[i] == BandType::Alpha)
            tile.band(i).pixels.setConstant(image::PixelTraits<T>::opaqueAlpha);
    }
    return tile;
}

const std::vector<BandType> kRgba = {BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha};

struct MosaicRun {
    std::unique_ptr<imageio::GeoTiffWriter> mosaic;
    std::unique_ptr<imageio::GeoTiffWriter> half;
    stitching::PanSharpener sharpener{false, false, false};
    stitching::CameraMap cameras;
    stitching::BlenderParameters parameters;

    template <class T>
    int write(const std::string& path, image::Image<T>& tile, const stitching::Tiler& tiler, std::uint64_t index,
              const stitching::TileCallback& callback = {})
    {
        return stitching::writeResults(path, tile, tiler, index, mosaic, half, sharpener, cameras, callback,
                                       parameters, {"Reflectance"});
    }
    void close()
    {
        mosaic.reset();
        half.reset();
    }
};

std::string gdalinfo(const std::filesystem::path& path)
{
    return tillora::testing::runCommand("gdalinfo '" + path.string() + "' 2>/dev/null");
}

} // namespace

using ResultsIO = TempDirTest;

TEST_F(ResultsIO, TileCallbackReceivesEveryTileAndNoFileIsCreated)
{
    const stitching::Tiler tiler(100, 300, 64, 128, kUtm, matrix());
    MosaicRun run;
    run.parameters.precreateOvr1 = true;
    std::vector<std::pair<std::int64_t, std::int64_t>> offsets;
    const auto path = (tempDir / "ortho.tif").string();
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(tiler.tileCount()); ++i) {
        const auto info = tiler.tileInfo(i);
        auto tile = tileImage<std::uint8_t>(info.rows, info.cols, kRgba, 9);
        EXPECT_EQ(run.write(path, tile, tiler, i,
                            [&](std::int64_t col, std::int64_t row, const image::ImageBase&) {
                                offsets.emplace_back(col, row);
                            }),
                  0);
    }
    run.close();
    EXPECT_EQ(offsets, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                           {0, 0}, {128, 0}, {256, 0}, {0, 64}, {128, 64}, {256, 64}}));
    EXPECT_TRUE(std::filesystem::is_empty(tempDir.path()));
}

// Outside single-file mode every tile is a georeferenced file of its own, named by its grid
// position, and listed; no mosaic is made.
TEST_F(ResultsIO, PerTileModeWritesOneListedFilePerTile)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    const stitching::Tiler tiler(100, 300, 64, 128, kUtm, matrix());
    MosaicRun run;
    stitching::TileOutputFiles files;
    const auto path = (tempDir / "ortho.tif").string();
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(tiler.tileCount()); ++i) {
        const auto info = tiler.tileInfo(i);
        auto tile = tileImage<std::uint8_t>(info.rows, info.cols, kRgba, 9);
        ASSERT_EQ(stitching::writeResultTile(path, tile, tiler, i, false, run.mosaic, run.half, files, run.sharpener,
                                             run.cameras, {}, run.parameters, {"Reflectance"}),
                  0);
    }
    EXPECT_FALSE(run.mosaic);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(files.tiles.size(), 6u);
    EXPECT_EQ(files.tiles.front(), (tempDir / "ortho_1_1.tif").string());
    EXPECT_EQ(files.tiles.back(), (tempDir / "ortho_3_2.tif").string());
    // the last tile: 44 x 36 pixels at column 256, row 64 of the raster
    const auto info = gdalinfo(tempDir / "ortho_3_2.tif");
    EXPECT_NE(info.find("Size is 44, 36"), std::string::npos) << info;
    EXPECT_NE(info.find("Origin = (500064.000000000000000,4999984.000000000000000)"), std::string::npos) << info;
}

TEST_F(ResultsIO, RgbaMosaicGetsUncompressedHalfResolutionLevel)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    const stitching::Tiler tiler(1001, 2000, 512, 1024, kUtm, matrix());
    MosaicRun run;
    run.parameters.precreateOvr1 = true;
    const auto path = (tempDir / "ortho.tif").string();
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(tiler.tileCount()); ++i) {
        const auto info = tiler.tileInfo(i);
        auto tile = tileImage<std::uint8_t>(info.rows, info.cols, kRgba, static_cast<std::uint8_t>(10 * (i + 1)));
        ASSERT_EQ(run.write(path, tile, tiler, i), 0);
    }
    run.close();
    const auto mosaic = gdalinfo(path);
    EXPECT_NE(mosaic.find("Size is 2000, 1001"), std::string::npos);
    EXPECT_NE(mosaic.find("COMPRESSION=LZW"), std::string::npos);
    EXPECT_NE(mosaic.find("Block=256x256"), std::string::npos);
    EXPECT_NE(mosaic.find("Pixel Size = (0.250000000000000,-0.250000000000000)"), std::string::npos);
    const auto level = gdalinfo(path + ".ovr1");
    EXPECT_NE(level.find("Size is 1000, 500"), std::string::npos);
    EXPECT_NE(level.find("Pixel Size = (0.500000000000000,-0.500000000000000)"), std::string::npos);
    EXPECT_NE(level.find("Origin = (500000.000000000000000,5000000.000000000000000)"), std::string::npos);
    EXPECT_EQ(level.find("COMPRESSION="), std::string::npos);

    // Tile 3 (rows 512.., columns 1024..) lands at (256, 512) of the level.
    GDALAllRegister();
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open((path + ".ovr1").c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    std::uint8_t value = 0;
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 512, 256, 1, 1, &value, 1, 1, GDT_Byte, 0, 0), CE_None);
    EXPECT_EQ(value, 40);
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 511, 255, 1, 1, &value, 1, 1, GDT_Byte, 0, 0), CE_None);
    EXPECT_EQ(value, 10);
}

TEST_F(ResultsIO, NoHalfResolutionLevelUnlessEightBitRgbAndAsked)
{
    struct Case {
        bool asked;
        std::vector<BandType> types;
        bool sixteenBit;
    };
    const Case cases[] = {
        {false, kRgba, false},
        {true, {BandType::Red, BandType::Green, BandType::Nir}, false},
        {true, kRgba, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const stitching::Tiler tiler(40, 60, 40, 60, kUtm, matrix());
        MosaicRun run;
        run.parameters.precreateOvr1 = c.asked;
        const auto path = (tempDir / ("case" + std::to_string(n++) + ".tif")).string();
        if (c.sixteenBit) {
            auto tile = tileImage<std::uint16_t>(40, 60, c.types, 500);
            EXPECT_EQ(run.write(path, tile, tiler, 0), 0);
        } else {
            auto tile = tileImage<std::uint8_t>(40, 60, c.types, 5);
            EXPECT_EQ(run.write(path, tile, tiler, 0), 0);
        }
        EXPECT_FALSE(run.half);
        run.close();
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".ovr1"));
    }
}

TEST_F(ResultsIO, FailedTileWriteDiscardsBothFiles)
{
    const stitching::Tiler tiler(64, 64, 64, 64, kUtm, matrix());
    MosaicRun run;
    run.parameters.precreateOvr1 = true;
    const auto path = (tempDir / "ortho.tif").string();
    auto tile = tileImage<std::uint8_t>(65, 64, kRgba, 5); // does not fit into the raster
    EXPECT_EQ(run.write(path, tile, tiler, 0), 4);
    ASSERT_TRUE(run.half);
    run.close();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".ovr1"));
}

TEST_F(ResultsIO, FailedHalfResolutionWriteDropsTheLevelButKeepsTheMosaic)
{
    const stitching::Tiler tiler(64, 64, 32, 32, kUtm, matrix());
    MosaicRun run;
    const auto path = (tempDir / "ortho.tif").string();
    const std::vector<BandInfo> bands = {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue),
                                         BandInfo(BandType::Alpha)};
    run.mosaic = std::make_unique<imageio::GeoTiffWriter>(path, kUtm, matrix(), 64, 64, bands, 0,
                                                          imageio::TiffWriterOptions{});
    // A level too small for the last tile's half.
    run.half = std::make_unique<imageio::GeoTiffWriter>(path + ".ovr1", kUtm, matrix(), 16, 16, bands, 0,
                                                        imageio::TiffWriterOptions{});
    for (std::uint64_t i = 0; i < 4; ++i) {
        auto tile = tileImage<std::uint8_t>(32, 32, kRgba, 200);
        EXPECT_EQ(run.write(path, tile, tiler, i), 0);
    }
    run.close();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".ovr1"));
}

TEST_F(ResultsIO, TileImagesAreNamedByGridPositionWithoutAlpha)
{
    const stitching::Tiler tiler(300, 300, 100, 100, kUtm, matrix());
    std::vector<std::vector<std::string>> outputs(5);
    const std::vector<BandInfo> bands = {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue),
                                         BandInfo(BandType::Alpha)};
    std::vector<image::Image<std::uint8_t>> images = {
        tileImage<std::uint8_t>(100, 100, {BandType::Red, BandType::Green, BandType::Blue}, 1),
        tileImage<std::uint8_t>(100, 100, {BandType::Red, BandType::Green, BandType::Blue}, 2)};
    const auto dir = tempDir.path().string();
    stitching::writeTileImages(tiler, 7, bands, images, dir, "nearest", outputs, {});
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0], std::vector<std::string>{dir + "/nearest_0_2_3.tif"});
    EXPECT_EQ(outputs[1], std::vector<std::string>{dir + "/nearest_1_2_3.tif"});
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = gdalinfo(outputs[0][0]);
        EXPECT_NE(info.find("Band 3"), std::string::npos);
        EXPECT_EQ(info.find("Band 4"), std::string::npos);
        // tile 7: row 2, column 1 -> origin moved by 100 columns and 200 rows
        EXPECT_NE(info.find("Origin = (500025.000000000000000,4999950.000000000000000)"), std::string::npos);
    }

    try {
        stitching::writeTileImages(tiler, 7, bands, images, dir, "x", outputs,
                                   {matrix(), matrix(), matrix()});
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "expected either none or as many pxToUnitMatrices (3) as tileImages (2)");
    }
    stitching::writeTileImages<std::uint8_t>(tiler, 7, bands, {}, dir, "none", outputs, {});
    EXPECT_TRUE(outputs.empty());
}

TEST_F(ResultsIO, PlanesBecomeOneBandImages)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    const stitching::Tiler tiler(20, 20, 20, 20, kUtm, matrix());
    std::vector<std::vector<std::string>> outputs;
    image::Matrix<std::int32_t> cameras = image::Matrix<std::int32_t>::Constant(20, 20, -1);
    image::Matrix<std::uint16_t> weights = image::Matrix<std::uint16_t>::Constant(20, 20, 65535);
    const auto dir = tempDir.path().string();
    stitching::writeCameraPlanes(tiler, 0, {BandInfo(BandType::Unknown)}, {cameras}, dir, "mapping", outputs);
    const auto mapping = gdalinfo(outputs.at(0).at(0));
    EXPECT_NE(mapping.find("Type=Int32"), std::string::npos);
    std::vector<std::vector<std::string>> weightOutputs;
    stitching::writeWeightPlanes(tiler, 0, {BandInfo(BandType::Unknown)}, {weights}, dir, "weights", weightOutputs);
    EXPECT_EQ(weightOutputs.at(0).at(0), dir + "/weights_0_1_1.tif");
    EXPECT_NE(gdalinfo(weightOutputs.at(0).at(0)).find("Type=UInt16"), std::string::npos);
}

// The half-resolution rule against GDAL's own averaging overview of a real orthophoto with a
// partly transparent border.
TEST_F(ResultsIO, HalfResolutionMatchesGdalAverageOverview)
{
    const auto source = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
    if (!source || !tillora::testing::hasCommand("gdaladdo"))
        GTEST_SKIP() << "shared data or gdaladdo missing";
    const auto copy = tempDir / "ortho.tif";
    std::filesystem::copy_file(*source, copy);
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdaladdo -q -r average '" + copy.string() + "' 2"));

    auto read = imageio::readImage(source->string());
    auto& tile = image::imageCast<std::uint8_t>(*read);
    ASSERT_EQ(tile.bandCount(), 4u);
    tile.setBandInfos({BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue),
                       BandInfo(BandType::Alpha)});
    const auto half = stitching::halfResolutionImage(tile);
    ASSERT_EQ(half.rows(), 106);

    GDALAllRegister();
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(copy.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    int partly = 0, masked = 0;
    for (int b = 0; b < 4; ++b) {
        GDALRasterBand* overview = dataset->GetRasterBand(b + 1)->GetOverview(0);
        ASSERT_NE(overview, nullptr);
        ASSERT_EQ(overview->GetXSize(), 106);
        image::Matrix<std::uint8_t> gdal(106, 106);
        ASSERT_EQ(overview->RasterIO(GF_Read, 0, 0, 106, 106, gdal.data(), 106, 106, GDT_Byte, 0, 0), CE_None);
        int differing = 0;
        for (Eigen::Index k = 0; k < gdal.size(); ++k)
            differing += gdal.data()[k] != half.band(b).pixels.data()[k];
        EXPECT_EQ(differing, 0) << "band " << b + 1;
    }
    const auto& alpha = tile.band(3).pixels;
    for (int r = 0; r < 106; ++r)
        for (int c = 0; c < 106; ++c) {
            const int n = (alpha(2 * r, 2 * c) > 127) + (alpha(2 * r, 2 * c + 1) > 127) +
                          (alpha(2 * r + 1, 2 * c) > 127) + (alpha(2 * r + 1, 2 * c + 1) > 127);
            partly += n > 0 && n < 4;
            masked += n == 0;
        }
    EXPECT_EQ(partly, 170);
    EXPECT_EQ(masked, 170);
}
