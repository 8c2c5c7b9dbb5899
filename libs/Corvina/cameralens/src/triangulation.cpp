/*
 * Turns normalised image points into unit rays, and pairs of pixels from two pinhole cameras into
 * world points. triangulatePoints builds one projection matrix per camera with projectionMatrix
 * and hands both, with each pixel pair, to triangulateLinear, which solves a homogeneous 4 x 4
 * system. bearingFromNormalized stands apart from that path and covers the three camera kinds.
 */
#include "cameralens/triangulation.h"

#include <Eigen/Geometry>
#include <Eigen/SVD>

#include <cmath>
#include <stdexcept>

namespace corv::cameralens {

Eigen::Vector3d bearingFromNormalized(const Eigen::Vector2d& point, geocamera::CameraKind kind)
{
    constexpr double kHalfPi = 1.5707963267948966;
    const double u = point.x(), v = point.y();
    switch (kind) {
    case geocamera::CameraKind::Fisheye: {
        const double theta = point.norm() * kHalfPi;
        // sin(theta) / theta tends to 1, and using that limit avoids 0 / 0 on the optical axis.
        // For the point (1, 0) theta is 90 degrees, q is 2 / pi and the bearing is (1, 0, 0).
        const double q = theta <= 1e-8 ? 1.0 : std::sin(theta) / theta;
        return {u * q * kHalfPi, v * q * kHalfPi, std::cos(theta)};
    }
    case geocamera::CameraKind::Perspective: return Eigen::Vector3d(u, v, 1.0) / std::sqrt(u * u + v * v + 1.0);
    case geocamera::CameraKind::Spherical: return {std::sin(u) * std::cos(v), std::sin(v), std::cos(u) * std::cos(v)};
    }
    return Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
}

Eigen::Matrix<double, 3, 4> projectionMatrix(const Eigen::Vector4d& rotation, const Eigen::Vector3d& position,
                                             const Eigen::Vector2d& principalPoint, double focalLength)
{
    // Eigen's quaternion constructor takes w first, while the vector stores it last.
    const Eigen::Matrix3d r =
        Eigen::Quaterniond(rotation.w(), rotation.x(), rotation.y(), rotation.z()).toRotationMatrix();
    Eigen::Matrix3d k;
    k << focalLength, 0, principalPoint.x(), 0, focalLength, principalPoint.y(), 0, 0, 1;
    Eigen::Matrix<double, 3, 4> extrinsic;
    extrinsic.leftCols<3>() = r.transpose();
    extrinsic.col(3) = -r.transpose() * position;
    return k * extrinsic;
}

Eigen::Vector3d triangulateLinear(const Eigen::Matrix<double, 3, 4>& p1, const Eigen::Matrix<double, 3, 4>& p2,
                                  const Eigen::Vector2d& pixel1, const Eigen::Vector2d& pixel2)
{
    Eigen::Matrix4d a;
    // With P0, P1, P2 the rows of P, x = (P0 X) / (P2 X) gives (x P2 - P0) X = 0. Each pixel
    // coordinate thus yields one row, and the two views the four rows for X.
    a.row(0) = pixel1.x() * p1.row(2) - p1.row(0);
    a.row(1) = pixel1.y() * p1.row(2) - p1.row(1);
    a.row(2) = pixel2.x() * p2.row(2) - p2.row(0);
    a.row(3) = pixel2.y() * p2.row(2) - p2.row(1);
    const Eigen::JacobiSVD<Eigen::Matrix4d> svd(a, Eigen::ComputeFullV);
    // Singular values come sorted in decreasing order, so the last column of V is the unit X that
    // makes |a X| smallest, also when noisy rays do not meet.
    const Eigen::Vector4d x = svd.matrixV().col(3);
    return x.head<3>() / x(3);
}

std::vector<Eigen::Vector3d> triangulatePoints(const Eigen::Vector4d& rotation1, const Eigen::Vector3d& position1,
                                               const Eigen::Vector2d& principalPoint1, double focalLength1,
                                               const std::vector<Eigen::Vector2d>& pixels1,
                                               const Eigen::Vector4d& rotation2, const Eigen::Vector3d& position2,
                                               const Eigen::Vector2d& principalPoint2, double focalLength2,
                                               const std::vector<Eigen::Vector2d>& pixels2)
{
    // A shorter second list would be read past its end.
    if (pixels2.size() < pixels1.size())
        throw std::invalid_argument("the second camera has fewer observations than the first");
    const auto p1 = projectionMatrix(rotation1, position1, principalPoint1, focalLength1);
    const auto p2 = projectionMatrix(rotation2, position2, principalPoint2, focalLength2);
    std::vector<Eigen::Vector3d> points;
    points.reserve(pixels1.size());
    for (size_t i = 0; i < pixels1.size(); ++i) points.push_back(triangulateLinear(p1, p2, pixels1[i], pixels2[i]));
    return points;
}

} // namespace corv::cameralens
