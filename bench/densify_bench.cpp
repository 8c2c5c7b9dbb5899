// Densification patch engine figures, each beside its peer in the same run:
//   build/bench/densify_bench --benchmark_min_time=0.2
// Expansion points/s of the synthetic nadir block at 1 and 8 threads beside cv::StereoSGBM on a
// rectified pair of the same block; optimiser patches/s (9 views, grid 7) for the three derivative
// forms beside one ceres::Solve per patch on the same cost; projections/s beside
// cv::projectPoints; store MB/s beside plain stream writes and reads; the partition of a
// 1,000-camera graph beside the gpmetis program on the same graph file; the ray table of a
// distorted 4000 x 2250 sensor (1000 x 562 cells) beside back-projecting every cell through the
// model's own inverse.
#include <benchmark/benchmark.h>
#include <ceres/ceres.h>
#include <opencv2/calib3d.hpp>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "CameraTestSupport.h"
#include "ReadBack.h"
#include "SyntheticBlock.h"
#include "kwarel_densify/CameraLut.h"
#include "kwarel_densify/CameraGraph.h"
#include "kwarel_densify/ClusterProcessing.h"

using namespace kwarel;
using namespace kwarel::densify;
using namespace kwarel::densify::testing;

namespace {

// The write task as the expansion run starts it: its future delivers the readers and the store.
BatchResult writeBatchTask(PointBatch batch) { return writeBatch(std::move(batch)); }

// Built once and shared by most benchmarks here, so they work on the same cameras and images. It
// must not be changed by any of them.
const SyntheticBlock& block() {
  static const SyntheticBlock b({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}});
  return b;
}

// Linux reports ru_maxrss in KiB, hence the division. It is the highest value since the process
// started and never falls, so a row also carries the peak of the benchmarks that ran before it.
double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// How many points a run wrote to its store, read back from it.
uint64_t storedPoints(ExpansionResult& r) {
  // Reads the whole store back through the run's own readers and counts positions, so the figure
  // is what actually reached the store.
  ReadBack back;
  back.read(r.pointProvider, *r.store);
  return back.positions.size();
}

void Expansion(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  uint64_t points = 0;
  std::map<std::string, double> phases;
  for (auto _ : state) {
    // Preparation is left out of the time. The cluster is made anew on each pass because the
    // expansion works on its state and queue, and a second run must not start from what the first
    // one left.
    state.PauseTiming();
    PreparedCluster cluster;
    cluster.settings.exp.minProcessingPatchCount = 256;
    prepareCluster(block(), cluster, 400, threads);
    StoreStream store = std::make_unique<std::stringstream>();
    std::string log;
    state.ResumeTiming();
    ExpansionResult r = expandScene(threads, cluster.settings.exp, cluster.settings.init, cluster.settings.opt,
                                    cluster.settings.score, block().cameras, block().luts, cluster.neighbours,
                                    block().imageSet, cluster.state, cluster.queue, store, nullptr, {},
                                    [&](model::LogLevel, const std::string& t) { log += t; });
    // Counting the points and reading the log are bookkeeping, so the clock is stopped again until
    // the end of the pass.
    state.PauseTiming();
    points += storedPoints(r);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      // Takes phase times out of the log text. From "  scoring: 12.5 ms" the name is "scoring" and
      // the number is what stands between the colon and "ms", 12.5. Lines without both marks, and
      // lines with "maximum", are passed over.
      const auto colon = line.find(": ");
      const auto ms = line.find("ms");
      if (colon != std::string::npos && ms != std::string::npos && line.find("maximum") == std::string::npos) {
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(' '));
        // Summed over all iterations and divided by their number after the loop, so the counter is
        // a mean per run.
        phases[name] += std::stod(line.substr(colon + 2, ms - colon - 2));
      }
    }
    state.ResumeTiming();
  }
  // The sum of points over all iterations divided by the measured time, which excludes the paused
  // parts.
  state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
  for (const auto& [name, ms] : phases) state.counters[name + "_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["peakRSS_MB"] = peakRssMb();
}
BENCHMARK(Expansion)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Growth with the block at constant overlap: 3 lines of range(0) cameras, 25 sparse seeds per
// camera seen by every camera they project into, seeded and expanded as one cluster (the real
// seeding, then the expansion). Per-camera counters should stay flat from row to row; run it under
// `valgrind --tool=callgrind` for instruction counts per camera, which the machine's load does not
// change (scorePatch / scorePatchWithJacobian calls are the score evaluations).
void BlockScale(benchmark::State& state) {
  const int perLine = static_cast<int>(state.range(0));
  const SyntheticBlock b({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 3, perLine);
  const std::size_t N = b.cameras.size();
  const Parameters p;
  std::vector<Point3> seeds;
  std::vector<int32_t> offsets{0};
  std::vector<uint16_t> seen;
  std::mt19937 rng(5);
  // Seeds may lie up to 5 units outside the camera positions on each side, so the border cameras
  // get seeds too.
  std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * (perLine - 1) + 5.0),
      uy(-5.0, SyntheticBlock::kSpacing * 2 + 5.0), noise(-1.0, 1.0);
  // Runs until there are 25 accepted seeds per camera; rejected points are drawn again. Six
  // cameras per line make 18 cameras and 450 seeds.
  while (seeds.size() < 25 * N) {
    const Vec3f X(static_cast<float>(ux(rng)), static_cast<float>(uy(rng)), static_cast<float>(0.05 * noise(rng)));
    const std::size_t before = seen.size();
    for (std::size_t c = 0; c < N; ++c) {
      Vec2f px;
      if (b.cameras.project(c, X, px)) seen.push_back(static_cast<uint16_t>(c));
    }
    // A seed needs at least three cameras. Cutting the list back to its old length removes the ids
    // just added; without it they would be counted to the next accepted seed.
    if (seen.size() - before < 3) {
      seen.resize(before);
      continue;
    }
    seeds.push_back({X.x(), X.y(), X.z()});
    // Offsets hold one entry more than there are seeds, starting with 0: the cameras of seed i are
    // seen[offsets[i]] up to, but not including, seen[offsets[i + 1]].
    offsets.push_back(static_cast<int32_t>(seen.size()));
  }
  uint64_t points = 0, neighbours = 0, accepted = 0;
  for (auto _ : state) {
    // Buffers, buckets and graph start empty on each pass. The seeding fills them and the
    // expansion then works from them, so the two calls cannot change places.
    ExpansionState<patchscores::ReferenceTextures> buffers;
    SeedBuckets buckets(p.init.minProjectionsCount, p.init.maxProjectionsCount);
    ClusterCameraGraph graph;
    // The cap of 1024 patches is set on a copy and applies to the seeding only; expandScene below
    // gets the unchanged parameters.
    ExpansionParameters exp = p.exp;
    exp.maxProcessingPatchCount = 1024;
    initializeSceneExpansion(8, p.cluster.minSharedPointCount, exp, p.init, p.opt, p.score, b.cameras, b.imageSet,
                             b.luts, seeds, offsets, seen, graph, buffers, buckets);
    // Both numbers are read between seeding and expansion, so they describe the seeding result
    // before the expansion is given the buckets.
    neighbours = graph.neighbours.size();
    accepted = buckets.seedCount();
    StoreStream store = std::make_unique<std::stringstream>();
    ExpansionResult r = expandScene(8, p.exp, p.init, p.opt, p.score, b.cameras, b.luts, graph, b.imageSet, buffers,
                                    buckets, store, nullptr, {}, {});
    points = storedPoints(r);
  }
  const double n = static_cast<double>(N);
  state.counters["cameras"] = n;
  state.counters["seeds_per_camera"] = static_cast<double>(seeds.size()) / n;
  state.counters["views_per_seed"] = static_cast<double>(seen.size()) / static_cast<double>(seeds.size());
  state.counters["neighbours_per_camera"] = static_cast<double>(neighbours) / n;
  state.counters["seed_patches_per_camera"] = static_cast<double>(accepted) / n;
  state.counters["points_per_camera"] = static_cast<double>(points) / n;
}
// 18, 39 and 81 cameras. One iteration is enough because the counters are plain amounts per
// camera, not rates.
BENCHMARK(BlockScale)->Arg(6)->Arg(13)->Arg(27)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two neighbouring cameras of a line form a rectified pair (same orientation, shifted along x).
void StereoSgbm(benchmark::State& state) {
  // The order of the two images matters: the matcher looks for disparities from 0 to 255, so a
  // point must lie further left in the second image than in the first.
  const cv::Mat& left = block().images[1];
  const cv::Mat& right = block().images[0];
  // The smoothness penalties follow OpenCV's usual rule of 8 and 32 times the squared block size,
  // here 5 x 5 = 25, giving 200 and 800. The second has to be larger than the first, and the
  // number of disparities must be divisible by 16.
  auto sgbm = cv::StereoSGBM::create(0, 256, 5, 8 * 25, 32 * 25, 1, 0, 10, 100, 2, cv::StereoSGBM::MODE_SGBM);
  uint64_t points = 0;
  for (auto _ : state) {
    cv::Mat disparity;
    sgbm->compute(left, right, disparity);
    // Pixels without a match hold a value below the minimum disparity, so they are negative here
    // and the test for more than zero leaves them out.
    points += static_cast<uint64_t>(cv::countNonZero(disparity > 0));
  }
  state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
}
BENCHMARK(StereoSgbm)->Unit(benchmark::kMillisecond)->UseRealTime();

// 512 patches on the ground, reference camera 7 and 9 views, slightly off in depth.
struct OptimiserInput {
  std::vector<uint16_t> refs, views;
  std::vector<uint8_t> levels, viewLevels;
  // Begins with 0 and gains one entry per patch, so patch i owns the views from offsets[i] to
  // offsets[i + 1].
  std::vector<int32_t> offsets{0};
  std::vector<float> positions, normals;
};

OptimiserInput optimiserInput() {
  OptimiserInput in;
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> ux(8.0f, 22.0f), uy(4.0f, 10.0f);
  // Draws points until 512 have enough views. The fixed seed gives the engine's optimiser and the
  // Ceres benchmark the same patches.
  while (in.refs.size() < 512) {
    const Vec3f X(ux(rng), uy(rng), 0.05f);
    std::vector<uint16_t> seen;
    for (uint16_t c = 0; c < block().cameras.size(); ++c) {
      Vec2f px;
      // Camera 7 is the reference of each patch, so it is kept out of the list of views to compare
      // with.
      if (c != 7 && block().cameras.project(c, X, px)) seen.push_back(c);
    }
    // Every patch must have exactly nine views, because the Ceres cost below is compiled for nine
    // residuals. Points with fewer are dropped, and of more only the first nine by camera index
    // are used.
    if (seen.size() < 9) continue;
    in.refs.push_back(7);
    in.levels.push_back(0);
    in.views.insert(in.views.end(), seen.begin(), seen.begin() + 9);
    in.viewLevels.insert(in.viewLevels.end(), 9, 0);
    // After two patches the view lists hold 18 entries and the offsets are 0, 9, 18.
    in.offsets.push_back(in.offsets.back() + 9);
    // Positions and normals are flat lists with three floats per patch; each normal is (0, 0, 1).
    for (int a = 0; a < 3; ++a) {
      in.positions.push_back(X[a]);
      in.normals.push_back(a == 2 ? 1.0f : 0.0f);
    }
  }
  return in;
}

void Optimiser(benchmark::State& state) {
  const OptimiserInput input = optimiserInput();
  OptSettings opt;
  // The benchmark argument is the numeric value of the derivative method, so the registered
  // arguments 2, 1 and 0 must stay valid values of that enumeration.
  opt.diffMethod = static_cast<DiffMethod>(state.range(0));
  ScoreSettings score;
  score.dMethod = DispersionMethod::Std;
  // Working buffers live outside the loop and are handed to each iteration again, as the arrays of
  // a longer run would be.
  ProjectionBuffers pb;
  JacobianBuffers jb;
  patchscores::ReferenceTextures reference;
  OptimizerBuffer ob;
  PatchStateBuffer patchStates;
  std::vector<float> scores, values;
  uint64_t patches = 0;
  for (auto _ : state) {
    // The optimiser gets copies, so each iteration starts from the same displaced patches rather
    // than from the previous result. The copying is part of the measured time.
    std::vector<float> positions = input.positions, normals = input.normals;
    optimizePatches(8, opt, score, block().imageSet, block().cameras, input.refs, input.offsets, input.views,
                    positions, normals, scores, values, nullptr, jb, ob, patchStates, block().luts, input.levels,
                    input.viewLevels, pb, reference);
    patches += input.refs.size();
  }
  state.counters["patches/s"] = benchmark::Counter(static_cast<double>(patches), benchmark::Counter::kIsRate);
}
BENCHMARK(Optimiser)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same residuals for one patch through Ceres (numeric derivatives, the solver settings of the
// engine's optimiser), one Solve per patch, the patches spread over 8 threads.
struct SinglePatchResidual {
  // The functor owns none of these objects; the input, frames and reference textures must outlive
  // every solve that uses it.
  const OptimiserInput* input;
  int patch;
  const std::vector<PatchFrame>* frames;
  patchscores::ReferenceTextures* reference;
  bool operator()(const double* x, double* residuals) const {
    // Patches are solved on several threads at once, so each thread has its own scratch buffers,
    // which stay allocated from one evaluation to the next.
    thread_local ProjectionBuffers pb;
    ScoreSettings score;
    score.dMethod = DispersionMethod::Std;
    // Ceres works in double and the scoring in float, so the parameters are narrowed before each
    // evaluation.
    const float p[3] = {static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2])};
    // The scoring looks parameters up by patch id, so the array has room for all patches although
    // only one is evaluated. Patch 2 fills entries 6 to 8.
    std::vector<float> params(3 * frames->size());
    std::copy(p, p + 3, params.begin() + 3 * patch);
    float out[9];
    const int32_t ids[1] = {patch};
    const int32_t off[1] = {0};
    const int32_t cnt[1] = {9};
    // Also indexed by patch id. The offset is 0 because the view pointers passed below already
    // start at this patch's first view.
    std::vector<int32_t> offsets(frames->size(), 0), counts(frames->size(), 0);
    offsets[patch] = 0;
    counts[patch] = 9;
    // Runs on one thread, since the calling loop already spreads the patches over eight.
    evaluatePatchScores(1, score, block().imageSet, block().cameras, *reference, 1, ids, frames->data(),
                        params.data(), offsets.data(), counts.data(), input->views.data() + input->offsets[patch],
                        input->viewLevels.data() + input->offsets[patch], out, nullptr, pb);
    (void)off;
    (void)cnt;
    // A score of 1 gives a residual of zero, and 0.8 gives 0.2, so least squares drives the scores
    // towards 1.
    for (int k = 0; k < 9; ++k) residuals[k] = 1.0 - out[k];
    return true;
  }
};

void CeresPerPatch(benchmark::State& state) {
  const OptimiserInput input = optimiserInput();
  ScoreSettings score;
  score.dMethod = DispersionMethod::Std;
  ProjectionBuffers pb;
  patchscores::ReferenceTextures reference;
  std::vector<PatchFrame> frames;
  std::vector<float> parameters(3 * input.refs.size());
  const int n = static_cast<int>(input.refs.size());
  // Fills the frames, the reference textures and the start parameters of all patches. It has to
  // run before the solves, which read all three, and it is left out of the time.
  grabPatchReferenceTextures(8, score, block().imageSet, block().cameras, block().luts, input.refs.data(),
                             input.levels.data(), input.positions.data(), input.normals.data(), n, frames,
                             reference, parameters.data(), pb);
  uint64_t patches = 0;
  for (auto _ : state) {
#pragma omp parallel for schedule(dynamic, 8) num_threads(8)
    // Patches are given out in groups of eight as threads become free, because solves can differ
    // in length.
    for (int p = 0; p < n; ++p) {
      // Ceres writes its result into this local array, so the shared start parameters stay as they
      // were and each iteration solves the same problem.
      double x[3] = {parameters[3 * p], parameters[3 * p + 1], parameters[3 * p + 2]};
      ceres::Problem problem;
      // The problem owns the cost function, and that owns the functor, so both are deleted with
      // the problem. Forward differences need one extra evaluation per parameter, so three more
      // for each Jacobian.
      problem.AddResidualBlock(
          new ceres::NumericDiffCostFunction<SinglePatchResidual, ceres::FORWARD, 9, 3>(
              new SinglePatchResidual{&input, p, &frames, &reference}),
          nullptr, x);
      ceres::Solver::Options options;
      options.linear_solver_type = ceres::DENSE_QR;
      options.jacobi_scaling = true;
      options.initial_trust_region_radius = 0.1;
      options.max_num_iterations = 9;
      ceres::Solver::Summary summary;
      ceres::Solve(options, &problem, &summary);
    }
    patches += static_cast<uint64_t>(n);
  }
  state.counters["patches/s"] = benchmark::Counter(static_cast<double>(patches), benchmark::Counter::kIsRate);
}
BENCHMARK(CeresPerPatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Points within 10 units of the origin in x and y and within 1 in z. The fixed seed makes the
// three projection benchmarks project the same points.
std::vector<Vec3f> groundPoints(int n) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(-10.0f, 10.0f);
  std::vector<Vec3f> points(n);
  for (auto& p : points) p = Vec3f(u(rng), u(rng), u(rng) * 0.1f);
  return points;
}

void ProjectPerspectiveSet(benchmark::State& state) {
  const auto points = groundPoints(100000);
  Vec2f px;
  float sum = 0.0f;
  for (auto _ : state) {
    // One iteration projects all 100,000 points. The sum over the results keeps the compiler from
    // removing the calls.
    for (const Vec3f& p : points) {
      block().cameras.projectToImage(0, p, px);
      sum += px.x();
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["projections/s"] =
      benchmark::Counter(static_cast<double>(points.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ProjectPerspectiveSet);

void ProjectCalibSet(benchmark::State& state) {
  // The camera set is made once, before the loop, so only its projection is measured.
  static const CalibCameraSet calib(block().calib);
  const auto points = groundPoints(100000);
  Vec2f px;
  float sum = 0.0f;
  for (auto _ : state) {
    for (const Vec3f& p : points) {
      calib.projectToImage(0, p, px);
      sum += px.x();
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["projections/s"] =
      benchmark::Counter(static_cast<double>(points.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ProjectCalibSet);

void ProjectOpenCv(benchmark::State& state) {
  const auto pts = groundPoints(100000);
  std::vector<cv::Point3f> points;
  // Converted to OpenCV's point type ahead of the loop, so the conversion does not count against
  // it.
  for (const Vec3f& p : pts) points.emplace_back(p.x(), p.y(), p.z());
  const auto& pose = PerspectiveCameraSetProbe::poses(block().cameras)[0];
  const auto& s = PerspectiveCameraSetProbe::sensors(block().cameras)[0];
  cv::Mat R(3, 3, CV_64F), rvec, tvec(3, 1, CV_64F);
  // The pose here is rotation and centre, R (X - C), while OpenCV wants R X + t, so t = -R C. With
  // no rotation and a centre at (0, 0, 50), t is (0, 0, -50).
  const Eigen::Vector3f t = -(pose.rotation * pose.center);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) R.at<double>(r, c) = pose.rotation(r, c);
    tvec.at<double>(r) = t[r];
  }
  cv::Rodrigues(R, rvec);
  const cv::Matx33d K(s.focal, 0, s.cx, 0, s.focal, s.cy, 0, 0, 1);
  // OpenCV expects the order k1, k2, p1, p2, k3, so the two tangential terms stand before the
  // third radial one.
  const std::vector<double> dist{s.k1, s.k2, s.t1, s.t2, s.k3};
  std::vector<cv::Point2f> out;
  for (auto _ : state) {
    cv::projectPoints(points, rvec, tvec, K, dist, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["projections/s"] =
      benchmark::Counter(static_cast<double>(points.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ProjectOpenCv);

constexpr std::size_t kStorePoints = 200000;

// Fills a batch with constant values for 200,000 points and takes over the given stream. The
// stream may be null if the batch serves only as a source of arrays to copy.
PointBatch storeBatch(StoreStream store) {
  PointBatch b;
  b.store = std::move(store);
  b.positions.assign(kStorePoints, {1, 2, 3});
  b.normals.assign(kStorePoints, {0, 0, 1});
  // One offset more than points, five cameras each: the last offset is 1,000,000, the length of
  // the camera list.
  b.cameraListOffsets.resize(kStorePoints + 1);
  for (std::size_t i = 0; i <= kStorePoints; ++i) b.cameraListOffsets[i] = static_cast<int32_t>(5 * i);
  b.cameraLists.assign(5 * kStorePoints, 3);
  b.levels.assign(kStorePoints, 1);
  b.meanScores.assign(kStorePoints, 0.8f);
  b.qualities.assign(kStorePoints, 0.1f);
  return b;
}
// Bytes per point: position 12, normal 12, offset 4, five 2-byte camera ids 10, level 1, mean
// score 4 and quality 4, together 47. The final 4 are the extra last offset, so the total is
// 9,400,004 bytes.
constexpr double kStoreBytes = kStorePoints * (12 + 12 + 4 + 10 + 1 + 4 + 4) + 4;

const std::filesystem::path& storePath() {
  static const auto path = std::filesystem::temp_directory_path() / "densify_bench_store.dat";
  return path;
}

void StoreWriteRead(benchmark::State& state) {
  const PointBatch input = storeBatch(nullptr);
  std::vector<detail::Float3> points;
  std::vector<int32_t> offsets;
  std::vector<uint16_t> cameras;
  std::vector<uint8_t> levels;
  std::vector<float> values;
  for (auto _ : state) {
    state.PauseTiming();  // the batch's arrays are made by the run, not by the store
    StoreStream store = std::make_unique<std::fstream>(storePath(), std::ios::in | std::ios::out | std::ios::trunc |
                                                                        std::ios::binary);
    PointBatch b;
    b.store = std::move(store);
    b.positions = input.positions, b.normals = input.normals, b.cameraListOffsets = input.cameraListOffsets;
    b.cameraLists = input.cameraLists, b.levels = input.levels, b.meanScores = input.meanScores;
    b.qualities = input.qualities;
    state.ResumeTiming();
    ReaderLists lists;
    // The batch takes the stream with it into the task, so store is empty until collectBatch
    // returns it on the next line. Nothing may touch the stream in between.
    PendingBatch pending = std::async(std::launch::async, writeBatchTask, std::move(b));
    store = collectBatch(lists, pending);
    store->flush();
    // The seven blocks back through their readers (the camera groups are the provider's own work).
    lists.positions[0](*store, points);
    // Index 0 is the one batch written in this pass.
    lists.normals[0](*store, points);
    lists.cameraListOffsets[0](*store, offsets);
    lists.cameraLists[0](*store, cameras);
    lists.levels[0](*store, levels);
    lists.meanScores[0](*store, values);
    lists.qualities[0](*store, values);
    benchmark::DoNotOptimize(values.data());
  }
  // The bytes count twice, once written and once read, so an iteration moves about 18.8 MB.
  state.counters["MB/s"] = benchmark::Counter(2.0 * kStoreBytes * state.iterations() / 1e6, benchmark::Counter::kIsRate);
  std::filesystem::remove(storePath());
}
BENCHMARK(StoreWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole read-back with camera groups, in points per second.
void PointProviderReadBack(benchmark::State& state) {
  StoreStream store = std::make_unique<std::stringstream>();
  ReaderLists lists;
  // Writing happens once before the loop, so only the read-back is measured.
  PendingBatch pending = std::async(std::launch::async, writeBatchTask, storeBatch(std::move(store)));
  store = collectBatch(lists, pending);
  const PointProvider provider(lists, kStorePoints);
  ReadBack back;
  for (auto _ : state) back.read(provider, *store);
  state.counters["points/s"] =
      benchmark::Counter(static_cast<double>(kStorePoints * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PointProviderReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainStreamWriteRead(benchmark::State& state) {
  const std::vector<char> bytes(static_cast<std::size_t>(kStoreBytes), 7);
  std::vector<char> back(bytes.size());
  for (auto _ : state) {
    std::fstream f(storePath(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    // After writing, the file position is at the end, and a file stream needs a seek between
    // writing and reading.
    f.seekg(0);
    f.read(back.data(), static_cast<std::streamsize>(back.size()));
    benchmark::DoNotOptimize(back.data());
  }
  state.counters["MB/s"] = benchmark::Counter(2.0 * kStoreBytes * state.iterations() / 1e6, benchmark::Counter::kIsRate);
  std::filesystem::remove(storePath());
}
BENCHMARK(PlainStreamWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 cameras in 20 lines of 50, each overlapping its neighbours along and across the lines.
const CameraGraph& bigGraph() {
  static const CameraGraph g = [] {
    std::vector<CameraIdList> lists;
    for (uint64_t line = 0; line < 20; ++line)
      for (uint64_t k = 0; k < 50; ++k)
        for (int s = 0; s < 10; ++s) {
          // A camera is listed with its next neighbour in the line and the one in the next line:
          // camera 0 gives {0, 1, 50}, and the last camera, 999, stands alone. Each list is
          // repeated ten times, the same number as the last argument of buildCameraGraph.
          CameraIdList l{line * 50 + k};
          if (k + 1 < 50) l.push_back(line * 50 + k + 1);
          if (line + 1 < 20) l.push_back((line + 1) * 50 + k);
          lists.push_back(l);
        }
    return buildCameraGraph(1000, lists, 10);
  }();
  return g;
}

void PartitionCameraGraph(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(partitionCameraGraph(100, bigGraph(), 0));
}
BENCHMARK(PartitionCameraGraph)->Unit(benchmark::kMillisecond)->UseRealTime();

// The gpmetis program on the same graph file and options (its process start included).
void Gpmetis(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "densify_bench_graph.txt";
  {
    const CameraGraph& g = bigGraph();
    std::ofstream out(file);
    // The METIS header gives vertices and edges. The adjacency array holds every edge from both of
    // its ends, so its length is halved.
    out << 1000 << " " << g.adjncy.size() / 2 << "\n";
    for (uint64_t v = 0; v < 1000; ++v) {
      // Each line lists the neighbours of one vertex. METIS counts vertices from 1, so neighbours
      // 1 and 50 are written as "2 51".
      for (uint64_t e = g.xadj[v]; e < g.xadj[v + 1]; ++e) out << (e > g.xadj[v] ? " " : "") << g.adjncy[e] + 1;
      out << "\n";
    }
  }
  // Asks for 10 parts, which for 1,000 cameras is 100 per part, the size passed to
  // partitionCameraGraph above. The fixed seed keeps the result repeatable.
  const std::string command =
      "gpmetis -ptype=kway -objtype=cut -ncuts=16 -seed=0 -contig " + file.string() + " 10 > /dev/null 2>&1";
  for (auto _ : state) {
    // The result is not zero when the program is absent as well as when it fails. The break is
    // needed because reporting the error does not leave the loop by itself.
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("gpmetis not available");
      break;
    }
  }
  std::filesystem::remove(file);
  // gpmetis writes its result beside the graph file, with the number of parts at the end of the
  // name; a change of that number in the command must be repeated here.
  std::filesystem::remove(file.string() + ".part.10");
}
BENCHMARK(Gpmetis)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The ray table of one distorted pinhole sensor as the run builds it (every cell back-projected
// through the model's inverse), on 4 threads.
const CalibCamera& distortedSensor() {
  static const PerspectiveCamera5 lens(3000, 2010, 1118, -0.08, 0.02, 0.004, 0.0005, -0.0003, 4000, 2250);
  static const CalibCamera camera = makeCamera(lens, kNadir);
  return camera;
}

void CameraLutTable(benchmark::State& state) {
  std::size_t cells = 0;
  for (auto _ : state) {
    // With 1000 cells across 4000 pixels a cell is 4 pixels wide, and the table has 562,000 cells.
    const CameraLut lut = buildCameraLut(4, distortedSensor(), 1000);
    cells = lut.invalid.size();
    benchmark::DoNotOptimize(lut.rays.data());
  }
  // The invalid list has one entry per cell, so its length is the cell count; the counter type
  // multiplies it by the number of iterations.
  state.counters["cells/s"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CameraLutTable)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
