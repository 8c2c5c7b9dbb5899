/*
 * Holds a correction between camera positions and measured geolocations, made of a rigid
 * transform, a lever arm and a type that decides which of the two take part. The setters refuse a
 * value the current type has no use for, so setType comes first. estimate() fits the transform
 * with the stored lever arm held fixed, while estimateLeverArm() fits the arm with the stored
 * transform held fixed; each uses the other's result. Both write their member only after a
 * successful fit. read() and write() move the same fields in the same order.
 */
#include "kwarel_calibration_types/GeolocationBias.h"

#include <ostream>
#include <stdexcept>

#include "kwarel_calibration_types/Similarity.h"

namespace kwarel::calibration {

// The cases fall through from the most restrictive type to the least, so each entry point adds the
// resets below it. TranslationLeverArm drops only rotation and scale, LeverArm resets the whole
// transform and keeps the arm, and the cases above it clear the arm as well. RigidLeverArm lands
// in the default branch and keeps everything. Set values after the type, since a later type change
// may clear them.
void GeolocationBias::setType(int32_t value) {
  type = value;
  switch (value) {
    case None:
      transform = RigidTransform();
      leverArm.setZero();
      [[fallthrough]];
    case Translation:
      transform.rotation.setIdentity();
      transform.scale = 1.0;
      leverArm.setZero();
      [[fallthrough]];
    case Rigid:
      leverArm.setZero();
      [[fallthrough]];
    case LeverArm:
      transform = RigidTransform();
      [[fallthrough]];
    case TranslationLeverArm:
      transform.rotation.setIdentity();
      transform.scale = 1.0;
      break;
    default:
      break;
  }
}

void GeolocationBias::setLeverArm(const Eigen::Vector3d& value) {
  if (!hasLeverArm()) throw std::runtime_error("cannot set lever-arm on a non-lever-arm bias");
  leverArm = value;
}

void GeolocationBias::setTranslation(const Eigen::Vector3d& translation) {
  if (!hasTranslation()) throw std::runtime_error("cannot set translation on a non-translation bias");
  transform.translation = translation;
}

void GeolocationBias::setRigidTransform(const RigidTransform& value) {
  if (!isRigid()) throw std::runtime_error("cannot set rigid transform on a non-rigid bias");
  transform = value;
}

bool GeolocationBias::estimate(const std::vector<Eigen::Vector3d>& geolocations,
                               const std::vector<Eigen::Vector3d>& positions,
                               const std::vector<Eigen::Vector3d>& angles,
                               const std::vector<Eigen::Vector3d>& accuracies, const std::vector<double>& weights) {
  // The angles are left out of this check because only lever-arm types read them; their length is
  // tested further down.
  if (geolocations.size() != positions.size() || geolocations.size() != accuracies.size()) return false;
  if (type == None) return true;
  // With this type only the arm carries the correction, so the transform goes back to its default
  // and no fit runs here. The arm itself comes from setLeverArm() or estimateLeverArm().
  if (type == LeverArm) {
    transform = RigidTransform();
    return true;
  }
  std::vector<Eigen::Vector3d> corrected = positions;
  if (hasLeverArm()) {
    // The lever arm turns with each image's angles: fewer angles than positions would read past
    // the end of the angle sequence, so such input fails like unequal lengths above.
    if (angles.size() != positions.size()) return false;
    for (std::size_t i = 0; i < corrected.size(); ++i) {
      const Rotation rotation(angles[i].x(), angles[i].y(), angles[i].z());
      // The arm is stored in the camera's own frame. Rotating it by the image's angles gives the
      // offset in the frame of the positions, so the fit compares antenna-like points with the
      // geolocations.
      corrected[i] += rotation.matrix() * leverArm;
    }
  }
  Eigen::Vector3d t;
  if (hasTranslation() && estimateTranslation(geolocations, corrected, accuracies, weights, t)) {
    // Starting from a fresh transform removes any rotation or scale of an earlier fit, so that the
    // translation alone remains.
    transform = RigidTransform();
    transform.translation = t;
    return true;
  }
  // A type that needs only a translation ends here when that fit failed, with the stored transform
  // unchanged.
  if (!isRigid()) return false;
  // Fitting into a copy keeps the previous transform intact if the similarity fit fails.
  RigidTransform fitted = transform;
  const bool ok = weights.empty() ? estimateSimilarity(geolocations, corrected, accuracies, fitted)
                                  : estimateSimilarity(geolocations, corrected, accuracies, weights, fitted);
  if (!ok) return false;
  transform = fitted;
  return true;
}

// Solves transform(position + R * arm) = geolocation for the arm. Undoing the transform and then R
// gives arm = R^T * inverse(geolocation) - R^T * position, which is a plain translation between
// the point sets a and b. That is why the translation estimator can be reused here.
bool GeolocationBias::estimateLeverArm(const std::vector<Eigen::Vector3d>& geolocations,
                                       const std::vector<Eigen::Vector3d>& positions,
                                       const std::vector<Eigen::Vector3d>& angles,
                                       const std::vector<Eigen::Vector3d>& accuracies,
                                       const std::vector<double>& weights) {
  if (!hasLeverArm()) return false;
  const std::size_t n = positions.size();
  if (geolocations.size() != n || angles.size() != n || accuracies.size() != n) return false;
  const RigidTransform inverse = transform.inverse();
  std::vector<Eigen::Vector3d> a(n), b(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Rotation rotation(angles[i].x(), angles[i].y(), angles[i].z());
    const Eigen::Matrix3d mt = rotation.matrix().transpose();
    a[i] = mt * inverse.apply(geolocations[i]);
    b[i] = mt * positions[i];
  }
  Eigen::Vector3d arm;
  if (!estimateTranslation(a, b, accuracies, weights, arm)) return false;
  leverArm = arm;
  return true;
}

// Assigns the type directly instead of through setType(), so no reset interferes with the values
// that follow.
void GeolocationBias::read(BinReader& reader) {
  type = reader.readInt32();
  double angles[3];
  reader.readDoubles(angles, 3);
  transform.rotation.setAngles(angles[0], angles[1], angles[2]);
  reader.readDoubles(transform.translation.data(), 3);
  transform.scale = reader.readDouble();
  // Streams up to version 20 carry no lever arm. The member then keeps the value it had before the
  // call.
  if (reader.version > 20) reader.readDoubles(leverArm.data(), 3);
}

// The rotation is stored as its three angles, which read() turns back with setAngles(). The lever
// arm is written for every type, so the record length does not depend on the type.
void GeolocationBias::write(BinWriter& writer) const {
  writer.writeInt32(type);
  const Eigen::Vector3d angles = transform.rotation.angles();
  writer.writeDoubles(angles.data(), 3);
  writer.writeDoubles(transform.translation.data(), 3);
  writer.writeDouble(transform.scale);
  writer.writeDoubles(leverArm.data(), 3);
}

// The translation is written component by component on one line, while the lever arm goes through
// Eigen's stream operator, which by default puts each coefficient of a column on its own line. A
// type value outside the enumeration prints nothing.
std::ostream& operator<<(std::ostream& stream, const GeolocationBias& bias) {
  const Eigen::Vector3d& t = bias.translation();
  switch (bias.type) {
    case GeolocationBias::None:
      stream << "none";
      break;
    case GeolocationBias::LeverArm:
      stream << "cameraGPSOff: " << bias.leverArm;
      break;
    case GeolocationBias::Translation:
      stream << "mean: " << t.x() << " " << t.y() << " " << t.z();
      break;
    case GeolocationBias::TranslationLeverArm:
      stream << "mean cameraGPSOff: " << t.x() << " " << t.y() << " " << t.z() << " camGPSoff: " << bias.leverArm;
      break;
    case GeolocationBias::Rigid:
      stream << "rigid transform: " << bias.transform;
      break;
    case GeolocationBias::RigidLeverArm:
      stream << "rigid transform cameraGPSOff: " << bias.transform << " camGPSoff: " << bias.leverArm;
      break;
    default:
      break;
  }
  return stream;
}

}  // namespace kwarel::calibration
