#pragma once

// Systematic difference between the recorded geolocations and the calibrated camera centres:
// g = T(p + M * leverArm), T(x) = scale * R * x + translation.

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration {

class GeolocationBias {
 public:
  // Bit 0 lever arm, bit 1 translation, bit 2 similarity transform.
  enum Type : int32_t {
    None = 0,
    LeverArm = 1,
    Translation = 2,
    TranslationLeverArm = 3,
    Rigid = 4,
    RigidLeverArm = 5,
  };

  GeolocationBias() = default;
  GeolocationBias(int32_t type, const RigidTransform& transform, const Eigen::Vector3d& leverArm)
      : type(type), transform(transform), leverArm(leverArm) {}

  // Stores the type and resets the parts it does not keep (see the type table).
  void setType(int32_t type);
  bool hasLeverArm() const { return (type & 1) != 0; }
  bool hasTranslation() const { return (type & 2) != 0; }
  bool isRigid() const { return (type & 4) != 0; }

  void setLeverArm(const Eigen::Vector3d& leverArm);
  void setTranslation(const Eigen::Vector3d& translation);
  void setRigidTransform(const RigidTransform& transform);

  const Eigen::Vector3d& translation() const { return transform.translation; }

  // Per-image sequences of equal length; empty weights mean all 1.
  bool estimate(const std::vector<Eigen::Vector3d>& geolocations, const std::vector<Eigen::Vector3d>& positions,
                const std::vector<Eigen::Vector3d>& angles, const std::vector<Eigen::Vector3d>& accuracies,
                const std::vector<double>& weights);
  bool estimateLeverArm(const std::vector<Eigen::Vector3d>& geolocations,
                        const std::vector<Eigen::Vector3d>& positions, const std::vector<Eigen::Vector3d>& angles,
                        const std::vector<Eigen::Vector3d>& accuracies, const std::vector<double>& weights);

  // 84-byte record; the lever arm is read only from sections newer than version 20.
  void read(BinReader& reader);
  void write(BinWriter& writer) const;

  int32_t type = None;
  RigidTransform transform;
  Eigen::Vector3d leverArm = Eigen::Vector3d::Zero();  // in the camera frame, metres
};
// The bundle providers' name for the camera images' GPS bias record.
using GpsBias = GeolocationBias;

std::ostream& operator<<(std::ostream& stream, const GeolocationBias& bias);

}  // namespace kwarel::calibration
