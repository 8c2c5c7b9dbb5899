#pragma once

// Per-element arithmetic shared by the CUDA kernels and the host references: every function
// here compiles for both, so the host loops run exactly the kernels' bodies.

#include <cstddef>
#include <cstdint>

#if defined(__CUDACC__)
#define KWC_HD __host__ __device__ __forceinline__
#else
#define KWC_HD inline
#endif

namespace processing::element {

KWC_HD int clampIndex(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

// Host stand-in for a clamp-addressed, point-sampled 2D texture read at integer (x, y).
template <typename T>
struct ClampSampler {
    const T* data;
    int rows;
    int cols;
    std::size_t pitch; // elements
    KWC_HD T operator()(int x, int y) const
    {
        return data[static_cast<std::size_t>(clampIndex(y, rows)) * pitch + static_cast<std::size_t>(clampIndex(x, cols))];
    }
};

KWC_HD int popcount64(std::uint64_t v)
{
#if defined(__CUDA_ARCH__)
    return __popcll(v);
#else
    return __builtin_popcountll(v);
#endif
}

// Atomics of the kernels; the host references run sequentially.
KWC_HD int exchange(int* p, int v)
{
#if defined(__CUDA_ARCH__)
    return atomicExch(p, v);
#else
    const int old = *p;
    *p = v;
    return old;
#endif
}

KWC_HD int fetchAdd(int* p, int v)
{
#if defined(__CUDA_ARCH__)
    return atomicAdd(p, v);
#else
    const int old = *p;
    *p += v;
    return old;
#endif
}

} // namespace processing::element
