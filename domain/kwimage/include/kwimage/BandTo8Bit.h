#pragma once

#include "image/Matrix.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace corv::image {

// Templates deduced from the band alone, so that a band never converts to another pixel type's
// overload (Eigen matrices convert between scalar types).

// 8-bit bands: values above max become 255, the others trunc(v * 255 / max) (single
// precision); max 0 or 255 copies the band. The minimum is not used.
// Float bands: linear from [min, max] (both 0: the band's non-NaN range) to [0, 255]; values
// below min give 0, above max 255, NaN 255.
template <class T>
    requires(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, float>)
Matrix<std::uint8_t> bandTo8Bit(const Matrix<T>& band, std::type_identity_t<T> min, std::type_identity_t<T> max);

// 16-bit bands: divided by the smallest power of two that brings max (0: the band's largest
// value) to 255 or below; a given non-zero max saturates larger values at 255.
// int32 bands: the same; max 0 becomes the band's largest value (0 when negative), and with a
// given max below 1 the low 8 bits of the shifted values are kept.
template <class T>
    requires(std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t>)
Matrix<std::uint8_t> bandTo8Bit(const Matrix<T>& band, std::type_identity_t<T> max);

// The integer stretches above, prepared once for a band and then applied to runs of its values,
// so that callers can write straight into memory of their own (rows of a picture).
template <class T>
    requires(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t>)
class IntegerStretch {
public:
    // A max of 0 for 16-bit and 32-bit bands takes the band's largest value.
    IntegerStretch(const Matrix<T>& band, T max);
    void apply(const T* in, std::uint8_t* out, std::int64_t count) const;

private:
    T max_ = 0;
    int shift_ = 0;
    bool saturate_ = false;
    std::array<std::uint8_t, 256> table_{};
};

template <>
IntegerStretch<std::uint8_t>::IntegerStretch(const Matrix<std::uint8_t>&, std::uint8_t);
template <>
void IntegerStretch<std::uint8_t>::apply(const std::uint8_t*, std::uint8_t*, std::int64_t) const;
template <>
IntegerStretch<std::uint16_t>::IntegerStretch(const Matrix<std::uint16_t>&, std::uint16_t);
template <>
void IntegerStretch<std::uint16_t>::apply(const std::uint16_t*, std::uint8_t*, std::int64_t) const;
template <>
IntegerStretch<std::int32_t>::IntegerStretch(const Matrix<std::int32_t>&, std::int32_t);
template <>
void IntegerStretch<std::int32_t>::apply(const std::int32_t*, std::uint8_t*, std::int64_t) const;

// The integer stretches used for grey display.
template <class T>
    requires(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t>)
Matrix<std::uint8_t> stretchTo8Bit(const Matrix<T>& band, std::type_identity_t<T> max)
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return bandTo8Bit<T>(band, 0, max);
    else
        return bandTo8Bit<T>(band, max);
}

template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint8_t>(const Matrix<std::uint8_t>&, std::uint8_t, std::uint8_t);
template <>
Matrix<std::uint8_t> bandTo8Bit<float>(const Matrix<float>&, float, float);
template <>
Matrix<std::uint8_t> bandTo8Bit<std::uint16_t>(const Matrix<std::uint16_t>&, std::uint16_t);
template <>
Matrix<std::uint8_t> bandTo8Bit<std::int32_t>(const Matrix<std::int32_t>&, std::int32_t);

} // namespace corv::image
