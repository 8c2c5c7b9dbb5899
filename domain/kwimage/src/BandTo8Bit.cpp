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
    while ((max >> n) > 255)
        ++n;
    return n;
}

// Truncation toward zero clamped into 0..255; NaN gives 0 (callers map NaN themselves).
std::uint8_t clampTo8Bit(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint8_t>(const Matrix<std::uint8_t>& band, std::uint8_t, std::uint8_t max)
{
    if (max == 0 || max == 255)
        return band;
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const float scale = 255.0f / static_cast<float>(max);
    const std::uint8_t* in = band.data();
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < band.size(); ++i)
        o[i] = in[i] > max ? 255 : clampTo8Bit(static_cast<float>(in[i]) * scale);
    return out;
}

template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint16_t>(const Matrix<std::uint16_t>& band, std::uint16_t max)
{
    const bool given = max != 0;
    const std::uint16_t m = given ? max : (band.size() ? band.maxCoeff() : std::uint16_t(0));
    const int n = shiftFor<unsigned>(m);
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const std::uint16_t* in = band.data();
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < band.size(); ++i)
        o[i] = given && in[i] > m ? 255 : static_cast<std::uint8_t>(std::min<unsigned>(in[i] >> n, 255u));
    return out;
}

template <>
Matrix<std::uint8_t> bandTo8Bit<std::int32_t>(const Matrix<std::int32_t>& band, std::int32_t max)
{
    std::int32_t m = max;
    if (m == 0)
        m = band.size() ? std::max<std::int32_t>(band.maxCoeff(), 0) : 0;
    const int n = shiftFor<std::int32_t>(m);
    const std::int32_t divisor = std::int32_t(1) << n;
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const std::int32_t* in = band.data();
    std::uint8_t* o = out.data();
    if (max < 1) {
        for (Eigen::Index i = 0; i < band.size(); ++i)
            o[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(in[i] / divisor) & 0xFFu);
    } else {
        for (Eigen::Index i = 0; i < band.size(); ++i)
            o[i] = in[i] > m ? 255 : static_cast<std::uint8_t>(static_cast<std::uint32_t>(in[i] / divisor) & 0xFFu);
    }
    return out;
}

template <>
Matrix<std::uint8_t> bandTo8Bit<float>(const Matrix<float>& band, float min, float max)
{
    if (min == 0.0f && max == 0.0f) {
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
    if (min != max)
        scale = 255.0f / (max - min);
    else
        min = max > 1.0f ? max - 1.0f : 0.0f;
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const float* in = band.data();
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < band.size(); ++i) {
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
