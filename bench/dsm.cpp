// DSM generation figures. The machine is shared: figures are rough, compare them within one run.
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
  resetPeakRss();
  for (auto _ : state) {
    const DsmResult r = generateIDWDsm(
        static_cast<uint64_t>(state.range(0)), boxes, std::nullopt,
        [&](const BBox& b) {
          Points out;
          for (const auto& q : h->points)
            if (q.x >= b.xmin && q.x <= b.xmax && q.y >= b.ymin && q.y <= b.ymax) out.push_back(q);
          return out;
        },
        {h->s, computeBorderSize(p, h->s), -10000.0f}, p, [](const Raster& t, double, uint64_t) {
          benchmark::DoNotOptimize(t.data());
        },
        quiet, [](double, uint64_t) {}, [] { return false; }, nullptr, {}, 1.0f);
    if (r.status != 0) state.SkipWithError(r.message.c_str());
  }
  state.counters["points"] = static_cast<double>(h->points.size());
  // Includes the resident input (the points, about 7 MB) and the benchmark program itself.
  state.counters["peakRssKb"] = static_cast<double>(peakRssKb());
}
BENCHMARK(BM_DsmHalfSet)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The peer on the same points and grid: gdal_grid invdistnn in a child process, its peak RSS read
// by /usr/bin/time when installed.
void BM_GdalGridHalfSet(benchmark::State& state) {
  const HalfSet* h = halfSet();
  if (!h) return state.SkipWithError("shared data absent");
  if (!tillora::testing::hasCommand("gdal_grid")) return state.SkipWithError("gdal_grid not installed");
  char args[512];
  std::snprintf(args, sizeof args,
                "gdal_grid -q -a invdistnn:power=1:radius=0.085:max_points=64:nodata=-10000 -txe 0 %.6f -tye %.6f 0 "
                "-outsize %d %d -ot Float32 -l half %s /tmp/dsm_bench_peer.tif",
                h->cols * h->s, h->rows * h->s, h->cols, h->rows, h->vrt.c_str());
  const bool timed = std::filesystem::exists("/usr/bin/time");
  const std::string command = timed ? std::string("/usr/bin/time -f %M -o /tmp/dsm_bench_peer.rss ") + args : args;
  for (auto _ : state) {
    if (!tillora::testing::runCommandChecked(command)) state.SkipWithError("gdal_grid failed");
  }
  if (timed) {
    long kb = 0;
    std::ifstream("/tmp/dsm_bench_peer.rss") >> kb;
    state.counters["peakRssKb"] = static_cast<double>(kb);
  }
}
BENCHMARK(BM_GdalGridHalfSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
