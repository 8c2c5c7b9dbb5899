/*
 * Finds the best match and the second-best distance for each query descriptor by comparing it with
 * the whole train set. The two entry points check the descriptor length, then loop over the
 * queries and leave the search to a per-query element function. Results go to three caller arrays
 * indexed by query.
 */
#include "reference/HostReference.h"

#include "Logging.h"
#include "kernels/MatchingElements.h"

namespace processing::reference {

namespace {

// W is the descriptor length in 64-bit words, so query i starts at word i * W. Each output array
// needs queryCount entries.
template <int W>
void hammingAll(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train, std::size_t trainCount,
                std::uint32_t* bestIndices, std::uint32_t* bestDistances, std::uint32_t* secondDistances)
{
    for (std::size_t i = 0; i < queryCount; ++i)
        element::hammingBestAt<W>(query + i * W, train, static_cast<std::uint32_t>(trainCount), bestIndices[i],
                                  bestDistances[i], secondDistances[i]);
}

} // namespace

KWC_STATUS hammingDistance(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                           std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                           std::uint32_t* secondDistances, std::size_t descriptorBytes)
{
    if (queryCount == 0) return KWC_SUCCESS; // nothing to match
    // Lengths that are not a multiple of 8 map to 0 and end in the default case: 32 bytes selects
    // 4 words, while 20 bytes gives 16 != 20 and is rejected. 24 bytes is also rejected, as there
    // is no case for 3 words.
    switch (descriptorBytes / 8 * 8 == descriptorBytes ? descriptorBytes / 8 : 0) {
    case 1: hammingAll<1>(query, queryCount, train, trainCount, bestIndices, bestDistances, secondDistances); break;
    case 2: hammingAll<2>(query, queryCount, train, trainCount, bestIndices, bestDistances, secondDistances); break;
    case 4: hammingAll<4>(query, queryCount, train, trainCount, bestIndices, bestDistances, secondDistances); break;
    case 8: hammingAll<8>(query, queryCount, train, trainCount, bestIndices, bestDistances, secondDistances); break;
    default: logMessage(3, "Unsupported descriptor length"); return KWC_CUDA_ERROR;
    }
    return KWC_SUCCESS;
}

KWC_STATUS euclideanDistance(const float* query, std::size_t queryCount, const float* train, std::size_t trainCount,
                             std::uint32_t* bestIndices, float* bestDistances, float* secondDistances,
                             std::size_t descriptorBytes)
{
    // 128 floats take 512 bytes. Unlike hammingDistance, the length is checked before the query
    // count, so an unsupported length fails even with no queries.
    if (descriptorBytes / 4 != 128) {
        logMessage(3, "Euclidean distance is only implemented for descriptors of 128 elements");
        return KWC_CUDA_ERROR;
    }
    if (queryCount == 0) return KWC_SUCCESS;
    // Each descriptor is one row of a 128-column image, so the row index is the descriptor index.
    const element::ClampSampler<float> q{query, static_cast<int>(queryCount), 128, 128};
    const element::ClampSampler<float> t{train, static_cast<int>(trainCount), 128, 128};
    for (std::size_t i = 0; i < queryCount; ++i)
        element::euclideanBestAt(q, static_cast<std::uint32_t>(i), t, static_cast<std::uint32_t>(trainCount),
                                 bestIndices[i], bestDistances[i], secondDistances[i]);
    return KWC_SUCCESS;
}

} // namespace processing::reference
