#pragma once

#include "bundle/CameraProjection.h"

#include <Eigen/Core>

#include <array>

// The residual of the camera-parameter transformation; private to it (and its tests).
namespace corv::bundle {
namespace {

// Parameter blocks of the internals refit, selected by (Perspective, Symmetric):
//   (1, 0) perspective, 8: c2, c4, c6, cx, cy, p1, p2, f
//   (0, 1) symmetric fisheye, 9: c1..c6, cx, cy, f
//   (0, 0) general fisheye, 12: c1..c6, cx, cy, f, a0, a1, s
// Coefficients outside the block are fixed: c0 = 1, the others 0 (aspect ratio 1).
template <int Perspective, int Symmetric>
constexpr int cameraParameterCount()
{
    static_assert(!(Perspective && Symmetric), "a perspective block is never symmetric");
    return Perspective ? 8 : (Symmetric ? 9 : 12);
}

template <int Perspective, int Symmetric, typename T>
geocamera::BasicCameraInternals<T> internalsFromParameters(const T* block)
{
    geocamera::BasicCameraInternals<T> in;
    in.radial.fill(T(0.0));
    in.radial[0] = T(1.0);
    in.tangential = {T(0.0), T(0.0)};
    in.affine = {T(0.0), T(0.0)};
    in.aspectRatio = T(1.0);
    if constexpr (Perspective) {
        in.radial[2] = block[0];
        in.radial[4] = block[1];
        in.radial[6] = block[2];
        in.principalPoint = {block[3], block[4]};
        in.tangential = {block[5], block[6]};
        in.focalLength = block[7];
    } else {
        for (size_t k = 1; k <= 6; ++k) in.radial[k] = block[k - 1];
        in.principalPoint = {block[6], block[7]};
        in.focalLength = block[8];
        if constexpr (!Symmetric) {
            in.affine = {block[9], block[10]};
            in.aspectRatio = block[11];
        }
    }
    return in;
}

template <int Perspective, int Symmetric>
std::array<double, cameraParameterCount<Perspective, Symmetric>()> parametersFromInternals(
    const geocamera::CameraInternals& in)
{
    std::array<double, cameraParameterCount<Perspective, Symmetric>()> block{};
    if constexpr (Perspective) {
        block = {in.radial[2], in.radial[4], in.radial[6], in.principalPoint.x(), in.principalPoint.y(),
                 in.tangential.x(), in.tangential.y(), in.focalLength};
    } else {
        for (size_t k = 1; k <= 6; ++k) block[k - 1] = in.radial[k];
        block[6] = in.principalPoint.x();
        block[7] = in.principalPoint.y();
        block[8] = in.focalLength;
        if constexpr (!Symmetric) {
            block[9] = in.affine.x();
            block[10] = in.affine.y();
            block[11] = in.aspectRatio;
        }
    }
    return block;
}

// Pixel error of candidate internals at one sampled ray (x, y, 1): projected minus observed.
template <int Perspective, int Symmetric>
struct CameraProjectionError {
    Eigen::Vector2d ray;
    Eigen::Vector2d observed;

    template <typename T>
    bool operator()(const T* block, T* residuals) const
    {
        const auto in = internalsFromParameters<Perspective, Symmetric, T>(block);
        Eigen::Matrix<T, 2, 1> pixel;
        geocamera::projectCameraPoint<T>(Perspective ? geocamera::CameraKind::Perspective : geocamera::CameraKind::Fisheye,
                                         in, Eigen::Matrix<T, 3, 1>(T(ray.x()), T(ray.y()), T(1.0)), pixel);
        residuals[0] = pixel.x() - observed.x();
        residuals[1] = pixel.y() - observed.y();
        return true;
    }
};

} // namespace
} // namespace corv::bundle
