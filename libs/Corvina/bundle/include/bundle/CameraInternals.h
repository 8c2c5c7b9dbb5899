#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <limits>

namespace corv::geocamera {

// Projection model of a camera; the numbers are stored in records.
enum class CameraKind : int32_t { Fisheye = 0, Perspective = 1, Spherical = 2 };

// The internals of one camera. Camera frame: x right (columns), y down (rows), z forward.
// column = focalLength xd + skewU yd + principalPoint.x; row = skewV xd + focalLength aspectRatio yd + principalPoint.y,
// with (xd, yd) the distorted normalised coordinates (radial factor a polynomial in r, not in r squared).
struct CameraInternals {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 7> radial{kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
    Eigen::Vector2d principalPoint{kUnset, kUnset};
    Eigen::Vector2d tangential{kUnset, kUnset};
    double skewU = kUnset;
    double skewV = kUnset;
    double focalLength = kUnset;
    double aspectRatio = kUnset;
};

} // namespace corv::geocamera
