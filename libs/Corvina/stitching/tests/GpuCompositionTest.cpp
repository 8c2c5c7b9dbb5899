// Whole compositions stitched on the software Vulkan device (chosen through the tests' device
// selector) against the CPU stitching of the same photos: three real photos seen by nadir
// cameras over flat ground, whose views of one photo agree, over the DSM and over the mesh.
#include "stitching/Blender.h"
#include "stitching/GpuStitching.h"
#include "stitching/gpuStitchingProcessing.h"
#include "ComposeImageCall.h"
#include "stitching/imageComposition.h"

#include "gpuPipelineOverride.h"

#include "LogCapture.h"
#include "NadirPhotos.h"
#include "TestMeshes.h"
#include "VulkanTestSupport.h"

#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

using namespace corv;
using namespace corv::stitching;
using tillora::testing::TempDirTest;
namespace fs = std::filesystem;

namespace {

// The centre of the mosaic box and of the ground plane; the photos are placed around it too.
const Eigen::Vector2d site(431000.0, 5800000.0);
// Metres per pixel: the box of 100 x 60 m below gives the 400 x 240 pixels the tests expect.
constexpr double gsd = 0.25;

// 400 x 240 pixels of 128-pixel tiles around three cameras 20 m apart.
struct PhotoComposition : NadirPhotos {
    // Flat ground at height 0, reaching 200 m each way, so the 50 x 30 m half-box lies well inside
    // it and no mosaic pixel falls off the mesh.
    surface::Mesh mesh = planeMesh(site.x() - 200, site.y() - 200, site.x() + 200, site.y() + 200, 0, 0);
    ComposeImageRequest request;
    StitchingReport report;

    // Fills in what the CPU and GPU runs share. A test then sets only the surface, the device and
    // the output paths, so a difference between two mosaics comes from the device.
    bool load(const fs::path& data)
    {
        if (!loadCrops(data, "DJI_0019.JPG", site)) return false;
        request.run.cameras = cameras;
        request.run.threads = 4;
        request.run.elevationGsd = 0.5;
        request.run.colorBalance.vertical_center = true;
        request.run.blenderParams.blenderType = BlenderType::Window; // "Fast", as the pipeline sets it
        request.run.blenderParams.windowType = WindowType::Pixel;
        request.bboxMin = site - Eigen::Vector2d(50, 30);
        request.bboxMax = site + Eigen::Vector2d(50, 30);
        request.gsd = gsd;
        request.crs = "EPSG:32615";
        request.tileSize = 128;
        // The request points at this object's own mesh, so a PhotoComposition must stay where it
        // is and outlive the composition once load has run.
        request.mesh = &mesh;
        // Height 0 everywhere, the same ground as the mesh, so the DSM run and the mesh run see
        // the same surface.
        request.dsmLoader = [](std::int64_t, std::int64_t, MultiTileOcclusionChecker::Heights& heights) {
            heights.setZero(128, 128);
            return true;
        };
        // Positions are column first, then row. Columns 0, 128, 256, 384 and rows 0, 128 give 8
        // tiles; those of the last column have 16 pixels inside the mosaic and those of the last
        // row 112.
        for (std::int64_t r = 0; r < 240; r += 128)
            for (std::int64_t c = 0; c < 400; c += 128) request.tilePositions.push_back({c, r});
        return true;
    }

    // Sets a process-wide selector besides the request, because the usual device choice does not
    // take a software device.
    void onGpu(GpuUsage use = GpuUsage::Yes)
    {
        request.run.useGpu = use;
        gpuDeviceSelectorOverride() = softwareDevice;
    }
    // Clears the selector for the tests that follow. This happens for CPU runs as well, so no
    // PhotoComposition may be destroyed between another one's onGpu and its composeWith.
    ~PhotoComposition() { gpuDeviceSelectorOverride() = nullptr; }
};

struct Raster {
    int cols = 0, rows = 0;
    double transform[6]{};
    std::vector<cv::Mat> bands;
};

// A file that cannot be opened or read gives a Raster without bands instead of an exception. The
// callers compare the band count with a fixed number, so two unreadable files cannot pass as
// equal.
Raster readRaster(const std::string& path)
{
    Raster raster;
    const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    if (!dataset) return raster;
    raster.cols = dataset->GetRasterXSize();
    raster.rows = dataset->GetRasterYSize();
    dataset->GetGeoTransform(raster.transform);
    // GDAL counts bands from 1, while the vector counts from 0: band 4, the alpha, becomes
    // bands[3].
    for (int b = 1; b <= dataset->GetRasterCount(); ++b) {
        // Read as floats whatever the file's type, so 8-bit mosaics and float rasters share one
        // reader. The zero spacings in RasterIO mean packed rows, which a freshly allocated
        // cv::Mat has.
        cv::Mat band(raster.rows, raster.cols, CV_32F);
        if (dataset->GetRasterBand(b)->RasterIO(GF_Read, 0, 0, raster.cols, raster.rows, band.data, raster.cols,
                                                raster.rows, GDT_Float32, 0, 0) != CE_None)
            return {};
        raster.bands.push_back(band);
    }
    return raster;
}

// The CPU and GPU mosaics: same grid and bands, alpha alike, colours within a few DN where both
// hold a pixel. The CPU samples with a kernel of the mosaic's pixel and truncates, the device
// samples bilinearly and rounds: about 3 DN apart on this texture, half a DN darker on the CPU.
void expectAlike(const Raster& cpu, const Raster& gpu, double maxMeanDifference, double minWithin5)
{
    ASSERT_EQ(gpu.cols, cpu.cols);
    ASSERT_EQ(gpu.rows, cpu.rows);
    // The geotransforms must match exactly, since the pixels are compared by index and a shifted
    // grid would make that meaningless.
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(gpu.transform[k], cpu.transform[k]) << k;
    ASSERT_EQ(gpu.bands.size(), cpu.bands.size());
    ASSERT_EQ(gpu.bands.size(), 4u);
    std::size_t both = 0, alphaAlike = 0, within5 = 0, pixels = std::size_t(cpu.rows) * std::size_t(cpu.cols);
    double sum = 0;
    for (int r = 0; r < cpu.rows; ++r)
        for (int c = 0; c < cpu.cols; ++c) {
            // Band 3 is the alpha; above 127 counts as a pixel that is present.
            const bool a = cpu.bands[3].at<float>(r, c) > 127, b = gpu.bands[3].at<float>(r, c) > 127;
            alphaAlike += a == b;
            // Colours are compared only where both mosaics have a pixel. A pixel only one of them
            // has counts against alphaAlike instead.
            if (!a || !b) continue;
            ++both;
            // The worst of the three colour bands stands for the pixel, so an error in one band is
            // not averaged away by the other two.
            double d = 0;
            for (int k = 0; k < 3; ++k)
                d = std::max(d, double(std::abs(cpu.bands[std::size_t(k)].at<float>(r, c) -
                                                gpu.bands[std::size_t(k)].at<float>(r, c))));
            sum += d;
            within5 += d <= 5;
        }
    // Asserted ahead of the divisions by both. It also keeps the test from passing on nearly empty
    // mosaics: of 96000 pixels more than 48000 must be present in the two.
    ASSERT_GT(both, pixels / 2);
    std::printf("GPU against CPU: %zu pixels in both, alpha alike %.4f, mean max-band difference %.3f DN, "
                "%.4f within 5 DN\n",
                both, double(alphaAlike) / double(pixels), sum / double(both), double(within5) / double(both));
    EXPECT_GE(double(alphaAlike) / double(pixels), 0.99);
    EXPECT_LE(sum / double(both), maxMeanDifference);
    EXPECT_GE(double(within5) / double(both), minWithin5);
}

} // namespace

using GpuComposition = TempDirTest;

// The main road: "use_gpu" yes on the software device, DSM and mesh, against the CPU run.
TEST_F(GpuComposition, StitchesOnTheDeviceAsTheCpuDoes)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    // Both kinds of surface take the same path through the test, with the CPU run first as the
    // reference.
    for (const bool useDsm : {true, false}) {
        SCOPED_TRACE(useDsm ? "dsm" : "mesh");
        const std::string name = useDsm ? "dsm" : "mesh";
        // Declared before the GPU run and so destroyed after it; its destructor cannot clear the
        // selector while the device run is going on.
        PhotoComposition cpu;
        ASSERT_TRUE(cpu.load(data));
        cpu.request.useDsm = useDsm;
        cpu.request.run.useGpu = GpuUsage::No;
        cpu.request.run.orthoPath = (tempDir / (name + "_cpu.tif")).string();
        cpu.request.run.elevationPath = (tempDir / (name + "_cpu_dsm.tif")).string();
        ASSERT_EQ(composeWith(cpu.request, cpu.report), 0);

        PhotoComposition gpu;
        ASSERT_TRUE(gpu.load(data));
        gpu.request.useDsm = useDsm;
        gpu.onGpu();
        gpu.request.run.orthoPath = (tempDir / (name + "_gpu.tif")).string();
        gpu.request.run.elevationPath = (tempDir / (name + "_gpu_dsm.tif")).string();
        // Capturing starts at Info level because the tile count looked for below is not a warning.
        // It has to exist before composeWith is called.
        LogCapture log(log::Info);
        ASSERT_EQ(composeWith(gpu.request, gpu.report), 0) << log.text();
        // A zero status alone would not show that the device did the work, so the report is
        // checked too.
        EXPECT_TRUE(gpu.report.gpuSucceeded) << gpu.report.gpuFailureReason;
        // llvmpipe is the name of Mesa's software rasteriser, so this confirms that the selector
        // was obeyed and no hardware device was taken.
        EXPECT_NE(gpu.report.gpuDeviceName.find("llvmpipe"), std::string::npos) << gpu.report.gpuDeviceName;
        EXPECT_NE(log.text().find("Number of tiles for GPU stitching: "), std::string::npos);
        EXPECT_EQ(log.text().find("Falling back to CPU processing."), std::string::npos);
        EXPECT_NEAR(gpu.report.coverage, cpu.report.coverage, 0.01);

        // Allows a mean difference of 3.5 DN for the worst band and asks for 80 % of the shared
        // pixels within 5 DN.
        expectAlike(readRaster(cpu.request.run.orthoPath), readRaster(gpu.request.run.orthoPath), 3.5, 0.8);
        const Raster cpuHeights = readRaster(cpu.request.run.elevationPath);
        const Raster gpuHeights = readRaster(gpu.request.run.elevationPath);
        ASSERT_EQ(gpuHeights.bands.size(), 1u);
        EXPECT_EQ(gpuHeights.cols, cpuHeights.cols);
        EXPECT_EQ(gpuHeights.rows, cpuHeights.rows);
        EXPECT_DOUBLE_EQ(gpuHeights.transform[1], 0.25); // the 1000-pixel rule caps the 0.5 limit
        // An independent look at the file by GDAL's own tool, done only where that tool is
        // installed.
        if (tillora::testing::hasCommand("gdalinfo")) {
            const auto info = tillora::testing::runCommand("gdalinfo -stats " + gpu.request.run.orthoPath);
            EXPECT_NE(info.find("Size is 400, 240"), std::string::npos) << info;
            EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
        }
    }
}

// Deghosting: the device has fewer input attachments than two per layer (or no dynamic indexing of
// them), so every tile is blended on the CPU, as the CPU deghost run blends it.
TEST_F(GpuComposition, DeghostingBlendsTheDeviceTilesOnTheCpu)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    // The warning is the same for each rank count, which is the point of the table: the number of
    // attachments does not follow numImages.
    struct Case {
        int numImages;
        const char* warning;
    };
    // The shader takes two input attachments for each of its 15 ranks (image and weight): 30,
    // whatever rank count the blender is given.
    for (const Case& c : {Case{15, "GPU deghosting requires 30 shader input attachments but a max of 8 is supported. "
                                    "Blending will be done on the CPU."},
                          Case{5, "GPU deghosting requires 30 shader input attachments but a max of 8 is supported. "
                                   "Blending will be done on the CPU."},
                          Case{3, "GPU deghosting requires 30 shader input attachments but a max of 8 is supported. "
                                   "Blending will be done on the CPU."}}) {
        SCOPED_TRACE(c.numImages);
        // Both runs go through one setup, so they differ only in device and file name. The rank
        // count is part of the name, so the rounds do not overwrite each other's files.
        const auto setUp = [&](PhotoComposition& run, const std::string& name) {
            run.request.useDsm = true;
            run.request.run.blenderParams.blenderType = BlenderType::NadirsRobust;
            run.request.run.blenderParams.numImages = c.numImages;
            run.request.run.deghost = true;
            run.request.run.orthoPath = (tempDir / (name + std::to_string(c.numImages) + ".tif")).string();
        };
        PhotoComposition cpu;
        ASSERT_TRUE(cpu.load(data));
        setUp(cpu, "deghost_cpu");
        cpu.request.run.useGpu = GpuUsage::No;
        ASSERT_EQ(composeWith(cpu.request, cpu.report), 0);
        PhotoComposition gpu;
        ASSERT_TRUE(gpu.load(data));
        setUp(gpu, "deghost_gpu");
        gpu.onGpu();
        // Notice level is enough here, as the text looked for is a warning.
        LogCapture log(log::Notice);
        ASSERT_EQ(composeWith(gpu.request, gpu.report), 0) << log.text();
        // Blending on the CPU is not a failure of the device run: mapping and sampling were still
        // done there.
        EXPECT_TRUE(gpu.report.gpuSucceeded) << gpu.report.gpuFailureReason;
        if (c.warning == nullptr) {
            EXPECT_EQ(log.text().find("GPU deghosting requires"), std::string::npos) << log.text();
        } else if (probe->maxInputAttachments() == 8) {
            // The expected text contains a limit of 8, so it is looked for only when the device
            // reports that limit. With another limit the comparison of the mosaics below still
            // applies.
            EXPECT_NE(log.text().find(c.warning), std::string::npos) << log.text();
        }
        expectAlike(readRaster(cpu.request.run.orthoPath), readRaster(gpu.request.run.orthoPath), 3.5, 0.8);
    }
}

// What the device cannot do reaches the launcher: "auto" falls back to the CPU, "yes" fails.
TEST_F(GpuComposition, RefusalsAndVulkanErrorsFallBackToTheCpu)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    // The log holds the text of the error as it was raised, while the reason is what the report
    // gives to the caller; the two are checked apart.
    struct Case {
        const char* name;
        std::function<void(PhotoComposition&)> spoil;
        const char* log;
        const char* reason;
        bool gray = false;
    };
    // The memory case asks for 1 << 20 MB, that is 1 TiB, to be free. The window of 2 is positive
    // but even, which is enough to be refused. The memory case alone has a Vulkan result as its
    // reason; the others report the general text.
    const Case cases[] = {
        {"a dataset the device does not take", [](PhotoComposition&) {},
         "GPU processing failed: GPU stitching without radiometry only supports Uint8 datasets with single-lens "
         "cameras and 3 band images",
         "Unknown GPU failure reason", true},
        {"no memory left on the device", [](PhotoComposition& run) { run.request.run.gpu.minFreeGpuMemoryMb = 1u << 20; },
         "GPU processing failed: ", "ErrorOutOfDeviceMemory"},
        {"an occlusion window the pipeline refuses",
         [](PhotoComposition& run) { run.request.run.gpu.occlusionWindowSize = 2; },
         "GPU processing failed: occlusion tile window size must be strictly positive and odd",
         "Unknown GPU failure reason"},
        {"the standard choice never takes a CPU device",
         [](PhotoComposition&) { gpuDeviceSelectorOverride() = nullptr; }, "GPU processing failed: ",
         "Unknown GPU failure reason"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same fault is run in both modes, since the mode decides only what happens after the
        // failure.
        for (const GpuUsage use : {GpuUsage::Auto, GpuUsage::Yes}) {
            PhotoComposition run;
            // Must be set before load, which reads the photos.
            run.gray = c.gray;
            ASSERT_TRUE(run.load(data));
            run.request.useDsm = true;
            run.onGpu(use);
            // Applied after onGpu, because one case takes back the selector that onGpu has just
            // set.
            c.spoil(run);
            run.request.run.orthoPath = (tempDir / "fallback.tif").string();
            // The cases share one output name. Without the removal a mosaic from an earlier round
            // would satisfy the check that the fallback wrote one.
            fs::remove(run.request.run.orthoPath);
            LogCapture log(log::Notice);
            const int status = composeWith(run.request, run.report);
            // Holds for Auto as well: a run rescued by the CPU still reports that the device did
            // not succeed.
            EXPECT_FALSE(run.report.gpuSucceeded);
            EXPECT_NE(log.text().find(c.log), std::string::npos) << log.text();
            EXPECT_EQ(run.report.gpuFailureReason, c.reason);
            if (use == GpuUsage::Auto) {
                EXPECT_EQ(status, 0);
                EXPECT_NE(log.text().find("Falling back to CPU processing."), std::string::npos);
                EXPECT_TRUE(fs::exists(run.request.run.orthoPath));
            } else {
                // With Yes the caller gets a status of its own for the device failure, and no CPU
                // run hides it.
                EXPECT_EQ(status, static_cast<int>(Status::GpuFailed));
            }
        }
    }
}

namespace {

// Heights of a 128-pixel tile of the mosaic grid from the DSM file, whose pixels the grid shares
// from row rowOffset on; NaN past the DSM and for its no-data value.
MultiTileOcclusionChecker::DsmLoader fileDsmLoader(const std::string& path, int rowOffset)
{
    // The path is captured by value, as the loader lives on after this function returns. Each call
    // opens its own dataset, because a GDAL dataset must not be used by two threads at once.
    return [path, rowOffset](std::int64_t col, std::int64_t row, MultiTileOcclusionChecker::Heights& heights) {
        const std::unique_ptr<GDALDataset> dsm(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
        if (!dsm || col < 0 || row < 0) return false;
        // Tile indices become pixels of the DSM file: with an offset of 560, tile column 1 and row
        // 2 start at x 128 and y 560 + 256 = 816.
        const int x0 = int(col) * 128, y0 = rowOffset + int(row) * 128;
        // The whole tile starts as NaN, so the part beyond the DSM's edge stays without height
        // when a smaller block is copied in.
        heights.setConstant(128, 128, std::numeric_limits<float>::quiet_NaN());
        // The read is clipped to the file. A tile starting 47 pixels before the right edge reads
        // 47 columns, and one starting past the edge gets a width of zero or less and is refused.
        const int w = std::min(128, dsm->GetRasterXSize() - x0), h = std::min(128, dsm->GetRasterYSize() - y0);
        if (w <= 0 || h <= 0) return false;
        // Read into a block of its own size, since RasterIO writes its rows packed and they would
        // not line up with the 128 columns of the tile.
        MultiTileOcclusionChecker::Heights block(h, w);
        if (dsm->GetRasterBand(1)->RasterIO(GF_Read, x0, y0, w, h, block.data(), w, h, GDT_Float32, 0, 0) != CE_None)
            return false;
        // Very large negative values become NaN before the copy, so they cannot enter the surface
        // as deep holes.
        block = (block < -1e30f).select(std::numeric_limits<float>::quiet_NaN(), block);
        heights.topLeftCorner(h, w) = block;
        return true;
    };
}

} // namespace

// Over a real surface model (the field plot's DSM, 0.3 m of relief) with the cameras 20 m above it.
TEST_F(GpuComposition, OverARealSurfaceModelAsTheCpuDoes)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    TILLORA_REQUIRE_SHARED_DATA(dsmFolder, "fieldimager_dsm");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    const std::string dsmPath = (dsmFolder / "EX_DSM0.tif").string();
    double transform[6];
    {
        // The scope closes the dataset before the runs start; only the transform is needed from
        // it.
        const std::unique_ptr<GDALDataset> dsm(GDALDataset::Open(dsmPath.c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(dsm);
        ASSERT_EQ(dsm->GetGeoTransform(transform), CE_None);
    }
    // One pixel size is used for x and y, which takes a north-up DSM with square pixels for
    // granted: transform[5] has to be -pixel for the box below to fit the rows.
    const double pixel = transform[1];
    constexpr int firstRow = 560, rows = 882, cols = 559; // about 19 x 30 m of the plot
    // The corner is moved down by 560 rows, the same offset the loader gets, so mosaic pixel (0,
    // 0) lies on DSM pixel (560, 0).
    const Eigen::Vector2d topLeft(transform[0], transform[3] + firstRow * transform[5]);
    const Eigen::Vector2d centre = topLeft + Eigen::Vector2d(cols * pixel / 2, -rows * pixel / 2);
    std::map<std::string, Raster> mosaics, heights;
    for (const GpuUsage use : {GpuUsage::No, GpuUsage::Yes}) {
        const std::string name = use == GpuUsage::No ? "cpu" : "gpu";
        PhotoComposition run;
        // OpenCV reads the photos at an eighth of their size, in colour.
        std::vector<cv::Mat> photos;
        for (const char* file : {"DJI_0019.JPG", "DJI_0020.JPG", "DJI_0021.JPG"})
            photos.push_back(cv::imread((data / file).string(), cv::IMREAD_REDUCED_COLOR_8));
        // The base class load is named explicitly, as the load of PhotoComposition hides it. The
        // cameras stand 10 m apart in y, at 331 + 20 = 351 m, since the plot itself lies at about
        // 331 m.
        ASSERT_TRUE(run.NadirPhotos::load(photos, {"a.png", "b.png", "c.png"}, centre, {{0, -10}, {0, 0}, {0, 10}},
                                          331.0 + 20.0));
        run.request.run.cameras = run.cameras;
        run.request.run.threads = 4;
        // The elevation raster gets the DSM's own pixel size, so its heights can be compared
        // without resampling.
        run.request.run.elevationGsd = pixel;
        run.request.run.colorBalance.vertical_center = true;
        run.request.run.blenderParams.blenderType = BlenderType::Window;
        run.request.run.blenderParams.windowType = WindowType::Pixel;
        run.request.bboxMin = topLeft - Eigen::Vector2d(0, rows * pixel);
        run.request.bboxMax = topLeft + Eigen::Vector2d(cols * pixel, 0);
        run.request.gsd = pixel;
        run.request.crs = "EPSG:32616";
        run.request.tileSize = 128;
        run.request.useDsm = true;
        run.request.dsmLoader = fileDsmLoader(dsmPath, firstRow);
        // 882 rows and 559 columns give 7 x 5 = 35 tiles; those at the lower and right edges stick
        // out of the mosaic.
        for (std::int64_t r = 0; r < rows; r += 128)
            for (std::int64_t c = 0; c < cols; c += 128) run.request.tilePositions.push_back({c, r});
        if (use == GpuUsage::Yes) run.onGpu();
        else run.request.run.useGpu = use;
        run.request.run.orthoPath = (tempDir / ("plot_" + name + ".tif")).string();
        run.request.run.elevationPath = (tempDir / ("plot_" + name + "_dsm.tif")).string();
        LogCapture log(log::Notice);
        ASSERT_EQ(composeWith(run.request, run.report), 0) << log.text();
        // Checks both directions: the CPU run must not claim success on the device, and the device
        // run must.
        EXPECT_EQ(run.report.gpuSucceeded, use == GpuUsage::Yes) << run.report.gpuFailureReason;
        mosaics[name] = readRaster(run.request.run.orthoPath);
        heights[name] = readRaster(run.request.run.elevationPath);
    }
    expectAlike(mosaics["cpu"], mosaics["gpu"], 3.5, 0.8);
    // the elevation raster holds the surface model's heights where the mosaic has pixels
    const Raster& cpu = heights["cpu"];
    const Raster& gpu = heights["gpu"];
    ASSERT_EQ(gpu.cols, cpu.cols);
    ASSERT_EQ(gpu.rows, cpu.rows);
    ASSERT_EQ(gpu.bands.size(), 1u);
    std::size_t both = 0, equal = 0;
    for (int r = 0; r < cpu.rows; ++r)
        for (int c = 0; c < cpu.cols; ++c) {
            const float a = cpu.bands[0].at<float>(r, c), b = gpu.bands[0].at<float>(r, c);
            // A pixel without height in either raster is left out; the share of pixels compared is
            // tested below.
            if (std::isnan(a) || std::isnan(b)) continue;
            ++both;
            equal += std::abs(a - b) < 1e-4f;
        }
    // Guards the ratio after it: without enough shared pixels it would say little, or divide by
    // zero.
    EXPECT_GT(both, std::size_t(cpu.rows) * std::size_t(cpu.cols) / 2);
    // Heights are compared to within 0.1 mm and may differ in one pixel out of a thousand.
    EXPECT_GE(double(equal) / double(both), 0.999);
}

// Radiometric correction on the device: grey 8-bit photos upload corrected as single floats
// (format 100), RGB ones as four floats a pixel (109), and the float mosaic equals the CPU's.
TEST_F(GpuComposition, RadiometricallyCorrectedAsOnTheCpu)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    for (const bool gray : {true, false}) {
        SCOPED_TRACE(gray ? "grey" : "RGB");
        // Sets both the number of sensitivities each sensor needs and the index of the alpha band
        // in the result.
        const std::size_t bands = gray ? 1 : 3;
        std::map<std::string, Raster> mosaics;
        for (const GpuUsage use : {GpuUsage::No, GpuUsage::Yes}) {
            const std::string name = use == GpuUsage::No ? "cpu" : "gpu";
            PhotoComposition run;
            // Has to come before load, because it decides how the photos are read.
            run.gray = gray;
            ASSERT_TRUE(run.load(data));
            run.request.useDsm = true;
            if (use == GpuUsage::Yes) run.onGpu();
            else run.request.run.useGpu = use;
            run.request.radiometricCorrection = {true, WeatherCondition::Overcast};
            // The key is the rig and the lens within it. These cameras use rig 0 with a single
            // lens, so one entry covers them all, as it does in imageInfos below.
            run.request.radiometryInfo.correctionTypes[{0, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
            kwarel::radiometry::optical::SensorInfo sensor;
            sensor.exposureTime = 0.001f;
            sensor.fNumber = 2.0f;
            sensor.iso = 100;
            // One sensitivity for each band, so one for grey and three for RGB.
            sensor.bandSensitivity.assign(bands, 0.5f);
            // Sensor data is looked up by the camera's file name, not by its id.
            for (const auto& [id, camera] : run.cameras) run.request.radiometryInfo.sensorInfos[camera->fileNames()[0]] = sensor;
            ImageInfo loading;
            loading.pixelType = image::UInt8;
            loading.normalization = 1.0 / 255.0; // the run's 8-bit full range: values into [0, 1]
            run.request.imageInfos[{0, 0}] = loading;
            run.request.run.orthoPath = (tempDir / ("corrected_" + name + ".tif")).string();
            LogCapture log(log::Notice);
            RadiometryReport radiometry;
            ASSERT_EQ(composeWith(run.request, run.report, radiometry), 0) << log.text();
            EXPECT_EQ(run.report.gpuSucceeded, use == GpuUsage::Yes) << run.report.gpuFailureReason << log.text();
            // Two uncorrected mosaics would agree with each other as well, so the run must show
            // that images really were corrected.
            EXPECT_GT(radiometry.correctedImageCount, 0u);
            mosaics[name] = readRaster(run.request.run.orthoPath);
        }
        const Raster& cpu = mosaics["cpu"];
        const Raster& gpu = mosaics["gpu"];
        ASSERT_EQ(gpu.cols, cpu.cols);
        ASSERT_EQ(gpu.rows, cpu.rows);
        ASSERT_EQ(gpu.bands.size(), bands + 1); // the corrected bands and Alpha
        ASSERT_EQ(cpu.bands.size(), bands + 1);
        std::size_t both = 0, close = 0;
        double sum = 0, scale = 0, signedSum = 0;
        for (int r = 0; r < cpu.rows; ++r)
            for (int c = 0; c < cpu.cols; ++c) {
                // The alpha is the band after the corrected ones, hence the index bands: 1 for
                // grey, 3 for RGB.
                if (cpu.bands[bands].at<float>(r, c) <= 127.5f || gpu.bands[bands].at<float>(r, c) <= 127.5f) continue;
                for (std::size_t k = 0; k < bands; ++k) {
                    const double a = cpu.bands[k].at<float>(r, c), b = gpu.bands[k].at<float>(r, c);
                    // Counts samples, not pixels: an RGB pixel adds three. The minimum below is
                    // multiplied by the band count for that reason.
                    ++both;
                    sum += std::abs(a - b);
                    // The signed sum lets random differences cancel. What remains is a common
                    // shift or gain between the two mosaics, which the absolute sum cannot tell
                    // from noise.
                    signedSum += b - a;
                    scale += std::abs(a);
                    // The tolerance is 5 % of the CPU value; the small constant keeps values at or
                    // near zero from failing on rounding alone.
                    close += std::abs(a - b) <= 0.05 * std::abs(a) + 1e-6;
                }
            }
        ASSERT_GT(both, bands * std::size_t(cpu.rows) * std::size_t(cpu.cols) / 2);
        // as for the 8-bit mosaics, the CPU's kernel sampling and the device's bilinear one differ by
        // a few per cent on this texture; no scale lies between them
        std::printf("corrected GPU against CPU: %zu samples, mean relative difference %.4f (signed %.4f), %.4f within 5 %%\n",
                    both, sum / scale, signedSum / scale, double(close) / double(both));
        // A ratio of sums instead of a mean of ratios, so a few very dark samples cannot dominate
        // it.
        EXPECT_LT(sum / scale, 0.045);
        // The tighter of the two limits: texture may scatter by up to 4.5 %, but the overall level
        // may shift by less than 1.5 %.
        EXPECT_LT(std::abs(signedSum / scale), 0.015);
        EXPECT_GT(double(close) / double(both), 0.65);
    }
}
