/*
 * Runs the GPU score kernels on the host, sample by sample, with images read through a caller's
 * sampler. A grab samples each patch into a texture and reduces it to mean, deviation and, on
 * request, median absolute deviation. A score then compares candidate patches with those stored
 * reference values and can add corner derivatives. Both split samples over 64 emulated threads and
 * add the partial sums as a tree, so the order of float additions, and thus the rounding, is
 * fixed. Grab results must exist before a score that reads them.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "ScoreKernelMath.h"
#include "kwarel_patchscores/GpuKernelReference.h"

namespace kwarel::patchscores::reference {

using namespace detail::gpu;

namespace {

// Needs n >= 1. With n = 10, -3 gives 0 and 10 gives 9.
int clampTo(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// Texture coordinates to the lower texel and the 8-bit fractional weights of the texture unit.
void footprint(float x, float y, int& i, int& j, float& a, float& b) {
  // Texel centres lie at i + 0.5, hence the shift. For x = 3.7, xb is 3.2, so i = 3 and a =
  // floor(51.2) / 256 = 51 / 256.
  const float xb = x - 0.5f, yb = y - 0.5f;
  const float fi = std::floor(xb), fj = std::floor(yb);
  i = static_cast<int>(fi);
  j = static_cast<int>(fj);
  a = std::floor((xb - fi) * 256.0f) / 256.0f;
  b = std::floor((yb - fj) * 256.0f) / 256.0f;
}

// One block's shared reduction: slots of 64 floats reduced by halving strides.
void treeReduce(float* slot) {
  // Stride 32 folds slots 32 to 63 onto 0 to 31, and so on down to stride 1. Only slot 0 then
  // holds the full sum; the others keep partial sums.
  for (int s = 32; s >= 1; s /= 2)
    for (int t = 0; t < s; ++t) slot[t] += slot[t + s];
}

// The thread (tx, ty) of a block visits rows ty, ty + 8, ... and columns tx, tx + 8, ...
template <typename F>
void forEachThreadSample(int n, F&& f) {
  // Each sample is visited exactly once. For n = 5, threads with tx or ty above 4 get no sample
  // and their zeroed slots add nothing.
  for (int t = 0; t < kBlockThreads; ++t) {
    const int tx = t % 8, ty = t / 8;
    for (int r = ty; r < n; r += 8)
      for (int c = tx; c < n; c += 8) f(t, r, c);
  }
}

// Median by counting over N values: the slot keeps N unless a candidate has rank N / 2; the last
// candidate in thread order wins (all candidates are equal).
uint32_t countingSelect(const float* values, int n) {
  const uint32_t N = static_cast<uint32_t>(n) * n;
  uint32_t slot = N;
  forEachThreadSample(n, [&](int, int r, int c) {
    const float v = values[r * n + c];
    uint32_t less = 0, equal = 0;
    for (uint32_t i = 0; i < N; ++i) {
      less += values[i] < v;
      equal += values[i] == v;
    }
    // For {1, 2, 2, 3} the rank is 2: value 2 has less = 1 and equal = 2 and passes, while for 3
    // the difference 2 - 3 wraps to a huge number and fails. An even N thus selects the upper
    // median.
    if (hasRank(N / 2, less, equal)) slot = static_cast<uint32_t>(r * n + c);
  });
  return slot;
}

template <InterpAnchor A>
void grabAnchor(bool mad, const GrabLaunch& L, const TextureSampler& sampler) {
  const int n = L.n;
  const std::size_t N = static_cast<std::size_t>(n) * n;
  for (int p = 0; p < L.patchCount; ++p) {
    const Coeffs k = coefficientsOf(n, L.corners + 8 * p);
    const uint64_t handle = L.handles[L.imageIndices[p]];
    float sums[64] = {}, squares[64] = {};
    float* texture = L.textures + p * N;
    forEachThreadSample(n, [&](int t, int r, int c) {
      float x, y;
      fetchPosition<A>(k, r, c, x, y);
      const float v = sampler.fetch(handle, x, y);
      texture[r * n + c] = v;
      sums[t] += v;
      // The fused form rounds once; a separate product and sum could change the last bits.
      squares[t] = std::fma(v, v, squares[t]);
    });
    treeReduce(sums);
    treeReduce(squares);
    const float m = 1.0f / static_cast<float>(N);
    const float mean = m * sums[0];
    const float var = m * squares[0] - mean * mean;
    L.means[p] = mean;
    // Rounding can push the variance of a flat patch just below zero, where the root would be NaN.
    L.deviations[p] = std::sqrt(var > 0.0f ? var : 0.0f);
    if (mad) {
      const float median = texture[countingSelect(texture, n)];
      float* scratch = L.scratch + p * N;
      // Deviations go to scratch so that the stored texture survives. Texture {1, 2, 2, 3} has
      // median 2, deviations {1, 0, 0, 1} and a result of 1.
      for (std::size_t s = 0; s < N; ++s) scratch[s] = std::fabs(median - texture[s]);
      L.mads[p] = scratch[countingSelect(scratch, n)];
    }
  }
}

template <InterpAnchor A>
void scoreAnchor(ScoreKernel kernel, const ScoreLaunch& L, const TextureSampler& sampler) {
  const int n = L.n;
  const std::size_t N = static_cast<std::size_t>(n) * n;
  const float m = 1.0f / static_cast<float>(N);
  for (int b = 0; b < L.blockCount; ++b) {
    const int q = L.refPatches[b];
    const float* ref = L.refTextures + q * N;
    const float refMean = L.refMeans[q], refDeviation = L.refDeviations[q];
    // Candidates of block b run from offsets[b] up to but excluding offsets[b + 1], so offsets
    // holds blockCount + 1 entries; equal neighbours mean no candidates.
    for (int j = L.offsets[b]; j < L.offsets[b + 1]; ++j) {
      const Coeffs k = coefficientsOf(n, L.corners + 8 * j);
      const uint64_t handle = L.handles[L.imageIndices[j]];
      // A block without its flag takes the plain path and leaves its Jacobian entries unwritten.
      const bool jac = kernel == ScoreKernel::ZNCCJac && L.jacobianFlags[b] != 0;
      if (!jac) {
        float s1[64] = {}, s2[64] = {}, sr[64] = {};
        // One slice per block, reused by its candidates in turn.
        float* scratch = kernel == ScoreKernel::ZNCCAndMAD ? L.scratch + b * N : nullptr;
        float median = 0.0f;
        // The median needs all samples first, so the patch is fetched twice; the second pass
        // replaces the samples with their deviations.
        if (scratch != nullptr) {
          forEachThreadSample(n, [&](int, int r, int c) {
            float x, y;
            fetchPosition<A>(k, r, c, x, y);
            scratch[r * n + c] = sampler.fetch(handle, x, y);
          });
          median = scratch[countingSelect(scratch, n)];
        }
        forEachThreadSample(n, [&](int t, int r, int c) {
          float x, y;
          fetchPosition<A>(k, r, c, x, y);
          const float v = sampler.fetch(handle, x, y);
          s1[t] += v;
          s2[t] = std::fma(v, v, s2[t]);
          sr[t] += v * ref[r * n + c];
          if (scratch != nullptr) scratch[r * n + c] = std::fabs(median - v);
        });
        treeReduce(s1);
        treeReduce(s2);
        treeReduce(sr);
        float mu, sigma;
        L.scores[j] = znccFromSums(m, s1[0], s2[0], sr[0], refMean, refDeviation, mu, sigma);
        if (kernel == ScoreKernel::ZNCC && L.deviations != nullptr) L.deviations[j] = sigma;
        if (scratch != nullptr) L.mads[j] = scratch[countingSelect(scratch, n)];
        continue;
      }
      // 27 sums per thread: I, I^2, I R and, per corner coordinate, d, d R, I d.
      std::vector<float> sums(27 * 64, 0.0f);
      forEachThreadSample(n, [&](int t, int r, int c) {
        float px, py, u, v;
        gatherPosition<A>(k, r, c, px, py, u, v);
        const float i0 = std::floor(px), j0 = std::floor(py);
        float T[4];
        // At i0 + 0.5 the emulated footprint has fraction 0 and starts at texel i0. The weights px
        // - i0 and py - j0 keep full float precision, unlike the 8-bit ones of a fetch.
        sampler.gather(handle, i0 + 0.5f, j0 + 0.5f, T);
        float d[8];
        const float I = jacobianSample(T, px - i0, py - j0, u, v, n, d);
        const float R = ref[r * n + c];
        sums[0 * 64 + t] += I;
        sums[1 * 64 + t] += I * I;
        sums[2 * 64 + t] += I * R;
        for (int e = 0; e < 8; ++e) {
          // Corner coordinate e owns rows 3 + 3e to 5 + 3e of 64 slots, so e = 7 ends at row 26.
          sums[(3 + 3 * e) * 64 + t] += d[e];
          sums[(4 + 3 * e) * 64 + t] += d[e] * R;
          sums[(5 + 3 * e) * 64 + t] += I * d[e];
        }
      });
      for (int s = 0; s < 27; ++s) treeReduce(sums.data() + 64 * s);
      const float mu = m * sums[0];
      const float var = m * sums[64] - mu * mu;
      const float sigma = std::sqrt(var > 0.0f ? var : 0.0f);
      float score = 0.0f;
      // Multiplies in another order than znccFromSums, so the last bits may differ between the two
      // paths.
      if (sigma > kSigmaEpsilon) score = (1.0f / refDeviation) * ((1.0f / sigma) * (m * sums[128] - refMean * mu));
      L.scores[j] = score;
      for (int e = 0; e < 8; ++e) {
        // A patch too flat for a score gets the lowest finite float in all eight entries, which
        // also avoids dividing by a zero sigma.
        L.jacobians[8 * j + e] =
            sigma > kSigmaEpsilon ? jacobianEntry(m, mu, sigma, score, refMean, refDeviation, sums[(3 + 3 * e) * 64],
                                                  sums[(4 + 3 * e) * 64], sums[(5 + 3 * e) * 64])
                                  : -3.4028235e+38f;
      }
    }
  }
}

}  // namespace

// Returns byte values scaled to 0 to 1. Outside the image the border repeats: x = 0 blends columns
// -1 and 0, both clamped to 0.
float emulatedTextureFetch(const uint8_t* image, int width, int height, float x, float y) {
  int i, j;
  float a, b;
  footprint(x, y, i, j, a, b);
  auto T = [&](int xx, int yy) { return image[clampTo(yy, height) * width + clampTo(xx, width)] / 255.0f; };
  return (1 - a) * (1 - b) * T(i, j) + a * (1 - b) * T(i + 1, j) + (1 - a) * b * T(i, j + 1) + a * b * T(i + 1, j + 1);
}

void emulatedTextureGather(const uint8_t* image, int width, int height, float x, float y, float* T) {
  int i, j;
  float a, b;
  footprint(x, y, i, j, a, b);
  auto at = [&](int xx, int yy) { return image[clampTo(yy, height) * width + clampTo(xx, width)] / 255.0f; };
  // This order is the one jacobianSample expects: along x first, then the next row.
  T[0] = at(i, j);
  T[1] = at(i + 1, j);
  T[2] = at(i, j + 1);
  T[3] = at(i + 1, j + 1);
}

// The anchor becomes a template argument here, once per launch; a value other than TopLeft runs as
// Center.
void grab(InterpAnchor anchor, bool mad, const GrabLaunch& launch, const TextureSampler& sampler) {
  if (anchor == InterpAnchor::TopLeft) {
    grabAnchor<InterpAnchor::TopLeft>(mad, launch, sampler);
  } else {
    grabAnchor<InterpAnchor::Center>(mad, launch, sampler);
  }
}

void score(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch, const TextureSampler& sampler) {
  if (anchor == InterpAnchor::TopLeft) {
    scoreAnchor<InterpAnchor::TopLeft>(kernel, launch, sampler);
  } else {
    scoreAnchor<InterpAnchor::Center>(kernel, launch, sampler);
  }
}

}  // namespace kwarel::patchscores::reference
