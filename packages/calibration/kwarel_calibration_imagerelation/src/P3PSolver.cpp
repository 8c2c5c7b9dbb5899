/*
 * Finds the camera poses that explain three known points seen along three bearings. The problem is
 * moved into one frame built on the first two bearings and another built on the points, where it
 * shrinks to a quartic in the cosine of a single plane angle. Each distinct root is turned back
 * into a camera centre and a rotation. Solutions are appended to what is already stored, so
 * clear() has to run between independent problems.
 */
#include "kwarel_calibration_imagerelation/P3PSolver.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <complex>

namespace kwarel::calibration {

namespace {

Eigen::Vector3d normalised(const Eigen::Vector3d& v) {
  const double n2 = v.squaredNorm();
  // A zero vector is returned unchanged, which avoids dividing by zero.
  return n2 > 0 ? Eigen::Vector3d(v / std::sqrt(n2)) : v;
}

// With orthonormal axes as rows, the matrix maps into the new frame and its transpose maps back.
Eigen::Matrix3d rows(const Eigen::Vector3d& r1, const Eigen::Vector3d& r2, const Eigen::Vector3d& r3) {
  Eigen::Matrix3d m;
  m.row(0) = r1;
  m.row(1) = r2;
  m.row(2) = r3;
  return m;
}

}  // namespace

void P3PSolver::clear() {
  points.clear();
  bearings.clear();
  solutions.clear();
}

void P3PSolver::addCorrespondence(const Eigen::Vector3d& point, const Eigen::Vector3d& bearing) {
  points.push_back(point);
  bearings.push_back(normalised(bearing));
}

// Ferrari's method: the cubic term is shifted away, a resolvent cubic gives y, and two quadratics
// give the roots. For x⁴ - 5x² + 4, alpha is -5, beta 0 and gamma 4, so y = 7, w = 3 and plus =
// minus = 1, giving 2, 1, -1, -2. The leading coefficient a4 must not be zero.
std::array<double, 4> P3PSolver::quarticRoots(double a4, double a3, double a2, double a1, double a0) {
  using C = std::complex<double>;
  const double alpha = -3 * a3 * a3 / (8 * a4 * a4) + a2 / a4;
  const double beta = a3 * a3 * a3 / (8 * a4 * a4 * a4) - a3 * a2 / (2 * a4 * a4) + a1 / a4;
  const double gamma = -3 * std::pow(a3, 4) / (256 * std::pow(a4, 4)) + a3 * a3 * a2 / (16 * std::pow(a4, 3)) -
                       a3 * a1 / (4 * a4 * a4) + a0 / a4;
  const C P(-alpha * alpha / 12 - gamma, 0);
  const C Q(-alpha * alpha * alpha / 108 + alpha * gamma / 3 - beta * beta / 8, 0);
  const C R = -Q / 2.0 + std::sqrt(Q * Q / 4.0 + P * P * P / 27.0);
  const C U = std::pow(R, 1.0 / 3.0);
  // The principal cube root lies within 60 degrees of the positive real axis, so its real part is
  // zero only when U itself is zero. The first form then avoids dividing by U.
  const C y = U.real() == 0.0 ? C(-5 * alpha / 6) - std::pow(Q, 1.0 / 3.0) : C(-5 * alpha / 6) - P / (3.0 * U) + U;
  const C w = std::sqrt(alpha + 2.0 * y);
  const C shift(-a3 / (4 * a4), 0);
  const C plus = std::sqrt(-(3 * alpha + 2.0 * y + 2 * beta / w));
  const C minus = std::sqrt(-(3 * alpha + 2.0 * y - 2 * beta / w));
  // Only real parts are returned, so a complex pair appears as two roots that agree up to
  // rounding.
  return {(shift + (w + plus) / 2.0).real(), (shift + (w - plus) / 2.0).real(), (shift + (-w + minus) / 2.0).real(),
          (shift + (-w - minus) / 2.0).real()};
}

bool P3PSolver::solve() {
  if (points.size() < 3 || bearings.size() < 3) return false;
  Eigen::Vector3d P1 = points[0], P2 = points[1];
  const Eigen::Vector3d P3 = points[2];
  Eigen::Vector3d f1 = bearings[0], f2 = bearings[1];
  const Eigen::Vector3d f3 = bearings[2];
  // Points on one line, or two that coincide, span no plane, and the axes u1, u2, u3 could not be
  // built.
  if ((P2 - P1).cross(P3 - P1).norm() == 0.0) return false;

  const auto cameraFrame = [&](Eigen::Matrix3d& T, Eigen::Vector3d& f3p) {
    const Eigen::Vector3d e1 = f1;
    const Eigen::Vector3d e3 = normalised(f1.cross(f2));
    const Eigen::Vector3d e2 = e3.cross(e1);
    T = rows(e1, e2, e3);
    f3p = T * f3;
  };
  Eigen::Matrix3d T;
  Eigen::Vector3d f3p;
  cameraFrame(T, f3p);
  // Swapping the first two bearings reverses e3 and so makes this component negative. Their points
  // must be swapped along with them. The non-negative sinTheta chosen further down relies on this
  // sign.
  if (f3p.z() > 0) {
    std::swap(f1, f2);
    std::swap(P1, P2);
    cameraFrame(T, f3p);
  }

  const Eigen::Vector3d u1 = normalised(P2 - P1);
  const Eigen::Vector3d u3 = normalised(u1.cross(P3 - P1));
  const Eigen::Vector3d u2 = u3.cross(u1);
  const Eigen::Matrix3d N = rows(u1, u2, u3);
  const Eigen::Vector3d P3p = N * (P3 - P1);

  const double d12 = (P2 - P1).norm();
  const double phi1 = f3p.x() / f3p.z(), phi2 = f3p.y() / f3p.z();
  const double p1 = P3p.x(), p2 = P3p.y();
  const double cosBeta = f1.dot(f2);
  // This is the squared cotangent of the angle between f1 and f2; the next line restores its sign.
  // At 60 degrees, 1 / 0.75 - 1 = 1/3 and b is about 0.577; at 120 degrees b is about -0.577.
  double b = 1 / (1 - cosBeta * cosBeta) - 1;
  b = cosBeta < 0 ? -std::sqrt(b) : std::sqrt(b);

  const double phi1_2 = phi1 * phi1, phi2_2 = phi2 * phi2;
  const double p1_2 = p1 * p1, p1_3 = p1_2 * p1, p1_4 = p1_3 * p1;
  const double p2_2 = p2 * p2, p2_3 = p2_2 * p2, p2_4 = p2_3 * p2;
  const double d12_2 = d12 * d12, b_2 = b * b;
  const double a4 = -phi2_2 * p2_4 - p2_4 * phi1_2 - p2_4;
  const double a3 = 2 * p2_3 * d12 * b + 2 * phi2_2 * p2_3 * d12 * b - 2 * phi2 * p2_3 * phi1 * d12;
  const double a2 = -phi2_2 * p2_2 * p1_2 - phi2_2 * p2_2 * d12_2 * b_2 - phi2_2 * p2_2 * d12_2 + phi2_2 * p2_4 +
                    p2_4 * phi1_2 + 2 * p1 * p2_2 * d12 + 2 * phi1 * phi2 * p1 * p2_2 * d12 * b -
                    p2_2 * p1_2 * phi1_2 + 2 * p1 * p2_2 * phi2_2 * d12 - p2_2 * d12_2 * b_2 - 2 * p1_2 * p2_2;
  const double a1 = 2 * p1_2 * p2 * d12 * b + 2 * phi2 * p2_3 * phi1 * d12 - 2 * phi2_2 * p2_3 * d12 * b -
                    2 * p1 * p2 * d12_2 * b;
  const double a0 = -2 * phi2 * p2_2 * phi1 * p1 * d12 * b + phi2_2 * p2_2 * d12_2 + 2 * p1_3 * d12 - p1_2 * d12_2 +
                    phi2_2 * p2_2 * p1_2 - p1_4 - 2 * phi2_2 * p2_2 * p1 * d12 + p2_2 * phi1_2 * p1_2 +
                    phi2_2 * p2_2 * d12_2 * b_2;

  std::array<double, 4> roots = quarticRoots(a4, a3, a2, a1, a0);
  std::sort(roots.begin(), roots.end());
  for (std::size_t i = 0; i < 4; ++i) {
    // Sorting has placed equal roots side by side, so comparing neighbours is enough to avoid
    // storing a pose twice.
    if (i > 0 && roots[i] == roots[i - 1]) continue;
    const double cosTheta = roots[i];
    const double cotAlpha =
        (-phi1 * p1 / phi2 - cosTheta * p2 + d12 * b) / (-phi1 * cosTheta * p2 / phi2 + p1 - d12);
    const double sinTheta = std::sqrt(1 - cosTheta * cosTheta);
    // The angle lies between 0 and 180 degrees, so its sine is positive and the cosine takes the
    // sign of the cotangent: -1 gives 0.707 and -0.707.
    const double sinAlpha = std::sqrt(1 / (cotAlpha * cotAlpha + 1));
    double cosAlpha = std::sqrt(1 - sinAlpha * sinAlpha);
    if (cotAlpha < 0) cosAlpha = -cosAlpha;
    const double s = sinAlpha * b + cosAlpha;
    const Eigen::Vector3d D(d12 * cosAlpha * s, cosTheta * d12 * sinAlpha * s, sinTheta * d12 * sinAlpha * s);
    const Eigen::Matrix3d Q = rows(Eigen::Vector3d(-cosAlpha, -sinAlpha * cosTheta, -sinAlpha * sinTheta),
                                   Eigen::Vector3d(sinAlpha, -cosAlpha * cosTheta, -cosAlpha * sinTheta),
                                   Eigen::Vector3d(0, -sinTheta, cosTheta));
    // P1, N and T all date from after the possible swap, so they belong together. The product
    // takes a camera direction through T, Qᵀ and Nᵀ into world axes.
    solutions.push_back({P1 + N.transpose() * D, N.transpose() * Q.transpose() * T});
  }
  return true;
}

}  // namespace kwarel::calibration
