#pragma once

#include "kernels/Hd.h"

#include <math.h>

namespace processing::element {

constexpr std::uint32_t kHammingSentinel = 0xFFFFFFFFu;
constexpr float kEuclideanSentinel = 4294967296.0f; // 2^32

// Nearest train descriptor of one query of W 64-bit words: the first of equal best distances
// keeps the index, later ones set the second distance.
template <int W>
KWC_HD void hammingBestAt(const std::uint64_t* query, const std::uint64_t* train, std::uint32_t trainCount,
                          std::uint32_t& bestIndex, std::uint32_t& bestDistance, std::uint32_t& secondDistance)
{
    std::uint64_t q[W];
    for (int w = 0; w < W; ++w) q[w] = query[w];
    std::uint32_t best = kHammingSentinel, second = kHammingSentinel, index = 0;
    // On the device four train descriptors per step; the order of the comparisons is unchanged.
#ifdef __CUDA_ARCH__
#pragma unroll 4
#endif
    for (std::uint32_t j = 0; j < trainCount; ++j) {
        const std::uint64_t* t = train + static_cast<std::size_t>(j) * W;
        std::uint32_t d = 0;
        for (int w = 0; w < W; ++w) d += static_cast<std::uint32_t>(popcount64(q[w] ^ t[w]));
        if (d < best) {
            second = best;
            best = d;
            index = j;
        } else if (d < second) {
            second = d;
        }
    }
    bestIndex = index;
    bestDistance = best;
    secondDistance = second;
}

// Squared Euclidean distance over 128 elements, fused multiply-add in element order.
// Samplers read element k of descriptor i as sampler(k, i).
template <typename Sampler>
KWC_HD float squaredDistance128(const Sampler& query, std::uint32_t i, const Sampler& train, std::uint32_t j)
{
    float acc = 0.0f;
    // On the device sixteen elements per step; the sums stay one chain in element order.
#ifdef __CUDA_ARCH__
#pragma unroll 16
#endif
    for (int k = 0; k < 128; ++k) {
        const float diff = query(k, static_cast<int>(i)) - train(k, static_cast<int>(j));
        acc = fmaf(diff, diff, acc);
    }
    return acc;
}

// A NaN distance never changes best or second (every comparison with it is false).
KWC_HD void euclideanUpdate(float d, std::uint32_t j, float& best, float& second, std::uint32_t& index)
{
    if (d < best) {
        second = best;
        best = d;
        index = j;
    } else if (d < second) {
        second = d;
    }
}

template <typename Sampler>
KWC_HD void euclideanBestAt(const Sampler& query, std::uint32_t i, const Sampler& train, std::uint32_t trainCount,
                            std::uint32_t& bestIndex, float& bestDistance, float& secondDistance)
{
    float best = kEuclideanSentinel, second = kEuclideanSentinel;
    std::uint32_t index = 0;
    for (std::uint32_t j = 0; j < trainCount; ++j) euclideanUpdate(squaredDistance128(query, i, train, j), j, best, second, index);
    bestIndex = index;
    bestDistance = best;
    secondDistance = second;
}

} // namespace processing::element
