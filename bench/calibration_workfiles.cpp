// Gaussian blur per megapixel against OpenCV's separable filter, work-file read throughput and
// match counting over large track sets.
// Run: build/bench/calibration_workfiles_bench --benchmark_min_time=0.5
// The work-file size defaults to 1 GiB; TILLORA_BENCH_WORKFILE_MIB sets another size.

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstdlib>
#include <filesystem>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <unistd.h>

#include "kwarel_calibration_imageprocessing/gauss.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/TrackFiles.h"

using namespace kwarel::calibration;

namespace {

// Rows times columns is 24,000,000 pixels, and the MP counter in BM_GaussianBlur holds that figure
// as a literal, so the two must change together.
constexpr int kRows = 4000;
constexpr int kCols = 6000;

// The noise is drawn once, on the first call, and the fixed seed gives the same pixels in each
// run. Both blur benchmarks read this one image, about 96 MB of floats, so their inputs are
// identical. Callers get a const reference and must copy before they change pixels.
const FloatImage& sourceImage() {
  static const FloatImage image = [] {
    FloatImage m(kRows, kCols);
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (int i = 0; i < m.size(); ++i) m.data()[i] = value(generator);
    return m;
  }();
  return image;
}


void BM_GaussianBlur(benchmark::State& state) {
  // Benchmark arguments are integers, so sigma travels in tenths: 16 becomes 1.6 and 50 becomes
  // 5.0.
  const double sigma = static_cast<double>(state.range(0)) / 10.0;
  omp_set_num_threads(static_cast<int>(state.range(1)));
  FloatImage image = sourceImage();
  for (auto _ : state) {
    // The blur leaves its result in the image it is given. Without this reset the second iteration
    // would blur an already smoothed image, and the pause keeps the 96 MB copy out of the time.
    state.PauseTiming();
    image = sourceImage();
    state.ResumeTiming();
    gaussianBlur(image, sigma);
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["MP"] = 24.0;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kRows) * kCols);
}
// The second argument is the OpenMP thread count. Wall time is used because the CPU time of the
// calling thread would leave out the work of the other threads.
BENCHMARK(BM_GaussianBlur)->Args({16, 8})->Args({50, 8})->Args({16, 1})->Args({50, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvSepFilter2D(benchmark::State& state) {
  const double sigma = static_cast<double>(state.range(0)) / 10.0;
  cv::setNumThreads(8);
  const std::vector<float> kernel = gaussianKernel(sigma);
  // The Mat is only a header over the vector's memory, so kernel has to outlive taps. The cast is
  // needed because the constructor takes a non-const pointer; the filter only reads the taps.
  const cv::Mat taps(1, static_cast<int>(kernel.size()), CV_32F, const_cast<float*>(kernel.data()));
  const cv::Mat in(kRows, kCols, CV_32F, const_cast<float*>(sourceImage().data()));
  cv::Mat out;
  for (auto _ : state) {
    // The one-row kernel serves both directions, and the anchor (-1, -1) means its centre. The
    // first iteration allocates out; later ones reuse it, as size and type stay the same.
    cv::sepFilter2D(in, out, CV_32F, taps, taps, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(out.data);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kRows) * kCols);
}
BENCHMARK(BM_OpenCvSepFilter2D)->Arg(16)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process id keeps two simultaneous runs apart, while each call within one process yields the
// same path, which the removal at exit relies on.
std::string workFilePath() {
  return (std::filesystem::temp_directory_path() / ("calibration_workfile_bench_" + std::to_string(::getpid()) + ".kwb"))
      .string();
}

// The shift turns MiB into bytes: the default 1024 becomes 1,073,741,824. Text that does not start
// with a number parses as 0, which leaves a file with a header and no tracks.
uint64_t workFileBytes() {
  const char* mib = std::getenv("TILLORA_BENCH_WORKFILE_MIB");
  return (mib != nullptr ? std::strtoull(mib, nullptr, 10) : 1024ull) << 20;
}

// A calibrated-tracks work file of about the requested size.
const std::string& trackFile() {
  static const std::string path = [] {
    const std::string p = workFilePath();
    PointTrackVector tracks;
    std::mt19937 generator(2);
    std::uniform_int_distribution<int32_t> image(0, 999);
    // Each track record: 31 bytes plus 49 per observation; 6 observations give 325 bytes.
    const uint64_t count = workFileBytes() / 325;
    BinWriter writer;
    writer.open(p);
    writer.writeInt32(4);
    // The count precedes the records and must equal the number of loop passes below. The default
    // size gives 1,073,741,824 / 325 = 3,303,820 tracks.
    writer.writeUInt32(static_cast<uint32_t>(count));
    PointTrack track;
    // One track with six observations is built once and reused. The write loop only redraws the
    // image indices, so all records keep the same size.
    for (int k = 0; k < 6; ++k) {
      PointTrackObservationBase o;
      o.imageIndex = k;
      track.addObservation(o);
    }
    for (uint64_t t = 0; t < count; ++t) {
      for (auto& o : track.observations) o.imageIndex = image(generator);
      track.write(writer);
    }
    writer.close();
    // atexit accepts only a captureless function, so the lambda works the path out again instead
    // of capturing p.
    std::atexit([] { std::filesystem::remove(workFilePath()); });
    return p;
  }();
  return path;
}

// A fresh reader per load: includes the first touch of a newly allocated buffer.
void BM_WorkFileLoadFreshReader(benchmark::State& state) {
  const std::string& path = trackFile();
  for (auto _ : state) {
    BinReader reader;
    if (!reader.loadFile(path)) state.SkipWithError("cannot load");
    benchmark::DoNotOptimize(reader.data.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_WorkFileLoadFreshReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// One reader cleared between loads: its buffer keeps its capacity.
void BM_WorkFileLoadReusedReader(benchmark::State& state) {
  const std::string& path = trackFile();
  BinReader reader;
  // This untimed load grows the buffer, so the first timed iteration already finds it allocated.
  reader.loadFile(path);
  for (auto _ : state) {
    reader.clear();
    if (!reader.loadFile(path)) state.SkipWithError("cannot load");
    benchmark::DoNotOptimize(reader.data.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_WorkFileLoadReusedReader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrackFileLoadAndDecode(benchmark::State& state) {
  const std::string& path = trackFile();
  BinReader reader;
  PointTrackVector tracks;
  reader.loadFile(path);
  for (auto _ : state) {
    reader.clear();
    reader.loadFile(path);
    // The vector is also reused between iterations, so after the first pass the decode may find
    // storage left from the previous one.
    tracks.read(reader);
    benchmark::DoNotOptimize(tracks.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_TrackFileLoadAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CountMatches(benchmark::State& state) {
  const auto trackCount = static_cast<std::size_t>(state.range(0));
  PointTrackVector tracks(trackCount);
  std::mt19937 generator(3);
  std::uniform_int_distribution<int32_t> image(0, 1999);
  std::uniform_int_distribution<int> length(2, 8);
  for (PointTrack& t : tracks) {
    const int n = length(generator);
    const int32_t first = image(generator);
    for (int k = 0; k < n; ++k) {
      PointTrackObservationBase o;
      // The step of 3 wraps at 2000: first = 1999 gives 1999, 2, 5 and so on. Eight observations
      // span 21 indices at most, so a track never names the same image twice.
      o.imageIndex = (first + k * 3) % 2000;  // neighbouring images, as in a flight line
      t.addObservation(o);
    }
  }
  const LoggerCallbacks quiet;
  for (auto _ : state) {
    // A new matrix per iteration keeps counts from adding up across iterations, and makes its
    // allocation part of the measured time.
    MatchCountMatrix matrix;
    countMatches(tracks, matrix, quiet);
    benchmark::DoNotOptimize(matrix.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trackCount));
}
BENCHMARK(BM_CountMatches)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
