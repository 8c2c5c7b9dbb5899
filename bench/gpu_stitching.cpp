// The GPU stitching run on the software Vulkan device beside gdalwarp of the same photos onto the
// same grid and beside the CPU stitching run, in the same process; the image loader beside
// cv::imread + cv::cvtColor, and the CPU blending of device tiles beside OpenCV's feather blender.
// On Mesa's software driver the figures measure the GPU path with a CPU playing the device.
// Run: build/bench/gpu_stitching_bench --benchmark_min_time=0.1
#include "BenchMemory.h"
#include "BenchStitchingCameras.h"
#include "VulkanTestSupport.h"

#include "stitching/Blender.h"
#include "stitching/GpuStitching.h"
#include "stitching/cpuStitchingProcessing.h"
#include "stitching/gpuHelper.h"
#include "stitching/gpuStitchingProcessing.h"

#include "gpuPipelineOverride.h"

#include "geocamera/GeolocatedCamera.h"
#include "ioimage/Library.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>
#include <Eigen/Geometry>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/blenders.hpp>

#include <cstdio>
#include <filesystem>
#include <random>

using namespace corv;
using namespace corv::stitching;

namespace {

// Passed to the stitching runs and to OpenCV. The gdalwarp arguments spell the same number out as
// NUM_THREADS=8, so a change here has to be made there too.
constexpr int kThreads = 8;
constexpr double kHeight = 100; // focal 1000 px: 0.1 m per photo pixel
// Equals kHeight / focal length = 100 / 1000. The output grid has the same spacing as the photos,
// so one photo pixel covers one mosaic pixel.
constexpr double kGsd = 0.1;
// Easting and northing of the outer top left corner of the mosaic. Rows count downwards from kY0,
// so northings inside the grid are smaller than it.
constexpr double kX0 = 500000.0;
constexpr double kY0 = 5000000.0;

// Picks the first device that reports itself as a CPU and returns its index in the given list.
// gpuRun installs it as the selector, so that a machine with a real GPU still measures the
// software driver.
std::size_t softwareDevice(const std::vector<vk::PhysicalDevice>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu) return i;
    // Throws instead of falling back to another device, whose figures would not be comparable with
    // the CPU runs.
    throw std::runtime_error("no CPU Vulkan device");
}

// A 3 x 3 grid of nadir cameras 60 m by 50 m apart, each showing a brighton_beach photo reduced to
// 1000 x 750 pixels, written as a GeoTIFF with its nadir geotransform for gdalwarp.
struct Scene {
    // Owns the cameras that the map below refers to by plain pointer, so it has to live as long as
    // the map is in use.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    std::vector<std::string> photoPaths;
    // Ground rectangle of each photo as its minimum and maximum corner in metres. Entry k belongs
    // to the camera with id k + 1.
    std::vector<std::pair<Eigen::Vector2d, Eigen::Vector2d>> footprints;
    DsmTileSource dsm;
    std::string folder = (std::filesystem::temp_directory_path() / "tillora_gpu_stitching_bench").string();
    // The grid is exactly the union of the nine footprints. Three photos 100 m wide at 60 m steps
    // span 220 m, or 2200 columns, and three 75 m high at 50 m steps span 175 m, or 1750 rows.
    std::int64_t rows = 1750;
    std::int64_t cols = 2200;
    // Set as the last step of the constructor, so that each early return leaves it false. The
    // stitching and gdalwarp benchmarks check it and skip themselves when the photos could not be
    // prepared.
    bool ready = false;

    Scene()
    {
        const auto data = tillora::testing::sharedData("brighton_beach");
        if (!data) return;
        std::filesystem::create_directories(folder);
        OGRSpatialReference srs;
        // UTM zone 15N, the same system the tilers are given as EPSG:32615.
        srs.importFromEPSG(32615);
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        for (int i = 0; i < 9; ++i) {
            const cv::Mat bgr = cv::imread((*data / ("DJI_00" + std::to_string(18 + i) + ".JPG")).string(),
                                           cv::IMREAD_REDUCED_COLOR_4);
            if (bgr.empty()) return;
            // Photo centre. The half photo sizes, 50 m and 37.5 m, put the first photo's corner on
            // the grid origin. For i = 4 the centre is 110 m east and 87.5 m south of that origin.
            const double x = kX0 + 50 + 60.0 * (i % 3), y = kY0 - 37.5 - 50.0 * (i / 3);
            const std::string path = folder + "/photo" + std::to_string(i) + ".tif";
            // Owned by the loop body, so the dataset is closed and flushed to disk at the end of
            // each pass, before a benchmark opens the file.
            std::unique_ptr<GDALDataset> file(driver->Create(path.c_str(), bgr.cols, bgr.rows, 3, GDT_Byte, nullptr));
            // North-up geotransform, starting from the outer corner of the top left pixel. The
            // negative last term makes northing fall as the row grows. For the first photo the
            // origin is (500000, 5000000).
            double transform[6] = {x - bgr.cols / 2.0 * kGsd, kGsd, 0, y + bgr.rows / 2.0 * kGsd, 0, -kGsd};
            file->SetGeoTransform(transform);
            file->SetSpatialRef(&srs);
            std::vector<cv::Mat> planes;
            cv::split(bgr, planes);
            // OpenCV splits the photo into blue, green, red, while the GeoTIFF is written red
            // first. Plane 2 - b therefore goes to band b + 1.
            for (int b = 0; b < 3; ++b)
                if (file->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, bgr.cols, bgr.rows, planes[2 - b].data,
                                                         bgr.cols, bgr.rows, GDT_Byte, 0, 0) != CE_None)
                    return;
            photoPaths.push_back(path);
            geocamera::PlacedRigCamera lens;
            lens.kind = geocamera::CameraKind::Perspective;
            lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
            lens.internals.tangential = {0, 0};
            // With the principal point in the photo centre, a focal length of 1000 px and a height
            // of 100 m over flat ground, the camera places pixels where the geotransform above
            // does. gdalwarp and the stitcher thus work on the same geometry.
            lens.internals.principalPoint = {bgr.cols / 2.0, bgr.rows / 2.0};
            lens.internals.affine = {0, 0};
            lens.internals.focalLength = 1000;
            lens.internals.aspectRatio = 1;
            lens.rows = bgr.rows;
            lens.cols = bgr.cols;
            auto camera = tillora::bench::nadirRgbCapture({}, lens, 1000.0, bgr.rows, bgr.cols, x, y, kHeight, path);
            // Ids start at 1, and tileCameras relies on that offset. The pointer stays valid after
            // the move into owned below, because moving a unique_ptr does not move the object it
            // holds.
            cameras.emplace(i + 1, camera.get());
            footprints.push_back({{x - bgr.cols / 2.0 * kGsd, y - bgr.rows / 2.0 * kGsd},
                                  {x + bgr.cols / 2.0 * kGsd, y + bgr.rows / 2.0 * kGsd}});
            owned.push_back(std::move(camera));
        }
        // Flat ground at elevation zero, sized to the requested tile. The GPU runs fill their
        // heights with zeros as well, so both paths stitch over the same surface.
        dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        ready = true;
    }

    // Maps (column, row, 1) to easting and northing. Column 2200, row 1750 gives (500220,
    // 4999825), the lower right corner of the grid.
    Eigen::Matrix3d matrix() const
    {
        Eigen::Matrix3d m;
        m << kGsd, 0, kX0, 0, -kGsd, kY0, 0, 0, 1;
        return m;
    }

    // The cameras whose footprint meets each tile.
    TileCameraLists tileCameras(const Tiler& tiler) const
    {
        // Tests each tile against each footprint by rectangle overlap. The result is handed to the
        // GPU run ready made, outside its timed loop.
        TileCameraLists lists;
        for (std::uint64_t t = 0; t < tiler.tileCount(); ++t) {
            const auto info = tiler.tileInfo(std::uint64_t(t));
            // Tile edges in metres. A tile starting at column 1024 with 1024 columns spans 102.4 m
            // to 204.8 m east of the origin. It misses the first photo column, which ends at 100
            // m, and meets the other two.
            const double x0 = kX0 + info.colOffset * kGsd, x1 = x0 + info.cols * kGsd;
            const double y1 = kY0 - info.rowOffset * kGsd, y0 = y1 - info.rows * kGsd;
            // Taken before the overlap test, so a tile that no camera meets still gets an entry,
            // with an empty list.
            auto& ids = lists[std::size_t(t)];
            for (std::size_t k = 0; k < footprints.size(); ++k) {
                const auto& [lo, hi] = footprints[k];
                // The comparisons are strict, so a footprint that merely touches the tile's edge
                // is left out.
                if (lo.x() < x1 && hi.x() > x0 && lo.y() < y1 && hi.y() > y0) ids.push_back(k + 1);
            }
        }
        return lists;
    }
};

Scene& scene()
{
    // Built on the first call and shared by the later ones. It cannot be a plain global, because
    // the constructor asks GDAL for its GTiff driver, which main registers first. The benchmarks
    // call this ahead of their loops, so writing the photos is not timed.
    static Scene instance;
    return instance;
}

// One place for the settings of the fast and the deghosting variants, so that the GPU and the CPU
// runs blend with the same parameters. The 15 images allowed for deghosting exceed the nine
// cameras of the scene.
BlenderParameters blenderOf(bool deghost)
{
    BlenderParameters blender;
    blender.blenderType = deghost ? BlenderType::NadirsRobust : BlenderType::Window;
    blender.windowType = WindowType::Pixel;
    blender.windowAmount = 10;
    blender.numImages = deghost ? 15 : 2;
    return blender;
}

void perRun(benchmark::State& state, const Scene& s)
{
    // A rate counter is divided by the elapsed time, so the value handed over is the total over
    // the iterations. One run contributes 1750 x 2200 / 1e6 = 3.85 megapixels.
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(s.rows * s.cols) / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
    // VmHWM is the kernel's high-water mark of resident memory for the whole process. The callers
    // call resetPeakRss just before their loops, and the value is read here after the loop.
    state.counters["peak_RSS_MiB"] = tillora::bench::statusMiB("VmHWM:");
}

void gpuRun(benchmark::State& state, bool deghost)
{
    auto& s = scene();
    if (!s.ready) return state.SkipWithError("brighton_beach photos not found");
    // The benchmark argument is the side of a square tile in pixels. The tiler and the camera
    // lists are prepared once, outside the timing.
    const Tiler tiler(s.rows, s.cols, state.range(0), state.range(0), "EPSG:32615", s.matrix());
    const TileCameraLists lists = s.tileCameras(tiler);
    BlenderParameters blender = blenderOf(deghost);
    const std::string outputPath = s.folder + "/gpu.tif";
    GpuStitchingOptions options;
    // Stands in for reading elevations: it writes zeros straight into the height view it is given,
    // matching the flat ground of the scene.
    options.gpuDsmLoader = [](int, int, vulkan::HeightView heights) {
        heights.setZero();
        return true;
    };
    // In force during the loop and cleared after it, so that the software device is not forced on
    // later users of the override.
    gpuDeviceSelectorOverride() = softwareDevice;
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        // Each iteration has to create its output anew, not meet the file left by the one before.
        // The removal is part of the timed work.
        std::filesystem::remove(outputPath);
        PanSharpener panSharpener(false, false, false);
        const auto result = gpuStitchingProcessing<std::uint8_t, DsmGroundModel>(
            s.cameras, s.dsm, nullptr, kGsd, 1.0, tiler, {}, lists, {}, true, false, blender, {}, kThreads, false,
            outputPath, "", "", {}, log::Warning, options, {}, nullptr, nullptr, panSharpener);
        if (result.status != Status::Success) return state.SkipWithError(("GPU run failed: " + result.message).c_str());
    }
    gpuDeviceSelectorOverride() = nullptr;
    perRun(state, s);
}
void BM_GpuStitchingFast(benchmark::State& state) { gpuRun(state, false); }
void BM_GpuStitchingDeghostBlendedOnCpu(benchmark::State& state) { gpuRun(state, true); }

// The part of a whole run spent before the first tile: the device opened and the pipeline built
// (on the software driver its shaders are compiled to machine code here).
void BM_GpuContextAndPipelineCreation(benchmark::State& state)
{
    auto& s = scene();
    if (!s.ready) return state.SkipWithError("brighton_beach photos not found");
    const Tiler tiler(s.rows, s.cols, 1024, 1024, "EPSG:32615", s.matrix());
    const TileCameraLists lists = s.tileCameras(tiler);
    // Serves mostly as a source of default values: the fields not set here go into the long
    // argument list below as the struct initialises them.
    GpuStitchingSetup setup;
    setup.tiler = &tiler;
    setup.tileCameras = &lists;
    setup.verticalCentre = true;
    setup.blender = blenderOf(false);
    setup.maxThreads = kThreads;
    setup.options.gpuDsmLoader = [](int, int, vulkan::HeightView heights) {
        heights.setZero();
        return true;
    };
    for (auto _ : state) {
        // Created inside the loop because opening the device is part of what is measured. It is
        // declared before gpu, which is built on it, so gpu is destroyed first. Both destructors
        // run within the timed iteration.
        auto context = corv::vulkan::testing::softwareContext();
        auto gpu = createGpuStitching(s.cameras, tiler, lists, setup.verticalCentres, setup.verticalCentre,
                                      setup.oblique, setup.colorBalance, setup.radiometry, setup.maxThreads,
                                      setup.blender, setup.failureLogLevel, setup.debugTilesPath, *context,
                                      setup.options, setup.fillOcclusionHoles);
        benchmark::DoNotOptimize(gpu.get());
    }
}

void cpuRun(benchmark::State& state, bool deghost)
{
    auto& s = scene();
    if (!s.ready) return state.SkipWithError("brighton_beach photos not found");
    const Tiler tiler(s.rows, s.cols, state.range(0), state.range(0), "EPSG:32615", s.matrix());
    std::vector<std::size_t> tiles;
    // Lists every tile of the grid, so the CPU run covers the same area as the GPU run.
    for (std::uint64_t i = 0; i < tiler.tileCount(); ++i) tiles.push_back(static_cast<std::size_t>(i));
    // The CPU run takes a camera finder built from the camera positions, where the GPU run takes
    // the per-tile lists of tileCameras. Building the finder is not timed.
    const TwoDTreeCameraFinder finder(cameraFinderPositions(s.cameras, true));
    const BlenderParameters blender = blenderOf(deghost);
    const std::string path = s.folder + "/cpu.tif";
    std::vector<TimingEntry> timings;
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        std::filesystem::remove(path);
        // Coverage and timings are filled by the run through the argument list. The timings are
        // cleared first, so entries do not pile up over the iterations.
        double coverage = 0.0;
        timings.clear();
        PanSharpener panSharpener(false, false, false);
        RadiometryReport radiometryReport;
        const int status = cpuStitchingProcessing<std::uint8_t, DsmGroundModel, TwoDTreeCameraFinder>(
            s.cameras, s.dsm, kGsd, 1.0, tiler, tiles, finder, {}, {}, blender, {}, {}, {}, kThreads, false, deghost,
            path, "", {}, {}, nullptr, radiometryReport, {}, coverage, timings, panSharpener);
        // This function reports success as the integer 0, unlike the GPU run, which returns a
        // result with a status and a message.
        if (status != 0) return state.SkipWithError("CPU run failed");
    }
    perRun(state, s);
}
void BM_CpuStitchingFast(benchmark::State& state) { cpuRun(state, false); }
void BM_CpuStitchingDeghost(benchmark::State& state) { cpuRun(state, true); }

void BM_GdalwarpBilinearSamePhotos(benchmark::State& state)
{
    auto& s = scene();
    if (!s.ready) return state.SkipWithError("brighton_beach photos not found");
    std::vector<GDALDatasetH> sources;
    // The photos are opened once and stay open for all iterations, so opening them is not timed
    // and GDAL's block cache can serve pixels read earlier.
    for (const auto& p : s.photoPaths) sources.push_back(GDALOpen(p.c_str(), GA_ReadOnly));
    // The extent of the mosaic grid: 500000 to 500220 east and 4999825 to 5000000 north. The
    // strings are named variables because the argument array below keeps pointers into them.
    const std::string xmin = std::to_string(kX0), ymin = std::to_string(kY0 - s.rows * kGsd),
                      xmax = std::to_string(kX0 + s.cols * kGsd), ymax = std::to_string(kY0);
    // The extent goes in as xmin ymin xmax ymax, and at 0.1 m per pixel gives the same 2200 x 1750
    // grid. An error threshold of 0 makes gdalwarp transform each pixel exactly instead of
    // interpolating between transformed points. The list has to end with a null pointer.
    const char* arguments[] = {"-multi", "-wo", "NUM_THREADS=8", "-r", "bilinear", "-et", "0", "-te", xmin.c_str(),
                               ymin.c_str(), xmax.c_str(), ymax.c_str(), "-tr", "0.1", "0.1", "-co", "TILED=YES",
                               "-co", "COMPRESS=LZW", "-dstalpha", nullptr};
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(arguments), nullptr);
    const std::string path = s.folder + "/warped.tif";
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        std::filesystem::remove(path);
        int failed = 0;
        // With a path and no destination dataset, GDALWarp creates the output file itself.
        GDALDatasetH out =
            GDALWarp(path.c_str(), nullptr, static_cast<int>(sources.size()), sources.data(), options, &failed);
        if (out == nullptr || failed) state.SkipWithError("gdalwarp failed");
        // Closing flushes the remaining blocks to disk. It sits inside the loop so that writing
        // the file is part of the measured time, as it is for the mosaics.
        GDALClose(out);
    }
    GDALWarpAppOptionsFree(options);
    for (auto h : sources) GDALClose(h);
    perRun(state, s);
}

// A full-size brighton_beach JPEG into the four-channel upload buffer.
void BM_GpuImageLoaderJpegToRgba(benchmark::State& state)
{
    const auto data = tillora::testing::sharedData("brighton_beach");
    if (!data) return state.SkipWithError("brighton_beach photos not found");
    const std::string path = (*data / "DJI_0019.JPG").string();
    // Opened to learn the photo's size, from which the lens, the camera and the buffer are set up.
    const std::unique_ptr<GDALDataset> file(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    const int cols = file->GetRasterXSize(), rows = file->GetRasterYSize();
    auto lens = geocamera::PlacedRigCamera();
    lens.rows = rows, lens.cols = cols;
    const geocamera::GeolocatedCamera camera(
        {}, {lens}, 1000.0, rows, cols, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), {path},
        {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
         image::BandInfo(image::BandType::Blue)},
        0, 0, 0, 0, 0, "", "camera");
    // The id 1 is the one the loader is asked for in the loop below.
    const CameraMap cameras{{1, &camera}};
    const ImageLoader loader{GpuRgba8, std::uint64_t(cols), &cameras, nullptr};
    // Four bytes per pixel, allocated once, so the loop measures loading without the allocation of
    // the target.
    std::vector<std::uint8_t> buffer(std::size_t(cols) * rows * 4);
    for (auto _ : state)
        if (!loader(1, 0, buffer.size(), buffer.data())) return state.SkipWithError("load failed");
    // Counts the decoded bytes written to the buffer, not the size of the JPEG. The OpenCV
    // benchmark counts the same way, so the two rates can be compared.
    state.counters["MB/s"] =
        benchmark::Counter(double(buffer.size()) / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_OpenCvImreadCvtColorRgba(benchmark::State& state)
{
    const auto data = tillora::testing::sharedData("brighton_beach");
    if (!data) return state.SkipWithError("brighton_beach photos not found");
    const std::string path = (*data / "DJI_0019.JPG").string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR);
        cv::Mat rgba;
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
        // Width x height x 4, the size of the four-channel result.
        bytes = rgba.total() * rgba.elemSize();
        benchmark::DoNotOptimize(rgba.data);
    }
    state.counters["MB/s"] = benchmark::Counter(double(bytes) / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

// 15 layers of a 1024 x 1024 RGB tile (blended on 1 and on 8 threads): a photo crop each, shifted and noisy, with ramp weights.
struct BlendLayers {
    static constexpr int side = 1024, count = 15;
    std::vector<cv::Mat> rgb; // CV_8UC3
    std::vector<cv::Mat> weights; // CV_16U
    BlendLayers()
    {
        const auto data = tillora::testing::sharedData("brighton_beach");
        cv::Mat photo = data ? cv::imread((*data / "DJI_0019.JPG").string(), cv::IMREAD_COLOR) : cv::Mat();
        if (photo.empty()) photo = cv::Mat(2048, 2048, CV_8UC3, cv::Scalar(90, 120, 150));
        // A fixed seed gives the same noise in each process, so figures from different runs refer
        // to the same layers.
        cv::RNG rng(3);
        for (int k = 0; k < count; ++k) {
            // The clone is needed because the noise is added in place. Without it the noise would
            // go into the shared photo and build up in the overlapping crops.
            cv::Mat layer = photo(cv::Rect(k * 7, k * 5, side, side)).clone();
            cv::Mat noise(side, side, CV_8UC3);
            // The upper bound is exclusive, so the noise is 0 to 7. The addition below saturates
            // at 255.
            rng.fill(noise, cv::RNG::UNIFORM, 0, 8);
            layer += noise;
            rgb.push_back(layer);
            cv::Mat w(side, side, CV_16U);
            // The sum is largest at r = c = 1023, k = 14: 13299 + 7161 + 1358 = 21818. Weights
            // therefore run from 1000 to 22818, which is never zero and fits 16 bits.
            for (int r = 0; r < side; ++r)
                for (int c = 0; c < side; ++c) w.at<std::uint16_t>(r, c) = std::uint16_t(1000 + (r * 13 + c * 7 + k * 97) % 60000);
            weights.push_back(w);
        }
    }
};
const BlendLayers& blendLayers()
{
    static const BlendLayers layers;
    return layers;
}

void BM_BlendTileOnCpu(benchmark::State& state)
{
    const auto& in = blendLayers();
    const int side = BlendLayers::side;
    auto lens = geocamera::PlacedRigCamera();
    // Describes the bands and size of the layers. The pixels themselves come from memory through
    // results.
    const geocamera::GeolocatedCamera camera(
        {}, {lens}, 1000.0, side, side, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), {"none"},
        {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
         image::BandInfo(image::BandType::Blue)},
        0, 0, 0, 0, 0, "", "camera");
    const CameraMap cameras{{1, &camera}};
    BlenderParameters blender;
    blender.blenderType = BlenderType::NadirsRobust;
    blender.numImages = BlendLayers::count;
    // Copies the prepared layers into the structure that the blender takes, replacing whatever the
    // previous iteration left there.
    const auto fill = [&](vulkan::TileResults& results) {
        results = {};
        for (int k = 0; k < BlendLayers::count; ++k) {
            auto image = std::make_unique<image::Image<std::uint8_t>>();
            image->resize(3, side, side, true);
            std::vector<cv::Mat> planes;
            cv::split(in.rgb[std::size_t(k)], planes);
            // Turns OpenCV's blue, green, red planes into red, green, blue bands. Planes made by
            // split are stored without row padding, so one copy per band is enough.
            for (int b = 0; b < 3; ++b)
                std::memcpy(image->band(std::size_t(b)).pixels.data(), planes[std::size_t(2 - b)].data,
                            std::size_t(side) * side);
            results.nearestImages.push_back(std::move(image));
            image::Matrix<std::uint16_t> w(side, side);
            // Two bytes per weight.
            std::memcpy(w.data(), in.weights[std::size_t(k)].data, std::size_t(side) * side * 2);
            results.blendWeights.push_back(std::move(w));
        }
        results.nearestMaps.push_back(image::Matrix<std::int32_t>::Zero(side, side));
    };
    vulkan::TileResults results;
    // Lives outside the loop, so what one call leaves in it is there for the next.
    std::unique_ptr<image::ImageBase> slot;
    for (auto _ : state) {
        // Refilling 15 layers is kept out of the timing, yet has to happen per iteration so that
        // each blend starts from the same input.
        state.PauseTiming();
        fill(results);
        state.ResumeTiming();
        blendTileOnCpu<std::uint8_t>(slot, results, cameras, blender, {0, 0, side, side},
                                     static_cast<std::size_t>(state.range(0)), kGsd);
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(side) * side / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_OpenCvFeatherBlender(benchmark::State& state)
{
    const auto& in = blendLayers();
    const int side = BlendLayers::side;
    // FeatherBlender takes signed 16-bit layers. They are converted once up front, so the loop
    // times blending alone.
    std::vector<cv::Mat> shorts(in.rgb.size());
    for (std::size_t k = 0; k < in.rgb.size(); ++k) in.rgb[k].convertTo(shorts[k], CV_16SC3);
    // Every pixel of every layer counts as valid. The blender derives its own weights from the
    // distance to the mask's border, so the ramp weights are not used here.
    const cv::Mat mask(side, side, CV_8U, cv::Scalar(255));
    cv::setNumThreads(kThreads);
    for (auto _ : state) {
        cv::detail::FeatherBlender blender(0.02f);
        // The order matters: prepare sets up zeroed sums, feed adds each weighted layer to them,
        // and blend divides by the summed weights.
        blender.prepare(cv::Rect(0, 0, side, side));
        for (const auto& layer : shorts) blender.feed(layer, mask, cv::Point(0, 0));
        cv::Mat out, outMask;
        blender.blend(out, outMask);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(side) * side / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

// The argument is the tile side. Wall-clock time is used because the work is spread over other
// threads, whose CPU time the main thread's clock would not show.
BENCHMARK(BM_GpuStitchingFast)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuContextAndPipelineCreation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuStitchingDeghostBlendedOnCpu)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpuStitchingFast)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpuStitchingDeghost)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalwarpBilinearSamePhotos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GpuImageLoaderJpegToRgba)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvImreadCvtColorRgba)->Unit(benchmark::kMillisecond)->UseRealTime();
// Here the argument is the number of blending threads, not a tile side.
BENCHMARK(BM_BlendTileOnCpu)->Arg(1)->Arg(kThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvFeatherBlender)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Mesa's software driver and a private session folder, set before the Vulkan loader opens
    try {
        // Called for its set-up effects; the context it returns is dropped at once. A failure is
        // swallowed so that the benchmarks that need no Vulkan can still run.
        corv::vulkan::testing::softwareContext();
    } catch (const std::exception&) {
    }
    kwarel::ioimage::initialize(); // GDAL drivers and the XMP namespaces the mosaic writer uses
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removes the photos and mosaics once the benchmarks are done with them.
    std::filesystem::remove_all(scene().folder);
    kwarel::ioimage::deinitialize();
    return 0;
}
