#include "ComposeImageCall.h"
#include "windowFit.h"
#include "stitching/imageComposition.h"
#include "stitching/gpuStitchingProcessing.h"

#include "gpuPipelineOverride.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"
#include "coordinates/Coordinates.h"
#include "stitching/Blender.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <vulkan/vulkan.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;
using tillora::testing::TempDirTest;

namespace {

constexpr double kX0 = 500000.0;
constexpr double kY0 = 5000000.0;

Eigen::Matrix3d rasterMatrix()
{
    Eigen::Matrix3d m;
    m << 1, 0, kX0, 0, -1, kY0, 0, 0, 1;
    return m;
}

// Two overlapping nadir cameras over flat ground at height 0, stitched into a 160 x 260 raster of
// 64-pixel tiles at one ground unit per pixel.
struct Composition {
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    Tiler tiler{160, 260, 64, 64, "EPSG:32615", rasterMatrix()};
    DsmTileSource dsm;
    surface::Mesh mesh = planeMesh(kX0 - 500, kY0 - 500, kX0 + 500, kY0 + 500, 0, 0);
    CompositionRequest request;
    StitchingReport report;
    image::Image<std::uint16_t> output;

    Composition()
    {
        owned.push_back(rampCamera(kX0 + 60, kY0 - 50));
        owned.push_back(rampCamera(kX0 + 180, kY0 - 90, 40));
        request.cameras = {{1, owned[0].get()}, {2, owned[1].get()}};
        dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        request.tiler = &tiler;
        for (std::uint64_t i = 0; i < tiler.tileCount(); ++i)
            request.tiles.push_back(static_cast<std::size_t>(i));
        request.orthoGsd = 1.0;
        request.elevationGsd = 2.0;
        request.threads = 2;
        request.colorBalance.vertical_center = true;
        // what composeImage gives a DSM run: the GPU's own view of the DSM tiles
        request.gpu.gpuDsmLoader = [](int, int, auto) { return false; };
        output.resize(1, 0, 0, false);
        output.band(0).type = image::BandType::Gray;
    }

    // the status the launcher writes; -1 when nothing wrote one
    int dsmRun() { return runInto<DsmGroundModel>(output, dsm); }
    int meshRun() { return runInto<MeshGroundModel>(output, mesh); }

    // The request's settings handed to the typed composition one by one, as composeImage does.
    template <class Ground, class T>
    int runInto(image::Image<T>& image, const typename GroundSourceOf<Ground>::type& ground)
    {
        int status = -1;
        composeTyped<T, Ground>(
            image, request.cameras, ground, box, request.orthoGsd, request.elevationGsd, *request.tiler,
            request.tiles, request.colorBalance, request.blenderParams, request.mappingParams, radiometryWrapper,
            radiometryReport, request.radiometryDebug, request.progress, request.previewSink, request.tileCallback,
            request.threads, request.fillOcclusionHoles, request.orthoPath, request.elevationPath, request.deghost,
            request.useGpu, request.gpu, request.oblique, report, status);
        return status;
    }

    BoundingBox box;
    std::unique_ptr<RadiometryWrapper> radiometryWrapper;
    RadiometryReport radiometryReport;
};

// Stands in for the device pipeline of the composition's GPU attempt while it lives.
class FakeGpu {
public:
    explicit FakeGpu(std::function<GpuStitchingResult(const GpuStitchingInputs&)> run)
    {
        gpuPipelineOverride() = [run = std::move(run)](const GpuStitchingInputs& inputs, const GpuStitchingTables&) {
            return run(inputs);
        };
    }
    explicit FakeGpu(GpuPipelineRun pipeline) { gpuPipelineOverride() = std::move(pipeline); }
    FakeGpu(const FakeGpu&) = delete;
    FakeGpu& operator=(const FakeGpu&) = delete;
    ~FakeGpu() { gpuPipelineOverride() = nullptr; }
};

bool hasTiming(const StitchingReport& report, const std::string& key)
{
    for (const auto& entry : report.timings)
        if (entry.key == key)
            return true;
    return false;
}

} // namespace

using CompositionRun = TempDirTest;

// Without a GPU stitcher the "auto" run falls back to the CPU and writes the mosaic.
TEST_F(CompositionRun, WithoutAGpuTheCpuWritesAMosaicGdalReads)
{
    Composition run;
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    ASSERT_EQ(run.dsmRun(), 0);
    EXPECT_TRUE(run.report.gpuRequested);
    EXPECT_FALSE(run.report.gpuSucceeded);
    EXPECT_EQ(run.report.gpuFailureReason, "Unknown GPU failure reason");
    EXPECT_TRUE(hasTiming(run.report, "colorBalanceTotal"));
    EXPECT_TRUE(hasTiming(run.report, "processTotal"));
    EXPECT_GT(run.report.coverage, 0.5);
    EXPECT_NEAR(run.report.medianImageGsd, 1.0, 1e-9);
    ASSERT_TRUE(std::filesystem::exists(run.request.orthoPath));

    const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(run.request.orthoPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    EXPECT_EQ(dataset->GetRasterXSize(), 260);
    EXPECT_EQ(dataset->GetRasterYSize(), 160);
    double transform[6];
    ASSERT_EQ(dataset->GetGeoTransform(transform), CE_None);
    EXPECT_DOUBLE_EQ(transform[0], kX0);
    EXPECT_DOUBLE_EQ(transform[3], kY0);
    EXPECT_DOUBLE_EQ(transform[1], 1.0);
    EXPECT_DOUBLE_EQ(transform[5], -1.0);
    // a pixel seen by the first camera only holds its ramp photo, scaled by its colour-balance gain
    std::uint16_t value = 0;
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 20, 30, 1, 1, &value, 1, 1, GDT_UInt16, 0, 0), CE_None);
    EXPECT_NEAR(value, ramp(30 + 50, 20 + 40), 0.1 * ramp(30 + 50, 20 + 40));

    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = tillora::testing::runCommand("gdalinfo " + run.request.orthoPath);
        EXPECT_NE(info.find("Size is 260, 160"), std::string::npos) << info;
        EXPECT_NE(info.find("Origin = (500000.000000000000000,5000000.000000000000000)"), std::string::npos) << info;
        EXPECT_NE(info.find("Pixel Size = (1.000000000000000,-1.000000000000000)"), std::string::npos) << info;
    }
}

TEST_F(CompositionRun, TheMeshRunWritesTheSameRaster)
{
    Composition run;
    run.request.useGpu = GpuUsage::No;
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    ASSERT_EQ(run.meshRun(), 0);
    EXPECT_FALSE(run.report.gpuRequested);
    EXPECT_TRUE(run.report.gpuFailureReason.empty());
    const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(run.request.orthoPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    EXPECT_EQ(dataset->GetRasterXSize(), 260);
}

// The GPU attempt's outcomes: done (0, or 1 cancelled) runs no CPU stitching; a failure falls
// back under "auto" and stops the run with GpuFailed under "yes".
TEST_F(CompositionRun, GpuOutcomes)
{
    struct Case {
        const char* name;
        GpuUsage use;
        int gpuStatus;
        int gpuThrows; // 1 a standard error, 2 a Vulkan error
        int status;
        bool cpuWrites;
        bool succeeded;
        const char* reason;
        bool timings;
    };
    const Case cases[] = {
        {"gpu done", GpuUsage::Auto, 0, false, 0, false, true, "", true},
        {"gpu cancelled", GpuUsage::Auto, 1, false, 1, false, true, "", false},
        {"gpu failed, auto", GpuUsage::Auto, 3, false, 0, true, false, "out of device memory", true},
        {"gpu failed, forced", GpuUsage::Yes, 3, false, 5, false, false, "out of device memory", false},
        {"gpu threw, auto", GpuUsage::Auto, 0, true, 0, true, false, "Unknown GPU failure reason", true},
        {"gpu threw, forced", GpuUsage::Yes, 0, true, 5, false, false, "Unknown GPU failure reason", false},
        {"vulkan failed, auto", GpuUsage::Auto, 0, 2, 0, true, false, "ErrorOutOfDeviceMemory", true},
        {"vulkan failed, forced", GpuUsage::Yes, 0, 2, 5, false, false, "ErrorOutOfDeviceMemory", false},
        {"gpu not used", GpuUsage::No, 0, false, 0, true, false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Composition run;
        run.request.useGpu = c.use;
        run.request.orthoPath = (tempDir / (std::string(c.name) + ".tif")).string();
        int calls = 0;
        bool sawMapping = false;
        const FakeGpu gpu([&](const GpuStitchingInputs& inputs) {
            ++calls;
            sawMapping = !inputs.tileCameras.empty();
            EXPECT_FALSE(inputs.axialFinder);
            if (c.gpuThrows == 2)
                throw vk::OutOfDeviceMemoryError("allocating the tile buffers");
            if (c.gpuThrows)
                throw std::runtime_error("device lost");
            return GpuStitchingResult{static_cast<Status>(c.gpuStatus), c.gpuStatus > 1 ? "out of device memory" : ""};
        });
        EXPECT_EQ(run.dsmRun(), c.status);
        EXPECT_EQ(calls, c.use == GpuUsage::No ? 0 : 1);
        if (c.use != GpuUsage::No) {
            EXPECT_TRUE(sawMapping) << "colour balancing maps the tiles for the GPU";
        }
        EXPECT_EQ(std::filesystem::exists(run.request.orthoPath), c.cpuWrites);
        EXPECT_EQ(run.report.gpuSucceeded, c.succeeded);
        EXPECT_EQ(run.report.gpuFailureReason, c.reason);
        EXPECT_EQ(hasTiming(run.report, "processTotal"), c.timings);
    }
}

// The GPU attempt logs its failures as errors only when GPU use is forced and gets the band labels
// of the run (one empty label without a radiometric correction); a failure without a message
// leaves the failure reason empty.
TEST_F(CompositionRun, TheGpuAttemptGetsItsLogLevelAndBandLabels)
{
    for (const auto use : {GpuUsage::Auto, GpuUsage::Yes}) {
        SCOPED_TRACE(static_cast<int>(use));
        Composition run;
        run.request.useGpu = use;
        run.request.orthoPath = (tempDir / "ortho.tif").string();
        int level = 0;
        std::vector<std::string> labels;
        const FakeGpu gpu([&](const GpuStitchingInputs& inputs) {
            level = inputs.failureLogLevel;
            labels = inputs.bandLabels;
            return GpuStitchingResult{Status::UnknownError, ""};
        });
        const int status = run.dsmRun();
        EXPECT_EQ(level, use == GpuUsage::Yes ? log::Error : log::Warning);
        EXPECT_EQ(labels, std::vector<std::string>{""});
        EXPECT_FALSE(run.report.gpuSucceeded);
        EXPECT_EQ(run.report.gpuFailureReason, "");
        EXPECT_EQ(status, use == GpuUsage::Yes ? static_cast<int>(Status::GpuFailed) : 0);
        EXPECT_EQ(std::filesystem::exists(run.request.orthoPath), use == GpuUsage::Auto);
        std::filesystem::remove(run.request.orthoPath);
    }
}

TEST_F(CompositionRun, TheGpuAttemptGetsTheFindersSearchPoints)
{
    // On a mesh each camera searches from the ground point below it or, with vertical centres off,
    // from its image centre on the mesh, as the two-dimensional finder holds them; the GPU gets the
    // same points by camera id.
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        Composition run;
        run.request.colorBalance.vertical_center = vertical;
        run.request.orthoPath = (tempDir / "ortho.tif").string();
        std::vector<Eigen::Vector2d> centres;
        const FakeGpu gpu([&](const GpuStitchingInputs& inputs) {
            centres = inputs.verticalCentres;
            return GpuStitchingResult{Status::UnknownError, ""};
        });
        run.meshRun();
        const auto expected = cameraFinderPositions(run.request.cameras, vertical, run.mesh);
        ASSERT_EQ(expected.size(), 2u);
        ASSERT_EQ(centres.size(), 3u); // ids 1 and 2
        EXPECT_TRUE(centres[0].hasNaN());
        for (const auto& point : expected)
            EXPECT_TRUE(centres[point.cameraId].isApprox(point.point)) << point.cameraId;
        std::filesystem::remove(run.request.orthoPath);
    }
}

TEST(CompositionWindow, FitsTheWindowToTheCameraSpacing)
{
    struct Case {
        WindowType windowType;
        double amount;
        double spacing;
        WindowType expectedType;
        double expectedAmount;
    };
    const auto pixel = WindowType::Pixel;
    const auto ratio = WindowType::Ratio;
    const auto meter = WindowType::Meter;
    const Case cases[] = {
        {pixel, 0.0, 40.0, pixel, 8.0},   {pixel, 0.0, 2.0, pixel, 5.0},    {pixel, 0.0, 400.0, pixel, 20.0},
        {pixel, 0.0, 0.0, pixel, 5.0},    {ratio, 0.5, 40.0, pixel, 40.0},  {pixel, 3.0, 40.0, pixel, 3.0},
        {meter, 0.0, 40.0, meter, 0.0},   {meter, 7.0, 40.0, meter, 7.0},
    };
    for (const auto& c : cases) {
        BlenderParameters blender;
        blender.blenderType = BlenderType::Window;
        blender.windowType = c.windowType;
        blender.windowAmount = c.amount;
        fitWindowToSpacing(blender, c.spacing, 0.5);
        EXPECT_EQ(blender.windowType, c.expectedType) << int(c.windowType) << " " << c.amount << " " << c.spacing;
        EXPECT_DOUBLE_EQ(blender.windowAmount, c.expectedAmount) << int(c.windowType) << " " << c.amount << " " << c.spacing;
    }
    BlenderParameters linear;
    linear.blenderType = BlenderType::Linear;
    linear.windowType = ratio;
    linear.windowAmount = 0.5;
    fitWindowToSpacing(linear, 40.0, 0.5);
    EXPECT_EQ(linear.windowType, ratio);
    EXPECT_EQ(linear.windowAmount, 0.5);
}

TEST_F(CompositionRun, AnUnconfiguredRunBlendsInAWindowFittedToTheCameraSpacing)
{
    Composition run;
    run.request.useGpu = GpuUsage::No;
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    std::string log;
    {
        LogCapture capture(log::Notice);
        ASSERT_EQ(run.dsmRun(), 0);
        log = capture.text();
    }
    EXPECT_NE(log.find("Using blender: Window"), std::string::npos) << log;
    // a tenth of the cameras' spacing, sqrt(120^2 + 40^2), at one ground unit per pixel
    EXPECT_NE(log.find("Blender window type: Pixel, with parameter 12.6"), std::string::npos) << log;
    EXPECT_NEAR(run.request.blenderParams.windowAmount, 0.1 * std::hypot(120.0, 40.0), 1e-9);
}

// A disabled camera takes no part in the spacing the window is fitted to, on either ground.
TEST_F(CompositionRun, ADisabledCameraLeavesTheFittedWindowAlone)
{
    for (const bool mesh : {false, true}) {
        Composition run;
        run.request.useGpu = GpuUsage::No;
        run.request.orthoPath = (tempDir / "ortho.tif").string();
        run.owned.push_back(rampCamera(kX0 + 70, kY0 - 50)); // 10 from the first camera
        run.owned.back()->disable();
        run.request.cameras.emplace(3, run.owned.back().get());
        ASSERT_EQ(mesh ? run.meshRun() : run.dsmRun(), 0) << mesh;
        EXPECT_NEAR(run.request.blenderParams.windowAmount, 0.1 * std::hypot(120.0, 40.0), 1e-9) << mesh;
    }
}

// The axial finder holds the enabled cameras only: with one candidate per pixel, a disabled camera
// nearer to the pixel's axis than the first camera does not take that pixel's place.
TEST_F(CompositionRun, TheAxialFinderLeavesDisabledCamerasOut)
{
    for (const auto mode : {ObliqueMode::Dense, ObliqueMode::Facade}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Composition run;
        run.request.useGpu = GpuUsage::No;
        run.request.oblique = mode;
        run.request.colorBalance.enable = false;
        run.request.mappingParams.numNearestImageCandidates = 1;
        run.request.orthoPath = (tempDir / "oblique.tif").string();
        run.owned.push_back(rampCamera(kX0 + 25, kY0 - 35, 5000)); // 6 from pixel (20, 30)'s ground
        run.owned.back()->disable();
        run.request.cameras.emplace(3, run.owned.back().get());
        ASSERT_EQ(run.dsmRun(), 0);
        std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(run.request.orthoPath.c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(dataset);
        std::uint16_t value = 0;
        ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 20, 30, 1, 1, &value, 1, 1, GDT_UInt16, 0, 0), CE_None);
        EXPECT_NEAR(value, ramp(30 + 50, 20 + 40), 1.0);
        dataset.reset();
    }
}

// The typed composition takes the radiometric correction out of the caller's holder and hands it to
// the launcher for the run, on the oblique path as on the 2-D one: the GPU attempt corrects through
// it, the radiometry report is its own, and the holder is left empty.
TEST_F(CompositionRun, TheLauncherTakesTheRadiometricCorrectionFromItsHolder)
{
    for (const auto mode : {ObliqueMode::Vertical, ObliqueMode::Dense}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Composition run;
        run.request.oblique = mode;
        run.request.useGpu = GpuUsage::Yes;
        RadiometryInfo info;
        info.correctionTypes[{0, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
        kwarel::radiometry::optical::SensorInfo sensor;
        sensor.exposureTime = 0.001f;
        sensor.fNumber = 2.0f;
        sensor.iso = 100;
        sensor.bandSensitivity = {0.5f};
        info.sensorInfos["photo.tif"] = sensor;
        ImageInfos images;
        images[{0, 0}] = ImageInfo{1.0, 0.0, image::UInt16, std::nullopt};
        const coordinates::ProjectedCoordinates utm("EPSG:32615");
        run.radiometryWrapper = std::make_unique<RadiometryWrapper>(
            MutableCameraMap{{1, run.owned[0].get()}, {2, run.owned[1].get()}}, images,
            RadiometricCorrectionSettings{true, WeatherCondition::Overcast}, info, utm);
        const RadiometryWrapper* wrapper = run.radiometryWrapper.get();
        const RadiometryWrapper* seenByGpu = nullptr;
        const FakeGpu gpu([&](const GpuStitchingInputs& inputs) {
            seenByGpu = inputs.radiometryWrapper;
            return GpuStitchingResult{Status::Success, ""};
        });
        // corrected captures make a float orthomosaic
        image::Image<float> corrected;
        corrected.resize(1, 0, 0, false);
        corrected.band(0).type = image::BandType::Gray;
        ASSERT_EQ(run.runInto<DsmGroundModel>(corrected, run.dsm), 0);
        EXPECT_EQ(run.radiometryWrapper, nullptr);
        EXPECT_EQ(seenByGpu, wrapper);
        EXPECT_EQ(run.radiometryReport.correctionTypes.at({0, 0}), "camera");
        EXPECT_TRUE(run.report.gpuSucceeded);
    }
}

TEST_F(CompositionRun, AWindowBlenderRunKeepsItsFittedWindow)
{
    Composition run;
    run.request.useGpu = GpuUsage::No;
    run.request.blenderParams.blenderType = BlenderType::Window;
    run.request.blenderParams.windowType = WindowType::Ratio;
    run.request.blenderParams.windowAmount = 0.5;
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    ASSERT_EQ(run.dsmRun(), 0);
    // the cameras stand sqrt(120^2 + 40^2) apart
    EXPECT_EQ(run.request.blenderParams.windowType, WindowType::Pixel);
    EXPECT_NEAR(run.request.blenderParams.windowAmount, 0.5 * std::hypot(120.0, 40.0), 1e-9);
}

TEST_F(CompositionRun, ADsmRunNeedsTheVerticalCentre)
{
    Composition run;
    run.request.colorBalance.vertical_center = false;
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    try {
        run.dsmRun();
        FAIL() << "no error";
    } catch (const InvalidInputError& error) {
        EXPECT_STREQ(error.what(), "Image center projection not supported for DSM model");
    }
    EXPECT_FALSE(std::filesystem::exists(run.request.orthoPath));
}

TEST_F(CompositionRun, ObliqueRunsTakeTheAxialFinder)
{
    for (const auto mode : {ObliqueMode::Dense, ObliqueMode::Facade}) {
        Composition run;
        run.request.useGpu = GpuUsage::No;
        run.request.oblique = mode;
        run.request.colorBalance.vertical_center = false; // not needed on the axial path
        run.request.blenderParams.blenderType = BlenderType::Window;
        run.request.blenderParams.windowType = WindowType::Ratio;
        run.request.blenderParams.windowAmount = 0.5;
        run.request.orthoPath = (tempDir / "oblique.tif").string();
        std::string log;
        {
            LogCapture capture(log::Notice);
            ASSERT_EQ(run.dsmRun(), 0);
            log = capture.text();
        }
        const bool facade = mode == ObliqueMode::Facade;
        EXPECT_NE(log.find("Using axial camera finder"), std::string::npos) << log;
        EXPECT_EQ(log.find("assuming a flat facade") != std::string::npos, facade) << log;
        EXPECT_EQ(run.request.blenderParams.windowType, WindowType::Ratio) << "window left alone";
        EXPECT_NE(log.find("Blender window type: Ratio, with parameter 0.5"), std::string::npos) << log;
    }
}

TEST_F(CompositionRun, AFailedMappingStopsBeforeStitching)
{
    Composition run;
    // cameras far from the raster: no tile is seen, no GSD
    run.owned.clear();
    run.owned.push_back(rampCamera(kX0 + 90000, kY0 - 90000));
    run.request.cameras = {{1, run.owned[0].get()}};
    run.request.orthoPath = (tempDir / "ortho.tif").string();
    bool gpuCalled = false;
    const FakeGpu gpu([&](const GpuStitchingInputs&) {
        gpuCalled = true;
        return GpuStitchingResult{Status::Success, ""};
    });
    const int status = run.dsmRun();
    EXPECT_EQ(status, static_cast<int>(Status::CameraMappingFailed));
    EXPECT_FALSE(gpuCalled);
    EXPECT_FALSE(std::filesystem::exists(run.request.orthoPath));
    EXPECT_TRUE(run.report.timings.empty());
}

namespace {

// The whole request over the two ramp cameras: a 260 x 160 raster of 64-pixel tiles north up from
// (kX0, kY0) over flat ground at height 0, every tile named once.
struct WholeComposition {
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    surface::Mesh mesh = planeMesh(kX0 - 500, kY0 - 500, kX0 + 500, kY0 + 500, 0, 0);
    ComposeImageRequest request;
    StitchingReport report;

    WholeComposition()
    {
        owned.push_back(rampCamera(kX0 + 60, kY0 - 50));
        owned.push_back(rampCamera(kX0 + 180, kY0 - 90, 40));
        request.run.cameras = {{1, owned[0].get()}, {2, owned[1].get()}};
        request.run.threads = 2;
        request.run.elevationGsd = 2.0;
        request.run.colorBalance.vertical_center = true;
        request.run.useGpu = GpuUsage::No;
        request.bboxMin = {kX0, kY0 - 160};
        request.bboxMax = {kX0 + 260, kY0};
        request.gsd = 1.0;
        request.crs = "EPSG:32615";
        request.tileSize = 64;
        request.mesh = &mesh;
        request.dsmLoader = [](std::int64_t, std::int64_t, MultiTileOcclusionChecker::Heights& heights) {
            heights.setZero(64, 64);
            return true;
        };
        for (std::int64_t r = 0; r < 160; r += 64)
            for (std::int64_t c = 0; c < 260; c += 64)
                request.tilePositions.push_back({c, r});
    }

    // The cameras' rig corrected by the camera model: exposure 1 ms, f/2, ISO 100 and a band
    // sensitivity of 0.5 give 80 per digital number.
    void correctWithCameraType()
    {
        request.radiometricCorrection = {true, WeatherCondition::Overcast};
        request.radiometryInfo.correctionTypes[{0, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
        kwarel::radiometry::optical::SensorInfo sensor;
        sensor.exposureTime = 0.001f;
        sensor.fNumber = 2.0f;
        sensor.iso = 100;
        sensor.bandSensitivity = {0.5f};
        request.radiometryInfo.sensorInfos["photo.tif"] = sensor;
        // the run's transformation of a 16-bit camera over its full range: values into [0, 1]
        request.imageInfos[{0, 0}] = ImageInfo{1.0 / 65535.0, 0.0, image::UInt16, std::nullopt};
    }
};

} // namespace

// The whole road from the request to the file, DSM and mesh: the raster's size and geo-transform
// are those gdalwarp gives the same box and resolution.
TEST_F(CompositionRun, ComposeImageWritesTheRequestedRaster)
{
    for (const bool useDsm : {true, false}) {
        SCOPED_TRACE(useDsm ? "dsm" : "mesh");
        WholeComposition whole;
        whole.request.useDsm = useDsm;
        whole.request.run.orthoPath = (tempDir / (useDsm ? "dsm.tif" : "mesh.tif")).string();
        ASSERT_EQ(composeWith(whole.request, whole.report), 0);
        EXPECT_EQ(whole.report.requestedSize, (std::pair<std::uint64_t, std::uint64_t>{260, 160}));
        EXPECT_EQ(whole.report.medianGsdSize, (std::pair<std::uint64_t, std::uint64_t>{260, 160}));
        EXPECT_EQ(whole.report.extent, Eigen::Vector2d(260, 160));
        ASSERT_FALSE(whole.report.timings.empty());
        EXPECT_EQ(whole.report.timings.back().key, "Total");
        // the tiles at the right and bottom edges are clipped; their ground still comes from the
        // whole DSM tiles: with both cameras' footprints inside, every such tile is covered
        EXPECT_GT(whole.report.coverage, 0.5);
        const std::unique_ptr<GDALDataset> dataset(
            GDALDataset::Open(whole.request.run.orthoPath.c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(dataset);
        // pixels of the clipped right and bottom tiles under the second camera
        for (const auto& [row, col] : {std::pair{100, 258}, std::pair{140, 200}, std::pair{150, 255}}) {
            std::uint16_t alpha = 0;
            ASSERT_EQ(dataset->GetRasterBand(2)->RasterIO(GF_Read, col, row, 1, 1, &alpha, 1, 1, GDT_UInt16, 0, 0),
                      CE_None);
            EXPECT_NE(alpha, 0) << row << " " << col;
        }
        double transform[6];
        ASSERT_EQ(dataset->GetGeoTransform(transform), CE_None);
        if (!tillora::testing::hasCommand("gdalwarp"))
            continue;
        const auto vrt = (tempDir / "grid.vrt").string();
        tillora::testing::runCommand("gdalwarp -q -overwrite -of VRT -te 500000 4999840 500260 5000000 -tr 1 1 " +
                                     whole.request.run.orthoPath + " " + vrt);
        const std::unique_ptr<GDALDataset> grid(GDALDataset::Open(vrt.c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(grid);
        double gridTransform[6];
        ASSERT_EQ(grid->GetGeoTransform(gridTransform), CE_None);
        EXPECT_EQ(dataset->GetRasterXSize(), grid->GetRasterXSize());
        EXPECT_EQ(dataset->GetRasterYSize(), grid->GetRasterYSize());
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(transform[k], gridTransform[k]) << k;
    }
}

TEST(CompositionTiles, SerpentineOrder)
{
    const Tiler tiler(192, 192, 64, 64, "", Eigen::Matrix3d::Identity());
    std::vector<Eigen::Matrix<std::int64_t, 2, 1>> positions;
    for (std::int64_t r = 0; r < 192; r += 64)
        for (std::int64_t c = 0; c < 192; c += 64)
            positions.push_back({c + 5, r + 7});
    EXPECT_EQ(serpentineTiles(tiler, positions), (std::vector<std::size_t>{0, 1, 2, 5, 4, 3, 6, 7, 8}));
    EXPECT_EQ(serpentineTiles(tiler, {{70, 70}, {65, 100}, {0, 0}}), (std::vector<std::size_t>{0, 4, 4}));
    EXPECT_TRUE(serpentineTiles(tiler, {}).empty());
}

TEST_F(CompositionRun, ComposeImageRefusesBadRequestsBeforeWriting)
{
    struct Case {
        const char* message;
        std::function<void(WholeComposition&)> spoil;
    };
    const Case cases[] = {
        {"Wrong bounding box", [](WholeComposition& w) { w.request.bboxMax.x() = w.request.bboxMin.x(); }},
        {"Missing path to write orthomosaic", [](WholeComposition& w) { w.request.run.orthoPath.clear(); }},
        {"Cannot determine ortho bands from inconsistent input images",
         [](WholeComposition& w) {
             w.owned.push_back(nadirCamera(kX0, kY0, 100, 2));
             w.request.run.cameras[3] = w.owned.back().get();
         }},
        {"All images were disabled. Stitching cannot continue",
         [](WholeComposition& w) {
             for (auto& camera : w.owned)
                 camera->disable();
         }},
        {"DSM loader missing", [](WholeComposition& w) { w.request.dsmLoader = nullptr; }},
    };
    for (const auto& c : cases) {
        WholeComposition whole;
        whole.request.run.orthoPath = (tempDir / "refused.tif").string();
        c.spoil(whole);
        try {
            composeWith(whole.request, whole.report);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const InvalidInputError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(tempDir / "refused.tif")) << c.message;
    }
    WholeComposition whole;
    whole.request.run.orthoPath = (tempDir / "refused.tif").string();
    whole.request.gsd = 0.0;
    EXPECT_THROW(composeWith(whole.request, whole.report), std::invalid_argument);
}

TEST_F(CompositionRun, FreeDiskSpaceIsLoggedBeforeTheOrthoSizeAndOnlyForAFile)
{
    std::string fileRun;
    {
        WholeComposition whole;
        // the line names the orthomosaic's folder
        std::filesystem::create_directories(tempDir / "ortho");
        whole.request.run.orthoPath = (tempDir / "ortho" / "sized.tif").string();
        LogCapture capture(log::Notice);
        EXPECT_EQ(composeWith(whole.request, whole.report), 0);
        fileRun = capture.text();
    }
    const auto freeSpace = fileRun.find("Free disk space  at " + (tempDir / "ortho").string() + ": ");
    const auto size = fileRun.find("Ortho gsd ");
    ASSERT_NE(freeSpace, std::string::npos) << fileRun;
    ASSERT_NE(size, std::string::npos) << fileRun;
    EXPECT_LT(freeSpace, size) << fileRun;

    // a run that hands its tiles to a callback writes no file and logs no free space
    WholeComposition whole;
    whole.request.run.orthoPath.clear();
    std::size_t tiles = 0;
    whole.request.run.tileCallback = [&tiles](std::int64_t, std::int64_t, const image::ImageBase&) { ++tiles; };
    LogCapture capture(log::Notice);
    EXPECT_EQ(composeWith(whole.request, whole.report), 0);
    EXPECT_GT(tiles, 0u);
    EXPECT_EQ(capture.text().find("Free disk space"), std::string::npos) << capture.text();
}

TEST_F(CompositionRun, ObliqueRequestsDropTheVerticalCentre)
{
    WholeComposition whole;
    whole.request.run.oblique = ObliqueMode::Dense;
    whole.request.run.orthoPath = (tempDir / "oblique.tif").string();
    LogCapture capture(log::Info);
    EXPECT_EQ(composeWith(whole.request, whole.report), 0);
    EXPECT_NE(capture.text().find("Changing to center projection for oblique algorithm"), std::string::npos);
}

// The GPU launchers: tables for sparse camera ids, the DSM loader the GPU needs, and the
// composition's GPU attempt through them.
TEST_F(CompositionRun, GpuLaunchersBuildTheTablesAndNeedTheGpuDsmLoader)
{
    Composition run;
    run.request.cameras = {{1, run.owned[0].get()}, {5, run.owned[1].get()}};
    GpuLaunch launch;
    launch.bandRecords = {{{5, 0}, {{2, 0, 0, 0, 0, 0}}}};
    launch.cameraEntries = {{5, {7, 8}}};
    GpuStitchingTables seen;
    int runs = 0;
    launch.pipeline = [&](const GpuStitchingInputs&, const GpuStitchingTables& tables) {
        ++runs;
        seen = tables;
        return GpuStitchingResult{Status::Success, ""};
    };
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    PanSharpener sharpener(false, false, false);
    std::vector<TimingEntry> timings;
    GpuStitchingInputs inputs{run.request.cameras, corrections, tileCameras, false, sharpener, timings};
    {
        LogCapture log(log::Error);
        EXPECT_FALSE(runGpuStitchingDsm(inputs, launch));
        EXPECT_NE(log.text().find("DSM loader for GPU not valid"), std::string::npos);
        EXPECT_EQ(runs, 0);
    }
    inputs.gpuOptions.gpuDsmLoader = [](int, int, auto) { return false; };
    ASSERT_TRUE(runGpuStitchingDsm(inputs, launch));
    // camera id 5 of two cameras: the tables reach it
    ASSERT_EQ(seen.bandCoefficients.size(), 6u);
    EXPECT_EQ(seen.bandCoefficients[5][0][0], 2.0);
    EXPECT_EQ(seen.bandCoefficients[1][0][0], 1.0);
    ASSERT_EQ(seen.cameras.size(), 6u);
    EXPECT_EQ(seen.cameras[5][1], 8u);
    inputs.gpuOptions.gpuDsmLoader = nullptr;
    ASSERT_TRUE(runGpuStitchingMesh(inputs, launch)); // the mesh needs no DSM loader
    EXPECT_EQ(runs, 2);
    // the composition's GPU attempt: a DSM run without the GPU's loader falls back to the CPU
    const FakeGpu gpu(launch.pipeline);
    run.request.orthoPath = (tempDir / "launcher.tif").string();
    run.request.gpu.gpuDsmLoader = nullptr;
    {
        LogCapture log(log::Warning);
        EXPECT_EQ(run.dsmRun(), 0);
        EXPECT_NE(log.text().find("GPU stitching pipline object could not be created"), std::string::npos);
    }
    EXPECT_EQ(run.report.gpuFailureReason, "GPU stitching pipline object could not be created");
    EXPECT_TRUE(std::filesystem::exists(run.request.orthoPath));
    EXPECT_EQ(runs, 2);
    run.request.gpu.gpuDsmLoader = [](int, int, auto) { return false; };
    std::filesystem::remove(run.request.orthoPath);
    EXPECT_EQ(run.dsmRun(), 0);
    EXPECT_TRUE(run.report.gpuSucceeded);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(std::filesystem::exists(run.request.orthoPath)); // the GPU did the work
}

// With radiometric correction the orthomosaic is float and holds the corrected values (80 per
// digital number here); the radiometry report counts the corrected captures.
TEST_F(CompositionRun, ComposeImageAppliesRadiometricCorrection)
{
    const auto read = [](const std::string& path, int col, int row) {
        const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
        double value = 0;
        EXPECT_TRUE(dataset);
        if (dataset) {
            EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, col, row, 1, 1, &value, 1, 1, GDT_Float64, 0, 0),
                      CE_None);
        }
        return value;
    };
    WholeComposition plain;
    plain.request.run.orthoPath = (tempDir / "plain.tif").string();
    ASSERT_EQ(composeWith(plain.request, plain.report), 0);

    WholeComposition corrected;
    corrected.request.run.orthoPath = (tempDir / "corrected.tif").string();
    corrected.correctWithCameraType();
    // the GPU attempt sees the run's wrapper; it fails here and the CPU stitches
    const RadiometryWrapper* seenByGpu = nullptr;
    std::vector<std::string> gpuBandLabels;
    corrected.request.run.useGpu = GpuUsage::Auto;
    const FakeGpu gpu([&](const GpuStitchingInputs& inputs) {
        seenByGpu = inputs.radiometryWrapper;
        gpuBandLabels = inputs.bandLabels;
        return GpuStitchingResult{Status::GpuFailed, "no device"};
    });
    RadiometryReport radiometry;
    ASSERT_EQ(composeWith(corrected.request, corrected.report, radiometry), 0);
    EXPECT_NE(seenByGpu, nullptr);
    // the band labels come from the correction's report taken after colour balancing
    EXPECT_EQ(gpuBandLabels, std::vector<std::string>{"camera"});
    EXPECT_TRUE(radiometry.radiometryApplied);
    EXPECT_GT(radiometry.correctedImageCount, 0u);
    EXPECT_EQ(radiometry.correctionTypes.at({0, 0}), "camera");

    const std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(corrected.request.run.orthoPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(dataset);
    EXPECT_EQ(dataset->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
    for (const auto& [col, row] : {std::pair{10, 10}, std::pair{40, 70}, std::pair{200, 120}}) {
        const double before = read(plain.request.run.orthoPath, col, row);
        ASSERT_GT(before, 100.0) << col << "," << row;
        EXPECT_NEAR(read(corrected.request.run.orthoPath, col, row) / before, 80.0, 0.8) << col << "," << row;
    }
}

// The radiometry report is the correction's own once colour balancing has succeeded: a run
// cancelled in colour balancing leaves the caller's report as it was, a forced GPU run that fails
// afterwards has it.
TEST_F(CompositionRun, TheRadiometryReportFollowsASuccessfulColourBalancing)
{
    WholeComposition cancelled;
    cancelled.request.run.orthoPath = (tempDir / "cancelled.tif").string();
    cancelled.correctWithCameraType();
    cancelled.request.run.progress = [](float) { return false; };
    RadiometryReport untouched;
    untouched.discardedImageCount = 7;
    EXPECT_EQ(composeWith(cancelled.request, cancelled.report, untouched), static_cast<int>(Status::Cancelled));
    EXPECT_EQ(untouched.discardedImageCount, 7u);
    EXPECT_TRUE(untouched.correctionTypes.empty());
    EXPECT_FALSE(std::filesystem::exists(cancelled.request.run.orthoPath));

    WholeComposition forced;
    forced.request.run.orthoPath = (tempDir / "forced.tif").string();
    forced.correctWithCameraType();
    forced.request.run.useGpu = GpuUsage::Yes;
    const FakeGpu gpu([](const GpuStitchingInputs&) {
        return GpuStitchingResult{Status::GpuFailed, "no device"};
    });
    RadiometryReport taken;
    taken.discardedImageCount = 7;
    EXPECT_EQ(composeWith(forced.request, forced.report, taken), static_cast<int>(Status::GpuFailed));
    EXPECT_EQ(taken.discardedImageCount, 0u);
    EXPECT_EQ(taken.correctionTypes.at({0, 0}), "camera");
    ASSERT_EQ(forced.report.timings.size(), 1u); // no stitching timings after a forced GPU failure
    EXPECT_EQ(forced.report.timings.front().key, "Total");
}

// The orthomosaic names the correction its bands received in its XMP, where exiftool and GDAL read
// it; an uncorrected run hands the writer its one empty label.
TEST_F(CompositionRun, TheOrthomosaicNamesItsRadiometricCorrection)
{
    if (!tillora::testing::hasCommand("exiftool") || !tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "exiftool or gdalinfo not installed";
    const struct {
        const char* name;
        bool corrected;
        const char* label;
        const char* xmp;
    } cases[] = {{"plain", false, "", "<kwarel:RadiometricCorrection/>"},
                 {"corrected", true, "camera", "<kwarel:RadiometricCorrection>camera</kwarel:RadiometricCorrection>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WholeComposition whole;
        whole.request.run.orthoPath = (tempDir / (std::string(c.name) + ".tif")).string();
        if (c.corrected)
            whole.correctWithCameraType();
        ASSERT_EQ(composeWith(whole.request, whole.report), 0);
        const auto exif = tillora::testing::runCommand("exiftool -s -s -s -XMP-kwarel:RadiometricCorrection " +
                                                       whole.request.run.orthoPath);
        EXPECT_EQ(exif.substr(0, exif.find_last_not_of("\r\n") + 1), c.label) << exif;
        const auto info = tillora::testing::runCommand("gdalinfo -mdd xml:XMP " + whole.request.run.orthoPath);
        EXPECT_NE(info.find(c.xmp), std::string::npos) << info;
    }
}
