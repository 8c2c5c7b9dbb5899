// Residual and Jacobian cost of the camera models (with a count of heap allocations per call),
// undistortion rates and triangulation times.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "kwarel_calibration_types/RollingShutter.h"

namespace {
// Atomic because operator new can be called from several threads. It is constant-initialised, so
// allocations made during static initialisation are counted correctly too.
std::atomic<long> gAllocations{0};
}

// Replaces the global operator new for the whole program, so allocations inside the libraries
// linked into it can be counted as well. malloc may return null for a size of 0 while operator new
// may not, hence the request for 1 byte. Relaxed order is enough, as the count guards no other
// data.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its blocks from malloc, so free is their release; gcc sees a
// block of operator new handed to free and reports a mismatch that is none here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form instead of the plain one, so both have to release with
// free.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace kwarel;

namespace {

// The caller reads the counter after its setup and just before its loop, so only the loop's
// allocations are divided by the iterations: 3000 more after 1000 passes reads as 3 per call.
void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_PerspectiveResidual(benchmark::State& state) {
  const PerspectiveCamera5 camera(3000, 2000, 1500, -0.1, 0.02, 0.001, 0.0005, -0.0003, 4000, 3000);
  const std::vector<double> block(camera.parameters());
  Eigen::Vector3d point(0.3, -0.2, 1.5);
  // jx and jy need one entry for each internal parameter, here 3 + 5 distortion coefficients = 8.
  // dPoint holds two rows of three, for the x and y residuals by the point's coordinates.
  double dPoint[6], jx[8], jy[8], rx, ry;
  const long before = gAllocations.load();
  for (auto _ : state) {
    camera.residualAndJacobians(block.data(), OptimIntType::All, 2100, 1400, 1.0, point, dPoint, jx, jy, rx, ry);
    benchmark::DoNotOptimize(rx);
    // The tiny shift gives each pass a new input, so the compiler cannot compute the result once
    // and reuse it. A million passes move the point by only 0.001.
    point.x() += 1e-9;
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_PerspectiveResidual);

void BM_FisheyeResidual(benchmark::State& state) {
  const FisheyeCamera4 camera({0.01, 0.02, -0.05, 0.01}, 1500, 2, 1, 1500, 2000, 1500, 4000, 3000);
  const std::vector<double> block(camera.parameters());
  Eigen::Vector3d point(0.4, -0.3, 0.9);
  // This model has ten internal parameters: four distortion coefficients, four affine values and
  // the two centre coordinates. The Jacobian rows are sized to match.
  double dPoint[6], jx[10], jy[10], rx, ry;
  const long before = gAllocations.load();
  for (auto _ : state) {
    camera.residualAndJacobians(block.data(), OptimIntType::All, 2300, 1200, 1.0, point, dPoint, jx, jy, rx, ry);
    benchmark::DoNotOptimize(rx);
    point.x() += 1e-9;
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_FisheyeResidual);

void BM_CalibCameraResidualWithJacobians(benchmark::State& state) {
  CalibCamera camera(PerspectiveCamera3(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000), 1,
                     ShutterModel::RollingShutterLinear);
  // The linear rolling shutter takes nine external values, three more than the six that
  // BM_Triangulation sets for a global shutter. dEx and dEy have nine entries for the same reason.
  const double pose[9] = {3.14159, 0.02, 0.1, 5, -3, 100, 0.4, 0.2, 0.1};
  camera.externals().setParameters(pose, OptimExtType::All, true);
  const std::vector<double> internals(camera.internals().parameters());
  const double relative[6] = {0.01, -0.02, 0.03, 0.1, 0.05, -0.02};
  Eigen::Vector3d X(12, 4, 1.5);
  // The sizes follow the parameter blocks: 6 internals for this camera, 9 externals, 6 for the
  // relative pose and 3 for the point.
  double dIx[6], dIy[6], dEx[9], dEy[9], dRx[6], dRy[6], dPx[3], dPy[3], rx, ry;
  const long before = gAllocations.load();
  for (auto _ : state) {
    camera.residualWithJacobians(internals.data(), pose, relative, X, 2100, 1700, 1.0, dIx, dIy, dEx, dEy, dRx, dRy,
                                 dPx, dPy, rx, ry, OptimIntType::All, OptimExtType::All, 2);
    benchmark::DoNotOptimize(rx);
    X.x() += 1e-9;
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_CalibCameraResidualWithJacobians);

void BM_UndistortPolynomialPath(benchmark::State& state) {
  PerspectiveCamera3 camera(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
  // Called before the loop, so preparing the derived values is not timed.
  camera.updateDerived();
  Eigen::Vector2d d(0.05, -0.2), u;  // within 0.1 px of the inverse polynomial
  for (auto _ : state) {
    benchmark::DoNotOptimize(camera.undistort(d, u));
    // The step is small enough that the point stays on the same path: a billion passes shift it by
    // 0.001.
    d.x() += 1e-12;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndistortPolynomialPath);

void BM_UndistortSolverPath(benchmark::State& state) {
  PerspectiveCamera3 camera(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
  // This replaces the updateDerived call of the benchmark above.
  camera.setInverseDistortion(Eigen::Vector3d::Zero());  // valid but poor: every point is refined
  Eigen::Vector2d d(0.3, -0.2), u;
  for (auto _ : state) {
    benchmark::DoNotOptimize(camera.undistort(d, u));
    d.x() += 1e-12;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndistortSolverPath);

// Builds one view of the same point per camera, then times the starting estimate and its
// refinement together.
void BM_Triangulation(benchmark::State& state) {
  const Eigen::Vector3d X(3, -2, 4);
  std::vector<ImagePoint> points;
  for (int i = 0; i < state.range(0); ++i) {
    auto camera = std::make_shared<CalibCamera>(PerspectiveCamera0(1000, 500, 400, 1000, 800), 1,
                                                ShutterModel::GlobalShutter);
    // The cameras stand on a circle of radius 10 at height 50, 0.3 rad apart, so the rays to the
    // point come from different directions.
    const double angle = 0.3 * i;
    const double pose[6] = {3.14159, 0.05, 0.1 * i, 10 * std::cos(angle), 10 * std::sin(angle), 50};
    camera->externals().setParameters(pose, OptimExtType::All, true);
    ImagePoint p;
    p.camera = camera;
    projectToImage(camera->internals(), camera->externals(), X, p.pixel, false);
    // A fixed pattern of pixel errors keeps the rays from meeting exactly, which leaves the
    // refinement something to do. x cycles through -0.3, 0 and 0.3, y from -0.4 to 0.4 in steps of
    // 0.2; camera 0 gets (-0.3, -0.4).
    p.pixel += Eigen::Vector2d(0.3 * ((i % 3) - 1), 0.2 * ((i % 5) - 2));
    // The bearing is taken after the pixel is shifted, so both describe the same disturbed
    // observation.
    camera->pixelToRay(p.pixel, p.bearing);
    points.push_back(p);
  }
  for (auto _ : state) {
    const Eigen::Vector3d start = triangulateBestPair(points);
    benchmark::DoNotOptimize(refinePoint(points, start, 0.0));
  }
}
// The possible camera pairs grow from 10 to 190 to 1,225 over these arguments.
BENCHMARK(BM_Triangulation)->Arg(5)->Arg(20)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
