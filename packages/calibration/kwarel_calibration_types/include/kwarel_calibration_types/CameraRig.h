#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CameraStreams.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

// A pose: camera-to-world rotation and camera centre.
struct RigPose {
  Rotation rotation;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
};

// One member of a rig other than the reference: a point Xm of the member's camera frame has
// coordinates rotation * Xm + translation in the reference camera frame.
struct RigRelative {
  RigRelative() = default;
  RigRelative(uint64_t sensorId, const Rotation& rotation, const Eigen::Vector3d& translation,
              const Eigen::Vector3d& rotationAccuracy, const Eigen::Vector3d& translationAccuracy);

  Rotation rotation;
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  Eigen::Vector3d rotationAccuracy = Eigen::Vector3d::Constant(0.02);
  Eigen::Vector3d translationAccuracy = Eigen::Vector3d::Constant(0.01);
  uint64_t sensorId = 0;
};

// Sensors fixed to each other and triggered together, described relative to one reference sensor.
class CameraRig {
 public:
  CameraRig() = default;
  // Reads one stored rig; the layout follows the reader's version (the cameras file's).
  explicit CameraRig(CameraBinReader& reader);
  void write(CameraBinWriter& writer) const;

  // -1 for the reference sensor, the index of the first relative with that sensor, -2 otherwise.
  int relativeIndex(uint64_t sensorId) const;
  // Re-expresses every member relative to another member; unknown ids change nothing.
  void changeReference(uint64_t newReferenceSensorId);

  RigPose memberPose(std::size_t index, const Rotation& referenceRotation,
                     const Eigen::Vector3d& referencePosition) const;
  static RigPose memberPose(const RigRelative& relative, const Rotation& referenceRotation,
                            const Eigen::Vector3d& referencePosition);
  RigPose referencePose(std::size_t index, const Rotation& memberRotation, const Eigen::Vector3d& memberPosition) const;
  static RigPose referencePose(const Rotation& memberRotation, const Eigen::Vector3d& memberPosition,
                               const RigRelative& relative);

  std::string name;
  std::vector<RigRelative> relatives;
  uint64_t referenceSensorId = 0;
};

}  // namespace kwarel::calibration
