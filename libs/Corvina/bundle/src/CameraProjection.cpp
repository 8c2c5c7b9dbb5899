/*
 * Turns image pixels into viewing directions and translates between two descriptions of a camera:
 * sensor parameters that differ per camera type, and one common set of internals. Both conversions
 * meet in the meaning of those internals: the affine matrix and principal point map distorted
 * coordinates to pixels, and the radial and tangential terms distort the ideal ones. The pixel
 * conversion undoes these in reverse order, then applies the projection of the camera kind.
 * Nothing is kept between calls.
 */
#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>

#include <Eigen/LU>

#include <cmath>

namespace corv::cameralens {

// Returns false, leaving the bearing untouched, when the affine matrix cannot be inverted, the
// distortion weight is near zero, or the iteration overflows or does not settle. Despite its name
// it handles all three camera kinds, and the bearing has unit length.
bool fisheyePixelToBearing(geocamera::CameraKind kind, const geocamera::CameraInternals& in,
                           const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing)
{
    using geocamera::CameraKind;
    Eigen::Matrix2d affine;
    affine << in.focalLength, in.affine.x(), in.affine.y(), in.focalLength * in.aspectRatio;
    const double det = affine.determinant();
    if (!std::isfinite(det) || det == 0.0) return false;
    const Eigen::Vector2d distorted = affine.inverse() * (pixel - in.principalPoint);
    // A hundredth of a pixel, expressed in normalised units: at a focal length of 1000 the steps
    // must fall below 0.00001.
    const double tolerance = 0.01 / in.focalLength;
    // Fixed-point inversion of the distortion: p = (d - tangential(p)) / w(|p|).
    Eigen::Vector2d p = distorted;
    bool converged = false;
    for (int iteration = 0; iteration < 200 && !converged; ++iteration) {
        const double x = p.x(), y = p.y(), r2 = x * x + y * y;
        double w = 0.0;
        // Horner evaluation of radial[0] + radial[1] r + ... + radial[6] r^6. A perspective camera
        // with only k1 set therefore gets 1 + k1 r^2.
        for (int k = 6; k >= 0; --k) w = w * std::sqrt(r2) + in.radial[static_cast<size_t>(k)];
        if (!std::isfinite(w) || std::abs(w) < 1e-12) return false;
        const double p1 = in.tangential.x(), p2 = in.tangential.y();
        const Eigen::Vector2d tangential{2 * p1 * x * y + p2 * (r2 + 2 * x * x), p1 * (r2 + 2 * y * y) + 2 * p2 * x * y};
        const Eigen::Vector2d next = (distorted - tangential) / w;
        if (!next.allFinite()) return false;
        converged = (next - p).norm() < tolerance;
        p = next;
    }
    if (!converged) return false;
    constexpr double kPi = 3.141592653589793;
    switch (kind) {
    case CameraKind::Perspective: bearing = Eigen::Vector3d(p.x(), p.y(), 1.0).normalized(); return true;
    case CameraKind::Fisheye: {
        const double r = p.norm();
        // On the optical axis the division by r below would be undefined, so the direction is
        // given outright.
        if (r == 0.0) {
            bearing = Eigen::Vector3d::UnitZ();
            return true;
        }
        // The normalised radius is proportional to the angle from the axis: r = 1 is 90 degrees, r
        // = 0.5 is 45.
        const double theta = r * kPi / 2.0;
        bearing = {std::sin(theta) * p.x() / r, std::sin(theta) * p.y() / r, std::cos(theta)};
        return true;
    }
    case CameraKind::Spherical:
        bearing = {std::cos(p.y()) * std::sin(p.x()), std::sin(p.y()), std::cos(p.y()) * std::cos(p.x())};
        return true;
    }
    return false;
}

} // namespace corv::cameralens

namespace corv::bundle {

using geocamera::CameraInternals;
using geocamera::CameraKind;

// The type held by the variant selects the camera kind. Fields a kind does not use keep the
// neutral values set first.
std::pair<CameraKind, CameraInternals> sensorParametersToInternals(const kwarel::SensorParameters& parameters)
{
    CameraInternals in;
    in.radial.fill(0.0);
    in.tangential = Eigen::Vector2d::Zero();
    in.affine = Eigen::Vector2d::Zero();
    in.aspectRatio = 1.0;
    if (const auto* p = std::get_if<kwarel::camera::PerspectiveParameters>(&parameters)) {
        in.radial[0] = 1.0;
        // k1, k2 and k3 belong to even powers of r, hence slots 2, 4 and 6; a count of 4 still
        // uses only the radial ones.
        if (p->numberOfDistortionParameters >= 3) {
            in.radial[2] = p->k1;
            in.radial[4] = p->k2;
            in.radial[6] = p->k3;
        }
        if (p->numberOfDistortionParameters >= 5) in.tangential = {p->t1, p->t2};
        in.focalLength = p->focal;
        in.principalPoint = {p->cx, p->cy};
        return {CameraKind::Perspective, in};
    }
    if (const auto* f = std::get_if<kwarel::camera::FisheyeParameters>(&parameters)) {
        // The polynomial's constant term is skipped, since radial[k - 1] is later multiplied by r
        // once more through w * p.
        for (size_t k = 1; k < f->polynomial.size() && k <= 7; ++k) in.radial[k - 1] = f->polynomial[k];
        in.focalLength = f->c;
        in.affine = {f->d, f->e};
        // With c = 400 and f = 404 the ratio is 1.01, and the reverse conversion multiplies it by
        // the focal length to regain 404.
        in.aspectRatio = f->c != 0.0 ? f->f / f->c : 1.0;
        in.principalPoint = {f->cx, f->cy};
        return {CameraKind::Fisheye, in};
    }
    // A spherical camera has no parameters of its own: the identity mapping of its angles.
    in.radial[0] = 1.0;
    in.focalLength = 1.0;
    in.principalPoint = Eigen::Vector2d::Zero();
    return {CameraKind::Spherical, in};
}

kwarel::SensorParameters internalsToSensorParameters(CameraKind kind, const CameraInternals& in)
{
    switch (kind) {
    case CameraKind::Perspective: {
        kwarel::camera::PerspectiveParameters p;
        p.numberOfDistortionParameters = 5;
        p.focal = in.focalLength;
        p.cx = in.principalPoint.x();
        p.cy = in.principalPoint.y();
        p.k1 = in.radial[2];
        p.k2 = in.radial[4];
        p.k3 = in.radial[6];
        p.t1 = in.tangential.x();
        p.t2 = in.tangential.y();
        return p;
    }
    case CameraKind::Fisheye: {
        kwarel::camera::FisheyeParameters f;
        f.isP0Fixed = true;
        // The zero takes the place of the constant term, shifting the radial coefficients up by
        // one as the other conversion expects.
        f.polynomial = {0.0, in.radial[0], in.radial[1], in.radial[2], in.radial[3]};
        f.c = in.focalLength;
        f.d = in.affine.x();
        f.e = in.affine.y();
        f.f = in.focalLength * in.aspectRatio;
        f.isSymmetric = f.d == 0.0 && f.e == 0.0 && f.c == f.f;
        f.cx = in.principalPoint.x();
        f.cy = in.principalPoint.y();
        return f;
    }
    case CameraKind::Spherical: break;
    }
    return kwarel::camera::SphericalParameters{};
}

} // namespace corv::bundle
