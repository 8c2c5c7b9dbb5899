/*
 * Blends the samples of one output pixel into a weighted mean that leaves out outliers. Samples
 * lie in a matrix with one row per band and one column per sample, and a mask with one flag per
 * column tells which of them count. markInliers builds such a mask from the median and the median
 * absolute deviation of each band. robustWeightedMean gets its mask from robustInlierMask, sets
 * the weights of rejected samples to zero and stores the mean of each band. Scratch buffers come
 * from the caller or the stack, so that common sizes need no allocation per pixel.
 */
#include "stitching/RobustBlending.h"

#include "PixelStore.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace corv::stitching {
namespace {

// Looks at the first n flags only, since the mask may be longer than the current sample count.
std::size_t countFlags(const std::vector<std::uint8_t>& flags, std::size_t n)
{
    return static_cast<std::size_t>(std::count(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(n), 1));
}

} // namespace

namespace {

// Median (rank n / 2) of each of the first `rows` rows into medians; no allocation for n <= 64.
void rowMediansInto(const ObservationMatrix& values, std::size_t n, float* medians)
{
    float stack[64];
    std::vector<float> heap;
    float* row = stack;
    if (n > 64) {
        heap.resize(n);
        row = heap.data();
    }
    for (Eigen::Index b = 0; b < values.rows(); ++b) {
        for (std::size_t j = 0; j < n; ++j)
            row[j] = values(b, static_cast<Eigen::Index>(j));
        // The third value is clamped between the other two: for 5, 9, 7 the bounds are 5 and 9,
        // and the median is 7.
        if (n == 3) {
            const float lo = std::min(row[0], row[1]), hi = std::max(row[0], row[1]);
            medians[b] = std::max(lo, std::min(hi, row[2]));
        } else if (n <= 8) {
            // sorted by a network of eight comparators, padded with +inf (the samples hold no
            // NaN): the value at n / 2 of the sorted row
            float v[8];
            // The padding sorts to the end and leaves rank n / 2 alone: 4, 1, 3, 2 becomes 1, 2,
            // 3, 4, inf and so on, and index 2 gives 3, the upper of the two middle values. With n
            // = 0 the result is infinity.
            for (std::size_t j = 0; j < 8; ++j)
                v[j] = j < n ? row[j] : std::numeric_limits<float>::infinity();
            const auto exchange = [](float& a, float& c) {
                const float low = std::min(a, c);
                c = std::max(a, c);
                a = low;
            };
            // The first three lines sort each half of four values, and the last three merge the
            // halves. The order of the lines is therefore fixed.
            exchange(v[0], v[1]), exchange(v[2], v[3]), exchange(v[4], v[5]), exchange(v[6], v[7]);
            exchange(v[0], v[2]), exchange(v[1], v[3]), exchange(v[4], v[6]), exchange(v[5], v[7]);
            exchange(v[1], v[2]), exchange(v[5], v[6]);
            exchange(v[0], v[4]), exchange(v[1], v[5]), exchange(v[2], v[6]), exchange(v[3], v[7]);
            exchange(v[2], v[4]), exchange(v[3], v[5]);
            exchange(v[1], v[2]), exchange(v[3], v[4]), exchange(v[5], v[6]);
            medians[b] = v[n / 2];
        } else if (n <= 16) {
            for (std::size_t i = 1; i < n; ++i) {
                const float x = row[i];
                std::size_t k = i;
                for (; k > 0 && x < row[k - 1]; --k)
                    row[k] = row[k - 1];
                row[k] = x;
            }
            medians[b] = row[n / 2];
        } else {
            // Only the element at rank n / 2 has to be in its place, so a full sort is not needed.
            std::nth_element(row, row + n / 2, row + n);
            medians[b] = row[n / 2];
        }
    }
}

} // namespace

// The matrix keeps its order, because each row is copied before it is sorted.
Eigen::VectorXf rowMedians(ObservationMatrix& values, std::size_t n)
{
    Eigen::VectorXf medians(values.rows());
    rowMediansInto(values, n, medians.data());
    return medians;
}

// Sets mask[j] to 1 only if sample j passes in every band. The mask needs at least n entries, and
// scratch needs room for all bands by n columns; its old content is overwritten.
void markInliers(const ObservationMatrix& observations, ObservationMatrix& scratch, std::size_t n,
                 std::vector<std::uint8_t>& mask, float threshold)
{
    std::fill(mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(n), std::uint8_t(1));
    const auto bands = observations.rows();
    const auto columns = static_cast<Eigen::Index>(n);
    float medianStack[16], deviationStack[16];
    std::vector<float> medianHeap, deviationHeap;
    float* medians = medianStack;
    float* deviations = deviationStack;
    if (bands > 16) {
        medianHeap.resize(static_cast<std::size_t>(bands));
        deviationHeap.resize(static_cast<std::size_t>(bands));
        medians = medianHeap.data();
        deviations = deviationHeap.data();
    }
    rowMediansInto(observations, n, medians);
    for (Eigen::Index b = 0; b < bands; ++b)
        for (Eigen::Index j = 0; j < columns; ++j)
            scratch(b, j) = std::abs(observations(b, j) - medians[b]);
    // The second pass gives the median absolute deviation of each band. It needs the medians of
    // the first pass, so the two cannot share one buffer.
    rowMediansInto(scratch, n, deviations);
    for (Eigen::Index b = 0; b < bands; ++b) {
        const float lo = medians[b] - threshold * deviations[b];
        const float hi = medians[b] + threshold * deviations[b];
        for (Eigen::Index j = 0; j < columns; ++j) {
            const float v = observations(b, j);
            // For 10, 12, 11, 50 the median is 12 and the deviation 2, so with a threshold of 3
            // the interval is 6 to 18 and 50 is rejected. The bounds are exclusive, so a deviation
            // of 0 rejects every sample, even those equal to the median. The negated test rejects
            // NaN as well.
            if (!(lo < v && v < hi))
                mask[static_cast<std::size_t>(j)] = 0;
        }
    }
}

template <class T>
void robustWeightedMean(image::Image<T>& output, std::int64_t row, std::int64_t col, std::size_t n,
                        std::size_t minSamples, std::size_t bands, const ObservationMatrix& samples,
                        ObservationMatrix& work, std::vector<std::uint8_t>& mask, std::vector<float>& weights)
{
    // With too few samples for a useful median, the first column is stored as it is, without
    // weights.
    if (n < minSamples) {
        for (std::size_t b = 0; b < bands; ++b)
            output.band(b).pixels(row, col) = detail::storeRounded<T>(samples(static_cast<Eigen::Index>(b), 0));
        return;
    }
    robustInlierMask(samples, work, n, mask, 3.0f);
    // If no sample passed, the weights stay as they are and all samples are averaged, as zeroing
    // them all would make the total 0. The caller's weights are changed in place.
    if (countFlags(mask, n) > 0)
        for (std::size_t j = 0; j < n; ++j)
            if (mask[j] == 0)
                weights[j] = 0.0f;
    // One total serves all bands, because a sample is rejected as a whole. Samples 10, 20, 90 with
    // weights 1, 3, 1 and the last one rejected give 70 / 4 = 17.5.
    float total = 0.0f;
    for (std::size_t j = 0; j < n; ++j)
        total += weights[j];
    for (std::size_t b = 0; b < bands; ++b) {
        float sum = 0.0f;
        for (std::size_t j = 0; j < n; ++j)
            sum += samples(static_cast<Eigen::Index>(b), static_cast<Eigen::Index>(j)) * weights[j];
        output.band(b).pixels(row, col) = detail::storeRounded<T>(sum / total);
    }
}

// The template body is visible only here, so another pixel type needs its own line below.
#define CORV_ROBUST_BLENDING_INSTANCE(T)                                                                               \
    template void robustWeightedMean(image::Image<T>&, std::int64_t, std::int64_t, std::size_t, std::size_t,          \
                                     std::size_t, const ObservationMatrix&, ObservationMatrix&,                       \
                                     std::vector<std::uint8_t>&, std::vector<float>&);
CORV_ROBUST_BLENDING_INSTANCE(std::uint8_t)
CORV_ROBUST_BLENDING_INSTANCE(std::uint16_t)
CORV_ROBUST_BLENDING_INSTANCE(std::int32_t)
CORV_ROBUST_BLENDING_INSTANCE(float)

} // namespace corv::stitching
