#pragma once

#include "kwarel_calibration_features/DescMat.h"

#include <array>
#include <cstdint>

namespace kwarel::calibration {

// Bag-of-words histogram of one image's descriptors over a fixed 1024-word codebook of its
// descriptor type. Histograms are comparable only when computed from the same codebooks.
class DescriptorHistogram {
    static constexpr int kBins = 1024;

public:
    alignas(32) std::array<std::int32_t, kBins> bins{};
    std::uint8_t type = 0;

    DescriptorHistogram() : DescriptorHistogram(0) {}
    explicit DescriptorHistogram(std::uint8_t descriptorType);

    // Each row counts for its nearest codeword (first one on ties). A float row holding NaN, or
    // binary rows of an unsupported width, count nowhere.
    void compute(const DescMat& descriptors);
    // L1 distance of the counts.
    std::int64_t distance(const DescriptorHistogram& other) const;
};
// The feature set's name for an image's histogram.
using FeatureHistogram = DescriptorHistogram;

// The process-wide codebooks (built once, thread-safe): type 0 binary (2 words per row) and
// type 1 float (128 values per row), 1024 rows each.
const DescMat& histogramCodebook(std::uint8_t descriptorType);

// Hamming distance of two rows of `words` 64-bit words, using the processor's population count
// when it has one.
std::uint32_t hammingDistance(const std::uint64_t* a, const std::uint64_t* b, std::uint64_t words);

} // namespace kwarel::calibration
