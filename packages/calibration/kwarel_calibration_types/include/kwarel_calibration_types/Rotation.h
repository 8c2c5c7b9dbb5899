#pragma once

#include <Eigen/Core>

#include <iosfwd>

namespace kwarel {

// Orientation held both as omega, phi, kappa (radians) and as the camera-to-world matrix
// M = (Rx(omega) Ry(phi) Rz(kappa))^T, kept consistent by every mutating operation.
// A world point X has camera coordinates M^T (X - c).
class Rotation {
 public:
  Rotation();
  Rotation(double omega, double phi, double kappa);
  explicit Rotation(const Eigen::Matrix3d& matrix);

  void setIdentity();
  void setAngles(double omega, double phi, double kappa);
  // Stores the matrix unchanged (no orthonormality test) and recomputes the angles.
  void fromMatrix(const Eigen::Matrix3d& matrix);
  // As fromMatrix, but negates the matrix when its determinant is not positive.
  void setProperMatrix(const Eigen::Matrix3d& matrix);
  void updateAngles();
  static Eigen::Vector3d anglesFromMatrix(const Eigen::Matrix3d& matrix);
  // World-to-camera matrix A = Rx(omega) Ry(phi) Rz(kappa) of three angles.
  static Eigen::Matrix3d worldToCameraMatrix(double omega, double phi, double kappa);

  Eigen::Vector3d angles() const { return {omega_, phi_, kappa_}; }
  Eigen::Vector3d anglesInDegrees() const;
  double omega() const { return omega_; }
  double phi() const { return phi_; }
  double kappa() const { return kappa_; }
  const Eigen::Matrix3d& matrix() const { return matrix_; }

  Rotation transposed() const;
  Eigen::Vector3d inverseAngles() const;
  void setInverseAngles(double omega, double phi, double kappa);
  void setInverseAngles(const Eigen::Vector3d& angles);

  // Photogrammetric angles of external inputs: M = N^T diag(1, -1, -1), N the matrix of the
  // given angles. The stored angles stay the internal ones.
  void setOpkAngles(double omega, double phi, double kappa);
  // The calibration steps' name for the same setting.
  void setAnglesTransposed(double omega, double phi, double kappa) { setOpkAngles(omega, phi, kappa); }
  void opkAngles(double& omega, double& phi, double& kappa) const;
  // The reflectance target's name for the same angles (this class keeps the transposed matrix,
  // so its formulas read the transposed elements).
  void cameraAngles(double& omega, double& phi, double& kappa) const { opkAngles(omega, phi, kappa); }

  // Rotation by minus the angle about the axis (the transposed right-handed matrix).
  void fromAxisAngle(const Eigen::Vector3d& axis, double angle);
  void fromAxisAngle(const Eigen::Vector3d& axis, double cosAngle, double sinAngle);
  // The transform fits' name for the cosine-and-sine form.
  void setAxisAngle(const Eigen::Vector3d& axis, double cosAngle, double sinAngle) {
    fromAxisAngle(axis, cosAngle, sinAngle);
  }

 private:
  // Read through the accessors only: a direct write to the angles or the matrix alone would leave
  // them describing two different rotations, and projections would use whichever they read.
  double omega_ = 0.0;
  double phi_ = 0.0;
  double kappa_ = 0.0;
  Eigen::Matrix3d matrix_ = Eigen::Matrix3d::Identity();
};

std::ostream& operator<<(std::ostream& stream, const Rotation& rotation);

// Angle units of the angle functions: 1 means degrees, any other value radians.
enum AngleUnit : int { Radians = 0, Degrees = 1 };

double convertAngle(double value, int fromUnit, int toUnit);
// One step of wrapping into [-180, 180] (degrees) or [-pi, pi] (radians).
double wrapAngle(double value, int unit);

}  // namespace kwarel

namespace kwarel::calibration {

// Angle and unit axis of a rotation matrix R (x' = R x turns by +angle about the axis): the
// axis is the eigenvector of the first real eigenvalue, which must lie within 1e-6 of 1; the
// angle, in (-pi, pi], has the sign that matches that axis. False, writing nothing, for a
// matrix without such an eigenvalue.
bool rotationAngleAxis(const Eigen::Matrix3d& rotation, double& angle, Eigen::Vector3d& axis);

// The rotation that turns direction a onto direction b: axis a x b normalised, angle the arc
// cosine of the normalised dot product. Returns |angle|, or 1 with angle 0 and axis (1, 0, 0)
// when the directions agree to 1e-15.
double rotationBetweenDirections(const Eigen::Vector3d& a, const Eigen::Vector3d& b, double& angle,
                                 Eigen::Vector3d& axis);

}  // namespace kwarel::calibration
