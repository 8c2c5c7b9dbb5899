#pragma once

#include "stitching/PixelObservations.h"

#include <cstdint>

namespace corv::stitching {

// The tests' way to offer observations of an image of a given size without building a camera,
// and to reach the border distance rule on its own.
struct PixelObservationsProbe {
    template <class T>
    static bool addObservation(PixelObservations<T>& observations, std::size_t row, std::size_t col,
                               const Eigen::Vector2d& imagePoint, std::int64_t width, std::int64_t height,
                               const Eigen::Vector3d& viewDirection, int cameraId, double distance,
                               std::uint8_t maskValue)
    {
        return observations.addObservation(row, col, imagePoint, width, height, viewDirection, cameraId, distance,
                                           maskValue);
    }
    static std::int64_t borderDistance(const Eigen::Vector2d& imagePoint, std::int64_t width, std::int64_t height,
                                       std::uint8_t maskValue)
    {
        return PixelObservations<std::uint8_t>::borderDistance(imagePoint, width, height, maskValue);
    }
};

} // namespace corv::stitching
