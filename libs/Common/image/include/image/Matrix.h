#pragma once

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace corv::image {

// Pixel planes and masks: dense, row-major; element (row, col) lies at row * cols + col.
template <class T>
using Matrix = Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// 8-bit validity mask: 1 valid, 0 invalid (callers also treat any non-zero value as valid).
using MaskMatrix = Matrix<std::uint8_t>;

// (rows, cols) and (row, col), row first.
using DimensionsT = Eigen::Matrix<std::int64_t, 2, 1>;
using PixelCoordT = Eigen::Matrix<std::int64_t, 2, 1>;

struct PixelCoordHash {
    std::size_t operator()(const PixelCoordT& p) const noexcept
    {
        const auto a = static_cast<std::uint64_t>(p[0]);
        const auto b = static_cast<std::uint64_t>(p[1]);
        return static_cast<std::size_t>(a * 0x9E3779B97F4A7C15ull ^ (b + 0x7F4A7C159E3779B9ull + (a << 6) + (a >> 2)));
    }
};

} // namespace corv::image

template <>
struct std::hash<corv::image::PixelCoordT> : corv::image::PixelCoordHash {};
