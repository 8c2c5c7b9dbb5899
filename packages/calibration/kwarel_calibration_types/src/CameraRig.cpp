/*
 * Holds a rig of sensors mounted rigidly together: one reference sensor and, for each other
 * sensor, its rotation and translation in the reference frame. Given the reference pose, a
 * member's rotation is Rref * Rrel and its position is Rref * t + pref; referencePose inverts
 * this. The stored relatives are meaningful only together with referenceSensorId, so
 * changeReference replaces both.
 */
#include "kwarel_calibration_types/CameraRig.h"

#include <algorithm>
#include <stdexcept>

namespace kwarel::calibration {

namespace {
Eigen::Vector3d readVector(CameraBinReader& reader) {
  double v[3];
  reader.readDoubles(v, 3);
  return {v[0], v[1], v[2]};
}

void writeVector(CameraBinWriter& writer, const Eigen::Vector3d& v) { writer.writeDoubles(v.data(), 3); }
}  // namespace

RigRelative::RigRelative(uint64_t id, const Rotation& r, const Eigen::Vector3d& t, const Eigen::Vector3d& ra,
                         const Eigen::Vector3d& ta)
    : rotation(r), translation(t), rotationAccuracy(ra), translationAccuracy(ta), sensorId(id) {}

// Reads a rig in the layout of reader.version(). Sensor ids are 64-bit from version 32 on,
// translation accuracies exist from 11 and rotation accuracies from 13. Versions 13 and 14 hold
// one more double in the header and in each relative, which must be consumed to stay aligned.
CameraRig::CameraRig(CameraBinReader& reader) {
  const int32_t v = reader.version();
  name = reader.readString();
  referenceSensorId = v >= 32 ? reader.readUInt64() : static_cast<uint64_t>(reader.readUInt32());
  if (v == 13 || v == 14) (void)reader.readDouble();
  const uint32_t count = reader.readUInt32();
  relatives.reserve(std::min<uint32_t>(count, 1024));  // a corrupt count fails on reading, not here
  for (uint32_t i = 0; i < count; ++i) {
    RigRelative r;
    r.sensorId = v >= 32 ? reader.readUInt64() : static_cast<uint64_t>(reader.readUInt32());
    const Eigen::Vector3d angles = readVector(reader);
    r.rotation.setAngles(angles.x(), angles.y(), angles.z());
    r.translation = readVector(reader);
    if (v >= 13) r.rotationAccuracy = readVector(reader);
    if (v >= 11) r.translationAccuracy = readVector(reader);
    if (v == 13 || v == 14) (void)reader.readDouble();
    relatives.push_back(r);
  }
}

// Uses the field order and 64-bit ids that the reading constructor expects from version 32 on.
void CameraRig::write(CameraBinWriter& writer) const {
  writer.writeString(name);
  writer.writeUInt64(referenceSensorId);
  writer.writeUInt32(static_cast<uint32_t>(relatives.size()));
  for (const RigRelative& r : relatives) {
    writer.writeUInt64(r.sensorId);
    writeVector(writer, r.rotation.angles());
    writeVector(writer, r.translation);
    writeVector(writer, r.rotationAccuracy);
    writeVector(writer, r.translationAccuracy);
  }
}

// Returns the position in relatives, -1 for the reference sensor itself, or -2 for an unknown id.
// Test for negatives before using it as an index: converted to std::size_t they make the at()
// calls below throw.
int CameraRig::relativeIndex(uint64_t sensorId) const {
  if (sensorId == referenceSensorId) return -1;
  for (std::size_t i = 0; i < relatives.size(); ++i) {
    if (relatives[i].sensorId == sensorId) return static_cast<int>(i);
  }
  return -2;
}

// Re-expresses the relatives in the frame of another member. An id not in relatives, which
// includes the present reference, changes nothing. Positions in relatives shift: with members A,
// B, C and B as the new reference, the list becomes old reference, A, C.
void CameraRig::changeReference(uint64_t newReferenceSensorId) {
  std::size_t index = relatives.size();
  for (std::size_t i = 0; i < relatives.size(); ++i) {
    if (relatives[i].sensorId == newReferenceSensorId) {
      index = i;
      break;
    }
  }
  if (index == relatives.size()) return;
  // Refers into relatives, so that vector must stay untouched until the new list is complete.
  const RigRelative& pivot = relatives[index];
  const Eigen::Matrix3d riT = pivot.rotation.matrix().transpose();
  std::vector<RigRelative> changed;
  changed.reserve(relatives.size());
  // The old reference gets the inverse of the pivot's transform. Without rotation, a pivot at (1,
  // 0, 0) puts it at (-1, 0, 0), and a member at (3, 0, 0) moves to (2, 0, 0). Accuracies are
  // carried over without being rotated.
  changed.emplace_back(referenceSensorId, pivot.rotation.transposed(), -(riT * pivot.translation),
                       pivot.rotationAccuracy, pivot.translationAccuracy);
  for (std::size_t j = 0; j < relatives.size(); ++j) {
    if (j == index) continue;
    const RigRelative& r = relatives[j];
    changed.emplace_back(r.sensorId, Rotation(Eigen::Matrix3d(riT * r.rotation.matrix())),
                         riT * (r.translation - pivot.translation), r.rotationAccuracy, r.translationAccuracy);
  }
  referenceSensorId = newReferenceSensorId;
  relatives = std::move(changed);
}

RigPose CameraRig::memberPose(const RigRelative& relative, const Rotation& referenceRotation,
                              const Eigen::Vector3d& referencePosition) {
  RigPose pose;
  pose.rotation.fromMatrix(referenceRotation.matrix() * relative.rotation.matrix());
  pose.position = referenceRotation.matrix() * relative.translation + referencePosition;
  return pose;
}

RigPose CameraRig::memberPose(std::size_t index, const Rotation& referenceRotation,
                              const Eigen::Vector3d& referencePosition) const {
  return memberPose(relatives.at(index), referenceRotation, referencePosition);
}

RigPose CameraRig::referencePose(const Rotation& memberRotation, const Eigen::Vector3d& memberPosition,
                                 const RigRelative& relative) {
  RigPose pose;
  pose.rotation.fromMatrix(memberRotation.matrix() * relative.rotation.matrix().transpose());
  // Uses the reference rotation computed just above, because the relative translation is given in
  // the reference frame.
  pose.position = memberPosition - pose.rotation.matrix() * relative.translation;
  return pose;
}

RigPose CameraRig::referencePose(std::size_t index, const Rotation& memberRotation,
                                 const Eigen::Vector3d& memberPosition) const {
  return referencePose(memberRotation, memberPosition, relatives.at(index));
}

}  // namespace kwarel::calibration
