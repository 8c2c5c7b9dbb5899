// The CPU stitching run beside gdalwarp of the same photos onto the same grid in the same run,
// and the kernel sampling beside OpenCV's bilinear remap of the same positions.
// Run: build/bench/cpu_stitching_bench --benchmark_min_time=0.1
#include "BenchStitchingCameras.h"
#include "stitching/KernelSampling.h"
#include "stitching/TileMapping.h"
#include "stitching/cpuStitchingProcessing.h"

#include "geocamera/GeolocatedCamera.h"
#include "ioimage/Library.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>
#include <Eigen/Geometry>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;

namespace {

constexpr int kThreads = 8;
constexpr int kPhoto = 1000;     // photo side in pixels
constexpr double kHeight = 100;  // flight height; focal kPhoto gives 0.1 m per photo pixel
constexpr double kGsd = 0.1;
constexpr double kX0 = 500000.0;
constexpr double kY0 = 5000000.0;

// A perspective lens without tangential or affine terms, its principal point at the photo centre
// (500, 500) and its focal length equal to the photo side of 1000 pixels.
geocamera::PlacedRigCamera lens()
{
    geocamera::PlacedRigCamera lens;
    lens.kind = geocamera::CameraKind::Perspective;
    lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
    lens.internals.tangential = {0, 0};
    lens.internals.principalPoint = {kPhoto / 2.0, kPhoto / 2.0};
    lens.internals.affine = {0, 0};
    lens.internals.focalLength = kPhoto;
    lens.internals.aspectRatio = 1;
    lens.rows = kPhoto;
    lens.cols = kPhoto;
    return lens;
}

// A 3 x 3 grid of nadir cameras 60 m apart, 8-bit RGB photos of noise, each also written as a
// GeoTIFF with its nadir geotransform for gdalwarp.
struct Scene {
    // Owns the cameras. The map below holds plain pointers to the same objects, so this vector
    // must keep them for as long as the map is in use.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    std::vector<std::string> photoPaths;
    DsmTileSource dsm;
    std::string folder = (std::filesystem::temp_directory_path() / "tillora_cpu_stitching_bench").string();
    // 2200 pixels of 0.1 m make a mosaic 220 m wide. Camera centres lie 50, 110 and 170 m from its
    // edge and each photo reaches 50 m to either side, so the photos cover it exactly from 0 to
    // 220 m.
    std::int64_t rows = 2200;
    std::int64_t cols = 2200;

    Scene()
    {
        std::filesystem::create_directories(folder);
        std::mt19937 random(5);
        std::uniform_int_distribution<int> value(0, 255);
        OGRSpatialReference srs;
        srs.importFromEPSG(32615);
        // The driver is found only once GDAL's drivers are registered, so main must initialise the
        // library before the first call of scene().
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        for (int i = 0; i < 9; ++i) {
            // The index runs along a row first. Camera 5 is column 2, row 1, which gives x =
            // 500000 + 50 + 120 = 500170 and y = 5000000 - 50 - 60 = 4999890.
            const double x = kX0 + 50 + 60.0 * (i % 3);
            const double y = kY0 - 50 - 60.0 * (i / 3);
            auto photo = std::make_unique<image::Image<std::uint8_t>>();
            photo->resize(3, kPhoto, kPhoto, true);
            const image::BandType types[3] = {image::BandType::Red, image::BandType::Green, image::BandType::Blue};
            for (int b = 0; b < 3; ++b) {
                photo->band(b).type = types[b];
                for (Eigen::Index k = 0; k < photo->band(b).pixels.size(); ++k)
                    photo->band(b).pixels.data()[k] = static_cast<std::uint8_t>(value(random));
            }
            const std::string path = folder + "/photo" + std::to_string(i) + ".tif";
            // The pointer closes the dataset at the end of each pass, which writes out what GDAL
            // still holds, so the files are complete before the gdalwarp benchmark opens them.
            std::unique_ptr<GDALDataset> file(driver->Create(path.c_str(), kPhoto, kPhoto, 3, GDT_Byte, nullptr));
            // Origin at the photo's top left corner and a negative row step, since rows run south.
            // For camera 0 the corner is (500000, 5000000), the same as the mosaic's.
            double transform[6] = {x - kPhoto / 2.0 * kGsd, kGsd, 0, y + kPhoto / 2.0 * kGsd, 0, -kGsd};
            file->SetGeoTransform(transform);
            file->SetSpatialRef(&srs);
            // GDAL counts bands from 1, the image from 0. A failed write throws, so no benchmark
            // goes on with a partly written photo.
            for (int b = 0; b < 3; ++b)
                if (file->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, kPhoto, kPhoto, photo->band(b).pixels.data(),
                                                         kPhoto, kPhoto, GDT_Byte, 0, 0) != CE_None)
                    throw std::runtime_error("cannot write " + path);
            photoPaths.push_back(path);
            std::vector<std::unique_ptr<image::ImageBase>> images;
            // From here on the photo belongs to the capture, so its pixels had to be written to
            // the GeoTIFF before this move.
            images.push_back(std::move(photo));
            auto camera = tillora::bench::nadirRgbCapture(std::move(images), lens(), double(kPhoto), kPhoto, kPhoto, x,
                                                          y, kHeight, path);
            // Keys run from 1 to 9. The plain pointer is taken before the owner moves into the
            // vector and stays valid, because moving a unique_ptr does not move the camera itself.
            cameras.emplace(i + 1, camera.get());
            owned.push_back(std::move(camera));
        }
        // Flat ground at height zero: every requested tile gets a grid of its own size filled with
        // zeros and is reported as loaded.
        dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
    }

    // Maps column, row, 1 to map coordinates: the corner (0, 0) gives (500000, 5000000) and (2200,
    // 2200) gives (500220, 4999780).
    Eigen::Matrix3d matrix() const
    {
        Eigen::Matrix3d m;
        m << kGsd, 0, kX0, 0, -kGsd, kY0, 0, 0, 1;
        return m;
    }
};

// Built on the first call and shared by the stitching and gdalwarp benchmarks, which both call it
// before their loops, so writing the photos is not measured.
Scene& scene()
{
    static Scene instance;
    return instance;
}

// Body of both stitching benchmarks. The tiler, the list of all its tiles and the camera finder
// are made once before the loop; each iteration then stitches the full mosaic into a file.
void wholeRun(benchmark::State& state, bool sequential)
{
    auto& s = scene();
    const Tiler tiler(s.rows, s.cols, state.range(0), state.range(0), "EPSG:32615", s.matrix());
    std::vector<std::size_t> tiles;
    for (std::uint64_t i = 0; i < tiler.tileCount(); ++i)
        tiles.push_back(static_cast<std::size_t>(i));
    const TwoDTreeCameraFinder finder(cameraFinderPositions(s.cameras, true));
    BlenderParameters blender;
    blender.blenderType = BlenderType::Nadirs;
    blender.numImages = 3;
    const std::string path = s.folder + "/mosaic.tif";
    std::vector<TimingEntry> timings;
    for (auto _ : state) {
        // Removes the mosaic of the previous iteration, or of an earlier run, so each pass creates
        // its file anew.
        std::filesystem::remove(path);
        double coverage = 0.0;
        // Cleared on each pass, so the per-phase counters after the loop describe the last
        // iteration only, not a sum.
        timings.clear();
        PanSharpener panSharpener(false, false, false);
        RadiometryReport radiometryReport;
        const int status = cpuStitchingProcessing<std::uint8_t, DsmGroundModel, TwoDTreeCameraFinder>(
            s.cameras, s.dsm, kGsd, 1.0, tiler, tiles, finder, {}, {}, blender, {}, {}, {}, kThreads, false,
            sequential, path, "", {}, {}, nullptr, radiometryReport, {}, coverage, timings, panSharpener);
        if (status != 0)
            state.SkipWithError("run failed");
    }
    // One iteration makes 2200 x 2200 pixels, 4.84 megapixels.
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(s.rows * s.cols) / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
    // Entries are in minutes and counters in milliseconds: 0.01 minutes becomes 600.
    for (const auto& t : timings)
        state.counters[t.key + "_ms"] = t.minutes * 60000.0;
}
void BM_CpuStitchingParallel(benchmark::State& state) { wholeRun(state, false); }
void BM_CpuStitchingSequential(benchmark::State& state) { wholeRun(state, true); }

void BM_GdalwarpSamePhotos(benchmark::State& state)
{
    auto& s = scene();
    std::vector<GDALDatasetH> sources;
    for (const auto& p : s.photoPaths)
        sources.push_back(GDALOpen(p.c_str(), GA_ReadOnly));
    // The extent is that of the stitched mosaic: x from 500000 to 500220, y from 4999780 to
    // 5000000.
    const std::string xmin = std::to_string(kX0), ymin = std::to_string(kY0 - s.rows * kGsd),
                      xmax = std::to_string(kX0 + s.cols * kGsd), ymax = std::to_string(kY0);
    // The list must end with a null pointer. The 8 threads and the 0.1 pixel size are literal text
    // here, so they have to change together with kThreads and kGsd for the two runs to stay
    // comparable. An error threshold of 0 makes gdalwarp transform every pixel exactly instead of
    // interpolating positions.
    const char* arguments[] = {"-multi", "-wo", "NUM_THREADS=8", "-r", "average", "-et", "0", "-te", xmin.c_str(),
                               ymin.c_str(), xmax.c_str(), ymax.c_str(), "-tr", "0.1", "0.1", "-co", "TILED=YES",
                               "-co", "COMPRESS=LZW", "-dstalpha", nullptr};
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(arguments), nullptr);
    const std::string path = s.folder + "/warped.tif";
    for (auto _ : state) {
        std::filesystem::remove(path);
        int failed = 0;
        GDALDatasetH out = GDALWarp(path.c_str(), nullptr, static_cast<int>(sources.size()), sources.data(), options,
                                    &failed);
        if (out == nullptr || failed)
            state.SkipWithError("gdalwarp failed");
        // Closing writes the remaining blocks to disk, so it belongs inside the measured loop.
        GDALClose(out);
    }
    GDALWarpAppOptionsFree(options);
    for (auto h : sources)
        GDALClose(h);
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(s.rows * s.cols) / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

// One million positions inside a 1000 x 1000 single-band 8-bit photo.
struct SamplingData {
    image::Image<std::uint8_t> photo;
    std::vector<Eigen::Vector2d> positions;
    SamplingData()
    {
        std::mt19937 random(9);
        photo.resize(1, kPhoto, kPhoto, true);
        std::uniform_int_distribution<int> value(0, 255);
        for (Eigen::Index k = 0; k < photo.band(0).pixels.size(); ++k)
            photo.band(0).pixels.data()[k] = static_cast<std::uint8_t>(value(random));
        // Positions keep 5 pixels away from the photo's edge, more than the largest radius
        // argument, 4.
        std::uniform_real_distribution<double> where(5, kPhoto - 5);
        for (int i = 0; i < 1000000; ++i)
            positions.emplace_back(where(random), where(random));
    }
};
// One data set for both sampling benchmarks, so the kernel and the remap read the same pixels at
// the same positions.
SamplingData& samplingData()
{
    static SamplingData data;
    return data;
}

void BM_KernelSampling(benchmark::State& state)
{
    auto& d = samplingData();
    const float radius = static_cast<float>(state.range(0));
    std::vector<const image::Image<std::uint8_t>*> images{&d.photo};
    // The kernel and the result vector are sized once, as there is one image with one band; the
    // loop only overwrites their single entries.
    std::vector<BandImageSample> kernel(1);
    std::vector<float> values(1);
    for (auto _ : state) {
        float sum = 0;
        for (const auto& p : d.positions) {
            kernel[0] = {p, radius};
            sampleCaptureBands(images, kernel, values);
            sum += values[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    // ns per pixel = 1e9 / this rate
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(d.positions.size()) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}

void BM_OpenCvRemapLinear(benchmark::State& state)
{
    auto& d = samplingData();
    // Wraps the band's memory without a copy, read as 1000 rows of 1000 bytes with no gaps.
    const cv::Mat photo(kPhoto, kPhoto, CV_8UC1, d.photo.band(0).pixels.data());
    cv::Mat mapX(1000, 1000, CV_32FC1), mapY(1000, 1000, CV_32FC1);
    // The list of positions is folded into a square map: position 123456 goes to row 123, column
    // 456.
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
        // pixel centres at +0.5 in our positions, at integers in OpenCV's
        mapX.at<float>(static_cast<int>(i / 1000), static_cast<int>(i % 1000)) = static_cast<float>(d.positions[i].x() - 0.5);
        mapY.at<float>(static_cast<int>(i / 1000), static_cast<int>(i % 1000)) = static_cast<float>(d.positions[i].y() - 0.5);
    }
    // One thread, to match the sampling loop, which runs on the calling thread. The setting holds
    // for the whole process; this benchmark is registered last.
    cv::setNumThreads(1);
    cv::Mat out;
    for (auto _ : state) {
        cv::remap(photo, out, mapX, mapY, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(out.data);
    }
    // ns per pixel = 1e9 / this rate
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(d.positions.size()) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_CpuStitchingParallel)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpuStitchingSequential)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalwarpSamePhotos)->Unit(benchmark::kMillisecond)->UseRealTime();
// The argument is the kernel radius. Both sampling benchmarks keep the default CPU time, since
// their loops stay on one thread.
BENCHMARK(BM_KernelSampling)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvRemapLinear)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    kwarel::ioimage::initialize(); // GDAL drivers and the XMP namespaces the mosaic writer uses
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // scene() builds its data on first use, which needs GDAL, so this line has to come before the
    // library is shut down.
    std::filesystem::remove_all(scene().folder);
    kwarel::ioimage::deinitialize();
    return 0;
}
