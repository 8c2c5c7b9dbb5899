// One GPU stitching run on the software Vulkan device: what it writes (mosaic, elevation raster,
// debug tiles and their virtual rasters), its progress, cancellation and statuses.
#include "stitching/gpuStitchingProcessing.h"

#include "stitching/Blender.h"
#include "stitching/cpuStitchingProcessing.h"

#include "gpuPipelineOverride.h"

#include "LogCapture.h"
#include "NadirPhotos.h"
#include "VulkanTestSupport.h"

#include "testing/Command.h"
#include "testing/FileSizeLimit.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace corv;
using namespace corv::stitching;
using tillora::testing::TempDirTest;
namespace fs = std::filesystem;

namespace {

// Centre of the scene in the tiler's EPSG:32615 metres. The raster is laid out around it and the
// photo crops are loaded for it, so both have to use this same point.
const Eigen::Vector2d site(431000.0, 5800000.0);

// Maps pixel (column, row) to map coordinates at 0.25 m per pixel, with y falling as rows go down.
// The 400 x 240 raster covers 100 m x 60 m, so shifting the origin by -50 and +30 puts the site in
// the middle and the top left corner at (430950, 5800030).
Eigen::Matrix3d rasterTransform()
{
    Eigen::Matrix3d m;
    m << 0.25, 0, site.x() - 50, 0, -0.25, site.y() + 30, 0, 0, 1;
    return m;
}

// 400 x 240 pixels in 8 tiles of 128 pixels, every tile listed with the three cameras.
struct RunScene : NadirPhotos {
    // Rows come before columns here. 400 columns split into 128 + 128 + 128 + 16 and 240 rows into
    // 128 + 112, which gives 4 x 2 tiles, the last one being 16 x 112 pixels.
    Tiler tiler{240, 400, 128, 128, "EPSG:32615", rasterTransform()};
    TileCameraLists tileCameras;
    DsmTileSource dsm;
    // the run's arguments besides the scene's cameras, tiler, tile lists and ground
    BlenderParameters blender;
    // Left empty unless a test sets it, as is tileCallback; the run accepts both empty.
    ProgressFunction progress;
    std::string outputPath, elevationPath, debugTilesPath;
    TileCallback tileCallback;
    int failureLogLevel = log::Warning;
    GpuStitchingOptions options;
    PanSharpener panSharpener{false, false, false};
    double coverage = 0.0;
    std::string deviceName;

    // Has to succeed before run(): it fills the cameras, the tile lists, both ground loaders and
    // the device choice. Tests change single fields afterwards, so a setting made before load()
    // could be overwritten.
    bool load(const fs::path& data)
    {
        if (!loadCrops(data, "DJI_0019.JPG", site)) return false;
        for (std::size_t t = 0; t < 8; ++t) tileCameras[t] = {10, 17, 24};
        // Flat ground at height 0. This loader also sizes the grid to the tile, while the GPU
        // loader below only fills a view it is handed. Both must describe the same ground.
        dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        blender.blenderType = BlenderType::Window;
        blender.windowType = WindowType::Pixel;
        blender.windowAmount = 8;
        options.gpuDsmLoader = [](int, int, vulkan::HeightView heights) {
            heights.setZero();
            return true;
        };
        // The override outlives this object, so the destructor clears it again; otherwise the
        // software device would stay selected for whatever runs next in the process.
        gpuDeviceSelectorOverride() = softwareDevice;
        return true;
    }
    ~RunScene() { gpuDeviceSelectorOverride() = nullptr; }

    // T is the pixel type the run is asked for. The photos stay as loaded whatever T is, which
    // lets a test provoke a mismatch by changing only this argument. Coverage and device name come
    // back through pointers to the scene's fields.
    template <class T = std::uint8_t>
    GpuProcessingResult run()
    {
        // gsd 0.25, elevation gsd limit 1.0, vertical centres, two threads
        return gpuStitchingProcessing<T, DsmGroundModel>(
            cameras, dsm, nullptr, 0.25, 1.0, tiler, {}, tileCameras, {}, true, false, blender, progress, 2, false,
            outputPath, elevationPath, debugTilesPath, tileCallback, failureLogLevel, options, {}, &coverage,
            &deviceName, panSharpener);
    }
};

} // namespace

using GpuProcessing = TempDirTest;

TEST_F(GpuProcessing, WritesTheMosaicElevationAndDebugTiles)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    RunScene scene;
    ASSERT_TRUE(scene.load(data));
    // The entry stays in the map with an empty list instead of being erased. That is why the log
    // below speaks of 8 tiles but only 7 for the GPU, and why progress still divides by 8.
    scene.tileCameras[7] = {}; // seen by nobody: never processed, but counted for progress
    scene.outputPath = (tempDir / "ortho.tif").string();
    scene.elevationPath = (tempDir / "elevation.tif").string();
    scene.debugTilesPath = (tempDir / "debug").string();
    fs::create_directories(scene.debugTilesPath);
    std::vector<float> reported;
    scene.progress = [&](float p) {
        reported.push_back(p);
        return true;
    };
    LogCapture log(log::Info);
    const auto result = scene.run();
    ASSERT_EQ(result.status, Status::Success) << result.message << log.text();
    EXPECT_TRUE(result.message.empty());
    // llvmpipe is Mesa's software Vulkan device, so finding it in the name shows that the override
    // set in load() took effect.
    EXPECT_NE(scene.deviceName.find("llvmpipe"), std::string::npos);
    EXPECT_NE(log.text().find("Processing 8 tile(s)"), std::string::npos);
    EXPECT_NE(log.text().find("Number of tiles for GPU stitching: 7"), std::string::npos);
    EXPECT_NE(log.text().find("Max GPU memory "), std::string::npos);
    // 7 results of 8 listed tiles, from 0.1 + 0.9 / 8 up
    ASSERT_EQ(reported.size(), 7u);
    // In numbers, the first report is 0.2125 and the last 0.8875. The run does not reach 1.0 here
    // because the empty tile keeps its share of the range without reporting.
    EXPECT_NEAR(reported.front(), 0.1f + 0.9f / 8.0f, 1e-6);
    EXPECT_NEAR(reported.back(), 0.1f + 0.9f * 7.0f / 8.0f, 1e-6);
    // the last tile (bottom right, 16 x 112 pixels) was left empty
    EXPECT_NEAR(scene.coverage, 1.0 - 16.0 * 112.0 / (400.0 * 240.0), 0.01);

    const std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(scene.outputPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ortho);
    EXPECT_EQ(ortho->GetRasterXSize(), 400);
    EXPECT_EQ(ortho->GetRasterCount(), 4);
    EXPECT_EQ(ortho->GetRasterBand(4)->GetColorInterpretation(), GCI_AlphaBand);
    // Starts at 1, a value neither check accepts, so a read that leaves the buffer untouched
    // cannot pass. Pixel (399, 239) lies in the empty tile and must be transparent; (10, 10) lies
    // in the first tile and must be opaque.
    std::uint8_t alpha[2] = {1, 1};
    ASSERT_EQ(ortho->GetRasterBand(4)->RasterIO(GF_Read, 399, 239, 1, 1, &alpha[0], 1, 1, GDT_Byte, 0, 0), CE_None);
    ASSERT_EQ(ortho->GetRasterBand(4)->RasterIO(GF_Read, 10, 10, 1, 1, &alpha[1], 1, 1, GDT_Byte, 0, 0), CE_None);
    EXPECT_EQ(alpha[0], 0);
    EXPECT_EQ(alpha[1], 255);
    // elevation gsd: max(0.25, min(1.0, 240 x 0.25 / 1000)) = 0.25
    const std::unique_ptr<GDALDataset> elevation(GDALDataset::Open(scene.elevationPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(elevation);
    EXPECT_EQ(elevation->GetRasterXSize(), 400);
    EXPECT_EQ(elevation->GetRasterYSize(), 240);
    // Starts at -1 so that the expected 0 has to come from the file, where it reflects the flat
    // ground of the loaders.
    float height = -1;
    ASSERT_EQ(elevation->GetRasterBand(1)->RasterIO(GF_Read, 10, 10, 1, 1, &height, 1, 1, GDT_Float32, 0, 0), CE_None);
    EXPECT_FLOAT_EQ(height, 0.0f);

    const fs::path debug = scene.debugTilesPath;
    // The last two numbers in a tile's file name are its column and row, counted from 1: 1_1 is
    // the top left tile and 4_2 the bottom right one. The virtual rasters carry no tile position.
    for (const char* file : {"gpu_composite_0_1_1.tif", "gpu_nearest_0_1_1.tif", "gpu_nearest_1_1_1.tif",
                             "gpu_mapping_0_2_1.tif", "gpu_weights_1_3_2.tif", "gpu_mapping_0.vrt",
                             "gpu_weights_1.vrt", "gpu_nearest_0.vrt"})
        EXPECT_TRUE(fs::exists(debug / file)) << file;
    EXPECT_FALSE(fs::exists(debug / "gpu_mapping_0_4_2.tif")); // the tile nobody sees
    // These checks run only where gdalinfo is installed. The virtual raster must span the whole
    // mosaic rather than one tile, and the first tile's origin must equal the translation in
    // rasterTransform().
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = tillora::testing::runCommand("gdalinfo " + (debug / "gpu_mapping_0.vrt").string());
        EXPECT_NE(info.find("Size is 400, 240"), std::string::npos) << info;
        EXPECT_NE(info.find("gpu_mapping_0_3_2.tif"), std::string::npos) << info;
        const auto tile = tillora::testing::runCommand("gdalinfo " + (debug / "gpu_mapping_0_1_1.tif").string());
        EXPECT_NE(tile.find("Type=Int32"), std::string::npos) << tile;
        EXPECT_NE(tile.find("Origin = (430950.000000000000000,5800030.000000000000000)"), std::string::npos) << tile;
    }
}

TEST_F(GpuProcessing, CallbackCancellationAndEmptyRuns)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    {
        SCOPED_TRACE("tiles to the callback");
        RunScene scene;
        ASSERT_TRUE(scene.load(data));
        // An output path is set along with the callback to show that the callback takes
        // precedence: all 8 tiles arrive there and no file is created.
        scene.outputPath = (tempDir / "none.tif").string();
        std::vector<std::pair<std::int64_t, std::int64_t>> tiles;
        scene.tileCallback = [&](std::int64_t col, std::int64_t row, const image::ImageBase& tile) {
            EXPECT_EQ(tile.bandCount(), 4u);
            tiles.emplace_back(col, row);
        };
        EXPECT_EQ(scene.run().status, Status::Success);
        EXPECT_EQ(tiles.size(), 8u);
        EXPECT_FALSE(fs::exists(scene.outputPath));
    }
    {
        SCOPED_TRACE("cancelled at the first tile");
        RunScene scene;
        ASSERT_TRUE(scene.load(data));
        int written = 0;
        scene.tileCallback = [&](std::int64_t, std::int64_t, const image::ImageBase&) { ++written; };
        // Returning false asks the run to stop. One tile has already reached the callback by then,
        // so progress is reported after a tile is delivered, and the second tile never follows.
        scene.progress = [](float) { return false; };
        const auto result = scene.run();
        EXPECT_EQ(result.status, Status::Cancelled);
        EXPECT_TRUE(result.message.empty());
        EXPECT_EQ(written, 1);
        EXPECT_EQ(scene.coverage, 0.0);
    }
    {
        SCOPED_TRACE("no tile has a camera");
        RunScene scene;
        ASSERT_TRUE(scene.load(data));
        // Clears the lists but keeps the 8 keys. With nothing to process the run still counts as a
        // success, yet it reports no progress and creates no mosaic.
        for (auto& [tile, ids] : scene.tileCameras) ids.clear();
        scene.outputPath = (tempDir / "empty.tif").string();
        bool called = false;
        // The assignment is intended: it records the call and also returns true, so the run would
        // not be cancelled by the probe itself.
        scene.progress = [&](float) { return called = true; };
        EXPECT_EQ(scene.run().status, Status::Success);
        EXPECT_FALSE(called);
        EXPECT_FALSE(fs::exists(scene.outputPath));
        EXPECT_EQ(scene.coverage, 0.0);
    }
    {
        SCOPED_TRACE("no GPU DSM loader");
        RunScene scene;
        ASSERT_TRUE(scene.load(data));
        // The loader in dsm is still set, so this also shows that the run does not fall back on it
        // when the GPU loader is missing.
        scene.options.gpuDsmLoader = nullptr;
        scene.failureLogLevel = log::Error;
        LogCapture log(log::Error);
        const auto result = scene.run();
        EXPECT_EQ(result.status, Status::GpuFailed);
        EXPECT_EQ(result.message, "GPU stitching pipline object could not be created");
        EXPECT_NE(log.text().find("DSM loader for GPU not valid"), std::string::npos);
    }
}

// Tiles of another pixel type than the run's leave as the image library's bad cast.
TEST_F(GpuProcessing, TilesOfAnotherPixelTypeAreRefused)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    RunScene scene;
    ASSERT_TRUE(scene.load(data));
    scene.outputPath = (tempDir / "wrong.tif").string();
    // Only the requested type changes; the scene is the one that succeeds with the default 8-bit
    // type. The error leaves as an exception and not as a status, so callers cannot rely on the
    // result alone.
    EXPECT_THROW(scene.run<std::uint16_t>(),
                 image::BadImageCast);
    EXPECT_FALSE(fs::exists(scene.outputPath));
}

// A photo gone from the disk mid-run: the pipeline step fails and the run reports it.
TEST_F(GpuProcessing, AFailedPipelineStepGivesStatusFive)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    RunScene scene;
    ASSERT_TRUE(scene.load(data));
    // Removed after load(), so the camera is still listed for every tile and the loss shows only
    // when the run tries to read the photo.
    fs::remove(scene.cameras.at(17)->fileNames()[0]);
    scene.outputPath = (tempDir / "failed.tif").string();
    scene.debugTilesPath = (tempDir / "debug").string();
    fs::create_directories(scene.debugTilesPath);
    LogCapture log(log::Warning);
    const auto result = scene.run();
    // the message is the pipeline's last Vulkan error text: none here, the loader answered false
    EXPECT_EQ(result.status, Status::GpuFailed) << log.text();
    EXPECT_NE(log.text().find("Could not load image (id: 17, layer: 0)"), std::string::npos) << log.text();
    // Built from result.message, so the check holds for an empty message too and ties the log line
    // to the returned result.
    EXPECT_NE(log.text().find("GPU pipeline execution failed: " + result.message), std::string::npos) << log.text();
    // A failed run must not leave a virtual raster behind that refers to tiles which were never
    // completed.
    EXPECT_FALSE(fs::exists(fs::path(scene.debugTilesPath) / "gpu_mapping_0.vrt"));
}

// A disk that fills up: status 4 and the mosaic is not left behind half written.
TEST_F(GpuProcessing, AFullDiskGivesStatusFour)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    RunScene scene;
    ASSERT_TRUE(scene.load(data));
    scene.outputPath = (tempDir / "full.tif").string();
    GpuProcessingResult result;
    {
        // The limit stands in for the full disk. 16384 bytes is far below the 384000 bytes of raw
        // pixels (400 x 240 x 4 bands). Its scope covers only the run, so the checks below work
        // without it; result is declared outside to survive that scope.
        const tillora::testing::FileSizeLimit limit(16 * 1024);
        result = scene.run();
    }
    EXPECT_EQ(result.status, Status::WriteFailed);
    EXPECT_FALSE(fs::exists(scene.outputPath));
}

// The rule is max(gsd, min(limit, shorter side x gsd / 1000)). Here the shorter side gives 20000 x
// 0.05 / 1000 = 1.0. A limit of 0.5 caps that, and a limit of 2.0 leaves 1.0, where the longer
// side would have given 1.5. A limit of 0.01 is raised to the mosaic's own 0.05, so elevation is
// never finer than the mosaic.
TEST(GpuProcessingRules, ElevationGsd)
{
    EXPECT_DOUBLE_EQ(elevationGsdFor(0.05, 0.5, 20000, 30000), 0.5);
    EXPECT_DOUBLE_EQ(elevationGsdFor(0.05, 2.0, 20000, 30000), 1.0);
    EXPECT_DOUBLE_EQ(elevationGsdFor(0.05, 0.01, 20000, 30000), 0.05);
}
