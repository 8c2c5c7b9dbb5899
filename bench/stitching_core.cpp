// The stitching core beside its peers, each pair measured in the same run:
//   occlusion rays over the crop DSM (8 threads)     vs GDAL's viewshed of that DSM (one observer)
//   heights of a tile from a mesh                     vs gdal_grid -a linear over the same vertices
//   executor overhead per tile (no-op steps)          vs oneTBB parallel_pipeline, 4 filters, 4 tokens
//   parallelForEach overhead per item                 vs tbb::parallel_for_each
//   radiometric correction of one MicaSense band      vs gdal_calc.py with the same per-pixel formula
//   image to float band conversion                    vs cv::Mat::convertTo
//   pan-sharpening weight fit, 10^6 samples x 4 bands vs cv::solve with DECOMP_QR
// Run: build/bench/stitching_core_bench --benchmark_min_time=0.2
// The real-data benchmarks skip when the shared data is absent.
#include "stitching/OcclusionChecker.h"
#include "../libs/Corvina/stitching/tests/OcclusionCheckerProbe.h"
#include "stitching/PanSharpener.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/groundModelDsm.h"
#include "stitching/radiometryHelper.h"

#include "bundle/Mesh.h"
#include "coordinates/Coordinates.h"
#include "geocamera/GeolocatedCamera.h"
#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "radiometry/SensorInfoReader.h"
#include "testing/SharedData.h"
#include "utils/Log.h"
#include "utils/concurrentQueue.h"
#include "utils/parallelFor.h"
#include "utils/pipelineExecutor.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <ogrsf_frmts.h>
#include <opencv2/core.hpp>
#include <tbb/global_control.h>
#include <tbb/parallel_for_each.h>
#include <tbb/parallel_pipeline.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <memory>
#include <random>
#include <thread>

using namespace corv;
using namespace corv::stitching;

namespace {

// Measures the stitching core's inner steps and their counterparts in GDAL, OpenCV and oneTBB.
// Costly inputs sit in structs reached through accessor functions with a local static, so they are
// built on first use, before the timing loop, and shared by both sides of a pair. Structs that
// depend on a data file carry a present flag, which a benchmark must test before touching the
// other members. The main function brackets the run, setting up the image library before any
// benchmark and removing the scratch folder afterwards.
constexpr int kThreads = 8;
// Scratch folder for the rasters exchanged with gdal_calc.py. It is created only by that
// benchmark, and main deletes it with all its contents.
const std::string kFolder = (std::filesystem::temp_directory_path() / "stitching_core_bench").string();

// ---- occlusion rays against GDAL's viewshed ----

struct CropDsm {
    // Set as the constructor's last step, so it stays false when the file is absent or the read
    // fails, even though the path and size may be filled in by then.
    bool present = false;
    std::string path;
    SingleTileOcclusionChecker::Heights all;
    Eigen::Matrix3d transform;
    double g[6]{};
    int cols = 0, rows = 0;
    CropDsm()
    {
        const auto found = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!found)
            return;
        GDALAllRegister();
        path = found->string();
        const std::unique_ptr<GDALDataset> dsm(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
        cols = dsm->GetRasterXSize();
        rows = dsm->GetRasterYSize();
        all.resize(rows, cols);
        // Reads the whole band as packed rows of floats, whatever type the file stores, so the
        // rays later run on memory and not on the file.
        if (dsm->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, all.data(), cols, rows, GDT_Float32, 0, 0) !=
            CE_None)
            return;
        // Heights below -1e30 count as missing and become NaN, so that the isfinite test in
        // BM_CheckRay leaves those cells out of the targets.
        all = (all < -1e30f).select(std::numeric_limits<float>::quiet_NaN(), all);
        dsm->GetGeoTransform(g);
        // GDAL stores the origin in g[0] and g[3], in front of the pixel terms. The matrix moves
        // it to the last column, so that multiplying by (column, row, 1) gives ground x and y.
        transform << g[1], g[2], g[0], g[4], g[5], g[3], 0, 0, 1;
        present = true;
    }
    // The half-cell offset moves from the cell's corner to its middle. The rotation terms g[2] and
    // g[4] are left out, so the result holds for north-up rasters. The height is NaN where the
    // cell is missing.
    Eigen::Vector3d cellCentre(int r, int c) const
    {
        return {g[0] + (c + 0.5) * g[1], g[3] + (r + 0.5) * g[5], all(r, c)};
    }
};
const CropDsm& cropDsm()
{
    static const CropDsm dsm;
    return dsm;
}
// The targets lie in a square of 600 x 600 cells, columns 4 to 603 and rows 796 to 1395, since the
// upper ends are exclusive. Cells outside the raster are dropped, so a smaller raster means fewer
// rays.
constexpr int kObserverCol = 304, kObserverRow = 1096, kRadius = 300;

void BM_CheckRay(benchmark::State& state)
{
    const auto& dsm = cropDsm();
    if (!dsm.present) {
        state.SkipWithError("shared data fieldimager_dsm/EX_DSM1.tif absent");
        return;
    }
    const auto tileSize = static_cast<std::int64_t>(state.range(0));
    // Atomic because the loader can be called from several of the checking threads. It keeps
    // counting over all iterations, hence the division by the iteration count at the end.
    std::atomic<std::int64_t> loads{0};
    const MultiTileOcclusionChecker::DsmLoader loader = [&](std::int64_t col, std::int64_t row,
                                                            SingleTileOcclusionChecker::Heights& heights) {
        // Turns a tile index into the first cell of that tile. With tiles of 256 the observer at
        // row 1096, column 304 falls in tile row 4, column 1, which starts at cell (1024, 256). A
        // tile starting beyond the raster is reported as absent, and one crossing its edge is
        // returned smaller.
        const std::int64_t r0 = row * tileSize, c0 = col * tileSize;
        if (r0 >= dsm.rows || c0 >= dsm.cols)
            return false;
        ++loads;
        heights = dsm.all.block(r0, c0, std::min(tileSize, dsm.rows - r0), std::min(tileSize, dsm.cols - c0));
        return true;
    };
    // second argument: the observer's height above the surface in centimetres
    Eigen::Vector3d observer = dsm.cellCentre(kObserverRow, kObserverCol);
    // The argument is an integer in centimetres: 50 puts the observer 0.5 above the surface, 5000
    // puts it 50 above.
    observer.z() += static_cast<double>(state.range(1)) / 100.0;
    std::vector<Eigen::Vector3d> targets;
    for (int r = kObserverRow - kRadius; r < kObserverRow + kRadius; ++r)
        for (int c = kObserverCol - kRadius; c < kObserverCol + kRadius; ++c)
            if (r >= 0 && c >= 0 && r < dsm.rows && c < dsm.cols && std::isfinite(dsm.all(r, c)) &&
                (r != kObserverRow || c != kObserverCol))
                targets.push_back(dsm.cellCentre(r, c));
    std::size_t occluded = 0;
    std::uint64_t cacheTiles = 0;
    for (auto _ : state) {
        // A new checker per iteration starts with no tiles, so each pass pays for loading them as
        // well as for the rays.
        MultiTileOcclusionChecker checker(dsm.transform, static_cast<std::uint64_t>(tileSize), dsm.cols, loader);
        std::atomic<std::size_t> hidden{0};
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> team;
        // Threads claim batches of 4096 targets from a shared counter, which balances rays of
        // unequal cost without contending for every ray. At most 359,999 targets make 88 batches,
        // the last one cut short by std::min. A thread stops when its claimed start lies past the
        // end.
        for (int t = 0; t < kThreads; ++t)
            team.emplace_back([&] {
                // Each thread keeps its own tile map and hands it to every checkRay call, so the
                // map itself needs no lock. The hit count is local too and is added to the shared
                // total once.
                MultiTileOcclusionChecker::TileMap tiles;
                std::size_t mine = 0;
                for (std::size_t i = next.fetch_add(4096); i < targets.size(); i = next.fetch_add(4096))
                    for (std::size_t k = i; k < std::min(i + 4096, targets.size()); ++k)
                        mine += checker.checkRay(observer, targets[k], tiles) == OcclusionResult::Occluded;
                hidden += mine;
            });
        for (auto& t : team)
            t.join();
        occluded = hidden.load();
        // Read while the checker is still alive, as it is destroyed at the end of each iteration.
        // Like the occluded count, the reported value is that of the last pass.
        cacheTiles = corv::stitching::OcclusionCheckerProbe::cachedTileCount(checker);
    }
    state.counters["rays/s"] =
        benchmark::Counter(static_cast<double>(targets.size()) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["occluded"] = static_cast<double>(occluded);
    state.counters["tiles_loaded"] = static_cast<double>(loads.load()) / state.iterations();
    // For tiles of 256 one tile is 65536 floats or 0.25 MiB, and the factor 4/3 raises that to
    // about 0.33 MiB per cached tile.
    state.counters["cache_MiB"] =
        static_cast<double>(cacheTiles * tileSize * tileSize * sizeof(float)) * 4.0 / 3.0 / (1 << 20);
}

void BM_GdalViewshed(benchmark::State& state)
{
    const auto& dsm = cropDsm();
    if (!dsm.present) {
        state.SkipWithError("shared data fieldimager_dsm/EX_DSM1.tif absent");
        return;
    }
    // Opened again from the path because GDAL needs a band to read, not the array. The drivers
    // were already registered when cropDsm built its data.
    const std::unique_ptr<GDALDataset> source(
        GDALDataset::Open(dsm.path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    const Eigen::Vector3d observer = dsm.cellCentre(kObserverRow, kObserverCol);
    // The distance limit is in ground units, so the radius in cells is multiplied by the pixel
    // width.
    const double reach = kRadius * dsm.g[1];
    for (auto _ : state) {
        // The observer stands 0.5 above the surface, the same as the 50 cm runs of BM_CheckRay,
        // and the targets lie on the surface. Visible cells become 255, hidden ones 0 and those
        // out of range 1. The MEM driver keeps file output out of the timing.
        GDALDatasetH out = GDALViewshedGenerate(source->GetRasterBand(1), "MEM", "", nullptr, observer.x(),
                                                observer.y(), 0.5, 0.0, 255, 0, 1, 0, 0.85714, GVM_Edge, reach,
                                                nullptr, nullptr, GVOT_NORMAL, nullptr);
        if (out == nullptr)
            state.SkipWithError("viewshed failed");
        GDALClose(out);
    }
    // the cells of the square the viewshed's distance limit spans
    const double cells = 4.0 * kRadius * kRadius;
    state.counters["cells/s"] = benchmark::Counter(cells * state.iterations(), benchmark::Counter::kIsRate);
}

// ---- heights from a mesh against gdal_grid -a linear ----

constexpr int kMeshSide = 101;     // vertices per side, 10 units apart
// One output pixel covers 1000 / 2048 = 0.48828125 units, so about 20 pixels lie between
// neighbouring vertices.
constexpr int kGridSide = 2048;    // output pixels per side over the same 1000 x 1000 square

// Keeps the same vertices twice, as a triangulated mesh for fillMeshHeights and as a plain list
// for gdal_grid, so that both interpolate the same 10,201 heights.
struct HeightField {
    surface::Mesh mesh;
    std::vector<Eigen::Vector3d> points;
    HeightField()
    {
        std::mt19937 random(4);
        std::uniform_real_distribution<double> height(0, 20);
        for (int r = 0; r < kMeshSide; ++r)
            for (int c = 0; c < kMeshSide; ++c) {
                // Vertices are added row by row, which gives vertex (r, c) the index r x 101 + c.
                // The face loop below depends on this order.
                points.emplace_back(c * 10.0, r * 10.0, height(random));
                mesh.addVertex(points.back());
            }
        for (int r = 0; r + 1 < kMeshSide; ++r)
            for (int c = 0; c + 1 < kMeshSide; ++c) {
                // The lower left vertex of a cell. Each of the 100 x 100 cells is split along the
                // diagonal to its opposite corner, both triangles in the same winding: r = 1, c =
                // 2 gives v = 103 and the faces (103, 104, 205) and (103, 205, 204).
                const auto v = static_cast<std::uint64_t>(r * kMeshSide + c);
                mesh.addFace(v, v + 1, v + kMeshSide + 1);
                mesh.addFace(v, v + kMeshSide + 1, v + kMeshSide);
            }
    }
};
const HeightField& heightField()
{
    static const HeightField field;
    return field;
}

void BM_FillHeightsFromMesh(benchmark::State& state)
{
    const auto& field = heightField();
    Eigen::Matrix3d transform;
    const double pixel = 1000.0 / kGridSide;
    // Row 0 lies at y = 1000 and y falls with the row, as in a north-up raster. The gdal_grid
    // arguments describe the same extent.
    transform << pixel, 0, 0, 0, -pixel, 1000, 0, 0, 1;
    const auto plane = OrthoPlane::fromGeoTransform(transform);
    // The loader reports that it has no raster tile, which leaves the mesh as the only source of
    // heights.
    const DsmTileSource source{nullptr, &field.mesh, [](const Tiler::TileInfo&, ElevationGrid&) { return false; }};
    DsmGroundModel model(source, nullptr, plane, {0, 0, kGridSide, kGridSide});
    for (auto _ : state) {
        // The same model is filled again on every pass, so its construction and first allocation
        // are not timed.
        fillMeshHeights(model);
        benchmark::DoNotOptimize(model.elevation.data());
    }
    state.counters["px/s"] = benchmark::Counter(static_cast<double>(kGridSide) * kGridSide * state.iterations(),
                                                benchmark::Counter::kIsRate);
    // The function may return 0 when the number of cores is unknown, so at least 1 is reported.
    state.counters["threads"] = std::max(1u, std::thread::hardware_concurrency());
}

void BM_GdalGridLinear(benchmark::State& state)
{
    GDALAllRegister();
    const auto& field = heightField();
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    std::unique_ptr<GDALDataset> points(memory->Create("points", 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = points->CreateLayer("points", nullptr, wkbPoint25D, nullptr);
    for (const auto& p : field.points) {
        // SetGeometry clones the point, so a local object is enough here.
        OGRFeature feature(layer->GetLayerDefn());
        OGRPoint point(p.x(), p.y(), p.z());
        feature.SetGeometry(&point);
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            state.SkipWithError("cannot build the point layer");
    }
    const std::string side = std::to_string(kGridSide);
    const std::string threads = "GDAL_NUM_THREADS=" + std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    // The y extent is given from 1000 down to 0, which puts the first output row at the top like
    // the transform in BM_FillHeightsFromMesh. GDAL expects the list to end with a null pointer.
    const char* arguments[] = {"-a", "linear", "-outsize", side.c_str(), side.c_str(), "-txe", "0", "1000", "-tye",
                               "1000", "0", "-of", "MEM", "-ot", "Float32", "-q", nullptr};
    // The prefix "GDAL_NUM_THREADS=" has 17 characters, so substr(17) leaves just the number,
    // which is the value this call wants.
    CPLSetConfigOption("GDAL_NUM_THREADS", threads.substr(17).c_str());
    GDALGridOptions* options = GDALGridOptionsNew(const_cast<char**>(arguments), nullptr);
    for (auto _ : state) {
        int failed = 0;
        // The linear algorithm triangulates the points itself on every call, so this time includes
        // a Delaunay triangulation, whereas the mesh benchmark starts from finished faces.
        GDALDatasetH out = GDALGrid("", GDALDataset::ToHandle(points.get()), options, &failed);
        if (out == nullptr || failed)
            state.SkipWithError("gdal_grid failed");
        GDALClose(out);
    }
    GDALGridOptionsFree(options);
    state.counters["px/s"] = benchmark::Counter(static_cast<double>(kGridSide) * kGridSide * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

// ---- executor and for-each overhead against oneTBB ----

constexpr std::size_t kTiles = 20000;

// Does no work beyond passing the index on, so that the measured time is what the executor and its
// queues cost per tile.
struct NoOp {
    bool operator()(std::size_t&& in, std::size_t& out) const
    {
        out = in;
        return true;
    }
};

void executorRun(benchmark::State& state, int mode)
{
    for (auto _ : state) {
        // All 20000 tiles are pushed before the executor that takes them out exists, so this queue
        // needs a limit that is never reached. The queues between the steps get a limit of 1,
        // which makes every tile pass through a tight hand-over.
        utils::ConcurrentQueue<std::size_t> tiles(std::numeric_limits<std::uint64_t>::max());
        utils::ConcurrentQueue<std::size_t> q1(1), q2(1), q3(1), done(1);
        for (std::size_t i = 0; i < kTiles; ++i)
            tiles.push(std::size_t(i));
        // The end of the input is announced before the executor starts, so the steps can finish
        // once the queue is empty.
        tiles.setFinished(false);
        // The steps and queues are declared before the executor that works with them, and so
        // outlive it.
        NoOp load, map, sample, blend;
        utils::PipelineExecutor executor(utils::PipelineExecutorSettings{mode, "StitchingPipeline", true}, tiles, load,
                                         q1, map, q2, sample, q3, blend, done);
        std::size_t received = 0, item = 0;
        // The output is drained on this thread until pop reports the end. It has to come before
        // joinThreads, since the output queue also has a limit of 1 and a last step with nobody
        // reading would have no room for its results.
        while (done.pop(item))
            ++received;
        executor.joinThreads();
        if (received != kTiles)
            state.SkipWithError("tiles lost");
    }
    // The rate is tiles per second and kInvert turns it into seconds per tile, printed with a unit
    // prefix: a million tiles per second shows as 1u.
    state.counters["ns/tile"] = benchmark::Counter(static_cast<double>(kTiles) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_ExecutorParallel(benchmark::State& state) { executorRun(state, 0); }
void BM_ExecutorSequential(benchmark::State& state) { executorRun(state, 1); }

void BM_TbbPipeline(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t next = 0, received = 0;
        // Up to 4 tiles are in flight at once. Each filter is serial, so next and received are
        // touched by one thread at a time and need no atomics.
        tbb::parallel_pipeline(
            4,
            tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order,
                                                [&](tbb::flow_control& control) {
                                                    if (next == kTiles) {
                                                        // After stop the returned value is discarded, so the
                                                        // 0 here does not count as a further tile.
                                                        control.stop();
                                                        return std::size_t(0);
                                                    }
                                                    return next++;
                                                }) &
                tbb::make_filter<std::size_t, std::size_t>(tbb::filter_mode::serial_in_order,
                                                           [](std::size_t v) { return v; }) &
                tbb::make_filter<std::size_t, std::size_t>(tbb::filter_mode::serial_in_order,
                                                           [](std::size_t v) { return v; }) &
                tbb::make_filter<std::size_t, void>(tbb::filter_mode::serial_in_order,
                                                    [&](std::size_t) { ++received; }));
        if (received != kTiles)
            state.SkipWithError("tiles lost");
    }
    state.counters["ns/tile"] = benchmark::Counter(static_cast<double>(kTiles) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr std::size_t kItems = 100000;

void BM_ParallelForEach(benchmark::State& state)
{
    std::vector<std::uint64_t> items(kItems);
    std::iota(items.begin(), items.end(), 0);
    std::atomic<std::uint64_t> sum{0};
    for (auto _ : state)
        utils::parallelForEach({}, kThreads, items.begin(), items.end(), [&](std::uint64_t v) {
            // The addition gives the body an effect that cannot be optimised away. Relaxed order
            // is enough because only the total is read, after the loop has ended.
            sum.fetch_add(v, std::memory_order_relaxed);
        });
    benchmark::DoNotOptimize(sum.load());
    state.counters["ns/item"] = benchmark::Counter(static_cast<double>(kItems) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TbbParallelForEach(benchmark::State& state)
{
    // Limits oneTBB to the number of threads that parallelForEach is given. The limit lasts as
    // long as this object lives, so it must remain a named variable up to the end of the function.
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, kThreads);
    std::vector<std::uint64_t> items(kItems);
    std::iota(items.begin(), items.end(), 0);
    std::atomic<std::uint64_t> sum{0};
    for (auto _ : state)
        tbb::parallel_for_each(items.begin(), items.end(),
                               [&](std::uint64_t v) { sum.fetch_add(v, std::memory_order_relaxed); });
    benchmark::DoNotOptimize(sum.load());
    state.counters["ns/item"] = benchmark::Counter(static_cast<double>(kItems) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---- radiometric correction of one band against gdal_calc.py ----

struct MicaSenseBand {
    bool present = false;
    std::string path;
    // The wrapper below receives a plain pointer to this camera. Declared first, the camera is
    // destroyed after the wrapper.
    std::unique_ptr<geocamera::GeolocatedCamera> camera;
    std::unique_ptr<RadiometryWrapper> wrapper;
    kwarel::radiometry::optical::Bands raw;
    MicaSenseBand()
    {
        const auto found = tillora::testing::sharedData("micasense_rededge/IMG_0001_4.tif");
        if (!found)
            return;
        path = found->string();
        kwarel::radiometry::ImageInfo image;
        image.pixelType = 2;
        image.width = 1280;
        image.height = 960;
        image.bandCount = 1;
        image.bands = {{std::string("NIR"), 840u, 40u}};
        // The sensor description is read from the file's own metadata, which relies on the library
        // set-up that main performs before any benchmark runs.
        const auto sensor =
            kwarel::radiometry::optical::readSensorInfo(kwarel::ioimage::metadata::readMetadata(path), image, {});
        geocamera::PlacedRigCamera lens;
        lens.kind = geocamera::CameraKind::Perspective;
        lens.rows = 960;
        lens.cols = 1280;
        lens.bands = {image::BandInfo(image::BandType::Nir, 840, 40, "NIR")};
        camera = std::make_unique<geocamera::GeolocatedCamera>(
            std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{lens}, 1400.0,
            960, 1280, Eigen::Vector3d(500000, 4000000, 100), Eigen::Quaterniond::Identity(),
            std::vector<std::string>{path}, std::vector<image::BandInfo>{lens.bands[0]}, image::UInt16, 1, 1, 0, 0, "",
            "RedEdge");
        RadiometryInfo info;
        // The key {1, 0} has to agree in three places: here, in infos and in the correctImage
        // call, and its 1 is also the camera's key in the map below. The sensor data is instead
        // keyed by path, so correctImage must be given the same path.
        info.correctionTypes[{1, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
        info.sensorInfos[path] = sensor;
        ImageInfos infos;
        infos[{1, 0}] = ImageInfo{1.0, 0.0, image::UInt16, std::nullopt};
        const coordinates::ProjectedCoordinates utm("EPSG:32611");
        wrapper = std::make_unique<RadiometryWrapper>(MutableCameraMap{{1, camera.get()}}, infos,
                                                      RadiometricCorrectionSettings{true, WeatherCondition::Overcast},
                                                      info, utm);
        raw = kwarel::ioimage::converters::readScaledBands(path, {1.0, 0.0});
        present = true;
    }
};
MicaSenseBand& micaSenseBand()
{
    static MicaSenseBand band;
    return band;
}

void BM_CorrectImage(benchmark::State& state)
{
    // Raises the threshold to warnings, so that lower-level messages are not written inside the
    // timed loop.
    utils::setLogLevel(log::Warning);
    auto& band = micaSenseBand();
    if (!band.present) {
        state.SkipWithError("shared data micasense_rededge/IMG_0001_4.tif absent");
        return;
    }
    for (auto _ : state) {
        // The correction changes the bands in place, so each pass starts from a copy of the raw
        // values. This copy is part of the measured time.
        auto bands = band.raw;
        band.wrapper->correctImage({1, 0}, band.path, bands);
        benchmark::DoNotOptimize(bands[0].data());
    }
    // A plain value, not a rate: the number of pixels in the band, by which the time can be
    // divided.
    state.counters["px"] = static_cast<double>(band.raw[0].size());
}

// The maker's radiance formula per pixel, V (DN - 4800) a1 / (gain E 65536), with the vignetting V and
// the row exposure E given as rasters beside the band.
void BM_GdalCalcSameFormula(benchmark::State& state)
{
    auto& band = micaSenseBand();
    // The shell's command -v returns a non-zero status when the script is not on the path, and the
    // benchmark is then skipped.
    if (!band.present || std::system("command -v gdal_calc.py > /dev/null") != 0) {
        state.SkipWithError("shared data or gdal_calc.py absent");
        return;
    }
    std::filesystem::create_directories(kFolder);
    const std::string vignette = kFolder + "/vignette.tif", exposure = kFolder + "/exposure.tif",
                      out = kFolder + "/radiance.tif";
    GDALAllRegister();
    GDALDriver* gtiff = GetGDALDriverManager()->GetDriverByName("GTiff");
    for (const auto& [file, value] : {std::pair{vignette, 1.02f}, std::pair{exposure, 0.0018f}}) {
        // The dataset is closed at the end of each loop turn, which writes the file out before
        // gdal_calc.py opens it.
        std::unique_ptr<GDALDataset> d(gtiff->Create(file.c_str(), 1280, 960, 1, GDT_Float32, nullptr));
        std::vector<float> data(1280 * 960, value);
        if (d->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 1280, 960, data.data(), 1280, 960, GDT_Float32, 0, 0) !=
            CE_None)
            state.SkipWithError("cannot write the inputs");
    }
    // A is the band, B the vignetting and C the exposure. A pixel of 20000 gives 1.02 x 15200 x
    // 0.00024034 / (0.0018 x 65536), or about 0.0316. The overwrite option is needed because every
    // iteration writes the same output file.
    const std::string command = "gdal_calc.py --quiet --overwrite --type=Float32 -A " + band.path + " -B " + vignette +
                                " -C " + exposure + " --outfile=" + out +
                                " --calc='B*(A-4800.0)*0.00024034/(1.0*C*65536.0)' > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdal_calc.py failed");
}

// ---- band conversions against cv::Mat::convertTo ----

void BM_BandConversion(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<image::ImageBase>> images;
    auto photo = std::make_unique<image::Image<std::uint16_t>>();
    photo->resize(1, side, side, true, 1234.0);
    images.push_back(std::move(photo));
    for (auto _ : state) {
        // New arrays are returned on each pass, so the allocation is timed. The OpenCV peer
        // declares its target inside the loop and allocates per pass as well.
        auto arrays = imagesToBandArrays(images);
        benchmark::DoNotOptimize(arrays[0][0].data());
    }
    state.counters["ns/px"] = benchmark::Counter(static_cast<double>(side) * side * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OpenCvConvertTo(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const cv::Mat source(side, side, CV_16UC1, cv::Scalar(1234));
    for (auto _ : state) {
        cv::Mat target;
        source.convertTo(target, CV_32F);
        benchmark::DoNotOptimize(target.data);
    }
    state.counters["ns/px"] = benchmark::Counter(static_cast<double>(side) * side * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---- pan-sharpening weights against cv::solve ----

constexpr int kSamples = 1000000;
constexpr int kBands = 4;

// Builds a problem with a known answer: pan is the sum of the bands weighted 0.1, 0.3, 0.5 and
// 0.7, plus noise with a standard deviation of 20. Four band values of 1000 give 1600 before
// noise, and a fit should come out near those four weights.
struct PanSamples {
    std::vector<PanSharpener::BandSamples> bands;
    std::vector<double> pan;
    PanSamples()
    {
        std::mt19937 random(8);
        std::uniform_real_distribution<double> value(0, 4000);
        std::normal_distribution<double> noise(0, 20);
        bands.resize(kBands);
        for (int k = 0; k < kSamples; ++k) {
            double p = 0;
            for (int b = 0; b < kBands; ++b) {
                bands[b].values.push_back(value(random));
                p += (0.1 + 0.2 * b) * bands[b].values.back();
            }
            pan.push_back(p + noise(random));
        }
    }
};
const PanSamples& panSamples()
{
    static const PanSamples samples;
    return samples;
}

void BM_PanWeightFit(benchmark::State& state)
{
    utils::setLogLevel(log::Warning);
    const auto& s = panSamples();
    // Only pointers are gathered, so the samples are not copied here; they live in the static
    // object for the rest of the program.
    std::vector<const PanSharpener::BandSamples*> bands;
    for (const auto& b : s.bands)
        bands.push_back(&b);
    for (auto _ : state) {
        const auto x = PanSharpener::leastSquaresWeights(s.pan, bands);
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_OpenCvSolveQr(benchmark::State& state)
{
    const auto& s = panSamples();
    for (auto _ : state) {
        // the same copy into a column-per-band matrix as the fit makes
        cv::Mat a(kSamples, kBands, CV_64F);
        for (int b = 0; b < kBands; ++b)
            for (int k = 0; k < kSamples; ++k)
                a.at<double>(k, b) = s.bands[b].values[k];
        // Wraps the existing samples without copying them. The constructor wants a non-const
        // pointer, but solve only reads its right-hand side.
        const cv::Mat pan(kSamples, 1, CV_64F, const_cast<double*>(s.pan.data()));
        cv::Mat x;
        // With a million equations for 4 unknowns the system is overdetermined. QR accepts that
        // and returns the least-squares solution, while the default LU method requires a square
        // matrix.
        cv::solve(a, pan, x, cv::DECOMP_QR);
        benchmark::DoNotOptimize(x.data);
    }
}

} // namespace

// The pairs are tile size and observer height in centimetres: two tile sizes for the low observer,
// then a high one with the smaller tiles.
BENCHMARK(BM_CheckRay)->Args({256, 50})->Args({512, 50})->Args({256, 5000})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalViewshed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FillHeightsFromMesh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalGridLinear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExecutorParallel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExecutorSequential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TbbPipeline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParallelForEach)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TbbParallelForEach)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CorrectImage)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time matters most here, because the work happens in a child process whose CPU time is not
// charged to this thread.
BENCHMARK(BM_GdalCalcSameFormula)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandConversion)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvConvertTo)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanWeightFit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvSolveQr)->Unit(benchmark::kMillisecond)->UseRealTime();

// Written out in place of BENCHMARK_MAIN because the library has to be set up before the
// benchmarks and shut down after them.
int main(int argc, char** argv)
{
    kwarel::ioimage::initialize(); // GDAL drivers and the XMP namespaces of the MicaSense metadata
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing when the gdal_calc.py benchmark was skipped or filtered out and the folder was
    // never created.
    std::filesystem::remove_all(kFolder);
    kwarel::ioimage::deinitialize();
    return 0;
}
