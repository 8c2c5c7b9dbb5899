#pragma once

#include <Eigen/Core>

#include <array>
#include <bit>
#include <cstdint>

namespace corv::geocamera {

// Projection model of a camera; the numbers are stored in records.
enum class CameraKind : int32_t { Fisheye = 0, Perspective = 1, Spherical = 2 };

// The internals of one camera, on any scalar type (doubles, or dual numbers while fitting).
// Camera frame: x right (columns), y down (rows), z forward. With (xd, yd) the distorted normalised
// coordinates (radial factor a polynomial in r, not in r squared):
//   column = focalLength xd + affine[0] yd + principalPoint.x
//   row    = affine[1] xd + focalLength aspectRatio yd + principalPoint.y
// A new record holds a signalling NaN everywhere, so a coefficient nobody set shows in every result.
template <typename T>
struct BasicCameraInternals {
    static T unset() { return T(std::bit_cast<double>(uint64_t{0x7ff0000000000001ULL})); }
    using Pair = Eigen::Matrix<T, 2, 1>;

    std::array<T, 7> radial{unset(), unset(), unset(), unset(), unset(), unset(), unset()};
    Pair principalPoint{unset(), unset()};
    Pair tangential{unset(), unset()};
    Pair affine{unset(), unset()};
    T focalLength = unset();
    T aspectRatio = unset();

    // The same record on another scalar type (double -> dual number and back).
    template <typename U, typename Convert>
    BasicCameraInternals<U> convert(Convert&& to) const
    {
        BasicCameraInternals<U> out;
        for (size_t k = 0; k < radial.size(); ++k) out.radial[k] = to(radial[k]);
        out.principalPoint = {to(principalPoint.x()), to(principalPoint.y())};
        out.tangential = {to(tangential.x()), to(tangential.y())};
        out.affine = {to(affine.x()), to(affine.y())};
        out.focalLength = to(focalLength);
        out.aspectRatio = to(aspectRatio);
        return out;
    }
};

using CameraInternals = BasicCameraInternals<double>;

} // namespace corv::geocamera
