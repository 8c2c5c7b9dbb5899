/*
 * Keeps an orientation as a camera-to-world matrix together with the angles omega, phi, kappa of
 * its transpose, Rx(omega) Ry(phi) Rz(kappa). Setting angles rebuilds the matrix, while the
 * setters that start from a matrix or an axis store the matrix and then call updateAngles, so both
 * forms stay in step. The functions in the calibration namespace work on plain matrices and
 * vectors and convert to axis and angle.
 */
#include "kwarel_calibration_types/Rotation.h"
#include "RotationDerivatives.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace kwarel {
namespace {
constexpr double kPi = 3.141592653589793;
}

Rotation::Rotation() = default;

Rotation::Rotation(double omega, double phi, double kappa) { setAngles(omega, phi, kappa); }

Rotation::Rotation(const Eigen::Matrix3d& matrix) { fromMatrix(matrix); }

void Rotation::setIdentity() {
  omega_ = phi_ = kappa_ = 0.0;
  matrix_.setIdentity();
}

namespace {

// The sines and cosines of the three angles, shared by the matrix and its derivative.
struct AngleTerms {
  AngleTerms(double omega, double phi, double kappa)
      : cw(std::cos(omega)), sw(std::sin(omega)), cp(std::cos(phi)), sp(std::sin(phi)), ck(std::cos(kappa)),
        sk(std::sin(kappa)) {}
  double cw, sw, cp, sp, ck, sk;

  Eigen::Matrix3d matrix() const {
    Eigen::Matrix3d a;
    a << cp * ck, -cp * sk, sp,                                  //
        cw * sk + sw * sp * ck, cw * ck - sw * sp * sk, -sw * cp,  //
        sw * sk - cw * sp * ck, sw * ck + cw * sp * sk, cw * cp;
    return a;
  }
  // Differentiates matrix() entry by entry; entries without phi become zero, which here means
  // none, as the terms cw * sk and its like simply drop out of their sums.
  Eigen::Matrix3d derivativeByPhi() const {
    Eigen::Matrix3d d;
    d << -sp * ck, sp * sk, cp,               //
        sw * cp * ck, -sw * cp * sk, sw * sp,  //
        -cw * cp * ck, cw * cp * sk, -cw * sp;
    return d;
  }
};

}  // namespace

Eigen::Matrix3d Rotation::worldToCameraMatrix(double omega, double phi, double kappa) {
  return AngleTerms(omega, phi, kappa).matrix();
}

Eigen::Matrix3d worldToCameraMatrixDPhi(double omega, double phi, double kappa) {
  return AngleTerms(omega, phi, kappa).derivativeByPhi();
}

void worldToCameraMatrixAndDPhi(double omega, double phi, double kappa, Eigen::Matrix3d& matrix,
                                Eigen::Matrix3d& dPhi) {
  const AngleTerms terms(omega, phi, kappa);
  matrix = terms.matrix();
  dPhi = terms.derivativeByPhi();
}

void Rotation::setAngles(double omega, double phi, double kappa) {
  omega_ = omega;
  phi_ = phi;
  kappa_ = kappa;
  matrix_ = worldToCameraMatrix(omega, phi, kappa).transpose();
}

// The matrix is stored as given, without orthonormalising it, so the caller has to pass a
// rotation.
void Rotation::fromMatrix(const Eigen::Matrix3d& matrix) {
  matrix_ = matrix;
  updateAngles();
}

void Rotation::setProperMatrix(const Eigen::Matrix3d& m) {
  matrix_ = m;
  // Cofactor expansion along the first column.
  const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2)) -
                     m(1, 0) * (m(0, 1) * m(2, 2) - m(2, 1) * m(0, 2)) +
                     m(2, 0) * (m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2));
  // Negating a 3x3 matrix flips the sign of its determinant, which turns a reflected rotation into
  // a proper one.
  if (det <= 0.0) matrix_ = -matrix_;
  updateAngles();
}

void Rotation::updateAngles() {
  const Eigen::Vector3d a = anglesFromMatrix(matrix_);
  omega_ = a[0];
  phi_ = a[1];
  kappa_ = a[2];
}

// Reads the angles from the transposed product, where m(2, 0) is sin(phi) and the other entries
// used carry the factor cos(phi). The square root is not negative, so phi stays within a quarter
// turn either way.
Eigen::Vector3d Rotation::anglesFromMatrix(const Eigen::Matrix3d& m) {
  const double phi = std::atan2(m(2, 0), std::sqrt(m(2, 1) * m(2, 1) + m(2, 2) * m(2, 2)));
  double omega = 0.0;
  double kappa = 0.0;
  // With cos(phi) zero, omega and kappa turn about the same axis and only their combination is
  // determined. Omega is set to 0 and kappa takes it all: at phi = +90 degrees, omega 10 and kappa
  // 20 come back as 0 and 30.
  if (std::abs(m(0, 0)) + std::abs(m(1, 0)) < 1e-18) {
    omega = 0.0;
    kappa = std::atan2(m(0, 1), phi < 0 ? m(0, 2) : -m(0, 2));
  } else {
    kappa = std::atan2(-m(1, 0), m(0, 0));
    omega = std::atan2(-m(2, 1), m(2, 2));
  }
  return {omega, phi, kappa};
}

Eigen::Vector3d Rotation::anglesInDegrees() const { return angles() * 180.0 / kPi; }

Rotation Rotation::transposed() const { return Rotation(Eigen::Matrix3d(matrix_.transpose())); }

Eigen::Vector3d Rotation::inverseAngles() const { return transposed().angles(); }

// Builds the rotation for the given angles and transposes it, so that inverseAngles describes the
// orientation passed in.
void Rotation::setInverseAngles(double omega, double phi, double kappa) {
  setAngles(omega, phi, kappa);
  *this = transposed();
}

void Rotation::setInverseAngles(const Eigen::Vector3d& a) { setInverseAngles(a[0], a[1], a[2]); }

void Rotation::setOpkAngles(double omega, double phi, double kappa) {
  const Eigen::Matrix3d nT = worldToCameraMatrix(omega, phi, kappa);  // N^T
  // The diagonal factor flips the second and third columns, that is the camera's y and z axes;
  // opkAngles allows for these signs when it reads the entries back.
  matrix_ = nT * Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  updateAngles();
}

void Rotation::opkAngles(double& omega, double& phi, double& kappa) const {
  const Eigen::Matrix3d& m = matrix_;
  phi = std::atan2(-m(0, 2), std::sqrt(m(1, 2) * m(1, 2) + m(2, 2) * m(2, 2)));
  // Same degenerate case as in anglesFromMatrix, but here kappa is set to 0 and omega takes the
  // combined turn.
  if (std::abs(m(2, 2)) + std::abs(m(1, 2)) < 1e-18) {
    kappa = 0.0;
    omega = std::atan2(phi < 0 ? -m(1, 0) : m(1, 0), phi < 0 ? m(2, 0) : -m(2, 0));
  } else {
    omega = std::atan2(m(1, 2), -m(2, 2));
    kappa = std::atan2(m(0, 1), m(0, 0));
  }
}

void Rotation::fromAxisAngle(const Eigen::Vector3d& axis, double angle) {
  fromAxisAngle(axis, std::cos(angle), std::sin(angle));
}

// Expects c and s to be the cosine and sine of one angle. The result is stored camera-to-world, so
// the signs are those of the transposed axis-angle formula: the z axis with c = 0 and s = 1 gives
// m(0, 1) = 1 and a kappa of 90 degrees. An axis of almost no length gives the identity.
void Rotation::fromAxisAngle(const Eigen::Vector3d& axis, double c, double s) {
  const double n = axis.norm();
  if (n < 1e-20) {
    setIdentity();
    return;
  }
  const Eigen::Vector3d u = axis / n;
  const double t = 1.0 - c;
  Eigen::Matrix3d m;
  m(0, 0) = u[0] * u[0] * t + c;
  m(1, 1) = u[1] * u[1] * t + c;
  m(2, 2) = u[2] * u[2] * t + c;
  m(0, 1) = u[0] * u[1] * t + u[2] * s;
  m(1, 0) = u[0] * u[1] * t - u[2] * s;
  m(0, 2) = u[0] * u[2] * t - u[1] * s;
  m(2, 0) = u[0] * u[2] * t + u[1] * s;
  m(1, 2) = u[1] * u[2] * t + u[0] * s;
  m(2, 1) = u[1] * u[2] * t - u[0] * s;
  matrix_ = m;
  updateAngles();
}

std::ostream& operator<<(std::ostream& stream, const Rotation& r) {
  double o = 0, p = 0, k = 0;
  r.opkAngles(o, p, k);
  stream << "Rotation xyz " << r.omega() << " " << r.phi() << " " << r.kappa() << " opk " << o << " " << p << " "
         << k << "\n";
  const Eigen::Matrix3d& m = r.matrix();
  for (int i = 0; i < 3; ++i) {
    stream << m(i, 0) << " " << m(i, 1) << " " << m(i, 2);
    if (i < 2) stream << "\n";
  }
  return stream;
}

double convertAngle(double value, int fromUnit, int toUnit) {
  if (fromUnit == Degrees) value = value / 180.0 * kPi;
  if (toUnit == Degrees) value = value / kPi * 180.0;
  return value;
}

// Adds or subtracts a single turn, so the input must lie within one and a half turns of zero: 200
// degrees becomes -160, but 600 becomes 240. Exactly half a turn is kept with its sign.
double wrapAngle(double value, int unit) {
  const double half = unit == Degrees ? 180.0 : kPi;
  const double turn = unit == Degrees ? 360.0 : 6.283185307179586;
  if (value < -half) return value + turn;
  if (value > half) return value - turn;
  return value;
}

}  // namespace kwarel

namespace kwarel::calibration {

// The axis is the eigenvector a rotation leaves unchanged, the one with eigenvalue 1; a real
// eigenvalue away from 1 ends the call with false.
bool rotationAngleAxis(const Eigen::Matrix3d& rotation, double& angle, Eigen::Vector3d& axis) {
  const Eigen::EigenSolver<Eigen::Matrix3d> solver(rotation, true);
  if (solver.info() != Eigen::Success) return false;
  const auto values = solver.eigenvalues();
  for (int i = 0; i < 3; ++i) {
    if (!(std::abs(values[i].imag()) < 2.220446049250313e-16)) continue;
    if (!(std::abs(values[i].real() - 1.0) <= 1e-6)) return false;
    const Eigen::Vector3d direction = solver.eigenvectors().col(i).real().normalized();
    const Eigen::Vector3d skew(rotation(2, 1) - rotation(1, 2), rotation(0, 2) - rotation(2, 0),
                               rotation(1, 0) - rotation(0, 1));
    // The two arguments are 2 * sin and 2 * cos of the angle. Projecting onto the axis ties the
    // sign of the angle to the direction the solver chose, so the pair describes the same rotation
    // either way.
    angle = std::atan2(direction.dot(skew), rotation.trace() - 1.0);
    axis = direction;
    return true;
  }
  return false;
}

double rotationBetweenDirections(const Eigen::Vector3d& a, const Eigen::Vector3d& b, double& angle,
                                 Eigen::Vector3d& axis) {
  Eigen::Vector3d u = a;
  Eigen::Vector3d v = b;
  if (u.squaredNorm() > 0.0) u.normalize();
  if (v.squaredNorm() > 0.0) v.normalize();
  axis = u.cross(v).normalized();
  // Rounding can push the dot product of two unit vectors slightly above 1, where acos would give
  // NaN.
  angle = std::acos(std::clamp(u.dot(v), -1.0, 1.0));
  const double magnitude = std::abs(angle);
  // Parallel directions have no defined axis, so the x axis stands in with angle 0; the return
  // value is then 1.0 and not the angle.
  if (magnitude < 1e-15) {
    angle = 0.0;
    axis = Eigen::Vector3d::UnitX();
    return 1.0;
  }
  return magnitude;
}

}  // namespace kwarel::calibration

