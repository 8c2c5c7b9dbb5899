// Track services of the calibration strategies on a synthetic block in brighton_beach's geometry
// (2344 px pinhole, 4000 x 2250 px, nadir photos 13.6 m apart from 40 m):
// - the uncertainty of one track beside forming and inverting the sum of J^T J with Eigen from
//   the same analytic Jacobians;
// - the selection of tracks by image cells over 1M tracks at 1 and 8 threads.
// The machine is shared with other builds: figures are rough.

#include <benchmark/benchmark.h>

#include <Eigen/Dense>

#include <omp.h>

#include <random>

#include "SyntheticBlock.h"
#include "kwarel_calibration_processing/TrackConditioning.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

synthetic::Block& block() {
  static synthetic::Block b = [] {
    synthetic::Block made = synthetic::makeBlock(10, 4, 0);
    synthetic::placeAtTruth(made);
    return made;
  }();
  return b;
}

// Tracks of random ground points seen by every photo that sees them, with 0.5 px offsets.
PointTrackVector makeTracks(std::size_t count, unsigned seed) {
  synthetic::Block& b = block();
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(0.0, 122.4), y(0.0, 78.0), z(-2.0, 2.0);
  PointTrackVector tracks;
  tracks.reserve(count);
  while (tracks.size() < count) {
    const Eigen::Vector3d X(x(random), y(random), z(random));
    std::vector<int32_t> images;
    for (std::size_t i = 0; i < b.cameras.size(); ++i) {
      Eigen::Vector2d pixel;
      if (projectIfVisible(*b.cameras[i].camera, X, pixel) && pixel.x() >= 0 && pixel.y() >= 0 &&
          pixel.x() < synthetic::kWidth && pixel.y() < synthetic::kHeight)
        images.push_back(static_cast<int32_t>(i));
    }
    if (images.size() < 2) continue;
    tracks.push_back(synthetic::trackOf(b, X, images));
  }
  return tracks;
}

void BM_TrackUncertainty(benchmark::State& state) {
  const PointTrackVector tracks = makeTracks(1000, 3);
  std::size_t k = 0;
  for (auto _ : state) {
    Eigen::Vector3d sigma;
    double variance = 0;
    benchmark::DoNotOptimize(trackUncertainty(block().cameras, tracks[k++ % tracks.size()], sigma, variance));
    benchmark::DoNotOptimize(sigma);
  }
}
BENCHMARK(BM_TrackUncertainty);

// The peer: sum J^T J over the observations with the camera's analytic point Jacobians, then
// Eigen's 3 x 3 inverse.
void BM_EigenNormalInverse(benchmark::State& state) {
  const PointTrackVector tracks = makeTracks(1000, 3);
  std::size_t k = 0;
  for (auto _ : state) {
    const PointTrack& track = tracks[k++ % tracks.size()];
    Eigen::Matrix3d A = Eigen::Matrix3d::Zero();
    for (const PointTrackObservation& o : track.observations) {
      Eigen::Vector3d jx, jy;
      double rx = 0, ry = 0;
      block().cameras[static_cast<std::size_t>(o.imageIndex)].camera->residualAndPointJacobian(
          track.position, o.pixel.x(), o.pixel.y(), 1.0, &jx, &jy, rx, ry);
      A += jx * jx.transpose() + jy * jy.transpose();
    }
    const Eigen::Matrix3d inverse = A.inverse();
    benchmark::DoNotOptimize(inverse);
  }
}
BENCHMARK(BM_EigenNormalInverse);

void BM_SelectTracksByImageCells(benchmark::State& state) {
  static const PointTrackVector source = makeTracks(1000000, 5);
  const int threads = static_cast<int>(state.range(0));
  PointTrackVector tracks = source;
  std::vector<int32_t> counts;
  const LoggerCallbacks logger;
  for (auto _ : state) {
    omp_set_num_threads(threads);
    selectTracksByImageCells(counts, block().cameras, tracks, 40.0, logger);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(tracks.size()));
}
BENCHMARK(BM_SelectTracksByImageCells)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
