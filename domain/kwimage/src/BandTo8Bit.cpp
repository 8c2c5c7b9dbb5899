/*
 * Reduces raster bands of 8, 16 or 32-bit integers and of floats to 8-bit pixels. The integer
 * paths build a stretch object from the band and a maximum, then run it once over the band's raw
 * pixels: 8-bit input goes through a lookup table, wider input through a right shift. The float
 * path uses no such object; it takes or measures a range and scales linearly. A maximum of 0, or a
 * float range of 0 to 0, means that none was given.
 */
#include "kwimage/BandTo8Bit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::image {
namespace {

// Smallest n with (max >> n) <= 255.
template <class I>
int shiftFor(I max)
{
    int n = 0;
    // A maximum of 4095 gives 4, since 4095 >> 3 is 511 and 4095 >> 4 is 255. Values up to 255,
    // negative ones included, give 0.
    while ((max >> n) > 255)
        ++n;
    return n;
}

// Truncation toward zero clamped into 0..255; NaN gives 0 (callers map NaN themselves).
std::uint8_t clampTo8Bit(float v)
{
    // Written as a negated comparison so that NaN lands here too; it would fail both plain range
    // tests and reach the cast.
    if (!(v > 0.0f))
        return 0;
    // Tested before the cast, because converting a float outside the target type's range is
    // undefined.
    if (v >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

template <>
IntegerStretch<std::uint8_t>::IntegerStretch(const Matrix<std::uint8_t>&, std::uint8_t max)
    : max_(max)
{
    // Values above max become 255, the others trunc(v * 255 / max); max 0 or 255 copies.
    const float scale = 255.0f / static_cast<float>(max);
    // With max 100 the scale is 2.55, so 50 becomes 127 and 101 becomes 255. A max of 0 makes the
    // scale infinite, but the copy branch is taken first and never uses it.
    for (int v = 0; v < 256; ++v)
        table_[v] = max == 0 || max == 255 ? static_cast<std::uint8_t>(v)
                    : v > max              ? std::uint8_t(255)
                                           : clampTo8Bit(static_cast<float>(v) * scale);
}

template <>
void IntegerStretch<std::uint8_t>::apply(const std::uint8_t* __restrict in, std::uint8_t* __restrict out,
                                         std::int64_t count) const
{
    for (std::int64_t i = 0; i < count; ++i)
        out[i] = table_[in[i]];
}

template <>
IntegerStretch<std::uint16_t>::IntegerStretch(const Matrix<std::uint16_t>& band, std::uint16_t max)
    // Without a given maximum the band's own is used, which no value exceeds.
    : max_(max != 0 ? max : (band.size() ? band.maxCoeff() : std::uint16_t(0))), shift_(shiftFor<unsigned>(max_))
{
}

template <>
void IntegerStretch<std::uint16_t>::apply(const std::uint16_t* __restrict in, std::uint8_t* __restrict out,
                                          std::int64_t count) const
{
    // Values up to max shift into 0..255.
    const std::uint16_t m = max_;
    const int n = shift_;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint16_t v = in[i];
        // A max of 1000 gives a shift of 2, so 1000 becomes 250 while 1001 jumps to 255.
        out[i] = v > m ? std::uint8_t(255) : static_cast<std::uint8_t>(static_cast<std::uint16_t>(v >> n));
    }
}

// Saturation needs a given maximum of at least 1. A measured maximum is raised to 0 for an
// all-negative band, which leaves the shift at 0.
template <>
IntegerStretch<std::int32_t>::IntegerStretch(const Matrix<std::int32_t>& band, std::int32_t max)
    : max_(max != 0 ? max : (band.size() ? std::max<std::int32_t>(band.maxCoeff(), 0) : 0)),
      shift_(shiftFor<std::int32_t>(max_)), saturate_(max >= 1)
{
}

template <>
void IntegerStretch<std::int32_t>::apply(const std::int32_t* __restrict in, std::uint8_t* __restrict out,
                                         std::int64_t count) const
{
    // Division by 2^n truncating toward zero, as a shift with a bias for negative values.
    const int n = shift_;
    const std::int32_t bias = (std::int32_t(1) << n) - 1;
    const std::int32_t m = max_;
    const bool saturate = saturate_;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t v = in[i];
        // The arithmetic shift by 31 yields all ones for negative values, so just those get the
        // bias. With n = 2, -5 becomes (-5 + 3) >> 2 = -1, where a bare shift would round down to
        // -2.
        const std::int32_t q = (v + ((v >> 31) & bias)) >> n;
        // The low byte alone is kept, so a quotient of -1 comes out as 255.
        const auto low = static_cast<std::uint8_t>(static_cast<std::uint32_t>(q) & 0xFFu);
        out[i] = saturate && v > m ? std::uint8_t(255) : low;
    }
}

namespace {

template <class T>
Matrix<std::uint8_t> stretchBand(const Matrix<T>& band, T max)
{
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    IntegerStretch<T>(band, max).apply(band.data(), out.data(), band.size());
    return out;
}

} // namespace

// The lower bound is unnamed and has no effect on 8-bit bands.
template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint8_t>(const Matrix<std::uint8_t>& band, std::uint8_t, std::uint8_t max)
{
    if (max == 0 || max == 255)
        return band;
    return stretchBand(band, max);
}

template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint16_t>(const Matrix<std::uint16_t>& band, std::uint16_t max)
{
    return stretchBand(band, max);
}

template <>
Matrix<std::uint8_t> bandTo8Bit<std::int32_t>(const Matrix<std::int32_t>& band, std::int32_t max)
{
    return stretchBand(band, max);
}

template <>
Matrix<std::uint8_t> bandTo8Bit<float>(const Matrix<float>& band, float min, float max)
{
    if (min == 0.0f && max == 0.0f) {
        // Starting from an inverted range lets the first number found replace both ends. A band of
        // NaN alone leaves it inverted, which does not matter as each of its pixels becomes 255
        // below.
        min = std::numeric_limits<float>::max();
        max = -std::numeric_limits<float>::max();
        const float* v = band.data();
        for (Eigen::Index i = 0; i < band.size(); ++i)
            if (!std::isnan(v[i])) {
                min = std::min(min, v[i]);
                max = std::max(max, v[i]);
            }
    }
    float scale = 255.0f;
    // A flat range would divide by zero, so its lower end is moved instead: 5 to 5 becomes 4 to 5
    // and draws 5 as 255, while 0.5 to 0.5 becomes 0 to 0.5 and draws 0.5 as 127.
    if (min != max)
        scale = 255.0f / (max - min);
    else
        min = max > 1.0f ? max - 1.0f : 0.0f;
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const float* in = band.data();
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < band.size(); ++i) {
        // NaN must be sorted out before the comparisons, which it would fail. For a range of 10 to
        // 20 the scale is 25.5, so 15 becomes 127 and anything above 20 becomes 255.
        const float v = in[i];
        if (std::isnan(v))
            o[i] = 255;
        else if (v < min)
            o[i] = 0;
        else
            o[i] = clampTo8Bit((std::min(v, max) - min) * scale);
    }
    return out;
}

} // namespace corv::image
