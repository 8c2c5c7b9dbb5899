// Tile blending, the half-resolution level and pan-sharpening beside OpenCV's blenders and GDAL's
// overview averaging and pan-sharpened VRT, on the same data in the same run.
// Run: build/bench/stitching_bench --benchmark_min_time=0.1
#include "stitching/Blender.h"
#include "stitching/HalfResolution.h"
#include "stitching/PanSharpener.h"
#include "stitching/RobustBlending.h"
#include "stitching/TileMapping.h"

#include "geocamera/GeolocatedCamera.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <gdal_vrt.h>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/stitching/detail/blenders.hpp>

#include <memory>
#include <random>

using namespace corv;
using namespace corv::stitching;

namespace {

// Times tile blending, halving a mosaic, pan-sharpening and camera mapping, with OpenCV or GDAL
// doing comparable work under the same sizes. Inputs are synthetic: randomLayers supplies the
// pixels of the blending, halving and sharpening runs, while MappingScene supplies flat ground and
// cameras for the mapping runs. Each benchmark prepares its inputs before the timing loop and
// passes a result pointer to DoNotOptimize where the compiler might otherwise drop the work. The
// registrations at the end set the sizes that the functions read back through state.range, so
// those argument lists and the range indexes must change together.
constexpr int kThreads = 8;

// The fixed seed makes every call with the same arguments return the same pixels, which is what
// lets a GDAL benchmark and its counterpart work on equal data. One generator runs on through all
// layers and bands, so the layers differ from each other; 3 layers of 1024 x 1024 take 9,437,184
// draws.
std::vector<image::Image<std::uint8_t>> randomLayers(int size, int layers)
{
    std::mt19937 random(1);
    std::vector<image::Image<std::uint8_t>> images(static_cast<std::size_t>(layers));
    for (auto& image : images) {
        image.resize(3, size, size, true);
        for (auto& band : image.bands())
            for (Eigen::Index k = 0; k < band.pixels.size(); ++k)
                band.pixels.data()[k] = static_cast<std::uint8_t>(random() & 0xff);
    }
    return images;
}

// The linear and window blenders are built from the tile size alone, while the two nadir blenders
// also need the layer count. The default branch returns the robust blender, so a new BlenderType
// without its own case would be measured as that one.
std::unique_ptr<Blender<std::uint8_t>> makeBlender(BlenderType type, int size, int layers)
{
    switch (type) {
    case BlenderType::Linear: return std::make_unique<BlenderLinear<std::uint8_t>>(size, size);
    case BlenderType::Window: return std::make_unique<BlenderWindow<std::uint8_t>>(size, size, 1.0, 1.0, WindowType::Ratio);
    case BlenderType::Nadirs: return std::make_unique<BlenderNadirs<std::uint8_t>>(size, size, layers);
    default: return std::make_unique<BlenderNadirsRobust<std::uint8_t>>(size, size, layers, kThreads);
    }
}

void blendKind(benchmark::State& state, BlenderType type)
{
    // Range 0 is the tile side in pixels and range 1 the number of layers, in the order
    // blendArguments registers them.
    const int size = static_cast<int>(state.range(0));
    const int layers = static_cast<int>(state.range(1));
    const auto images = randomLayers(size, layers);
    auto blender = makeBlender(type, size, layers);
    // Every plane gets the same share of the 16-bit full weight, by integer division: 3 planes get
    // 21845 each and sum to 65535, 8 planes get 8191 each and sum to 65528. The plane count comes
    // from the blender, as it need not equal the layer count.
    for (std::size_t j = 0; j < blender->weightPlanes().size(); ++j)
        blender->weightPlanes()[j].setConstant(static_cast<std::uint16_t>(65535 / blender->weightPlanes().size()));
    // The output is sized once, outside the loop, and overwritten by each pass, so its allocation
    // is not part of the measured time.
    image::Image<std::uint8_t> output;
    output.resize(3, size, size, true);
    for (auto _ : state) {
        blender->blend(images, output);
        benchmark::DoNotOptimize(output.band(0).pixels.data());
    }
    // An iteration-invariant rate is multiplied by the iteration count and divided by the elapsed
    // time. It counts output pixels, not pixels times layers: a 1024 tile adds 1.048576 MP per
    // iteration whether it blends 3 layers or 8.
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(size) * size * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BlendLinear(benchmark::State& state) { blendKind(state, BlenderType::Linear); }
void BM_BlendWindow(benchmark::State& state) { blendKind(state, BlenderType::Window); }
void BM_BlendNadirs(benchmark::State& state) { blendKind(state, BlenderType::Nadirs); }
void BM_BlendNadirsRobust(benchmark::State& state) { blendKind(state, BlenderType::NadirsRobust); }

// Feeds all layers at the same origin, so they overlap completely as in blendKind. The pixels come
// from OpenCV's own generator and so differ from randomLayers, but cover the same range, since the
// upper bound 256 is exclusive.
void openCvBlend(benchmark::State& state, bool multiBand)
{
    const int size = static_cast<int>(state.range(0));
    const int layers = static_cast<int>(state.range(1));
    cv::setNumThreads(kThreads);
    std::vector<cv::Mat> images;
    cv::RNG random(1);
    for (int j = 0; j < layers; ++j) {
        // The feather blender accepts only signed 16-bit three-channel images, hence this type for
        // values that would fit in 8 bits.
        cv::Mat image(size, size, CV_16SC3);
        random.fill(image, cv::RNG::UNIFORM, 0, 256);
        images.push_back(image);
    }
    // The one-pixel border stays zero because feathering weights each pixel by its distance to the
    // nearest zero of the mask. A mask of 255 throughout would leave the distance transform
    // nothing to measure from.
    cv::Mat mask(size, size, CV_8U, cv::Scalar(0));
    mask(cv::Rect(1, 1, size - 2, size - 2)).setTo(255);
    for (auto _ : state) {
        // A blender goes through prepare, feed for each image, then blend, in that order, because
        // prepare sets up the accumulators that blend normalises and hands out. A new one is built
        // per iteration, so construction and set-up are timed here, while blendKind reuses one
        // blender.
        std::unique_ptr<cv::detail::Blender> blender;
        if (multiBand)
            blender = std::make_unique<cv::detail::MultiBandBlender>(false, 5);
        else
            blender = std::make_unique<cv::detail::FeatherBlender>(2.0f / (size * 1.41421356f));
        blender->prepare(cv::Rect(0, 0, size, size));
        for (const auto& image : images)
            blender->feed(image, mask, cv::Point(0, 0));
        cv::Mat result, resultMask;
        blender->blend(result, resultMask);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(size) * size * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
void BM_OpenCvFeather(benchmark::State& state) { openCvBlend(state, false); }
void BM_OpenCvMultiBand5(benchmark::State& state) { openCvBlend(state, true); }

// Wall time is the measure because the default, the CPU time of the calling thread, would leave
// out work done on other threads.
void blendArguments(benchmark::internal::Benchmark* b)
{
    b->Args({1024, 3})->Args({1024, 8})->Args({4096, 3})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Every 97th pixel is transparent, so the averaging has to deal with holes. As 97 does not divide
// the side, the holes shift from row to row: with side 8192, row 0 starts with one and row 1 has
// its first at column 53, since 8192 + 53 = 85 x 97.
image::Image<std::uint8_t> rgbaMosaic(int size)
{
    auto images = randomLayers(size, 1);
    auto mosaic = std::move(images[0]);
    auto& alpha = mosaic.ensureBand(image::BandType::Alpha);
    for (Eigen::Index k = 0; k < alpha.pixels.size(); ++k)
        alpha.pixels.data()[k] = (k % 97) == 0 ? 0 : 255;
    // Alpha must stay last: the GDAL benchmark copies bands 0 to 3 in this order and marks index 3
    // as the alpha band.
    mosaic.setBandInfos({image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                         image::BandInfo(image::BandType::Blue), image::BandInfo(image::BandType::Alpha)});
    return mosaic;
}

void BM_HalfResolutionLevel(benchmark::State& state)
{
    const auto mosaic = rgbaMosaic(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto half = halfResolutionImage(mosaic);
        benchmark::DoNotOptimize(half.band(0).pixels.data());
    }
}

// GDAL's averaging overview of the same RGBA pixels, in memory (no file I/O on either side).
void BM_GdalAverageOverview(benchmark::State& state)
{
    // The drivers have to be registered before the lookup below, which would otherwise find no MEM
    // driver and return null.
    GDALAllRegister();
    const int size = static_cast<int>(state.range(0));
    const auto mosaic = rgbaMosaic(size);
    GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
    std::unique_ptr<GDALDataset> source(mem->Create("", size, size, 4, GDT_Byte, nullptr));
    for (int b = 0; b < 4; ++b) {
        auto* band = source->GetRasterBand(b + 1);
        // RasterIO takes a non-const buffer for both directions, so the cast is needed, though
        // GF_Write only reads from it. The two zero spacings mean tightly packed rows.
        tillora::bench::checkRasterIO(band->RasterIO(GF_Write, 0, 0, size, size,
                                                     const_cast<std::uint8_t*>(mosaic.band(b).pixels.data()), size,
                                                     size, GDT_Byte, 0, 0),
                                      "write the mosaic");
        // With the fourth band marked as alpha, GDAL uses it as the mask of the colour bands and
        // leaves transparent pixels out of their averages.
        if (b == 3)
            band->SetColorInterpretation(GCI_AlphaBand);
    }
    for (auto _ : state) {
        // The target is created inside the loop, so its allocation is timed, just as
        // halfResolutionImage returns a new image on each pass.
        std::unique_ptr<GDALDataset> level(mem->Create("", size / 2, size / 2, 4, GDT_Byte, nullptr));
        for (int b = 1; b <= 4; ++b) {
            GDALRasterBandH target = level->GetRasterBand(b);
            GDALRegenerateOverviews(source->GetRasterBand(b), 1, &target, "AVERAGE", nullptr, nullptr);
        }
    }
}

void BM_PanSharpenTile(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    auto base = randomLayers(size, 2);
    // Three colour bands come from the first layer and the first band of the second layer serves
    // as the panchromatic one. BM_GdalWeightedBrovey picks the same bands from the same seeded
    // layers.
    image::Image<std::uint8_t> tile = base[0];
    tile.bands().push_back(base[1].band(0));
    tile.setBandInfos({image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                       image::BandInfo(image::BandType::Blue), image::BandInfo(image::BandType::Panchromatic)});
    PanSharpener sharpener(true, false, false);
    sharpener.bandInfos = {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                           image::BandInfo(image::BandType::Blue)};
    sharpener.weights = {0.3, 0.4, 0.3};
    for (auto _ : state) {
        // Sharpening works on the tile passed in, so each pass needs a fresh copy; otherwise the
        // second pass would sharpen sharpened pixels. The timer is paused to keep that copy out of
        // the result.
        state.PauseTiming();
        auto copy = tile;
        state.ResumeTiming();
        sharpener.sharpenTile(0, copy);
        benchmark::DoNotOptimize(copy.band(0).pixels.data());
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(size) * size * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// GDAL's weighted Brovey pan-sharpening of the same bands (same weights), same-resolution inputs.
void BM_GdalWeightedBrovey(benchmark::State& state)
{
    GDALAllRegister();
    const int size = static_cast<int>(state.range(0));
    auto base = randomLayers(size, 2);
    GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
    std::unique_ptr<GDALDataset> ms(mem->Create("", size, size, 3, GDT_Byte, nullptr));
    std::unique_ptr<GDALDataset> pan(mem->Create("", size, size, 1, GDT_Byte, nullptr));
    for (int b = 0; b < 3; ++b)
        tillora::bench::checkRasterIO(ms->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, size, size,
                                                                         base[0].band(b).pixels.data(), size, size,
                                                                         GDT_Byte, 0, 0),
                                      "write the multispectral bands");
    tillora::bench::checkRasterIO(pan->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, size, size,
                                                                  base[1].band(0).pixels.data(), size, size, GDT_Byte,
                                                                  0, 0),
                                  "write the panchromatic band");
    GDALRasterBandH spectral[3] = {ms->GetRasterBand(1), ms->GetRasterBand(2), ms->GetRasterBand(3)};
    // The weights repeat those given to PanSharpener and must be changed in both places. The
    // spectral bands are matched by position to the handles in the array above. Both inputs have
    // the same size, so nearest resampling has nothing to interpolate.
    const std::string xml = "<VRTDataset subClass=\"VRTPansharpenedDataset\"><PansharpeningOptions>"
                            "<Algorithm>WeightedBrovey</Algorithm><AlgorithmOptions><Weights>0.3,0.4,0.3</Weights>"
                            "</AlgorithmOptions><Resampling>Nearest</Resampling><NumThreads>1</NumThreads>"
                            "<SpectralBand dstBand=\"1\"></SpectralBand><SpectralBand dstBand=\"2\"></SpectralBand>"
                            "<SpectralBand dstBand=\"3\"></SpectralBand></PansharpeningOptions></VRTDataset>";
    GDALDatasetH vrt = GDALCreatePansharpenedVRT(xml.c_str(), pan->GetRasterBand(1), 3, spectral);
    if (vrt == nullptr) {
        state.SkipWithError("GDAL could not build the pan-sharpened VRT");
        return;
    }
    // Holds three whole bands one after the other, which is the layout RasterIO uses when all
    // spacings are zero.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 3);
    for (auto _ : state) {
        if (GDALDatasetRasterIO(vrt, GF_Read, 0, 0, size, size, out.data(), size, size, GDT_Byte, 3, nullptr, 0, 0, 0) !=
            CE_None) {
            state.SkipWithError("GDAL could not read the virtual raster");
            break;
        }
        // Drops the computed blocks. Without this, every read after the first would be served from
        // GDAL's block cache and no sharpening would be measured.
        GDALFlushCache(vrt);
        benchmark::DoNotOptimize(out.data());
    }
    // The virtual dataset reads from the ms and pan datasets, so it is closed while both still
    // exist.
    GDALClose(vrt);
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(size) * size * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// A 512 x 512 DSM tile under a 4 x 4 grid of nadir cameras, each seeing the whole tile.
struct MappingScene {
    static constexpr int kTile = 512;
    // Owns the cameras, while the map below holds plain pointers to them. Members are destroyed in
    // reverse order, so the ground model, which is given the map's address, goes first and the
    // cameras last.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource source;
    std::unique_ptr<DsmGroundModel> ground;
    MappingScene()
    {
        std::uint64_t id = 1;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // Centres lie at 64, 192, 320 and 448 on each axis, 400 above the ground. With
                // focal length 1000 and 4000 pixels a side, a camera sees 4000 x 400 / 1000 = 1600
                // units across, so even the one at 64 covers -736 to 864 and thus the whole tile.
                const Eigen::Vector3d position(64.0 + 128.0 * i, 64.0 + 128.0 * j, 400.0);
                auto camera = std::make_unique<geocamera::GeolocatedCamera>(
                    std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>(1),
                    1000.0, 4000, 4000, position, Eigen::Quaterniond::Identity(), std::vector<std::string>{"f.tif"},
                    std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", "");
                // Half a turn about the x axis points the viewing axis, +z in the camera, straight
                // down at the ground.
                camera->setPose(true, position, Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
                cameras.emplace(id++, camera.get());
                owned.push_back(std::move(camera));
            }
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        Eigen::Matrix3d m;
        // Maps column and row to ground units of one pixel each with y pointing up, so row 0 lies
        // at y = 512 and row 512 at y = 0.
        m << 1, 0, 0, 0, -1, kTile, 0, 0, 1;
        ground = std::make_unique<DsmGroundModel>(source, &cameras, OrthoPlane::fromGeoTransform(m),
                                                  Tiler::TileInfo{0, 0, kTile, kTile});
    }
};

// The scene and both finders are built before the loop, so only the mapping is compared, not the
// cost of building a search structure. Both finders exist in either run; the flag just selects
// which is passed on.
void mapTileWith(benchmark::State& state, bool axial)
{
    MappingScene scene;
    const AxialCameraFinder axialFinder(buildCameraFinderRecords(scene.cameras), false);
    const TwoDTreeCameraFinder twoD(cameraFinderPositions(scene.cameras, true));
    const CandidateOption candidates{3, true}; // three candidates per pixel, as the projection reference below
    for (auto _ : state) {
        // The blender, planes and footprints are new in each iteration, so no pass can profit from
        // what an earlier one left behind. Their construction is part of the measured time.
        BlenderNadirs<std::uint8_t> blender(MappingScene::kTile, MappingScene::kTile, 3);
        std::vector<CameraIndexPlane> planes;
        CameraTileFootprints footprints;
        const Tiler::TileInfo tile{0, 0, MappingScene::kTile, MappingScene::kTile};
        if (axial)
            mapTile(tile, scene.cameras, *scene.ground, axialFinder, footprints, {}, kThreads, false, candidates,
                    blender, planes, false);
        else
            mapTile(tile, scene.cameras, *scene.ground, twoD, footprints, {}, kThreads, false, candidates, blender,
                    planes, false);
        benchmark::DoNotOptimize(planes.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(MappingScene::kTile * MappingScene::kTile * 1e-6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
void BM_MapTileAxial(benchmark::State& state) { mapTileWith(state, true); }
void BM_MapTileTwoDTree(benchmark::State& state) { mapTileWith(state, false); }

// The projection alone: every ground point of the tile into three cameras with OpenCV, 8 threads.
void BM_OpenCvProjectPoints(benchmark::State& state)
{
    MappingScene scene;
    std::vector<cv::Point3d> points;
    for (int r = 0; r < MappingScene::kTile; ++r)
        for (int c = 0; c < MappingScene::kTile; ++c)
            points.emplace_back(c + 0.5, MappingScene::kTile - r - 0.5, 0.0);
    // The same intrinsics as the scene's cameras: focal length 1000 and the principal point in the
    // middle of 4000 x 4000 pixels.
    const cv::Mat k = (cv::Mat_<double>(3, 3) << 1000, 0, 2000, 0, 1000, 2000, 0, 0, 1);
    cv::setNumThreads(kThreads);
    for (auto _ : state) {
        // The 24 jobs are 3 cameras times 8 chunks of points. Job 13, for instance, is camera 13 /
        // 8 = 1 with chunk 13 % 8 = 5, which starts at point 5 x 32768 = 163840. The 262144 points
        // divide evenly by 8, so no remainder is lost.
        cv::parallel_for_(cv::Range(0, 3 * 8), [&](const cv::Range& range) {
            for (int job = range.start; job < range.end; ++job) {
                const auto* camera = std::next(scene.cameras.begin(), job / 8)->second;
                // The orientation turns camera axes into world axes, so its conjugate gives the
                // world-to-camera rotation. OpenCV expects that rotation as a Rodrigues vector,
                // together with the translation -R C rather than the camera centre C itself.
                const Eigen::Matrix3d worldToCamera = camera->orientation().conjugate().toRotationMatrix();
                cv::Mat rotation, rvec;
                cv::eigen2cv(worldToCamera, rotation);
                cv::Rodrigues(rotation, rvec);
                const Eigen::Vector3d t = -worldToCamera * camera->position();
                const cv::Mat tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
                const std::size_t chunk = points.size() / 8, first = chunk * (job % 8);
                std::vector<cv::Point3d> part(points.begin() + first, points.begin() + first + chunk);
                std::vector<cv::Point2d> projected;
                cv::projectPoints(part, rvec, tvec, k, cv::noArray(), projected);
                benchmark::DoNotOptimize(projected.data());
            }
        });
    }
    // Counts the pixels of the tile once, not once per camera, so that the rate compares directly
    // with mapTileWith.
    state.counters["Mpx/s"] = benchmark::Counter(MappingScene::kTile * MappingScene::kTile * 1e-6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_MapTileAxial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapTileTwoDTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvProjectPoints)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendLinear)->Apply(blendArguments);
BENCHMARK(BM_BlendWindow)->Apply(blendArguments);
BENCHMARK(BM_BlendNadirs)->Apply(blendArguments);
BENCHMARK(BM_OpenCvFeather)->Apply(blendArguments);
BENCHMARK(BM_BlendNadirsRobust)->Apply(blendArguments);
BENCHMARK(BM_OpenCvMultiBand5)->Apply(blendArguments);
BENCHMARK(BM_HalfResolutionLevel)->Arg(8192)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalAverageOverview)->Arg(8192)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanSharpenTile)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalWeightedBrovey)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
