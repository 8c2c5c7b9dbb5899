/*
 * Implements a similarity transform that maps x to scale * R * x + translation. Products and
 * inverses are again of this form, so conjugation is built from those two, and the seven-value
 * vector form keeps the order omega, phi, kappa, translation, scale in both directions.
 */
#include "kwarel_calibration_types/RigidTransform.h"

#include <ostream>
#include <stdexcept>

namespace kwarel {

RigidTransform::RigidTransform(const Rotation& r, const Eigen::Vector3d& t, double s)
    : rotation(r), translation(t), scale(s) {}

RigidTransform::RigidTransform(const Eigen::Matrix3d& m, const Eigen::Vector3d& t, double s)
    : rotation(m), translation(t), scale(s) {}

RigidTransform::RigidTransform(const Eigen::Vector3d& t) : translation(t) {}

RigidTransform RigidTransform::fromParameters(const Eigen::VectorXd& v) {
  if (v.size() != 7) {
    throw std::runtime_error("parameters vector has incorrect size (7 expected rotation/translation/scale");
  }
  return {Rotation(v[0], v[1], v[2]), Eigen::Vector3d(v[3], v[4], v[5]), v[6]};
}

Eigen::VectorXd RigidTransform::toParameters() const {
  Eigen::VectorXd v(7);
  v << rotation.omega(), rotation.phi(), rotation.kappa(), translation.x(), translation.y(), translation.z(), scale;
  return v;
}

Eigen::Vector3d RigidTransform::apply(const Eigen::Vector3d& x) const {
  return scale * (rotation.matrix() * x) + translation;
}

// Solves y = s * R * x + t for x, so scale must not be zero. With R the identity, s = 2 and t =
// (4, 0, 0), the inverse has scale 0.5 and translation (-2, 0, 0).
RigidTransform RigidTransform::inverse() const {
  RigidTransform r;
  r.rotation = rotation.transposed();
  r.translation = -(rotation.matrix().transpose() * translation) / scale;
  r.scale = 1.0 / scale;
  return r;
}

RigidTransform RigidTransform::conjugatedBy(const RigidTransform& b) const { return b * *this * b.inverse(); }

// The product applies b first and then a, so b's translation is rotated and scaled by a.
RigidTransform operator*(const RigidTransform& a, const RigidTransform& b) {
  RigidTransform r;
  r.rotation.fromMatrix(a.rotation.matrix() * b.rotation.matrix());
  r.translation = a.scale * (a.rotation.matrix() * b.translation) + a.translation;
  r.scale = a.scale * b.scale;
  return r;
}

std::ostream& operator<<(std::ostream& stream, const RigidTransform& t) {
  stream << "rigid transform: scale " << t.scale << " trans " << t.translation << "\n" << t.rotation;
  return stream;
}

}  // namespace kwarel
