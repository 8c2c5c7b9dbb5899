// DSM generation figures beside gdal_grid, gdal_fillnodata.py, the geometry library's spatial sort
// and triangulation, and OpenCV's filters. The machine is shared: figures are rough, compare them
// within one run.
#include <CGAL/spatial_sort.h>
#include <benchmark/benchmark.h>
#include <gdal.h>
#include <omp.h>

#include <filesystem>
#include <fstream>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>
#include <random>

#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/Resolution.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_dsm/SpatialSort.h"
#include "kwarel_dsm/Triangulation.h"
#include "kwarel_dsm/Smoothing.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::dsm;

namespace {

const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};

struct HalfSet {
  int rows = 0, cols = 0;
  double s = 0;
  Points points;
  std::string csv, vrt;
};

// Half of EX_DSM0's pixel centres (fixed draw) in a local frame, also written for gdal_grid.
const HalfSet* halfSet() {
  static const HalfSet* set = [] () -> HalfSet* {
    const auto path = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!path) return nullptr;
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(path->string().c_str(), GA_ReadOnly);
    if (!ds) return nullptr;
    auto* h = new HalfSet;
    h->cols = GDALGetRasterXSize(ds);
    h->rows = GDALGetRasterYSize(ds);
    double gt[6];
    GDALGetGeoTransform(ds, gt);
    h->s = gt[1];
    std::vector<float> v(static_cast<size_t>(h->rows) * h->cols);
    if (GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, h->cols, h->rows, v.data(), h->cols, h->rows,
                     GDT_Float32, 0, 0) != CE_None)
      return nullptr;
    GDALClose(ds);
    std::mt19937 rng(7);
    std::bernoulli_distribution half(0.5);
    const double height = h->rows * h->s;
    for (int r = 0; r < h->rows; ++r)
      for (int c = 0; c < h->cols; ++c) {
        const float z = v[static_cast<size_t>(r) * h->cols + c];
        if (half(rng))
          h->points.push_back({static_cast<float>((c + 0.5) * h->s), static_cast<float>(height - (r + 0.5) * h->s), z});
      }
    h->csv = "/tmp/dsm_bench_half.csv";
    h->vrt = "/tmp/dsm_bench_half.vrt";
    std::ofstream csv(h->csv);
    csv.precision(9);
    csv << "x,y,z\n";
    for (const auto& q : h->points) csv << q.x << "," << q.y << "," << q.z << "\n";
    std::ofstream(h->vrt) << "<OGRVRTDataSource><OGRVRTLayer name=\"half\"><SrcDataSource>" << h->csv
                          << "</SrcDataSource><SrcLayer>dsm_bench_half</SrcLayer><GeometryType>wkbPoint</GeometryType><GeometryField "
                             "encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/></OGRVRTLayer></OGRVRTDataSource>";
    return h;
  }();
  return set;
}

// Resets the kernel's peak-RSS mark of this process and reads it back (VmHWM, kB).
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }
long peakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Whole run: tiles of 256 pixels over the half-set, points fetched per box from a plain list.
void BM_DsmHalfSet(benchmark::State& state) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  const double height = h->rows * h->s;
  std::vector<BBox> boxes;
  const int64_t X0 = 0, Y0 = toFixedPoint(height), S = toFixedPoint(h->s);
  for (int r = 0; r < h->rows; r += 256)
    for (int c = 0; c < h->cols; c += 256)
      boxes.emplace_back(fromFixedPoint(X0 + S * c), fromFixedPoint(X0 + S * std::min(h->cols, c + 256)),
                         fromFixedPoint(Y0 - S * std::min(h->rows, r + 256)), fromFixedPoint(Y0 - S * r));
  IDWParameters p(h->s);
  p.nnCount = 64;
  const PointsProvider points = [&](const BBox& b) {
    Points out;
    for (const auto& q : h->points)
      if (q.x >= b.xmin && q.x <= b.xmax && q.y >= b.ymin && q.y <= b.ymax) out.push_back(q);
    return out;
  };
  const DsmParameters parameters{h->s, computeBorderSize(p, h->s), -10000.0f};
  const auto threads = static_cast<uint64_t>(state.range(0));
  resetPeakRss();
  for (auto _ : state) {
    // As the pipeline runs it: the seam triangulation first, then the tiles.
    const SeamTriangulationPtr seam = makeIDWInitialTriangulation(threads, boxes, points, parameters, p, quiet,
                                                                  model::NoOp(), model::NoOpBool<false>());
    const DsmResult r = generateIDWDsm(
        threads, boxes, std::nullopt, points, parameters, p,
        [](const Raster& t, double, uint64_t) { benchmark::DoNotOptimize(t.data()); }, quiet,
        [](double, uint64_t) {}, [] { return false; }, seam.get(), {}, 1.0f);
    if (r.status != 0) state.SkipWithError(r.message.c_str());
  }
  state.counters["points"] = static_cast<double>(h->points.size());
  // Includes the resident input (the points, about 7 MB) and the benchmark program itself.
  state.counters["peakRssKb"] = static_cast<double>(peakRssKb());
}
BENCHMARK(BM_DsmHalfSet)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A peer command in a child process, its peak RSS read by /usr/bin/time when installed.
void runPeer(benchmark::State& state, const std::string& args) {
  const bool timed = std::filesystem::exists("/usr/bin/time");
  const std::string command = timed ? std::string("/usr/bin/time -f %M -o /tmp/dsm_bench_peer.rss ") + args : args;
  for (auto _ : state) {
    if (!tillora::testing::runCommandChecked(command)) state.SkipWithError("peer command failed");
  }
  if (timed) {
    long kb = 0;
    std::ifstream("/tmp/dsm_bench_peer.rss") >> kb;
    state.counters["peakRssKb"] = static_cast<double>(kb);
  }
}

// The peers on the same points and grid: gdal_grid's inverse distance (holes stay void) and its
// linear interpolation over a Delaunay triangulation (holes bridged).
void BM_GdalGridHalfSet(benchmark::State& state, const std::string& algorithm) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  if (!tillora::testing::hasCommand("gdal_grid")) return state.SkipWithError("gdal_grid not installed");
  char args[512];
  std::snprintf(args, sizeof args,
                "gdal_grid -q -a %s:nodata=-10000 -txe 0 %.6f -tye %.6f 0 "
                "-outsize %d %d -ot Float32 -l half %s /tmp/dsm_bench_peer_%s.tif",
                algorithm.c_str(), h->cols * h->s, h->rows * h->s, h->cols, h->rows, h->vrt.c_str(),
                algorithm.substr(0, algorithm.find(':')).c_str());
  runPeer(state, args);
}
BENCHMARK_CAPTURE(BM_GdalGridHalfSet, invdistnn, std::string("invdistnn:power=1:radius=0.085:max_points=64"))
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GdalGridHalfSet, linear, std::string("linear:radius=0"))
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// GDAL's void filling of the inverse-distance raster (run after it): the other way to close holes.
void BM_GdalFillNodata(benchmark::State& state) {
  if (!std::filesystem::exists("/tmp/dsm_bench_peer_invdistnn.tif") || !tillora::testing::hasCommand("gdal_fillnodata.py"))
    return state.SkipWithError("no inverse-distance raster or gdal_fillnodata.py");
  tillora::testing::runCommandChecked("gdal_edit.py -a_nodata -10000 /tmp/dsm_bench_peer_invdistnn.tif");
  runPeer(state, "gdal_fillnodata.py -q -md 100 /tmp/dsm_bench_peer_invdistnn.tif /tmp/dsm_bench_filled.tif");
}
BENCHMARK(BM_GdalFillNodata)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

std::vector<Point3f> randomPoints(size_t n) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> u(0.0f, 1000.0f);
  std::vector<Point3f> points(n);
  for (auto& p : points) p = {u(rng), u(rng), u(rng)};
  return points;
}

// Insertion order of a million points: ours on a thread budget beside the library's sequential sort.
void BM_SpatialSort(benchmark::State& state) {
  const auto input = randomPoints(1000000);
  SpatialSortSettings settings;
  settings.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto points = input;
    shuffleForInsertion(points.begin(), points.end());
    state.ResumeTiming();
    spatialSortParallel(points.begin(), points.end(), settings);
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_SpatialSort)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CgalSpatialSort(benchmark::State& state) {
  const auto input = randomPoints(1000000);
  std::vector<TriPoint> base;
  for (const auto& p : input) base.emplace_back(p.x, p.y);
  for (auto _ : state) {
    state.PauseTiming();
    auto points = base;
    shuffleForInsertion(points.begin(), points.end());
    state.ResumeTiming();
    // The shuffle is done above; the library shuffles again inside, a small share of its time.
    CGAL::spatial_sort(points.begin(), points.end(), TriangulationKernel(), CGAL::Hilbert_sort_median_policy(), 4, 16, 0.25);
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_CgalSpatialSort)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tile's triangulation of the half-set's points (thinned to the search radius, long faces
// marked) beside a plain range insertion of the same points; points handled per second.
void BM_TileTriangulation(benchmark::State& state) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  const float radius = static_cast<float>(2.5 * h->s);
  for (auto _ : state) {
    SurfaceTriangulation t;
    buildTileTriangulation(t, h->points, radius * radius, static_cast<int>(state.range(0)), {}, nullptr);
    benchmark::DoNotOptimize(t.dt.number_of_vertices());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(h->points.size()));
}
BENCHMARK(BM_TileTriangulation)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CgalRangeInsertion(benchmark::State& state) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  std::vector<std::pair<TriPoint, VertexInfo>> input;
  for (size_t k = 0; k < h->points.size(); ++k)
    input.emplace_back(TriPoint(h->points[k].x, h->points[k].y), VertexInfo{static_cast<int32_t>(k), h->points[k].z});
  for (auto _ : state) {
    Delaunay dt;
    dt.insert(input.begin(), input.end());
    benchmark::DoNotOptimize(dt.number_of_vertices());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_CgalRangeInsertion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The seam triangulation of the half-set's 256-pixel tiles; points of the boxes handled per second.
void BM_SeamTriangulation(benchmark::State& state) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  const double height = h->rows * h->s;
  std::vector<BBox> boxes;
  const int64_t Y0 = toFixedPoint(height), S = toFixedPoint(h->s);
  for (int r = 0; r < h->rows; r += 256)
    for (int c = 0; c < h->cols; c += 256)
      boxes.emplace_back(fromFixedPoint(S * c), fromFixedPoint(S * std::min(h->cols, c + 256)),
                         fromFixedPoint(Y0 - S * std::min(h->rows, r + 256)), fromFixedPoint(Y0 - S * r));
  IDWParameters p(h->s);
  const DsmParameters parameters{h->s, computeBorderSize(p, h->s), -10000.0f};
  // Points of each box prepared beforehand, so that only the triangulation is timed.
  std::vector<Points> perBox(boxes.size());
  int64_t total = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (const auto& q : h->points)
      if (q.x >= boxes[i].xmin && q.x <= boxes[i].xmax && q.y >= boxes[i].ymin && q.y <= boxes[i].ymax)
        perBox[i].push_back(q);
    total += static_cast<int64_t>(perBox[i].size());
  }
  for (auto _ : state) {
    size_t next = 0;
    const SeamTriangulationPtr seam = makeIDWInitialTriangulation(
        static_cast<uint64_t>(state.range(0)), boxes, [&](const BBox&) { return perBox[next++]; }, parameters, p,
        quiet, model::NoOp(), model::NoOpBool<false>());
    benchmark::DoNotOptimize(seam.get());
  }
  state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_SeamTriangulation)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

Raster tile2048() {
  Raster g(2048, 2048);
  std::mt19937 rng(3);
  std::normal_distribution<float> noise(0.0f, 0.02f);
  for (int r = 0; r < 2048; ++r)
    for (int c = 0; c < 2048; ++c) g(r, c) = 331.0f + 0.001f * r + 0.3f * std::sin(c * 0.05f) + noise(rng);
  return g;
}

void BM_GuidedFilter(benchmark::State& state) {
  const Raster g = tile2048();
  for (auto _ : state) benchmark::DoNotOptimize(guidedFilter(state.range(0), g, 0.006f, 3, -10000.0f, quiet).data());
  state.SetItemsProcessed(state.iterations() * g.size());
}
BENCHMARK(BM_GuidedFilter)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CvGuidedFilter(benchmark::State& state) {
  const Raster g = tile2048();
  const cv::Mat m(2048, 2048, CV_32F, const_cast<float*>(g.data()));
  cv::setNumThreads(static_cast<int>(state.range(0)));
  cv::Mat out;
  for (auto _ : state) cv::ximgproc::guidedFilter(m, m, out, 3, 0.006);
  state.SetItemsProcessed(state.iterations() * g.size());
}
BENCHMARK(BM_CvGuidedFilter)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MedianSmoothing(benchmark::State& state) {
  const Raster g = tile2048();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        medianSmoothing(state.range(0), g, 2, -10000.0f, quiet, [](double) {}, [] { return false; }).data());
  state.SetItemsProcessed(state.iterations() * g.size());
}
BENCHMARK(BM_MedianSmoothing)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CvMedianBlur5(benchmark::State& state) {
  const Raster g = tile2048();
  const cv::Mat m(2048, 2048, CV_32F, const_cast<float*>(g.data()));
  cv::setNumThreads(static_cast<int>(state.range(0)));
  cv::Mat out;
  for (auto _ : state) cv::medianBlur(m, out, 5);
  state.SetItemsProcessed(state.iterations() * g.size());
}
BENCHMARK(BM_CvMedianBlur5)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Point spacing of all EX_DSM0 pixel centres (1.13 M points); no outside peer.
void BM_EstimateResolution(benchmark::State& state) {
  const auto path = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
  if (!path) return state.SkipWithError("shared data absent");
  const HalfSet* h = halfSet();
  Points centres;
  for (int r = 0; r < h->rows; ++r)
    for (int c = 0; c < h->cols; ++c)
      centres.push_back({static_cast<float>((c + 0.5) * h->s), static_cast<float>((h->rows - r - 0.5) * h->s), 0.0f});
  for (auto _ : state) {
    const auto res = estimateResolution(
        [&](Points& out, size_t start, size_t count) {
          out.assign(centres.begin() + static_cast<std::ptrdiff_t>(start),
                     centres.begin() + static_cast<std::ptrdiff_t>(start + count));
        },
        centres.size(), quiet, [](double) {}, [] { return false; });
    benchmark::DoNotOptimize(res);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(centres.size()));
}
BENCHMARK(BM_EstimateResolution)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
