// Patch scores per second per core for every vector variant the host runs beside the scalar
// reference and one cv::matchTemplate call per patch; batch throughput at 1 and 8 threads; the
// halving beside cv::pyrDown and the soft rank filter beside cv::medianBlur; the GPU kernels' host
// references (no GPU here).
//   build/bench/patchscores_bench --benchmark_min_time=0.2
#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>
#include <vector>

#include "kwarel_patchscores/CpuBackend.h"
#include "kwarel_patchscores/CpuKernels.h"
#include "../packages/patchscores/src/KernelDispatch.h"
#include "kwarel_patchscores/GpuKernelReference.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

using namespace kwarel;
using namespace kwarel::patchscores;

namespace {

constexpr int kWidth = 640, kHeight = 480;

const std::vector<uint8_t>& image() {
  static const std::vector<uint8_t> img = [] {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> noise(-25, 25);
    std::vector<uint8_t> v(kWidth * kHeight);
    // Waves of about 48 pixels across and 57 down plus noise, so patches have the variance that a
    // correlation divides by. Values stay within 95 of 128, that is 33 to 223, so the clamp does
    // not cut into them.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        v[y * kWidth + x] = static_cast<uint8_t>(
            std::clamp(128 + int(70 * std::sin(x * 0.13) * std::cos(y * 0.11)) + noise(rng), 0, 255));
    return v;
  }();
  return img;
}

// 256 slightly warped quads spread over the image.
std::vector<BilinearCoefficients> quads(int n) {
  std::vector<BilinearCoefficients> out;
  for (int i = 0; i < 256; ++i) {
    // The warp s runs through -0.6, -0.3, 0, 0.3 and 0.6; corners go top left, top right, bottom
    // right, bottom left. For i = 18 and n = 7, column 2 and row 1 give x = 90.6, y = 46.7, s =
    // 0.3 and a second corner at (97.9, 46.85). The last quad starts at (549.5, 420.5), so patches
    // of 15 stay inside the image.
    const float x = 20.0f + (i % 16) * 35.3f, y = 20.0f + (i / 16) * 26.7f, s = 0.3f * ((i % 5) - 2);
    const float q[8] = {x, y, x + n + s, y + 0.5f * s, x + n + 0.7f * s, y + n - s, x - 0.4f * s, y + n + s};
    out.push_back(makeBilinearCoefficients(n, q));
  }
  return out;
}

const KernelTable& tableOf(int variant) {
  return variant < 0 ? scalarKernels() : kernelsForTarget(static_cast<CpuTarget>(variant));
}

// SkipWithError() marks the run but does not leave the benchmark, so the caller must return on
// true, before it runs a kernel whose instructions the processor lacks.
bool skipUnsupported(benchmark::State& state, int variant) {
  if (variant >= 0 && !hostSupports(static_cast<CpuTarget>(variant))) {
    state.SkipWithError("instruction set not supported by this processor");
    return true;
  }
  return false;
}

// range(0): n; range(1): variant (-1 scalar reference, else the CpuTarget level).
void GrabRefTex(benchmark::State& state) {
  const int n = state.range(0), variant = state.range(1);
  if (skipUnsupported(state, variant)) return;
  const KernelTable& K = tableOf(variant);
  const auto q = quads(n);
  std::vector<float> texture(n * n);
  float mean, deviation;
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask cycles through the 256 entries of quads(); a different count there needs a
    // different wrap here.
    K.grabRefTex[1](image().data(), kWidth, kHeight, &q[i++ & 255], texture.data(), &mean, &deviation, n);
    benchmark::DoNotOptimize(deviation);
  }
  state.SetItemsProcessed(state.iterations());
}

void ComputeZNCC(benchmark::State& state) {
  const int n = state.range(0), variant = state.range(1);
  if (skipUnsupported(state, variant)) return;
  const KernelTable& K = tableOf(variant);
  const auto q = quads(n);
  std::vector<float> ref(n * n);
  float mean, deviation, sigma;
  // One reference, from quad 0, serves the whole loop and its sampling is not timed. The first
  // score compares that quad with itself, the following ones compare it with other positions.
  K.grabRefTex[1](image().data(), kWidth, kHeight, &q[0], ref.data(), &mean, &deviation, n);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        K.computeZNCC[1](n, ref.data(), mean, deviation, image().data(), kWidth, kHeight, &q[i++ & 255], &sigma));
  }
  state.SetItemsProcessed(state.iterations());
}

void ComputeZNCCAndMad(benchmark::State& state) {
  const int n = state.range(0), variant = state.range(1);
  if (skipUnsupported(state, variant)) return;
  const KernelTable& K = tableOf(variant);
  const auto q = quads(n);
  // n is odd in the registered runs, so N / 2 is the exact middle: 49 samples give rank 24 counted
  // from 0, 225 give 112.
  const uint16_t N = n * n;
  std::vector<float> ref(N), scratch(N);
  float mean, deviation, m2, d2;
  K.grabRefTex[1](image().data(), kWidth, kHeight, &q[0], ref.data(), &mean, &deviation, n);
  std::size_t i = 0;
  for (auto _ : state) {
    const BilinearCoefficients& k = q[i++ & 255];
    // Samples the patch for its median. m2 and d2 take the outputs so that the reference's mean
    // and deviation, which the score still needs, are not overwritten.
    K.grabRefTex[1](image().data(), kWidth, kHeight, &k, scratch.data(), &m2, &d2, n);
    const float median = scratch[K.selectKth(scratch.data(), N, N / 2)];
    // Needs the median from the step before and refills scratch with the absolute deviations from
    // it, so the second selection yields the MAD. selectKth() returns a position in scratch, not a
    // value.
    benchmark::DoNotOptimize(K.computeZNCCAndAbsDev[1](n, ref.data(), mean, deviation, image().data(), kWidth,
                                                       kHeight, &k, median, scratch.data()));
    benchmark::DoNotOptimize(scratch[K.selectKth(scratch.data(), N, N / 2)]);
  }
  state.SetItemsProcessed(state.iterations());
}

void ComputeZNCCJac(benchmark::State& state) {
  const int n = state.range(0), variant = state.range(1);
  if (skipUnsupported(state, variant)) return;
  const KernelTable& K = tableOf(variant);
  const auto q = quads(n);
  std::vector<float> ref(n * n);
  float mean, deviation, jac[8];
  K.grabRefTex[1](image().data(), kWidth, kHeight, &q[0], ref.data(), &mean, &deviation, n);
  std::size_t i = 0;
  for (auto _ : state) {
    // Same reference and quads as ComputeZNCC, so the time beyond that run at equal n and variant
    // is the price of filling jac.
    benchmark::DoNotOptimize(
        K.computeZNCCJac[1](n, ref.data(), mean, deviation, image().data(), kWidth, kHeight, &q[i++ & 255], jac));
  }
  state.SetItemsProcessed(state.iterations());
}

// Peer: one cv::matchTemplate (normalised correlation coefficient) per patch, n x n against an
// n x n window of a CV_32F copy.
void OpenCvMatchTemplatePerPatch(benchmark::State& state) {
  const int n = state.range(0);
  // The const_cast only lets a Mat header wrap the shared pixels without a copy. They must stay
  // unwritten; convertTo() puts its result in img.
  cv::Mat img8(kHeight, kWidth, CV_8U, const_cast<uint8_t*>(image().data())), img;
  img8.convertTo(img, CV_32F, 1.0 / 255);
  const cv::Mat templ = img(cv::Rect(100, 100, n, n)).clone();
  cv::Mat result;
  std::size_t i = 0;
  for (auto _ : state) {
    const int k = static_cast<int>(i++ & 255);
    // Window and template have equal size, so the result is a single value at (0, 0). Windows sit
    // at whole pixels, k = 18 at (90, 46), so this peer does no interpolation.
    cv::matchTemplate(img(cv::Rect(20 + (k % 16) * 35, 20 + (k / 16) * 26, n, n)), templ, result, cv::TM_CCOEFF_NORMED);
    benchmark::DoNotOptimize(result.at<float>(0, 0));
  }
  state.SetItemsProcessed(state.iterations());
}

// A batch of 4096 blocks of 4 items each, n = 7, MAD dispersion; range(0) threads.
void ComputePatchScoresBatch(benchmark::State& state) {
  const unsigned threads = state.range(0);
  const int n = 7, P = 4096, per = 4;
  CpuImageSet images;
  loadImages(images, {[](ImageList& i, std::vector<int>& w, std::vector<int>& h) {
    i.push_back(image());
    w.push_back(kWidth);
    h.push_back(kHeight);
  }});
  std::vector<float> corners, itemCorners;
  std::vector<uint16_t> refImage(P, 0), itemImage(P * per, 0);
  // Block p owns the items from offsets[p] up to, but not including, offsets[p + 1], here 4p to 4p
  // + 3. The vector starts zeroed, which supplies offsets[0].
  std::vector<int32_t> refPatch(P), offsets(P + 1);
  for (int p = 0; p < P; ++p) {
    const float x = 20.0f + (p % 64) * 9.1f, y = 20.0f + (p / 64) * 6.7f;
    const float q[8] = {x, y, x + n, y, x + n, y + n, x, y + n};
    corners.insert(corners.end(), q, q + 8);
    for (int k = 0; k < per; ++k) {
      // The first item of a block has d = 0 and equals the reference square; the others are skewed
      // by up to 0.9 pixels.
      const float d = 0.3f * k;
      const float t[8] = {x + d, y, x + n + d, y + d, x + n, y + n + d, x - d, y + n};
      itemCorners.insert(itemCorners.end(), t, t + 8);
    }
    refPatch[p] = p;
    offsets[p + 1] = (p + 1) * per;
  }
  ReferenceTextures reference;
  // References are sampled once, before the loop, with the same anchor and dispersion method as
  // the scoring below, which reads them.
  grabReferenceTextures<InterpAnchor::Center>(threads, images, n, P, refImage.data(), corners.data(), reference,
                                              DispersionMethod::Mad);
  std::vector<float> scores(P * per), dispersions(P * per);
  for (auto _ : state) {
    computePatchScores<InterpAnchor::Center>(threads, images, reference, P, refPatch.data(), itemCorners.data(),
                                             itemImage.data(), offsets.data(), scores.data(), dispersions.data(),
                                             DispersionMethod::Mad);
    benchmark::DoNotOptimize(scores.data());
  }
  state.SetItemsProcessed(state.iterations() * P * per);
}

void Halving(benchmark::State& state) {
  std::vector<uint8_t> out((kWidth / 2) * (kHeight / 2));
  for (auto _ : state) {
    // Runs on one thread to match the peer, with the 1 4 6 4 1 weights that pyrDown also uses.
    // Height comes before width in this call.
    imageprocessing::cpu::downscaleImageByTwo<InterpAnchor::Center>(1, image().data(), out.data(), kHeight, kWidth,
                                                                    {1, 4, 6, 4, 1});
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void OpenCvPyrDown(benchmark::State& state) {
  cv::setNumThreads(1);
  cv::Mat src(kHeight, kWidth, CV_8U, const_cast<uint8_t*>(image().data())), dst;
  for (auto _ : state) {
    cv::pyrDown(src, dst, cv::Size(kWidth / 2, kHeight / 2), cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(dst.data);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void SoftRankFilter(benchmark::State& state) {
  const int threads = state.range(0);
  std::vector<uint8_t> out(kWidth * kHeight);
  for (auto _ : state) {
    // Only the one-thread run compares directly with OpenCvMedianBlur7, which limits OpenCV to one
    // thread.
    imageprocessing::cpu::softRankFilter(threads, image().data(), out.data(), kHeight, kWidth, 7, 8);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void OpenCvMedianBlur7(benchmark::State& state) {
  cv::setNumThreads(1);
  cv::Mat src(kHeight, kWidth, CV_8U, const_cast<uint8_t*>(image().data())), dst;
  for (auto _ : state) {
    cv::medianBlur(src, dst, 7);
    benchmark::DoNotOptimize(dst.data);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Host reference of the GPU ZNCC kernel (8 x 8 threads emulated, texture unit emulated).
class ImageSampler final : public reference::TextureSampler {
 public:
  // The handle is ignored, so whichever one the kernels pass reads the shared image. That is why
  // the single handle 0 in GpuReferenceZncc is enough.
  float fetch(uint64_t, float x, float y) const override {
    return reference::emulatedTextureFetch(image().data(), kWidth, kHeight, x, y);
  }
  void gather(uint64_t, float x, float y, float* T) const override {
    reference::emulatedTextureGather(image().data(), kWidth, kHeight, x, y, T);
  }
};

void GpuReferenceZncc(benchmark::State& state) {
  const int n = state.range(0), P = 256;
  std::vector<float> corners;
  for (int i = 0; i < P; ++i) {
    const float x = 20.0f + (i % 16) * 35.3f, y = 20.0f + (i / 16) * 26.7f;
    const float q[8] = {x, y, x + n, y, x + n, y + n, x, y + n};
    corners.insert(corners.end(), q, q + 8);
  }
  std::vector<uint16_t> indices(P, 0);
  std::vector<uint64_t> handles{0};
  std::vector<float> textures(P * n * n), means(P), deviations(P), scores(P);
  std::vector<int32_t> refPatches(P), offsets(P + 1);
  for (int i = 0; i < P; ++i) {
    refPatches[i] = i;
    offsets[i + 1] = i + 1;
  }
  ImageSampler sampler;
  // Both launch structures hold bare pointers into the vectors above, which must be neither
  // resized nor destroyed while a kernel uses them.
  GrabLaunch grab;
  grab.n = n;
  grab.patchCount = P;
  grab.handles = handles.data();
  grab.imageIndices = indices.data();
  grab.corners = corners.data();
  grab.textures = textures.data();
  grab.means = means.data();
  grab.deviations = deviations.data();
  // Must run before scoring, since it fills the textures, means and deviations that launch points
  // to.
  reference::grab(InterpAnchor::Center, false, grab, sampler);
  ScoreLaunch launch;
  launch.n = n;
  launch.blockCount = P;
  launch.handles = handles.data();
  launch.refPatches = refPatches.data();
  launch.offsets = offsets.data();
  launch.imageIndices = indices.data();
  // The same corners as in the grab, so each patch is scored against itself.
  launch.corners = corners.data();
  launch.refTextures = textures.data();
  launch.refMeans = means.data();
  launch.refDeviations = deviations.data();
  launch.scores = scores.data();
  for (auto _ : state) {
    reference::score(InterpAnchor::Center, ScoreKernel::ZNCC, launch, sampler);
    benchmark::DoNotOptimize(scores.data());
  }
  state.SetItemsProcessed(state.iterations() * P);
}

// Twelve runs per kernel. The order n, variant must match range(0) and range(1) in the benchmarks;
// levels the host lacks show up as errors rather than going missing.
void variants(benchmark::internal::Benchmark* b) {
  for (int n : {7, 15})
    for (int v : {-1, 0, 1, 2, 3, 5}) b->Args({n, v});
  b->ArgNames({"n", "variant"});
}

}  // namespace

BENCHMARK(GrabRefTex)->Apply(variants);
BENCHMARK(ComputeZNCC)->Apply(variants);
BENCHMARK(ComputeZNCCAndMad)->Apply(variants);
BENCHMARK(ComputeZNCCJac)->Apply(variants);
BENCHMARK(OpenCvMatchTemplatePerPatch)->Arg(7)->Arg(15);
// Wall time, because with 8 threads the main thread's CPU time would miss the work done on the
// others.
BENCHMARK(ComputePatchScoresBatch)->Arg(1)->Arg(8)->UseRealTime();
BENCHMARK(Halving);
BENCHMARK(OpenCvPyrDown);
BENCHMARK(SoftRankFilter)->Arg(1)->Arg(8)->UseRealTime();
BENCHMARK(OpenCvMedianBlur7);
BENCHMARK(GpuReferenceZncc)->Arg(7)->Arg(15);

BENCHMARK_MAIN();
