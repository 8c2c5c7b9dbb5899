// Bundle adjustment and bundle uncertainties on synthetic blocks of the brighton_beach flight
// pattern, beside COLMAP's bundle_adjuster (run as a child process on the same block, wall
// clock, peak RSS from time(1)) and ceres::Covariance (SPARSE_QR). Sizes are camera count × point count. Peak RSS is
// reported as counters (MiB). The solver's sums run on one thread, so that reruns are repeatable; the
// error models' loops use the adjuster's threads. The machine is shared: times are rough.

#include <benchmark/benchmark.h>

#include <ceres/covariance.h>
#include <ceres/crs_matrix.h>
#include <ceres/loss_function.h>
#include <ceres/ordered_groups.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <omp.h>
#include <sys/resource.h>

#include <chrono>

#include "BundleAdjusterCeresImplProbe.h"
#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "ColmapModel.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/Callbacks.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::bundle;
namespace fixtures = kwarel::calibration::bundle::testing;

namespace {

double peakMiB(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const fixtures::Scene& scene(int cameras, int points) {
  static std::map<std::pair<int, int>, fixtures::Scene> scenes;
  auto it = scenes.find({cameras, points});
  if (it == scenes.end()) it = scenes.emplace(std::make_pair(cameras, points), fixtures::makeGridScene(cameras, points)).first;
  return it->second;
}

AdjustmentControl allCameras(const fixtures::Scene& s) {
  AdjustmentControl control;
  for (const auto& [id, camera] : s.cameras) control.cameraIds.push_back(id);
  return control;
}

AdjustmentParameters poses() {
  AdjustmentParameters p;
  p.internalsTypes = {{7, OptimIntType::None}};
  return p;
}

void BM_Bundle(benchmark::State& state) {
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int threads = static_cast<int>(state.range(2));
  const bool withGps = state.range(3) != 0;
  fixtures::FakePriors priors;
  fixtures::FakeConstraints constraints;
  if (withGps) {
    for (const auto& [id, camera] : s.truthCameras) priors.positions[id] = camera.externals().position();
    for (const auto& [id, track] : s.truthTracks) {
      if (constraints.points.size() >= 6) break;
      if (track.observations.size() >= 4) constraints.points[id] = track.point;
    }
  }
  std::size_t iterations = 0, emIterations = 0;
  for (auto _ : state) {
    BundleAdjuster adjuster(s.cameras, s.tracks);
    adjuster.setThreadCount(threads);
    BundleSolverSettings settings;
    if (withGps) {
      adjuster.setExternalsPriorProvider(&priors);
      adjuster.setTrackConstraintProvider(&constraints);
      settings.gpsWeight = 1.0;
      settings.controlWeight = 1.0;
    }
    LoggerCallbacks logger;
    logger.info = [&](const std::string& line) {
      if (line.rfind("Bund:", 0) == 0) ++emIterations;
    };
    const BundleResult result = adjuster.solve(allCameras(s), poses(), settings, nullptr, logger);
    benchmark::DoNotOptimize(result.success);
    ++iterations;
  }
  state.counters["peak_rss_MiB"] = peakMiB(RUSAGE_SELF);
  state.counters["em_log_lines_per_run"] = static_cast<double>(emIterations) / static_cast<double>(iterations);
}

void BM_Colmap(benchmark::State& state) {
  if (!tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("colmap is not installed");
    return;
  }
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  tillora::testing::TempDir dir;
  fixtures::writeColmapModel(dir / "in", s.cameras, s.tracks);
  std::filesystem::create_directories(dir / "out");
  const std::string rssFile = (dir / "rss.txt").string();
  const std::string command = "/usr/bin/time -f %M -o " + rssFile + " colmap bundle_adjuster --input_path " + (dir / "in").string() + " --output_path " +
                              (dir / "out").string() +
                              " --BundleAdjustment.max_num_iterations 100 --BundleAdjustment.refine_focal_length 0"
                              " --BundleAdjustment.refine_principal_point 0 --BundleAdjustment.refine_extra_params 0"
                              " > /dev/null 2>&1";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(tillora::testing::runCommandChecked(command));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // The child's own peak (kB from time(1)); a forked shell would report the parent's pages.
  state.counters["colmap_peak_rss_MiB"] = std::stod("0" + tillora::testing::readFile(rssFile)) / 1024.0;
}

void BM_Uncertainties(benchmark::State& state) {
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    BundleAdjuster adjuster(s.truthCameras, s.truthTracks);
    CovarianceDataContainer container;
    std::vector<std::uint64_t> freePoints, constrainedPoints;
    benchmark::DoNotOptimize(adjuster.computeUncertainties(allCameras(s), poses(), BundleSolverSettings(), nullptr,
                                                           LoggerCallbacks(), container, freePoints,
                                                           constrainedPoints));
  }
  state.counters["peak_rss_MiB"] = peakMiB(RUSAGE_SELF);
}

// ceres::Covariance of every camera block on the adjuster's own problem (absolute: GPS and
// control points hold the datum, since Ceres needs a regular matrix).
void BM_CeresCovariance(benchmark::State& state) {
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  fixtures::FakePriors priors;
  priors.outlier = 0.0;
  for (const auto& [id, camera] : s.truthCameras) priors.positions[id] = camera.externals().position();
  fixtures::FakeConstraints constraints;
  for (const auto& [id, track] : s.truthTracks) {
    if (constraints.points.size() >= 6) break;
    if (track.observations.size() >= 4) constraints.points[id] = track.point;
  }
  SensorGrouping grouping;
  for (const auto& [id, camera] : s.truthCameras) grouping[7].push_back(id);
  BundleSolverSettings settings;
  settings.gpsWeight = 1.0;
  settings.controlWeight = 1.0;
  const bool ours = state.range(2) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    BundleAdjusterCeresImpl impl(s.truthCameras, s.truthTracks, grouping, allCameras(s), poses(), settings);
    impl.setProviders(nullptr, nullptr, &constraints, nullptr, &priors, nullptr);
    impl.setCallbacks(nullptr, LoggerCallbacks());
    CovarianceDataContainer data;
    std::vector<std::uint64_t> freePoints, constrainedPoints;
    if (!ours) impl.computeCovariance(true, omp_get_max_threads(), data, freePoints, constrainedPoints);  // builds the problem
    state.ResumeTiming();
    if (ours) {
      benchmark::DoNotOptimize(impl.computeCovariance(true, omp_get_max_threads(), data, freePoints, constrainedPoints));
    } else {
      ceres::Covariance::Options options;
      options.algorithm_type = ceres::SPARSE_QR;
      ceres::Covariance covariance(options);
      std::vector<std::pair<const double*, const double*>> pairs;
      for (const auto& [id, entry] : BundleAdjusterCeresImplProbe::entries(impl)) pairs.emplace_back(entry.externalsBlock, entry.externalsBlock);
      benchmark::DoNotOptimize(covariance.Compute(pairs, &BundleAdjusterCeresImplProbe::problem(impl).problem));
    }
  }
}

// One evaluation of every image residual and its Jacobian, as the solver asks for it at each
// accepted step, block by block.
// The scene's cameras as bundle entries, each with a pose block, and room for the points.
struct ImageBlocks {
  explicit ImageBlocks(const fixtures::Scene& s) : poses(s.cameras.size(), std::vector<double>(6)) {
    points.reserve(s.tracks.size());
    std::size_t k = 0;
    for (const auto& [id, camera] : s.cameras) {
      BundleCameraEntry& entry = entries.emplace(id, BundleCameraEntry(camera)).first->second;
      camera.externals().getParameters(poses[k].data(), OptimExtType::PositionAndOrientation);
      entry.externalsBlock = poses[k++].data();
    }
  }
  CameraEntryMap entries;
  std::vector<std::vector<double>> poses, points;
};

void BM_ImageResidualEvaluation(benchmark::State& state) {
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ceres::Problem problem;
  ImageBlocks image(s);
  CameraEntryMap& entries = image.entries;
  std::vector<std::vector<double>>& points = image.points;
  for (const auto& [trackId, track] : s.tracks) {
    points.emplace_back(track.point.data(), track.point.data() + 3);
    for (const auto& [cameraId, o] : track.observations) {
      const BundleCameraEntry& entry = entries.at(cameraId);
      auto* cost = new CostFunctionMotionStructure(entry, {o.x, o.y}, static_cast<float>(o.sigmaX),
                                                   OptimExtType::PositionAndOrientation, OptimIntType::None, 0,
                                                   nullptr, nullptr);
      const std::vector<double*> blocks{entry.externalsBlock, points.back().data()};
      problem.AddResidualBlock(cost, nullptr, blocks);
    }
  }
  std::vector<double> residuals;
  ceres::CRSMatrix jacobian;
  for (auto _ : state) benchmark::DoNotOptimize(problem.Evaluate({}, nullptr, &residuals, nullptr, &jacobian));
  state.counters["residual_blocks"] = static_cast<double>(problem.NumResidualBlocks());
}

// Ten Levenberg-Marquardt steps on one thread over a block's poses and points, with the reduced
// camera system solved densely
// (DENSE_SCHUR, Eigen) or sparsely (SPARSE_SCHUR, CXSparse): Ceres's own two exact Schur
// solvers side by side, as the adjuster chooses between them by the size of that system.
// The problem of one BM_SchurSolve run; built and dropped outside the timed region.
struct SchurProblem {
  explicit SchurProblem(const fixtures::Scene& s) : image(s) {
    for (const auto& [trackId, track] : s.tracks) {
      image.points.emplace_back(track.point.data(), track.point.data() + 3);
      ordering->AddElementToGroup(image.points.back().data(), 0);
      for (const auto& [cameraId, o] : track.observations) {
        const BundleCameraEntry& entry = image.entries.at(cameraId);
        auto* cost = new CostFunctionMotionStructure(entry, {o.x, o.y}, static_cast<float>(o.sigmaX),
                                                     OptimExtType::PositionAndOrientation, OptimIntType::None, 0,
                                                     nullptr, nullptr);
        const std::vector<double*> blocks{entry.externalsBlock, image.points.back().data()};
        problem.AddResidualBlock(cost, new ceres::CauchyLoss(4.0), blocks);
        ordering->AddElementToGroup(entry.externalsBlock, 1);
      }
    }
  }
  ceres::Problem problem;
  ImageBlocks image;
  std::shared_ptr<ceres::ParameterBlockOrdering> ordering = std::make_shared<ceres::ParameterBlockOrdering>();
};

// Ten Levenberg-Marquardt steps on one thread over a block's poses and points, with the reduced
// camera system solved densely (DENSE_SCHUR, Eigen) or sparsely (SPARSE_SCHUR, CXSparse): Ceres's own two
// exact Schur solvers side by side, as the adjuster chooses between them by the size of that
// system. Only the solve is timed.
void BM_SchurSolve(benchmark::State& state) {
  const fixtures::Scene& s = scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const bool dense = state.range(2) != 0;
  const OmpThreadCountScope threadScope(8);
  double finalCost = 0, linearSolver = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<SchurProblem>(s);
    ceres::Solver::Options options;
    options.linear_solver_type = dense ? ceres::DENSE_SCHUR : ceres::SPARSE_SCHUR;
    options.sparse_linear_algebra_library_type = kSparseLibrary;
    options.dense_linear_algebra_library_type = ceres::EIGEN;
    options.linear_solver_ordering = run->ordering;
    options.num_threads = 1;
    options.max_num_iterations = 10;
    options.function_tolerance = 0;
    options.gradient_tolerance = 0;
    options.parameter_tolerance = 0;
    options.logging_type = ceres::SILENT;
    ceres::Solver::Summary summary;
    state.ResumeTiming();
    ceres::Solve(options, &run->problem, &summary);
    state.PauseTiming();
    finalCost = summary.final_cost;
    linearSolver = summary.linear_solver_time_in_seconds;
    run.reset();
    state.ResumeTiming();
  }
  state.counters["final_cost"] = finalCost;
  state.counters["linear_solver_s"] = linearSolver;
}

void sizes(benchmark::internal::Benchmark* b, bool threadsAndGps) {
  for (const auto& [cameras, points] : {std::pair{18, 5000}, std::pair{200, 50000}, std::pair{1000, 200000}}) {
    if (threadsAndGps) {
      for (const int gps : {0, 1}) {
        b->Args({cameras, points, 1, gps});
        b->Args({cameras, points, 8, gps});
      }
    } else {
      b->Args({cameras, points});
    }
  }
}

}  // namespace

BENCHMARK(BM_Bundle)->Apply([](auto* b) { sizes(b, true); })->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageResidualEvaluation)
    ->Apply([](auto* b) {
      for (const auto& [cameras, points] : {std::pair{200, 50000}, std::pair{1000, 200000}}) b->Args({cameras, points});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SchurSolve)
    ->Apply([](auto* b) {
      for (const auto& [cameras, points] : {std::pair{18, 5000}, std::pair{75, 70000}, std::pair{200, 50000}})
        for (const int dense : {0, 1}) b->Args({cameras, points, dense});
    })
    ->ArgNames({"cameras", "points", "dense"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Colmap)->Apply([](auto* b) { sizes(b, false); })->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Uncertainties)->Apply([](auto* b) { sizes(b, false); })->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CeresCovariance)
    ->Apply([](auto* b) {
      for (const auto& [cameras, points] : {std::pair{18, 5000}, std::pair{200, 50000}})
        for (const int ours : {0, 1}) b->Args({cameras, points, ours});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
