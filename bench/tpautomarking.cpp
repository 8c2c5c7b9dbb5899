// Tie-point automarking beside OpenCV: plane halving against cv::pyrDown, patch correlation
// against cv::matchTemplate, patch alignment against cv::findTransformECC, the planar-patch solve
// (time only) and whole runs of 1,000 synthetic tie points at 1 and 8 threads with their peak
// resident memory beside the preloading estimate. The machine is shared: figures are rough.

#include <benchmark/benchmark.h>
#include <omp.h>

#include <ceres/jet.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <random>

#include "BenchMemory.h"
#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/Automarking.h"
#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/MatchSearch.h"
#include "kwarel_calibration_tpautomarking/Preloading.h"

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;

namespace {

// Each benchmark takes its input from a function-local static that is filled on first use, before
// the timing loop starts, and then shared by later benchmarks and repeated calls. Random input
// comes from fixed seeds, so runs stay comparable. The small kernels walk through their prepared
// cases in a cycle, while the full runs at the end also report memory and result counters.
constexpr int kPlaneRows = 3648;  // 20 MP
constexpr int kPlaneCols = 5472;

const cv::Mat& plane() {
  static const cv::Mat p = [] {
    cv::Mat m(kPlaneRows, kPlaneCols, CV_8U);
    // The upper bound is exclusive for integers, so the bytes run from 0 to 255.
    cv::RNG(1).fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
  }();
  return p;
}

void BM_HalveImage(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const cv::Mat& src = plane();
  const auto [r, c] = halfSize(src.rows, src.cols);
  // The halving writes through a raw pointer, so the buffer must already hold r * c bytes. It is
  // allocated outside the loop to keep allocation out of the time.
  std::vector<uint8_t> dst(static_cast<std::size_t>(r) * c);
  for (auto _ : state) {
    halveImage(KernelAnchor::Centered, src.data, dst.data(), src.rows, src.cols, {}, threads);
    benchmark::DoNotOptimize(dst.data());
  }
  // The library multiplies this per-iteration value by the iteration count and divides by the
  // time: about 19.96 MP at 10 ms an iteration shows as roughly 1996 MP/s.
  state.counters["MP/s"] = benchmark::Counter(src.total() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// Wall time is needed because the main thread's CPU time would leave out the work of the other
// threads.
BENCHMARK(BM_HalveImage)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CvPyrDown(benchmark::State& state) {
  cv::setNumThreads(static_cast<int>(state.range(0)));
  const cv::Mat& src = plane();
  cv::Mat dst;
  for (auto _ : state) {
    // The first call allocates dst; later calls reuse it because size and type stay the same.
    cv::pyrDown(src, dst);
    benchmark::DoNotOptimize(dst.data);
  }
  state.counters["MP/s"] = benchmark::Counter(src.total() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  // The thread count is global to OpenCV, so a negative value restores the default before other
  // benchmarks use the library.
  cv::setNumThreads(-1);
}
BENCHMARK(BM_CvPyrDown)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pairs of 11 x 11 x 3 patches with values of image bytes.
struct PatchPair {
  // The patches have one row per sample and one column per channel; image and templ hold the same
  // values as floats in OpenCV's layout, so both sides correlate equal data.
  Patch a;
  Patch b;
  cv::Mat image;
  cv::Mat templ;
};

const std::vector<PatchPair>& patchPairs() {
  static const std::vector<PatchPair> pairs = [] {
    std::vector<PatchPair> out;
    cv::RNG rng(5);
    for (int n = 0; n < 64; ++n) {
      PatchPair p{Patch(121, 3), Patch(121, 3), cv::Mat(11, 11, CV_32FC3), cv::Mat(11, 11, CV_32FC3)};
      for (int i = 0; i < 121; ++i) {
        for (int k = 0; k < 3; ++k) {
          p.a(i, k) = rng.uniform(0, 256) / 255.0;
          // Noise of up to 0.2 keeps the pair related but not identical. The clamp holds values in
          // range: 0.95 with noise 0.1 becomes 1.0.
          p.b(i, k) = std::clamp(p.a(i, k) + rng.uniform(-0.2, 0.2), 0.0, 1.0);
          // Samples are stored row by row, so i = 25 lands in row 2, column 3.
          p.image.at<cv::Vec3f>(i / 11, i % 11)[k] = static_cast<float>(p.a(i, k));
          p.templ.at<cv::Vec3f>(i / 11, i % 11)[k] = static_cast<float>(p.b(i, k));
        }
      }
      out.push_back(std::move(p));
    }
    return out;
  }();
  return pairs;
}

void BM_PatchCorrelation(benchmark::State& state) {
  const auto& pairs = patchPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const PatchPair& p = pairs[i++ % pairs.size()];
    benchmark::DoNotOptimize(nccSimilarity(patchCorrelation<double>(p.a, p.b), 1.0 / 64));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatchCorrelation);

void BM_PatchCorrelationJet(benchmark::State& state) {
  using Jet = ceres::Jet<double, 4>;
  const auto& pairs = patchPairs();
  std::vector<PatchT<Jet>> duals;
  for (const auto& p : pairs) {
    // Only the second patch carries derivatives. A sample in channel k is seeded with a 1 in
    // partial k, so partials 0 to 2 are used and the fourth starts at zero. The conversion is done
    // before timing.
    PatchT<Jet> d(121, 3);
    for (int r = 0; r < 121; ++r)
      for (int k = 0; k < 3; ++k) d(r, k) = Jet(p.b(r, k), k);
    duals.push_back(d);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t n = i++ % pairs.size();
    benchmark::DoNotOptimize(nccSimilarity(patchCorrelation<Jet>(pairs[n].a, duals[n]), 1.0 / 64));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatchCorrelationJet);

void BM_CvMatchTemplate(benchmark::State& state) {
  const auto& pairs = patchPairs();
  cv::Mat result;
  std::size_t i = 0;
  for (auto _ : state) {
    const PatchPair& p = pairs[i++ % pairs.size()];
    // Image and template are both 11 x 11, so the result is a single score, comparable to one
    // patch correlation.
    cv::matchTemplate(p.image, p.templ, result, cv::TM_CCOEFF_NORMED);
    benchmark::DoNotOptimize(result.data);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CvMatchTemplate);

// One textured camera view and a patch projected into it, displaced by a few pixels.
struct AlignmentCase {
  SyntheticScene scene;
  std::vector<kwarel::CalibCamera> cameras;
  std::vector<ImageLevelView> views;
  // From here on the vectors run in step with one entry per patch, while cameras and views have
  // one entry per camera.
  std::vector<Quad3> corners;
  std::vector<Patch> references;
  std::vector<Eigen::Vector2d> projections;
  std::vector<cv::Mat> templates;
  std::vector<cv::Mat> inputs;
};

const AlignmentCase& alignmentCase() {
  static const AlignmentCase c = [] {
    AlignmentCase a{makeScene(2), {}, {}, {}, {}, {}, {}, {}};
    for (std::size_t k = 0; k < 2; ++k) {
      a.cameras.emplace_back(a.scene.cameras[k]);
      a.views.push_back(a.scene.wholeView(k, 1));
    }
    cv::Mat grey;
    cv::cvtColor(a.scene.images[1], grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F, 1.0 / 255);
    for (int n = 0; n < 16; ++n) {
      // The points run along a line on the plane z = 0, from (-6, 2) for n = 0 to (6, -2.5) for n
      // = 15.
      const Eigen::Vector3d point(-6.0 + 0.8 * n, 2.0 - 0.3 * n, 0.0);
      const Eigen::Vector2d truth = a.scene.project(1, point);
      // The patch seen from camera 0, projected into camera 1 three pixels off.
      const Eigen::Vector2d ref = a.scene.project(0, point);
      Quad2 refCorners;
      refCorners << ref.x() - 10, ref.y() - 10, ref.x() + 10, ref.y() - 10, ref.x() + 10, ref.y() + 10, ref.x() - 10,
          ref.y() + 10;
      a.references.push_back(samplePatch<double>(quadGrid(11, refCorners), a.views[0]));
      const Eigen::Vector3d shift(0.5, -0.3, 0.0);  // ground units: about 3 px
      Quad3 c3;
      for (int k = 0; k < 4; ++k) {
        Eigen::Vector3d corner;
        a.cameras[0].pixelToWorldPoint(0.0, refCorners.row(k).transpose(), corner);
        Eigen::Vector3d direction;
        Eigen::Vector3d origin;
        a.cameras[0].pixelToWorldRay(refCorners.row(k).transpose(), direction, origin);
        // Follows the ray to the plane z = 0: an origin height of 30 and a direction z of -0.5
        // give a factor of 60. The ray must not run parallel to the plane.
        const Eigen::Vector3d onGround = origin + direction * (-origin.z() / direction.z());
        c3.row(k) = (onGround + shift).transpose();
      }
      a.corners.push_back(c3);
      // The start projection gets the same shift as the corners, so the two agree with each other
      // while the reference patch still shows the unshifted place.
      a.projections.push_back(a.scene.project(1, point + shift));
      // The window must lie inside the image, or OpenCV throws. The clone gives each template its
      // own memory, independent of grey.
      const cv::Rect templRect(static_cast<int>(truth.x()) - 10, static_cast<int>(truth.y()) - 10, 21, 21);
      a.templates.push_back(grey(templRect).clone());
      // This window starts 3 px further left and 2 px lower than the template's, so a detail at
      // (10, 10) there appears at (13, 8) here. The expected warp is a translation of (3, -2).
      const cv::Rect inputRect(static_cast<int>(truth.x()) - 13, static_cast<int>(truth.y()) - 8, 21, 21);
      a.inputs.push_back(grey(inputRect).clone());
    }
    return a;
  }();
  return c;
}

void BM_AlignPatch(benchmark::State& state) {
  const AlignmentCase& a = alignmentCase();
  std::size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    const std::size_t n = i++ % a.corners.size();
    const auto result = alignPatch(11, 1.0 / 64, 16.0, a.cameras[1], a.views[1], a.corners[n], a.references[n],
                                   a.projections[n], std::nullopt, 0.0, 1, true, false);
    found += result ? 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
  // Share of alignments that returned a result, from 0 to 1; it shows how much of the measured
  // time belongs to unsuccessful attempts.
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AlignPatch);

void BM_CvFindTransformEcc(benchmark::State& state) {
  const AlignmentCase& a = alignmentCase();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t n = i++ % a.templates.size();
    // The search updates the warp in place, so it is reset to identity each time; otherwise a pair
    // would start from the previous pair's solution.
    cv::Mat warp = cv::Mat::eye(2, 3, CV_32F);
    // OpenCV throws when the search does not converge. Catching it lets the loop go on, with the
    // time of that attempt still counted.
    try {
      cv::findTransformECC(a.templates[n], a.inputs[n], warp, cv::MOTION_EUCLIDEAN,
                           cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-6), cv::noArray(), 1);
    } catch (const cv::Exception&) {
    }
    benchmark::DoNotOptimize(warp.data);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CvFindTransformEcc);

void BM_OptimizePatch(benchmark::State& state) {
  static const SyntheticScene scene = makeScene(3);
  static std::vector<kwarel::CalibCamera> cameras;
  static std::vector<ImageLevelView> views;
  // The benchmark function may be called several times while the library settles the iteration
  // count, so the static vectors are filled only once.
  if (cameras.empty()) {
    for (std::size_t c = 0; c < 3; ++c) {
      cameras.emplace_back(scene.cameras[c]);
      views.push_back(scene.wholeView(c, 1));
    }
  }
  const Eigen::Vector3d point(2, 1, 0);
  const Eigen::Vector2d pixel = scene.project(0, point);
  Eigen::Vector3d direction;
  Eigen::Vector3d origin;
  cameras[0].pixelToWorldRay(pixel, direction, origin);
  // The depth is the point's offset from the ray origin projected onto the ray direction. The
  // starting normal leans about 5.7 degrees from the z axis, which leaves the solve something to
  // correct.
  const PatchSeed seed = initializePatch(1, 11, 0.7, 1.0 / 64, std::cos(1.3962622222222223), 12.0, pixel,
                                         (point - origin).dot(direction), Eigen::Vector3d(0.1, 0, 1).normalized(),
                                         cameras, views, 0);
  if (!seed.valid) {
    state.SkipWithError("no valid seed");
    return;
  }
  // The seed is const, so each iteration solves from the same start.
  for (auto _ : state) benchmark::DoNotOptimize(optimizePatch(11, 1.0 / 64, seed));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OptimizePatch)->Unit(benchmark::kMillisecond);

struct Run {
  SyntheticScene scene;
  TiePoints tiePoints;
};

const Run& thousandTiePoints() {
  static const Run run = [] {
    Run r{makeScene(8), {}};
    std::mt19937 generator(11);
    std::uniform_real_distribution<double> x(-12.0, 12.0);
    std::uniform_real_distribution<double> y(-15.0, 15.0);
    for (uint32_t i = 0; i < 1000; ++i) {
      const Eigen::Vector3d point(x(generator), y(generator), 0.0);
      // Gives 0 to 6, so first + 1 stays within the eight cameras; tie point 13 is seen by cameras
      // 6 and 7.
      const uint64_t first = i % 7;
      TiePointObservations observations;
      for (uint64_t c : {first, first + 1})
        observations.emplace(point, ImagePointWithSegments{c, r.scene.project(c, point), {}});
      r.tiePoints.emplace(i, std::move(observations));
    }
    return r;
  }();
  return run;
}

void BM_ThousandTiePoints(benchmark::State& state) {
  const Run& run = thousandTiePoints();
  const auto threads = static_cast<uint64_t>(state.range(0));
  Settings settings;
  settings.forceJunctions = false;
  settings.preloadVisibleScenes = state.range(1) != 0;
  const ImageProvider provider = run.scene.provider();
  std::size_t extended = 0;
  double peakAbove = 0.0;
  for (auto _ : state) {
    // Current memory is read and the peak reset before the run, so the high-water mark does not
    // carry over from earlier work. A start of 300 MiB and a peak of 520 MiB report 220.
    const double before = tillora::bench::statusMiB("VmRSS:");
    tillora::bench::resetPeakRss();
    const auto result = findMultipleIntersectionTiePointMatches(settings, run.tiePoints, run.scene.cameras, provider,
                                                                {}, 0, threads, {});
    peakAbove = tillora::bench::statusMiB("VmHWM:") - before;
    if (!result.hasValue()) {
      state.SkipWithError(result.error().what());
      return;
    }
    extended = 0;
    // Each tie point goes in with two observations, so one that comes back with five counts as
    // three new ones.
    for (const auto& [index, scored] : result.value()) extended += scored.size() - 2;
  }
  // The survey runs after timing and in every configuration, so the estimate is also reported when
  // preloading is off.
  const SceneSurvey survey = surveyTiePoints(settings, run.tiePoints, run.scene.cameras, {});
  state.counters["tiePoints/s"] =
      benchmark::Counter(static_cast<double>(run.tiePoints.size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["newObservations"] = static_cast<double>(extended);
  state.counters["peakAboveStartMiB"] = peakAbove;
  // Three bytes per window pixel plus a tenth, in MiB: 1000 entries with a window of 100 would
  // give about 31.5.
  state.counters["estimateMiB"] =
      static_cast<double>(survey.entryCount()) * settings.windowSize * settings.windowSize * 3 * 1.1 / 1048576.0;
}
// The first argument is the thread count, the second switches preloading on or off. With one
// iteration, the memory and observation counters describe exactly the run that was timed.
BENCHMARK(BM_ThousandTiePoints)
    ->Args({1, 1})
    ->Args({8, 1})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
