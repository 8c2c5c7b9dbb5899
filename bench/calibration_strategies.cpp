// The sequential strategy on the brighton_beach photos beside COLMAP's mapper on the same
// imported keypoints and matches (4 threads each), the robust rig relatives estimation on 1,000
// synthetic captures beside one Eigen::umeyama fit per capture, and the tile services of the
// keypoint step beside OpenCV's resize and GDAL's RasterIO. The machine is shared with other
// builds: figures are rough. Skips where the shared data or colmap is absent.

#include <benchmark/benchmark.h>

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <omp.h>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <random>

#include "BenchMemory.h"
#include "BrightonPhotoBlock.h"
#include "PhotoBlock.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/RigRelatives.h"
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

void BM_SequentialStrategyBrighton(benchmark::State& state) {
  Block* block = tillora::bench::sharedBrightonBlock();
  if (!block) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const fs::path clusters = fs::temp_directory_path() / "tillora_sequential_bench";
  double peak = 0, before = 0;
  uint64_t registered = 0, records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(clusters);
    fs::create_directories(clusters);
    CameraImageVector cameras;
    for (std::size_t i = 0; i < block->files.size(); ++i) cameras.images.push_back(makeImage(block->files[i], i));
    PointTrackStructVector tracks = block->records;
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    PointTrackControlVector controls;
    CalibrateProcessingSequential::Settings settings;
    settings.threads = 4;
    settings.clustersBasePath = (clusters / "clusters.kwb").string();
    const LoggerCallbacks logger;
    resetPeakRss();
    before = statusMiB("VmRSS:");
    state.ResumeTiming();
    CalibrateProcessingSequential strategy(models, corrections, settings, cameras, controls, tracks,
                                           [] { return false; }, logger);
    strategy.calibrate();
    peak = statusMiB("VmHWM:");
    state.PauseTiming();
    registered = cameras.countCalibrated();
    records = listClusterRecords(clusters.string()).size();
    state.ResumeTiming();
  }
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["records"] = static_cast<double>(records);
  state.counters["peak_rss_MiB"] = peak;
  state.counters["peak_growth_MiB"] = peak - before;
  fs::remove_all(clusters);
}
BENCHMARK(BM_SequentialStrategyBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ColmapMapperBrighton(benchmark::State& state) {
  tillora::bench::runColmapMapperBenchmark(state, "tillora_sequential_colmap_bench");
}
BENCHMARK(BM_ColmapMapperBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// Captures of a two-camera rig with a planted relative, a little scatter and a few outliers.
struct RigCaptures {
  CameraImageVector cameras;
  explicit RigCaptures(std::size_t captures) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI), place(-500.0, 500.0);
    std::normal_distribution<double> noise(0.0, 0.002);
    const Rotation planted(0.1, -0.2, 1.3);
    const Eigen::Vector3d offset(0.12, -0.05, 0.02);
    CameraRig rig;
    rig.referenceSensorId = 1;
    rig.relatives.push_back(RigRelative(2, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.02),
                                        Eigen::Vector3d::Constant(0.01)));
    cameras.rigs.push_back(rig);
    for (std::size_t c = 0; c < captures; ++c) {
      for (int k = 0; k < 2; ++k) {
        PerspectiveCamera3 lens(1000, 500, 400, 0, 0, 0, 1000, 800);
        lens.setId(static_cast<uint64_t>(k + 1));
        CameraImage image("/bench/" + std::to_string(2 * c + k) + ".tif",
                          CalibCamera(lens, 2 * c + k, ShutterModel::GlobalShutter), 3.0, 6.0, OrientationPrior(), 0.0,
                          true);
        image.status = Enabled;
        image.calibrated = true;
        image.rigIndex = 0;
        image.rigCameraIndex = k == 0 ? -1 : 0;
        image.rigReferenceImage = static_cast<int64_t>(2 * c);
        cameras.images.push_back(std::move(image));
      }
      const Rotation r(M_PI + 0.1 * angle(random), 0.1 * angle(random), angle(random));
      const Eigen::Vector3d centre(place(random), place(random), 80.0);
      Eigen::Matrix3d q = planted.matrix() * Eigen::AngleAxisd(noise(random), Eigen::Vector3d::UnitZ()).toRotationMatrix();
      if (c % 50 == 7) q = q * Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitX()).toRotationMatrix();
      cameras[2 * c].camera->externals().setRotation(r, false);
      cameras[2 * c].camera->externals().setPosition(centre, true);
      cameras[2 * c + 1].camera->externals().setRotation(Rotation(r.matrix() * q), false);
      cameras[2 * c + 1].camera->externals().setPosition(r.matrix() * offset + centre, true);
    }
  }
};

void BM_EstimateRigRelatives(benchmark::State& state) {
  const RigCaptures captures(static_cast<std::size_t>(state.range(0)));
  const LoggerCallbacks logger;
  for (auto _ : state) {
    state.PauseTiming();
    CameraImageVector cameras = captures.cameras;
    PointTrackVector tracks;
    state.ResumeTiming();
    benchmark::DoNotOptimize(estimateRigRelatives(cameras, tracks, {{2, RigSecondaryProcType::calibrate}}, logger));
  }
}
BENCHMARK(BM_EstimateRigRelatives)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same captures, one similarity per capture from the two cameras' frames (centre and axis
// tips) with Eigen::umeyama: the rigid fits a per-capture estimate would need.
void BM_UmeyamaPerCapture(benchmark::State& state) {
  const RigCaptures captures(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (std::size_t c = 0; c + 1 < captures.cameras.size(); c += 2) {
      Eigen::Matrix<double, 3, 4> a, b;
      for (int k = 0; k < 2; ++k) {
        const CameraExternals& e = captures.cameras[c + static_cast<std::size_t>(k)].camera->externals();
        Eigen::Matrix<double, 3, 4>& m = k == 0 ? a : b;
        m.col(0) = e.position();
        for (int axis = 0; axis < 3; ++axis) m.col(axis + 1) = e.position() + e.rotation().matrix().col(axis);
      }
      benchmark::DoNotOptimize(Eigen::umeyama(a, b, false));
    }
  }
}
BENCHMARK(BM_UmeyamaPerCapture)->Arg(1000)->Unit(benchmark::kMillisecond);

FloatTile randomTile(int rows, int cols) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  FloatTile tile(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) tile(r, c) = value(random);
  return tile;
}

void BM_ScaleBilinearHalf(benchmark::State& state) {
  const FloatTile source = randomTile(2250, 4000);
  FloatTile destination;
  omp_set_num_threads(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scaleBilinear(source, 0.5, destination, true);
    benchmark::DoNotOptimize(destination.data());
  }
  state.counters["ns_per_output_pixel"] = benchmark::Counter(
      static_cast<double>(destination.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  omp_set_num_threads(4);
}
BENCHMARK(BM_ScaleBilinearHalf)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvResizeHalf(benchmark::State& state) {
  const FloatTile source = randomTile(2250, 4000);
  cv::Mat input(static_cast<int>(source.rows()), static_cast<int>(source.cols()), CV_32F,
                const_cast<float*>(source.data()));
  cv::Mat output;
  cv::setNumThreads(1);
  for (auto _ : state) {
    cv::resize(input, output, cv::Size(2000, 1125), 0, 0, cv::INTER_LINEAR);
    benchmark::DoNotOptimize(output.data);
  }
  state.counters["ns_per_output_pixel"] = benchmark::Counter(
      static_cast<double>(output.total()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenCvResizeHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 1000 x 1000 window of the first brighton_beach photo as one luminance band.
void BM_ReadWeightedTile(benchmark::State& state) {
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!folder) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const std::string path = (*folder / "DJI_0018.JPG").string();
  ioimage::converters::PixelRangeAndWeights weights;
  weights.range = ioimage::PixelRange{0, 255};
  weights.weightsToObtainLuminance = Eigen::Vector3f(0.299f, 0.587f, 0.114f);
  for (auto _ : state) benchmark::DoNotOptimize(readWeightedTile(path, weights, {1500, 600, 2500, 1600}, {4000, 2250}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000 * 3);
}
BENCHMARK(BM_ReadWeightedTile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalRasterIoWindow(benchmark::State& state) {
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!folder) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  GDALAllRegister();
  const std::string path = (*folder / "DJI_0018.JPG").string();
  std::vector<uint8_t> buffer(1000 * 1000 * 3);
  for (auto _ : state) {
    GDALDataset* dataset = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
    if (!dataset) {
      state.SkipWithError("GDAL cannot open the photo");
      return;
    }
    const CPLErr error = dataset->RasterIO(GF_Read, 1500, 600, 1000, 1000, buffer.data(), 1000, 1000, GDT_Byte, 3,
                                           nullptr, 3, 3000, 1, nullptr);
    benchmark::DoNotOptimize(error);
    GDALClose(dataset);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000 * 3);
}
BENCHMARK(BM_GdalRasterIoWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
