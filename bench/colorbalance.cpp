// Colour balancing beside OpenCV on the same data in the same run: the global gain solve against
// per-image QR solves of the same rows, the tile correction and blend against OpenCV's gain
// compensation and feather blending, and the sample collection of one tile (no peer).
// Run: build/bench/colorbalance_bench --benchmark_min_time=0.1
#include "stitching/balancingBlending.h"
#include "stitching/colorBalancing.h"
#include "stitching/colorCorrection.h"

#include "geocamera/GeolocatedCamera.h"

#include <benchmark/benchmark.h>
#include <Eigen/Geometry>
#include <opencv2/core.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <random>

using namespace corv;
using namespace corv::colorbalance;
using namespace corv::stitching;

namespace {

// Used for the project's own code and for OpenCV, so both sides of each comparison have the same
// number of threads.
constexpr int kThreads = 8;

// 200 images, 50,000 grid points seen by two images each, three bands.
TileSamples syntheticSamples(std::size_t images, std::size_t points, std::size_t bands)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(40, 220), coordinate(-0.6, 0.6), gain(0.9, 1.1);
    std::uniform_int_distribution<std::size_t> image(0, images - 1);
    TileSamples samples;
    for (std::size_t g = 0; g < points; ++g) {
        SamplePoint point;
        std::vector<double> means(bands);
        for (auto& m : means) {
            m = value(random);
            point.bandStatistics.push_back({m, 0, 0, 0, 1});
        }
        const std::size_t first = image(random);
        // The offset 1 + g % (images - 1) lies between 1 and images - 1, so the second image
        // always differs from the first. With 200 images, first = 150 and g = 60 the second is
        // (150 + 61) % 200 = 11. At least two images are needed, or the modulus would be zero.
        for (const std::size_t id : {first, (first + 1 + g % (images - 1)) % images}) {
            Observation o;
            o.u = coordinate(random);
            o.v = coordinate(random);
            o.cameraId = static_cast<std::int32_t>(id);
            // Each band of each observation draws its own gain from 0.9 to 1.1, so the two images
            // of a point disagree and the solver has real residuals to balance.
            for (const double m : means)
                o.bandValues.push_back(static_cast<float>(m * gain(random)));
            point.observations.push_back(o);
        }
        // The index g makes each key unique, so emplace never drops a point.
        samples.points.emplace(GridPosition{static_cast<std::int64_t>(g), 0}, std::move(point));
    }
    return samples;
}

// The camera map holds plain pointers into owned. Growing that vector moves the unique_ptr objects
// but not the cameras, so pointers taken earlier stay valid.
struct SolveScene {
    static constexpr std::size_t kImages = 200;
    TileSamples samples = syntheticSamples(kImages, 50000, 3);
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    SolveScene()
    {
        for (std::size_t i = 0; i < kImages; ++i) {
            owned.push_back(std::make_unique<geocamera::GeolocatedCamera>(
                std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>(1), 100.0,
                200, 200, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{"f"},
                std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", ""));
            // The key is the camera's position in the loop, the same number range that
            // syntheticSamples draws its cameraId values from.
            cameras.emplace(i, owned.back().get());
        }
    }
};

// The static scene sits in this shared function, so the plain and the robust variant solve the
// same data and the samples are generated once, outside the timed loop.
void solveWith(benchmark::State& state, bool robust)
{
    static SolveScene scene;
    ColorBalanceParameters parameters;
    parameters.robust = robust;
    for (auto _ : state) {
        auto corrections = solveColorBalance(scene.samples, scene.cameras, 3, parameters, kThreads, {});
        benchmark::DoNotOptimize(corrections.data());
    }
}
void BM_SolveColorBalance(benchmark::State& state) { solveWith(state, false); }
void BM_SolveColorBalanceRobust(benchmark::State& state) { solveWith(state, true); }

// The same rows solved image by image with OpenCV's QR, on the same threads.
void BM_OpenCvSolveQr(benchmark::State& state)
{
    static SolveScene scene;
    // Indexed by band, then by image: 3 bands of 200 images make 600 small systems per iteration.
    // 50,000 points seen twice give about 500 observations per image. The rows are built before
    // timing, so the loop covers only copying and solving.
    std::vector<std::vector<BandMeasurements>> sets;
    const std::vector<double> exposure(SolveScene::kImages, 1.0);
    for (std::size_t k = 0; k < 3; ++k)
        sets.push_back(buildBandMeasurements(scene.samples, k, 6, exposure, SolveScene::kImages, true));
    cv::setNumThreads(kThreads);
    for (auto _ : state) {
        // Each image is solved with matrices local to the loop body and the rows are only read, so
        // the threads need no lock.
        cv::parallel_for_(cv::Range(0, static_cast<int>(SolveScene::kImages)), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                for (const auto& set : sets) {
                    const auto& rows = set[static_cast<std::size_t>(i)];
                    // cv::solve needs its own matrix type, so copying the rows out of Eigen is
                    // part of the measured time.
                    cv::Mat a(static_cast<int>(rows.A.rows()), 6, CV_64F), b(static_cast<int>(rows.b.size()), 1, CV_64F);
                    for (int r = 0; r < a.rows; ++r) {
                        for (int c = 0; c < 6; ++c)
                            a.at<double>(r, c) = rows.A(r, c);
                        b.at<double>(r) = rows.b(r);
                    }
                    cv::Mat x;
                    // There are more rows than the six unknowns; QR accepts such a system and
                    // returns the least-squares solution, where the default LU method needs a
                    // square matrix.
                    cv::solve(a, b, x, cv::DECOMP_QR);
                    benchmark::DoNotOptimize(x.data);
                }
        });
    }
}

// A 4096² tile of three bands in two layers from two cameras, with a quadratic gain per camera.
struct CorrectionScene {
    static constexpr int kSize = 4096;
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource source;
    // Built from source and the camera map. Both are declared earlier, so they are destroyed after
    // it.
    std::unique_ptr<DsmGroundModel> ground;
    std::vector<CameraIndexPlane> planes;
    std::vector<BandColorCorrection> corrections;
    std::vector<image::Image<std::uint8_t>> layers;
    CorrectionScene()
    {
        geocamera::PlacedRigCamera lens; // distortion-free, as the fused frame
        lens.kind = geocamera::CameraKind::Perspective;
        lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
        lens.internals.tangential = {0, 0};
        lens.internals.principalPoint = {2000, 2000};
        lens.internals.affine = {0, 0};
        lens.internals.focalLength = 1000;
        lens.internals.aspectRatio = 1;
        lens.rows = 4000;
        lens.cols = 4000;
        for (int i = 0; i < 2; ++i) {
            // The cameras stand at x = 1500 and 2500, at height 3000 over flat ground. With focal
            // length 1000 and 2000 pixels from centre to edge, each sees 3000 * 2000 / 1000 = 6000
            // units to either side, so both cover the whole 4096-unit tile.
            const Eigen::Vector3d position(1500.0 + 1000.0 * i, 2048.0, 3000.0);
            owned.push_back(std::make_unique<geocamera::GeolocatedCamera>(
                std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{lens}, 1000.0,
                4000, 4000, position, Eigen::Quaterniond::Identity(), std::vector<std::string>{"f"},
                std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", ""));
            // Half a turn about x maps the z axis from up to down, towards the ground at height 0.
            owned.back()->setPose(true, position, Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
            cameras.emplace(i, owned.back().get());
        }
        // Any tile requested is filled with height 0 in the size it asks for, so the scene needs
        // no elevation file.
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        Eigen::Matrix3d m;
        // One pixel is one ground unit, with rows running against y: column 10, row 96 lies at x =
        // 10, y = 4096 - 96 = 4000.
        m << 1, 0, 0, 0, -1, kSize, 0, 0, 1;
        ground = std::make_unique<DsmGroundModel>(source, &cameras, OrthoPlane::fromGeoTransform(m),
                                                  Tiler::TileInfo{0, 0, kSize, kSize});
        // Each layer comes from a single camera. The values 0 and 1 must be keys of the camera map
        // and appear in imageIndices of the corrections.
        planes = {CameraIndexPlane::Constant(kSize, kSize, 0), CameraIndexPlane::Constant(kSize, kSize, 1)};
        for (int b = 0; b < 3; ++b) {
            BandColorCorrection c;
            c.coefficientsPerImage = 6;
            // Six coefficients for each of two images make 12. The comma initialiser below must
            // supply exactly that many, in the order of imageIndices.
            c.coefficients.resize(12);
            c.coefficients << 1.05, 0.01, -0.02, 0.01, 0.0, 0.0, 0.95, -0.01, 0.02, 0.0, 0.01, 0.0;
            c.imageIndices = {0, 1};
            c.exposureFactors = {1.0, 1.0};
            corrections.push_back(c);
        }
        std::mt19937 random(1);
        layers.resize(2);
        for (auto& image : layers) {
            image.resize(3, kSize, kSize, true, 0.0);
            // Adding 0 to 127 to 60 gives pixels from 60 to 187, which fit in a byte and are never
            // zero. The generator runs on from band to band, so no two planes are copies.
            for (auto& band : image.bands())
                for (Eigen::Index k = 0; k < band.pixels.size(); ++k)
                    band.pixels.data()[k] = static_cast<std::uint8_t>(60 + (random() & 0x7f));
        }
    }
};

void BM_CorrectAndBlendTile(benchmark::State& state)
{
    static CorrectionScene scene;
    BlenderLinear<std::uint8_t> blender(CorrectionScene::kSize, CorrectionScene::kSize);
    // The two constant weights add up to 65535, the largest 16-bit value, which gives the first
    // layer a share of about 61 percent and the second 39.
    blender.weightPlanes()[0].setConstant(40000);
    blender.weightPlanes()[1].setConstant(25535);
    ColorBalanceParameters parameters;
    image::Image<std::uint8_t> output;
    std::atomic<std::uint64_t> covered{0};
    for (auto _ : state) {
        state.PauseTiming();
        // The blend call receives the layers as a modifiable object, so each iteration works on a
        // fresh copy and the shared scene stays as built. The copy and the reset of output are not
        // timed.
        auto layers = scene.layers;
        output.resize(3, CorrectionScene::kSize, CorrectionScene::kSize, true, 0.0);
        state.ResumeTiming();
        balanceAndBlendTile(output, scene.planes, layers, scene.cameras, scene.corrections, parameters, blender, {},
                            kThreads, *scene.ground, {}, covered);
        benchmark::DoNotOptimize(output.band(0).pixels.data());
    }
    // The library multiplies by the iterations, divides by the time and inverts, giving time per
    // pixel. For 16,777,216 pixels in 50 ms that is about 3 ns.
    state.counters["ns/px"] = benchmark::Counter(double(CorrectionScene::kSize) * CorrectionScene::kSize,
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_OpenCvGainAndFeather(benchmark::State& state)
{
    static CorrectionScene scene;
    constexpr int n = CorrectionScene::kSize;
    cv::setNumThreads(kThreads);
    std::vector<cv::Mat> images;
    for (const auto& layer : scene.layers) {
        std::vector<cv::Mat> planes;
        // These headers point straight at the bands of the scene. The merge only reads them and
        // writes interleaved pixels to a matrix of its own, so the scene is not altered.
        for (const auto& band : layer.bands())
            planes.emplace_back(n, n, CV_8U, const_cast<std::uint8_t*>(band.pixels.data()));
        cv::Mat merged;
        cv::merge(planes, merged);
        images.push_back(merged);
    }
    cv::Mat mask(n, n, CV_8U, cv::Scalar(255));
    cv::detail::GainCompensator compensator;
    std::vector<cv::UMat> umats, masks;
    for (const auto& image : images) {
        // A UMat made by getUMat depends on its Mat. The images and the mask are declared before
        // the UMat vectors and so are destroyed after them.
        umats.push_back(image.getUMat(cv::ACCESS_READ));
        masks.push_back(mask.getUMat(cv::ACCESS_READ));
    }
    // Both images have the same corner and a full mask, so they overlap over the entire tile.
    std::vector<cv::Point> corners(images.size(), cv::Point(0, 0));
    std::vector<std::pair<cv::UMat, uchar>> maskPairs;
    for (auto& m : masks)
        maskPairs.emplace_back(m, 255);
    // Gains are estimated once, before timing. The loop measures only applying them and blending,
    // just as the corrections are given in advance on the other side.
    compensator.feed(corners, umats, maskPairs);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<cv::Mat> work;
        // apply changes the image in place, so without a new clone the gains would pile up from
        // one iteration to the next.
        for (const auto& image : images)
            work.push_back(image.clone());
        state.ResumeTiming();
        // The sharpness is one over half the tile's diagonal, about 0.000345 for n = 4096.
        cv::detail::FeatherBlender blender(2.0f / (n * 1.41421356f));
        // The blender needs prepare before any feed, and blend ends its work, so each iteration
        // makes a new one. That setup is part of the time.
        blender.prepare(cv::Rect(0, 0, n, n));
        for (std::size_t i = 0; i < work.size(); ++i) {
            compensator.apply(static_cast<int>(i), corners[i], work[i], mask);
            cv::Mat s16;
            // FeatherBlender accepts only signed 16-bit images with three channels.
            work[i].convertTo(s16, CV_16SC3);
            blender.feed(s16, mask, corners[i]);
        }
        cv::Mat result, resultMask;
        blender.blend(result, resultMask);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["ns/px"] = benchmark::Counter(double(n) * n, benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}

// The sample grid of one 4096² tile under the two cameras, every 8th pixel.
void BM_CollectTileSamples(benchmark::State& state)
{
    static CorrectionScene scene;
    // Building the finder is setup and not timed; the iterations only query it.
    const TwoDTreeCameraFinder finder(cameraFinderPositions(scene.cameras, true));
    ColorBalanceParameters parameters;
    std::size_t points = 0;
    for (auto _ : state) {
        // The containers are new in each iteration, so samples do not gather on top of earlier
        // ones.
        TileSamples samples;
        // A stride of 8 gives 4096 / 8 = 512 positions per side, at most 262,144 grid points for
        // the tile.
        samples.samplingStride = 8;
        std::vector<std::size_t> cameras;
        CameraTileFootprints footprints;
        collectTileSamples(parameters, scene.cameras, *scene.ground, finder,
                           Tiler::TileInfo{0, 0, CorrectionScene::kSize, CorrectionScene::kSize}, kThreads, samples,
                           cameras, footprints);
        points = samples.points.size();
        benchmark::DoNotOptimize(samples.points.size());
    }
    // The points of the last iteration stand for all of them, since each iteration samples the
    // same scene. The counter flag multiplies by the iteration count before dividing by the time.
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// Wall time again, as the work is spread over kThreads threads.
BENCHMARK(BM_SolveColorBalance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SolveColorBalanceRobust)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvSolveQr)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CorrectAndBlendTile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvGainAndFeather)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollectTileSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
