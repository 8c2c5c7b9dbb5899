#pragma once

#include "image/Image.h"
#include "image/ValidityMasks.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace corv::image {

// Buckets of equal width (max - min) / bucket count over [min, max]. T is std::uint64_t for
// counts, float for densities, cumulative distributions and transfer tables.
template <class T>
struct Histogram {
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
    std::vector<T> buckets;

    // The equalised level of fraction x over a table of cumulative values (see equalizedLevel);
    // the name the index rendering uses.
    static float lookup(const Histogram<float>& table, float x);
};

struct HistogramDistribution {
    Histogram<float> cumulative;
    Histogram<float> density;
};

// Counts of one float band, NaN pixels skipped; the range is the band's valid min and max.
Histogram<std::uint64_t> computeHistogram(const Image<float>& image, std::size_t band, std::size_t bucketCount);
// The names the index screens use for these operations.
inline Histogram<std::uint64_t> bandHistogram(const Image<float>& image, std::size_t band, std::size_t bucketCount)
{
    return computeHistogram(image, band, bucketCount);
}

// (min, max) of the pixels whose mask value is not 0; (FLT_MAX, -FLT_MAX) when there are none.
std::pair<float, float> maskedMinMax(const Matrix<float>& band, const MaskMatrix& mask);

Histogram<float> toDensity(const Histogram<std::uint64_t>& counts);
// Running sum clamped to [0, 1], the last value exactly 1.
Histogram<float> toCumulative(const Histogram<float>& density);

// Without equalisation every count becomes 1 (a linear stretch); buckets outside range are
// cleared, keeping at least one count.
void clipHistogram(std::pair<double, double> range, bool equalize, Histogram<std::uint64_t>& histogram);
// Merged down to at most bucketCount buckets (never split).
HistogramDistribution rebucket(const Histogram<std::uint64_t>& histogram, std::size_t bucketCount);
// range is clamped in place to the histogram's [min, max]; empty histograms for a degenerate range.
HistogramDistribution prepareHistogram(const Histogram<std::uint64_t>& histogram, std::pair<double, double>& range,
                                       bool equalize, std::size_t bucketCount);
// (conversion table, probabilities): the cumulative and density histograms of prepareHistogram,
// under the name the map's colour modes use.
std::pair<Histogram<float>, Histogram<float>> histogramConversion(const Histogram<std::uint64_t>& histogram,
                                                                  std::pair<double, double>& range, bool equalize,
                                                                  std::size_t levels);
// The cumulative histogram of prepareHistogram, under the name the index screens use.
Histogram<float> transferTable(const Histogram<std::uint64_t>& histogram, std::pair<double, double>& range,
                               bool equalize, std::size_t levels = 256);

// Values at the cumulative fractions lower and upper, in whole buckets; (DBL_MAX, -DBL_MAX) when empty.
std::pair<double, double> percentileRange(const Histogram<std::uint64_t>& histogram, float lower, float upper);
// Under the name the index calculator uses.
inline std::pair<double, double> histogramQuantiles(const Histogram<std::uint64_t>& histogram, float lower, float upper)
{
    return percentileRange(histogram, lower, upper);
}
// Under the name the layer display uses.
inline std::pair<double, double> histogramTailRange(const Histogram<std::uint64_t>& histogram,
                                                    std::pair<float, float> fractions)
{
    return percentileRange(histogram, fractions.first, fractions.second);
}

// floor((m - 1) * c[min(m - 1, trunc(m * x))]) / (m - 1) with x clamped to [0, 1]; NaN for NaN.
// Needs at least two values.
float equalizedLevel(const std::vector<float>& cumulative, float x);

template <class T>
float Histogram<T>::lookup(const Histogram<float>& table, float x)
{
    return equalizedLevel(table.buckets, x);
}

} // namespace corv::image
