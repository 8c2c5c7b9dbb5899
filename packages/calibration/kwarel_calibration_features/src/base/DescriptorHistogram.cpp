/*
 * Summarises a descriptor matrix by counting, for each row, which codeword of a fixed
 * pseudo-random codebook lies nearest, so that two matrices can be compared by the summed
 * differences of their bins. Binary rows are compared by Hamming distance and float rows by
 * squared distance. The codebooks are built on first use and shared by all histograms of the
 * process. Their generator seed is fixed, and counts are comparable only because both sides use
 * the same codewords.
 */
#include "kwarel_calibration_features/DescriptorHistogram.h"

#include "SquaredDistance.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <tuple>

namespace kwarel::calibration {

namespace {

// One codeword per bin of a histogram.
constexpr int kCodewords = static_cast<int>(std::tuple_size_v<decltype(DescriptorHistogram::bins)>);

// Words drawn over the full 64-bit range: two engine outputs, the first as the low half.
DescMat makeBinaryCodebook()
{
    DescMat book(kCodewords, 0);
    std::mt19937 engine(5489u);
    for (auto& w : book.words) {
        // The two draws stand in separate statements because the order of two calls inside one
        // expression is unspecified, and swapping them would change every codeword.
        const std::uint64_t low = engine();
        const std::uint64_t high = engine();
        w = low | (high << 32);
    }
    return book;
}

// Values in [0, 1): one engine output scaled by 2^-32; a value rounding to 1 is drawn again.
DescMat makeFloatCodebook()
{
    DescMat book(kCodewords, 1);
    std::mt19937 engine(5489u);
    for (std::int64_t r = 0; r < book.rows; ++r) {
        float* v = floatRow(book, r);
        for (int k = 0; k < 128; ++k) {
            float x;
            // A float has 24 significant bits, so engine outputs from 4294967168 upwards round to
            // 2^32 and would give exactly 1. The repeat consumes one more output, which shifts all
            // later values in the same way on each run.
            do
                x = static_cast<float>(engine()) * 0x1p-32f;
            while (x >= 1.0f);
            v[k] = x;
        }
    }
    return book;
}

// Counts the set bits in parallel: first per 2 bits, then per 4, then per byte, and the
// multiplication adds the eight byte counts into the top byte. For v = 11 (binary 1011) the steps
// give 0110 (counts 1 and 2), then 3, and the result is 3. The largest sum, 64, fits in a byte.
std::uint32_t popcountPortable(std::uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<std::uint32_t>((v * 0x0101010101010101ull) >> 56);
}

__attribute__((target("popcnt"))) std::uint32_t hammingHardware(const std::uint64_t* a, const std::uint64_t* b,
                                                               std::uint64_t words)
{
    std::uint32_t d = 0;
    for (std::uint64_t k = 0; k < words; ++k)
        d += static_cast<std::uint32_t>(__builtin_popcountll(a[k] ^ b[k]));
    return d;
}

std::uint32_t hammingPortable(const std::uint64_t* a, const std::uint64_t* b, std::uint64_t words)
{
    std::uint32_t d = 0;
    for (std::uint64_t k = 0; k < words; ++k)
        d += popcountPortable(a[k] ^ b[k]);
    return d;
}

bool cpuHasPopcount()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
}


// First codeword with the smallest Hamming distance; the whole scan in one function so the bit
// count is inlined.
template <bool Hardware>
__attribute__((target("popcnt"))) int nearestBinaryHw(const std::uint64_t* v, const DescMat& book, std::uint64_t words)
{
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    int bestIndex = 0;
    for (int c = 0; c < kCodewords; ++c) {
        const std::uint64_t* w = book.row(c);
        std::uint32_t d = 0;
        for (std::uint64_t k = 0; k < words; ++k)
            d += static_cast<std::uint32_t>(__builtin_popcountll(v[k] ^ w[k]));
        // The strict comparison keeps the lower index on a tie, as the portable scan does, so both
        // fill the same bins.
        if (d < best) {
            best = d;
            bestIndex = c;
        }
    }
    return bestIndex;
}

template <bool Hardware>
int nearestBinary(const std::uint64_t* v, const DescMat& book, std::uint64_t words)
{
    if constexpr (Hardware) {
        return nearestBinaryHw<true>(v, book, words);
    } else {
        std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
        int bestIndex = 0;
        for (int c = 0; c < kCodewords; ++c) {
            const std::uint32_t d = hammingPortable(v, book.row(c), words);
            if (d < best) {
                best = d;
                bestIndex = c;
            }
        }
        return bestIndex;
    }
}

} // namespace

std::uint32_t hammingDistance(const std::uint64_t* a, const std::uint64_t* b, std::uint64_t words)
{
    static const bool hardware = cpuHasPopcount();
    return hardware ? hammingHardware(a, b, words) : hammingPortable(a, b, words);
}

const DescMat& histogramCodebook(std::uint8_t descriptorType)
{
    static std::once_flag binaryOnce;
    static std::once_flag floatOnce;
    static DescMat binary;
    static DescMat floating;
    // Each book is built when its type is first asked for. Threads arriving meanwhile wait in
    // call_once, and the book does not change afterwards, so the reference can be read without a
    // lock.
    if (descriptorType == 0) {
        std::call_once(binaryOnce, [] { binary = makeBinaryCodebook(); });
        return binary;
    }
    std::call_once(floatOnce, [] { floating = makeFloatCodebook(); });
    return floating;
}

DescriptorHistogram::DescriptorHistogram(std::uint8_t descriptorType) : type(descriptorType)
{
    // The returned reference is dropped; the call only makes sure that the book exists before the
    // first compute.
    histogramCodebook(descriptorType == 0 ? 0 : 1);
}

void DescriptorHistogram::compute(const DescMat& descriptors)
{
    if (type == 1) {
        // Rows of another width leave the earlier counts untouched, while an empty matrix sets all
        // bins to zero.
        if (descriptors.rows != 0 && descriptors.wordsPerRow != 64)
            return;
        bins.fill(0);
        if (descriptors.rows == 0)
            return;
        const DescMat& book = histogramCodebook(1);
        for (std::int64_t r = 0; r < descriptors.rows; ++r) {
            const float* v = floatRow(descriptors, r);
            float best = std::numeric_limits<float>::max();
            int bestIndex = -1;
            for (int c = 0; c < kBins; ++c) {
                const float d = detail::squaredDistance128(v, floatRow(book, c));
                if (d < best) {
                    best = d;
                    bestIndex = c;
                }
            }
            if (bestIndex >= 0) // a row with NaN never gets below the largest float
                ++bins[static_cast<std::size_t>(bestIndex)];
        }
        return;
    }
    const std::uint64_t w = descriptors.wordsPerRow;
    // The width is tested before the bins are zeroed, so here even an empty matrix needs one of
    // these widths to reset the counts.
    if (w != 1 && w != 2 && w != 4 && w != 8 && w != 16)
        return;
    bins.fill(0);
    if (descriptors.rows == 0)
        return;
    const DescMat& book = histogramCodebook(0);
    // Codewords have 2 words: rows of other widths (never produced here) are compared over their
    // first min(width, 2) words.
    const std::uint64_t compared = std::min<std::uint64_t>(w, book.wordsPerRow);
    static const bool hardware = cpuHasPopcount();
    for (std::int64_t r = 0; r < descriptors.rows; ++r) {
        const int bestIndex = hardware ? nearestBinary<true>(descriptors.row(r), book, compared)
                                       : nearestBinary<false>(descriptors.row(r), book, compared);
        ++bins[static_cast<std::size_t>(bestIndex)];
    }
}

std::int64_t DescriptorHistogram::distance(const DescriptorHistogram& other) const
{
    // Sum of absolute bin differences. The conversion to signed 64 bits comes before the
    // subtraction, so a smaller count minus a larger one goes negative instead of wrapping: bins
    // 3, 0 against 1, 2 give 2 + 2 = 4.
    std::int64_t sum = 0;
    for (int k = 0; k < kBins; ++k)
        sum += std::abs(static_cast<std::int64_t>(bins[static_cast<std::size_t>(k)]) -
                        other.bins[static_cast<std::size_t>(k)]);
    return sum;
}

} // namespace kwarel::calibration
