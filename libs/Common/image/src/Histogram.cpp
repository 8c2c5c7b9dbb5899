/*
 * Builds histograms of float bands and derives display tables from them. Counts from
 * computeHistogram pass through prepareHistogram, which limits the display range, clears the
 * buckets outside it, merges buckets to the wanted number of levels and yields density and
 * cumulative forms. equalizedLevel looks up a fraction in a cumulative list, while percentileRange
 * turns cumulative shares back into pixel values. Bucket i covers an equal share of the span from
 * min to max, and that span is carried along unchanged through each step.
 */
#include "image/Histogram.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corv::image {
namespace {

constexpr float floatMax = std::numeric_limits<float>::max();

// Truncation of a non-negative float to an unsigned count; NaN and values beyond the range
// saturate high, negative values give 0.
std::uint64_t truncateToUnsigned(float v)
{
    if (std::isnan(v) || v >= 18446744073709551615.0f)
        return std::numeric_limits<std::uint64_t>::max();
    if (v <= 0.0f)
        return 0;
    return static_cast<std::uint64_t>(v);
}

// Saturates at the limits of the 64-bit range, because converting a larger double to an integer is
// undefined. Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t roundHalfAwayFromZero(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::round(v);
    if (r >= 9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

} // namespace

// When no pixel is selected, the start values come back as a reversed range, with the first above
// the second. prepareHistogram recognises such a range by its negative width.
std::pair<float, float> maskedMinMax(const Matrix<float>& band, const MaskMatrix& mask)
{
    float lo = floatMax, hi = -floatMax;
    const float* v = band.data();
    const std::uint8_t* m = mask.data();
    const Eigen::Index n = std::min(band.size(), mask.size());
    for (Eigen::Index i = 0; i < n; ++i)
        if (m[i] != 0) {
            lo = std::min(lo, v[i]);
            hi = std::max(hi, v[i]);
        }
    return {lo, hi};
}

Histogram<std::uint64_t> computeHistogram(const Image<float>& image, std::size_t band, std::size_t bucketCount)
{
    const Matrix<float>& pixels = image.band(band).pixels;
    const MaskMatrix mask = nanMask(pixels);
    const auto [lo, hi] = maskedMinMax(pixels, mask);
    Histogram<std::uint64_t> h;
    h.min = lo;
    h.max = hi;
    h.buckets.assign(bucketCount, 0);
    // No buckets (outside the contract): there is no last bucket to count into.
    if (bucketCount == 0)
        return h;
    const float n = static_cast<float>(bucketCount);
    const float range = hi - lo;
    const float* v = pixels.data();
    const std::uint8_t* m = mask.data();
    for (Eigen::Index i = 0; i < pixels.size(); ++i) {
        if (m[i] == 0)
            continue;
        // With lo 0, hi 10 and 5 buckets, 3 gives 1.5 and lands in bucket 1. The value hi gives 5,
        // one past the end, so the index is limited to 4. In a constant band 0 / 0 is NaN, which
        // saturates and counts into the last bucket.
        const std::uint64_t k = truncateToUnsigned((v[i] - lo) / range * n);
        ++h.buckets[std::min<std::uint64_t>(k, bucketCount - 1)];
    }
    return h;
}

Histogram<float> toDensity(const Histogram<std::uint64_t>& counts)
{
    Histogram<float> d;
    d.min = counts.min;
    d.max = counts.max;
    const std::uint64_t total = std::accumulate(counts.buckets.begin(), counts.buckets.end(), std::uint64_t(0));
    d.buckets.reserve(counts.buckets.size());
    for (auto c : counts.buckets)
        d.buckets.push_back(static_cast<float>(c) / static_cast<float>(total));
    return d;
}

Histogram<float> toCumulative(const Histogram<float>& density)
{
    Histogram<float> c;
    c.min = density.min;
    c.max = density.max;
    if (density.buckets.empty())
        return c;
    c.buckets.resize(density.buckets.size());
    c.buckets[0] = density.buckets[0];
    for (std::size_t i = 1; i < density.buckets.size(); ++i) {
        // The cap keeps accumulated rounding from passing 1, so that the list stays sorted for the
        // binary searches in percentileRange.
        const float s = std::min(1.0f, c.buckets[i - 1] + density.buckets[i]);
        c.buckets[i] = s < 0.0f ? 0.0f : s;
    }
    // Rounding may leave the sum slightly under 1; setting the end exactly makes the last entry
    // the full share.
    c.buckets.back() = 1.0f;
    return c;
}

// Clears the buckets outside range in place. With min 0, max 100, 10 buckets and a range of 20 to
// 75, w is 10, e is 2 and f is 2.5 rounded to 3, so buckets 0, 1, 7, 8 and 9 become zero.
void clipHistogram(std::pair<double, double> range, bool equalize, Histogram<std::uint64_t>& h)
{
    const auto n = static_cast<std::int64_t>(h.buckets.size());
    // No buckets: step 4 would set the count of bucket 0, which does not exist.
    if (n == 0)
        return;
    // Equal counts make the cumulative table rise in a straight line, which is a plain linear
    // stretch; the real counts are kept only for equalization.
    if (!equalize)
        std::fill(h.buckets.begin(), h.buckets.end(), 1);
    const double w = (h.max - h.min) / static_cast<double>(n);
    const std::int64_t e = roundHalfAwayFromZero((range.first - h.min) / w);
    const std::int64_t f = roundHalfAwayFromZero((h.max - range.second) / w);
    if (e > 0)
        std::fill(h.buckets.begin(), h.buckets.begin() + std::min(e, n), 0);
    if (f > 0)
        std::fill(h.buckets.end() - std::min(f, n), h.buckets.end(), 0);
    // Here the two cuts meet and every count is zero, which would make toDensity divide by a zero
    // total. One bucket is kept: with 10 buckets, e = 6 and f = 4, it is bucket 5.
    if (e >= 0 && e <= n && static_cast<double>(e) + static_cast<double>(f) >= static_cast<double>(n))
        h.buckets[static_cast<std::size_t>(std::max<std::int64_t>(e - 1, 0))] = 1;
}

// Merges neighbouring buckets only when b is smaller than their number; otherwise the counts keep
// their resolution. Ten buckets merged into four have x = 2.5 and form groups of 3, 2, 3 and 2.
HistogramDistribution rebucket(const Histogram<std::uint64_t>& h, std::size_t b)
{
    Histogram<std::uint64_t> merged = h;
    const std::size_t n = h.buckets.size();
    // b = 0 is outside the contract: there would be no bucket to merge into.
    if (b >= 1 && b < n) {
        merged.buckets.assign(b, 0);
        const float x = static_cast<float>(n) / static_cast<float>(b);
        std::size_t j = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // j stops at the last new bucket: the float product may round below an old index
            // near the end and would step past it.
            if (static_cast<float>(i) >= static_cast<float>(j + 1) * x && j + 1 < b)
                ++j;
            merged.buckets[j] += h.buckets[i];
        }
    }
    HistogramDistribution result;
    result.density = toDensity(merged);
    result.cumulative = toCumulative(result.density);
    return result;
}

HistogramDistribution prepareHistogram(const Histogram<std::uint64_t>& h, std::pair<double, double>& range,
                                       bool equalize, std::size_t bucketCount)
{
    const double n = static_cast<double>(h.buckets.size());
    // A span too narrow to divide into buckets, or a reversed one, gives empty tables. The
    // caller's range is then left as it was.
    if (h.max - h.min < n * 2.220446049250313e-16)
        return {};
    // The limited range is written back to the caller. It also keeps both cuts in clipHistogram
    // from being negative.
    range.first = std::max(h.min, std::min(h.max, range.first));
    range.second = std::max(h.min, std::min(h.max, range.second));
    Histogram<std::uint64_t> clipped = h;
    clipHistogram(range, equalize, clipped);
    return rebucket(clipped, bucketCount);
}

std::pair<Histogram<float>, Histogram<float>> histogramConversion(const Histogram<std::uint64_t>& histogram,
                                                                  std::pair<double, double>& range, bool equalize,
                                                                  std::size_t levels)
{
    auto d = prepareHistogram(histogram, range, equalize, levels);
    return {std::move(d.cumulative), std::move(d.density)};
}

Histogram<float> transferTable(const Histogram<std::uint64_t>& histogram, std::pair<double, double>& range,
                               bool equalize, std::size_t levels)
{
    return prepareHistogram(histogram, range, equalize, levels).cumulative;
}

// Finds the pixel values between which the given cumulative shares lie. With four equal buckets
// over 0 to 4, the shares 0.25 and 0.75 give i = 1 and j = 3, hence the range 1 to 3. An upper
// share of 1 gives j = n and so exactly h.max.
std::pair<double, double> percentileRange(const Histogram<std::uint64_t>& h, float lower, float upper)
{
    if (h.buckets.empty())
        return {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    const auto c = toCumulative(toDensity(h)).buckets;
    const auto i = static_cast<double>(std::upper_bound(c.begin(), c.end(), lower) - c.begin());
    const auto j = static_cast<double>(std::upper_bound(c.begin(), c.end(), upper) - c.begin());
    const double n = static_cast<double>(c.size());
    const double w = (h.max - h.min) / n;
    return {h.min + i * w, h.max - (n - j) * w};
}

float equalizedLevel(const std::vector<float>& c, float x)
{
    // Fewer than two values (outside the contract) give no levels to divide by: NaN, as for a NaN
    // fraction, instead of reading past the list.
    if (std::isnan(x) || c.size() < 2)
        return std::numeric_limits<float>::quiet_NaN();
    x = std::clamp(x, 0.0f, 1.0f);
    const std::size_t m = c.size();
    const std::size_t a = m - 1;
    const std::uint64_t k = truncateToUnsigned(static_cast<float>(m) * x);
    const float fa = static_cast<float>(a);
    // Rounds the share down to one of m evenly spaced levels. With five entries, x = 0.5 reads
    // c[2]; if that is 0.6, floor(2.4) / 4 gives 0.5. For x = 1 the index would be m, so it is
    // limited to the last entry.
    return std::floor(fa * c[std::min<std::uint64_t>(a, k)]) / fa;
}

} // namespace corv::image
