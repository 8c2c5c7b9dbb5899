/*
 * Samples patches from host images and scores them by ZNCC against stored reference textures,
 * spreading the patches over OpenMP threads. A grab fills ReferenceTextures; the scoring batches
 * take patch size, textures and statistics from it, so a grab has to come first. Each batch turns
 * an item's eight corner floats into bilinear coefficients and hands them to the per-patch
 * functions, which do their sampling through the kernels. Threads share no locks: each writes the
 * results of its own patches or items and, where medians are needed, its own slice of scratch.
 */
#include "kwarel_patchscores/CpuBackend.h"

#include <omp.h>

#include "kwarel_patchscores/CpuKernels.h"

namespace kwarel::patchscores {

namespace {

// The median selection counts ranks in 16-bit lanes.
void checkPatchFitsSixteenBits(int n) {
  // The largest side that passes is 255 (65025 samples); 256 gives 65536 and throws.
  if (static_cast<uint32_t>(n) * static_cast<uint32_t>(n) > 65535u) throw std::runtime_error(kPatchTooLarge);
}

// Only meaningful after checkPatchFitsSixteenBits: a side of 256 would wrap to 0.
uint16_t sampleCount(int n) { return static_cast<uint16_t>(n * n); }

}  // namespace

// Returns a position in values, not the value itself, so callers index the same array with the
// result.
int32_t selectMedianIndex(const float* values, uint16_t count, uint16_t k) { return selectKth(values, count, k); }

// The MAD is computed only when both mad and scratch are given; scratch then needs n * n floats.
// The size check runs in either case.
template <InterpAnchor A>
void grabPatchTexture(const uint8_t* image, int width, int height, const BilinearCoefficients& k, float* texture,
                      float* mean, float* deviation, float* mad, int n, float* scratch) {
  checkPatchFitsSixteenBits(n);
  grabRefTex<A>(image, width, height, &k, texture, mean, deviation, n);
  if (mad != nullptr && scratch != nullptr) {
    const uint16_t N = sampleCount(n);
    const auto half = static_cast<uint16_t>(N / 2);
    // The rank passed is N / 2, so n = 5 gives N = 25 and rank 12. The texture must already be
    // sampled here, and it stays intact because the deviations go to scratch.
    const float median = texture[selectMedianIndex(texture, N, half)];
    computeAbsDev(texture, scratch, N, median);
    *mad = scratch[selectMedianIndex(scratch, N, half)];
  }
}

// Std needs no scratch and accepts null; Mad needs n * n floats there, even when dispersion is
// null.
template <InterpAnchor A>
float scorePatch(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image, int width,
                 int height, const BilinearCoefficients& k, float* dispersion, DispersionMethod method,
                 float* scratch) {
  switch (method) {
    case DispersionMethod::Std:
      return computeZNCC<A>(n, reference, refMean, refDeviation, image, width, height, &k, dispersion);
    case DispersionMethod::Mad: {
      checkPatchFitsSixteenBits(n);
      float unusedMean = 0.0f, unusedDeviation = 0.0f;
      // First of two sampling passes: the median must be known before absolute deviations can be
      // formed. Mean and deviation are by-products that nothing reads.
      grabRefTex<A>(image, width, height, &k, scratch, &unusedMean, &unusedDeviation, n);
      const uint16_t N = sampleCount(n);
      const auto half = static_cast<uint16_t>(N / 2);
      const float median = scratch[selectMedianIndex(scratch, N, half)];
      // The second pass reuses scratch: the samples have served their purpose once the median is a
      // local value, and the deviations from it take their place.
      const float score =
          computeZNCCAndAbsDev<A>(n, reference, refMean, refDeviation, image, width, height, &k, median, scratch);
      if (dispersion != nullptr) *dispersion = scratch[selectMedianIndex(scratch, N, half)];
      return score;
    }
  }
  // Reached only when method holds a value outside the handled enumerators.
  throw std::runtime_error(kInvalidDispersion);
}

template <InterpAnchor A>
float scorePatchWithJacobian(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                             int width, int height, const BilinearCoefficients& k, float* jacobian) {
  return computeZNCCJac<A>(n, reference, refMean, refDeviation, image, width, height, &k, jacobian);
}

// Replaces the contents of the previous grab. mads is touched only for Mad, so its values belong
// to this grab only when method is Mad.
template <InterpAnchor A>
void grabReferenceTextures(unsigned threads, const CpuImageSet& images, int n, int patchCount,
                           const uint16_t* imageIndex, const float* corners, ReferenceTextures& reference,
                           DispersionMethod method) {
  const bool mad = method == DispersionMethod::Mad;
  const std::size_t N = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  reference.patchSize = n;
  reference.patchCount = patchCount;
  reference.means.resize(patchCount);
  reference.deviations.resize(patchCount);
  reference.textures.resize(patchCount * N);
  std::vector<float> scratch;
  if (mad) {
    reference.mads.resize(patchCount);
    // One slice of N floats per thread: with 4 threads and n = 7 that is 196 floats, and thread 2
    // starts at 98.
    scratch.assign(threads * N, 0.0f);
  }
  // Both errors depend on the arguments alone: raised here, never inside the parallel loop.
  if (patchCount > 0) checkPatchFitsSixteenBits(n);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int p = 0; p < patchCount; ++p) {
    const BilinearCoefficients k = makeBilinearCoefficients(n, corners + 8 * static_cast<std::size_t>(p));
    // Index into the flat image list, with camera and level already combined: a camera whose first
    // image is 12 reads image 14 at level 2.
    const uint16_t i = imageIndex[p];
    grabPatchTexture<A>(images.images[i].data(), images.widths[i], images.heights[i], k,
                        reference.textures.data() + p * N, &reference.means[p], &reference.deviations[p],
                        mad ? &reference.mads[p] : nullptr, n,
                        mad ? scratch.data() + omp_get_thread_num() * N : nullptr);
  }
}

// Block b scores items offsets[b] up to offsets[b + 1] - 1 against reference patch refPatch[b].
// With offsets 0, 3, 3, 5, block 1 is empty and block 2 owns items 3 and 4, whose corners start at
// floats 24 and 32.
template <InterpAnchor A>
void computePatchScores(unsigned threads, const CpuImageSet& images, const ReferenceTextures& reference,
                        int blockCount, const int32_t* refPatch, const float* corners, const uint16_t* imageIndex,
                        const int32_t* offsets, float* scores, float* dispersions, DispersionMethod method) {
  const int n = reference.patchSize;
  const std::size_t N = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  // The score alone needs no median, so without a dispersion output the scratch and the size limit
  // of Mad fall away.
  if (dispersions == nullptr) method = DispersionMethod::Std;
  // Both errors are those of scoring one item and depend on the arguments alone: raised here,
  // before the parallel loop, and only when there is an item to score.
  const bool anyItem = blockCount > 0 && offsets[blockCount] > offsets[0];
  // An exception may not leave an OpenMP region, hence the test ahead of the loop.
  if (anyItem && method != DispersionMethod::Std && method != DispersionMethod::Mad)
    throw std::runtime_error(kInvalidDispersion);
  std::vector<float> scratch;
  if (method == DispersionMethod::Mad) {
    if (anyItem) checkPatchFitsSixteenBits(n);
    scratch.assign(threads * N, 0.0f);
  }
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  // Blocks can differ in item count, so chunks of 32 are handed out on demand.
  for (int b = 0; b < blockCount; ++b) {
    const int32_t q = refPatch[b];
    float* own = scratch.empty() ? nullptr : scratch.data() + omp_get_thread_num() * N;
    for (int32_t j = offsets[b]; j < offsets[b + 1]; ++j) {
      const BilinearCoefficients k = makeBilinearCoefficients(n, corners + 8 * static_cast<std::size_t>(j));
      const uint16_t i = imageIndex[j];
      scores[j] = scorePatch<A>(n, reference.textures.data() + q * N, reference.means[q], reference.deviations[q],
                                images.images[i].data(), images.widths[i], images.heights[i], k,
                                dispersions != nullptr ? dispersions + j : nullptr, method, own);
    }
  }
}

// Both flags are per block, not per item. A block with neither flag set is skipped, and its scores
// and jacobians keep their earlier contents.
template <InterpAnchor A>
void computePatchScoresAndJacobians(unsigned threads, const CpuImageSet& images, const ReferenceTextures& reference,
                                    int blockCount, const int32_t* refPatch, const float* corners,
                                    const uint16_t* imageIndex, const int32_t* offsets, const uint8_t* scoreFlags,
                                    const uint8_t* jacobianFlags, float* scores, float* jacobians) {
  const int n = reference.patchSize;
  const std::size_t N = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  for (int b = 0; b < blockCount; ++b) {
    const int32_t q = refPatch[b];
    const float* texture = reference.textures.data() + q * N;
    for (int32_t j = offsets[b]; j < offsets[b + 1]; ++j) {
      const BilinearCoefficients k = makeBilinearCoefficients(n, corners + 8 * static_cast<std::size_t>(j));
      const uint16_t i = imageIndex[j];
      const uint8_t* image = images.images[i].data();
      if (jacobianFlags[b] != 0) {
        const float rho = scorePatchWithJacobian<A>(n, texture, reference.means[q], reference.deviations[q], image,
                                                    images.widths[i], images.heights[i], k, jacobians + 8 * j);
        // The derivative kernel yields the score as well, so a block with both flags is sampled by
        // one call; with only the Jacobian flag the score is dropped.
        if (scoreFlags[b] != 0) scores[j] = rho;
      } else if (scoreFlags[b] != 0) {
        // Std with null scratch avoids both throwing paths of scorePatch, which matters inside the
        // parallel loop.
        scores[j] = scorePatch<A>(n, texture, reference.means[q], reference.deviations[q], image, images.widths[i],
                                  images.heights[i], k, nullptr, DispersionMethod::Std, nullptr);
      }
    }
  }
}

void copyReferenceDeviations(const ReferenceTextures& reference, std::vector<float>& out) {
  out = reference.deviations;
}

// Current only if the last grab used Mad.
void copyReferenceMads(const ReferenceTextures& reference, std::vector<float>& out) { out = reference.mads; }

// Sets capacity only; sizes, patchSize and patchCount stay as they are. The item count has no
// effect, since nothing is stored per item.
void reserve(ReferenceTextures& reference, int patches, int /*items*/, int patchSize) {
  reference.means.reserve(patches);
  reference.deviations.reserve(patches);
  reference.mads.reserve(patches);
  // Widening the first factor keeps the whole product out of int: 1000000 patches of side 50 need
  // 2500000000 floats.
  reference.textures.reserve(static_cast<std::size_t>(patches) * patchSize * patchSize);
}

// The template bodies live in this source file, so other translation units can link only against
// the anchors instantiated here. A changed signature must be repeated in this list.
#define KWAREL_CPU_BACKEND(A)                                                                                      \
  template void grabPatchTexture<A>(const uint8_t*, int, int, const BilinearCoefficients&, float*, float*, float*, \
                                    float*, int, float*);                                                          \
  template float scorePatch<A>(int, const float*, float, float, const uint8_t*, int, int,                          \
                               const BilinearCoefficients&, float*, DispersionMethod, float*);                     \
  template float scorePatchWithJacobian<A>(int, const float*, float, float, const uint8_t*, int, int,              \
                                           const BilinearCoefficients&, float*);                                   \
  template void grabReferenceTextures<A>(unsigned, const CpuImageSet&, int, int, const uint16_t*, const float*,    \
                                         ReferenceTextures&, DispersionMethod);                                    \
  template void computePatchScores<A>(unsigned, const CpuImageSet&, const ReferenceTextures&, int, const int32_t*, \
                                      const float*, const uint16_t*, const int32_t*, float*, float*,               \
                                      DispersionMethod);                                                           \
  template void computePatchScoresAndJacobians<A>(unsigned, const CpuImageSet&, const ReferenceTextures&, int,     \
                                                  const int32_t*, const float*, const uint16_t*, const int32_t*,   \
                                                  const uint8_t*, const uint8_t*, float*, float*);
KWAREL_CPU_BACKEND(InterpAnchor::TopLeft)
KWAREL_CPU_BACKEND(InterpAnchor::Center)
#undef KWAREL_CPU_BACKEND

}  // namespace kwarel::patchscores
