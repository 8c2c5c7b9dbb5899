// CUDA score kernels: reference-texture grab (plain and with MAD), ZNCC, ZNCC with MAD and the
// ZNCC Jacobian, one block of 8 x 8 threads per patch or score block, on the default stream.
#include <cuda_runtime.h>

#include "../gpu/ScoreKernelMath.h"
#include "CudaLaunch.h"

namespace kwarel::patchscores::detail::gpu {

namespace {

__device__ int threadIndex() { return threadIdx.y * 8 + threadIdx.x; }

// Tree reduction of `count` slots of 64 floats in shared memory.
__device__ void reduceSlots(float* shared, int count) {
  const int t = threadIndex();
  for (int s = 32; s >= 1; s /= 2) {
    if (t < s)
      for (int k = 0; k < count; ++k) shared[64 * k + t] += shared[64 * k + t + s];
    __syncthreads();
  }
}

// Median by counting over the N values copied into shared[0 .. N - 1]; the slot shared[N]
// receives the index of an element of rank N / 2.
__device__ uint32_t selectMedian(float* shared, const float* values, int n) {
  const uint32_t N = static_cast<uint32_t>(n) * n;
  if (threadIndex() == 0) reinterpret_cast<uint32_t*>(shared)[N] = N;
  for (int r = threadIdx.y; r < n; r += 8)
    for (int c = threadIdx.x; c < n; c += 8) shared[r * n + c] = values[r * n + c];
  __syncthreads();
  for (int r = threadIdx.y; r < n; r += 8) {
    for (int c = threadIdx.x; c < n; c += 8) {
      const float v = shared[r * n + c];
      uint32_t less = 0, equal = 0;
      for (uint32_t i = 0; i < N; ++i) {
        less += shared[i] < v;
        equal += shared[i] == v;
      }
      if (hasRank(N / 2, less, equal)) reinterpret_cast<uint32_t*>(shared)[N] = r * n + c;
    }
  }
  __syncthreads();
  const uint32_t k = reinterpret_cast<uint32_t*>(shared)[N];
  __syncthreads();
  return k;
}

template <InterpAnchor A>
__device__ float fetch(cudaTextureObject_t texture, const Coeffs& k, int r, int c) {
  float x, y;
  fetchPosition<A>(k, r, c, x, y);
  return tex2D<float>(texture, x, y);
}

}  // namespace

template <InterpAnchor A, bool mad>
__global__ void grabRefTex(int n, const cudaTextureObject_t* handles, const uint16_t* imageIndices,
                           const float* corners, float* textures, float* means, float* deviations, float* scratch,
                           float* mads) {
  extern __shared__ float shared[];
  const int p = blockIdx.x;
  const int N = n * n;
  const Coeffs k = coefficientsOf(n, corners + 8 * p);
  const cudaTextureObject_t texture = handles[imageIndices[p]];
  float sum = 0.0f, squares = 0.0f;
  float* own = textures + static_cast<size_t>(p) * N;
  for (int r = threadIdx.y; r < n; r += 8) {
    for (int c = threadIdx.x; c < n; c += 8) {
      const float v = fetch<A>(texture, k, r, c);
      own[r * n + c] = v;
      sum += v;
      squares = fmaf(v, v, squares);
    }
  }
  const int t = threadIndex();
  shared[t] = sum;
  shared[64 + t] = squares;
  __syncthreads();
  reduceSlots(shared, 2);
  if (t == 0) {
    const float m = 1.0f / static_cast<float>(N);
    const float mean = m * shared[0];
    const float var = m * shared[64] - mean * mean;
    means[p] = mean;
    deviations[p] = sqrtf(var > 0.0f ? var : 0.0f);
  }
  if (mad) {
    __syncthreads();
    const float median = own[selectMedian(shared, own, n)];
    float* dev = scratch + static_cast<size_t>(p) * N;
    for (int r = threadIdx.y; r < n; r += 8)
      for (int c = threadIdx.x; c < n; c += 8) dev[r * n + c] = fabsf(median - own[r * n + c]);
    __syncthreads();
    const uint32_t index = selectMedian(shared, dev, n);
    if (t == 0) mads[p] = dev[index];
  }
}

// The body the three scoring kernels share; `kernel` selects what each adds to the score.
template <InterpAnchor A, ScoreKernel kernel>
__device__ __forceinline__ void scoreBlock(const ScoreLaunch& L) {
  extern __shared__ float shared[];
  const int b = blockIdx.x;
  const int n = L.n;
  const int N = n * n;
  const int t = threadIndex();
  const float m = 1.0f / static_cast<float>(N);
  const int q = L.refPatches[b];
  const float* ref = L.refTextures + static_cast<size_t>(q) * N;
  const float refMean = L.refMeans[q], refDeviation = L.refDeviations[q];
  const cudaTextureObject_t* handles = reinterpret_cast<const cudaTextureObject_t*>(L.handles);
  for (int j = L.offsets[b]; j < L.offsets[b + 1]; ++j) {
    const Coeffs k = coefficientsOf(n, L.corners + 8 * j);
    const cudaTextureObject_t texture = handles[L.imageIndices[j]];
    const bool jac = kernel == ScoreKernel::ZNCCJac && L.jacobianFlags[b] != 0;
    if (!jac) {
      float* scratch = kernel == ScoreKernel::ZNCCAndMAD ? L.scratch + static_cast<size_t>(b) * N : nullptr;
      float median = 0.0f;
      if (scratch != nullptr) {
        for (int r = threadIdx.y; r < n; r += 8)
          for (int c = threadIdx.x; c < n; c += 8) scratch[r * n + c] = fetch<A>(texture, k, r, c);
        __syncthreads();
        median = scratch[selectMedian(shared, scratch, n)];
        __syncthreads();
      }
      float s1 = 0.0f, s2 = 0.0f, sr = 0.0f;
      for (int r = threadIdx.y; r < n; r += 8) {
        for (int c = threadIdx.x; c < n; c += 8) {
          const float v = fetch<A>(texture, k, r, c);
          s1 += v;
          s2 = fmaf(v, v, s2);
          sr += v * ref[r * n + c];
          if (scratch != nullptr) scratch[r * n + c] = fabsf(median - v);
        }
      }
      shared[t] = s1;
      shared[64 + t] = s2;
      shared[128 + t] = sr;
      __syncthreads();
      reduceSlots(shared, 3);
      if (t == 0) {
        float mu, sigma;
        L.scores[j] = znccFromSums(m, shared[0], shared[64], shared[128], refMean, refDeviation, mu, sigma);
        if (kernel == ScoreKernel::ZNCC && L.deviations != nullptr) L.deviations[j] = sigma;
      }
      __syncthreads();
      if (scratch != nullptr) {
        const uint32_t index = selectMedian(shared, scratch, n);
        if (t == 0) L.mads[j] = scratch[index];
      }
      continue;
    }
    float sums[27] = {};
    for (int r = threadIdx.y; r < n; r += 8) {
      for (int c = threadIdx.x; c < n; c += 8) {
        float px, py, u, v;
        gatherPosition<A>(k, r, c, px, py, u, v);
        const float i0 = floorf(px), j0 = floorf(py);
        const float4 g = tex2Dgather<float4>(texture, i0 + 0.5f, j0 + 0.5f, 0);
        const float T[4] = {g.w, g.z, g.x, g.y};
        float d[8];
        const float I = jacobianSample(T, px - i0, py - j0, u, v, n, d);
        const float R = ref[r * n + c];
        sums[0] += I;
        sums[1] += I * I;
        sums[2] += I * R;
        for (int e = 0; e < 8; ++e) {
          sums[3 + 3 * e] += d[e];
          sums[4 + 3 * e] += d[e] * R;
          sums[5 + 3 * e] += I * d[e];
        }
      }
    }
    for (int s = 0; s < 3; ++s) shared[64 * s + t] = sums[s];
    __syncthreads();
    reduceSlots(shared, 3);
    const float mu = m * shared[0];
    const float var = m * shared[64] - mu * mu;
    const float sigma = sqrtf(var > 0.0f ? var : 0.0f);
    const float sir = shared[128];
    __syncthreads();
    if (t == 0) {
      L.scores[j] = sigma > kSigmaEpsilon ? (1.0f / refDeviation) * ((1.0f / sigma) * (m * sir - refMean * mu)) : 0.0f;
    }
    if (sigma > kSigmaEpsilon) {
      for (int s = 0; s < 24; ++s) shared[64 * s + t] = sums[3 + s];
      __syncthreads();
      reduceSlots(shared, 24);
      if (t == 0) {
        const float rho = L.scores[j];
        for (int e = 0; e < 8; ++e) {
          L.jacobians[8 * j + e] = jacobianEntry(m, mu, sigma, rho, refMean, refDeviation, shared[64 * (3 * e)],
                                                 shared[64 * (3 * e + 1)], shared[64 * (3 * e + 2)]);
        }
      }
    } else if (t == 0) {
      for (int e = 0; e < 8; ++e) L.jacobians[8 * j + e] = -3.4028235e+38f;
    }
    __syncthreads();
  }
}

template <InterpAnchor A>
__global__ void computeZNCC(ScoreLaunch L) {
  scoreBlock<A, ScoreKernel::ZNCC>(L);
}

template <InterpAnchor A>
__global__ void computeZNCCAndMAD(ScoreLaunch L) {
  scoreBlock<A, ScoreKernel::ZNCCAndMAD>(L);
}

template <InterpAnchor A>
__global__ void computeZNCCJac(ScoreLaunch L) {
  scoreBlock<A, ScoreKernel::ZNCCJac>(L);
}

namespace {

int sharedBytes(int N, int minimum) { return 4 * N + 4 > minimum ? 4 * N + 4 : minimum; }

template <InterpAnchor A>
int grabAnchor(bool mad, const GrabLaunch& L) {
  const auto* handles = reinterpret_cast<const cudaTextureObject_t*>(L.handles);
  if (mad) {
    grabRefTex<A, true><<<L.patchCount, dim3(8, 8), sharedBytes(L.n * L.n, 512)>>>(
        L.n, handles, L.imageIndices, L.corners, L.textures, L.means, L.deviations, L.scratch, L.mads);
  } else {
    grabRefTex<A, false><<<L.patchCount, dim3(8, 8), 512>>>(L.n, handles, L.imageIndices, L.corners, L.textures,
                                                            L.means, L.deviations, nullptr, nullptr);
  }
  return static_cast<int>(cudaGetLastError());
}

template <InterpAnchor A>
int scoreAnchor(ScoreKernel kernel, const ScoreLaunch& L) {
  switch (kernel) {
    case ScoreKernel::ZNCC: computeZNCC<A><<<L.blockCount, dim3(8, 8), 768>>>(L); break;
    case ScoreKernel::ZNCCAndMAD:
      computeZNCCAndMAD<A><<<L.blockCount, dim3(8, 8), sharedBytes(L.n * L.n, 768)>>>(L);
      break;
    case ScoreKernel::ZNCCJac: computeZNCCJac<A><<<L.blockCount, dim3(8, 8), 6144>>>(L); break;
  }
  return static_cast<int>(cudaGetLastError());
}

}  // namespace

int launchGrab(InterpAnchor anchor, bool mad, const GrabLaunch& launch) {
  return anchor == InterpAnchor::TopLeft ? grabAnchor<InterpAnchor::TopLeft>(mad, launch)
                                         : grabAnchor<InterpAnchor::Center>(mad, launch);
}

int launchScore(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch) {
  return anchor == InterpAnchor::TopLeft ? scoreAnchor<InterpAnchor::TopLeft>(kernel, launch)
                                         : scoreAnchor<InterpAnchor::Center>(kernel, launch);
}

}  // namespace kwarel::patchscores::detail::gpu
