#pragma once

// The interfaces through which the adjuster reads the calibration's records. The calibration
// implements them; the adjuster never owns them.

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration::bundle {

template <class Mean, class Covariance>
struct Measurement {
  Mean mean;
  Covariance covariance;
  double weight = 1.0;
};
using Measurement3 = Measurement<Eigen::Vector3d, Eigen::Matrix3d>;
using MeasurementN = Measurement<Eigen::VectorXd, Eigen::MatrixXd>;

class IProjectionInfoProvider {
 public:
  virtual ~IProjectionInfoProvider() = default;
  virtual std::uint64_t groupOf(const std::uint64_t& trackId, const std::uint64_t& cameraId) const = 0;
  virtual std::string groupName(const std::uint64_t& group) const = 0;
  virtual double outlierDensity(const std::uint64_t& trackId, const std::uint64_t& cameraId) const = 0;
  virtual double cauchyScale(const std::uint64_t& group) const = 0;
  // The calibration's name for a group's Cauchy-loss scale.
  double groupCauchyScale(const std::uint64_t& group) const { return cauchyScale(group); }
};

class IExternalsPriorProvider {
 public:
  virtual ~IExternalsPriorProvider() = default;
  virtual bool positionPrior(const std::uint64_t& image, Measurement3& prior) const = 0;
  virtual void setPositionWeight(const std::uint64_t& image, double weight) = 0;
  virtual double gpsOutlierProbability() const = 0;
  virtual double imuOutlierProbability() const = 0;
  virtual std::optional<double> gpsCauchyScale() const = 0;
  virtual std::optional<double> imuCauchyScale() const = 0;
  virtual bool rotationPrior(const std::uint64_t& image, Measurement3& prior) const = 0;
  virtual void setRotationWeight(const std::uint64_t& image, double weight) = 0;
  // The GPS error model's name for the GPS Cauchy scale.
  std::optional<double> gpsCauchyLossScale() const { return gpsCauchyScale(); }
};

// Masks are bit sets over a transform's parameters: 0x01, 0x02, 0x04 translation, 0x10, 0x20,
// 0x40 rotation angles, 0x100 scale. A set bit marks a free parameter.
class IExternalsBiasProvider {
 public:
  virtual ~IExternalsBiasProvider() = default;
  virtual bool translationMask(const std::uint64_t& key, int& mask) const = 0;
  virtual bool translationBias(const std::uint64_t& key, RigidTransform& bias) const = 0;
  virtual void setTranslationBias(const std::uint64_t& key, const RigidTransform& bias) = 0;
  virtual bool rotationMask(const std::uint64_t& key, int& mask) const = 0;
  virtual bool leverArmOptimised(const std::uint64_t& key) const = 0;
  virtual bool blockRotationOptimised(const std::uint64_t& key) const = 0;
  virtual bool rotationBias(const std::uint64_t& key, RigidTransform& bias) const = 0;
  virtual bool geoCorrectionPrior(const std::uint64_t& key, Measurement3& prior) const = 0;
  virtual void setRotationBias(const std::uint64_t& key, const RigidTransform& bias) = 0;
  // The GPS error model's names for the two masks: the bias transform's free parameters, and the
  // lever arm's (bits 0 to 2) with the boresight's.
  bool biasMask(const std::uint64_t& key, int& mask) const { return translationMask(key, mask); }
  bool leverArmMask(const std::uint64_t& key, int& mask) const { return rotationMask(key, mask); }
  // Its names for the two write-backs: the bias transform, and the lever arm with the boresight.
  void setBias(const std::uint64_t& key, const RigidTransform& bias) { setTranslationBias(key, bias); }
  void setLeverArm(const std::uint64_t& key, const RigidTransform& leverArm) { setRotationBias(key, leverArm); }
};

// The pose of a rig camera relative to its rig's reference camera.
struct RigRelative {
  Eigen::Vector3d angles = Eigen::Vector3d::Zero();
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  Eigen::Vector3d angleAccuracy = Eigen::Vector3d::Zero();
  Eigen::Vector3d translationAccuracy = Eigen::Vector3d::Zero();
};

class IRigProvider {
 public:
  virtual ~IRigProvider() = default;
  virtual bool isFree(const std::uint64_t& image) const = 0;
  virtual std::int64_t referenceImage(const std::uint64_t& image) const = 0;
  virtual std::vector<std::uint64_t> tiedImages(const std::uint64_t& reference) const = 0;
  virtual std::int64_t rigIndex(const std::uint64_t& image) const = 0;
  virtual std::int64_t rigCameraIndex(const std::uint64_t& image) const = 0;
  // 0 relative held fixed, 1 rotation optimised, 2 rotation and translation optimised.
  virtual std::int32_t relativeOptimisation(const std::uint64_t& image) const = 0;
  virtual bool rigRelatives(const std::uint64_t& rig, std::vector<RigRelative>& relatives) const = 0;
  virtual bool setRigRelative(const std::uint64_t& rig, const std::uint64_t& index, const RigRelative& relative) = 0;
  // The bundle adjuster's names: a camera whose pose is its own, the camera it follows, its rig,
  // its index in its rig, and the write-back of a rig-relative pose.
  bool isPoseFree(const std::uint64_t& image) const { return isFree(image); }
  std::int64_t referenceCamera(const std::uint64_t& image) const { return referenceImage(image); }
  std::int64_t rigId(const std::uint64_t& image) const { return rigIndex(image); }
  std::int64_t indexInRig(const std::uint64_t& image) const { return rigCameraIndex(image); }
  bool setRelativePose(const std::uint64_t& rig, const std::uint64_t& index, const RigRelative& relative) {
    return setRigRelative(rig, index, relative);
  }

  // False when the image is in no rig.
  bool rigPosition(const std::uint64_t& image, std::int64_t& rig, std::int64_t& index) const {
    const std::int64_t r = rigId(image);
    const std::int64_t i = indexInRig(image);
    if (r == -1 || i == -1) return false;
    rig = r;
    index = i;
    return true;
  }
};

class ISensorPriorProvider {
 public:
  virtual ~ISensorPriorProvider() = default;
  virtual bool sensorPrior(const std::uint64_t& sensor, MeasurementN& prior) const = 0;
};

struct ScaleConstraintRecord {
  double distance = 0;
  double accuracy = 0;
  double weight = 1;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

struct OrientationConstraintRecord {
  Eigen::Vector3d direction = Eigen::Vector3d::UnitZ();
  double accuracy = 0;  // standard deviation
  double weight = 1;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

class ITrackConstraintProvider {
 public:
  virtual ~ITrackConstraintProvider() = default;
  virtual bool controlPointPrior(const std::uint64_t& track, Measurement3& prior, int& mask) const = 0;
  virtual void setControlPointWeight(const std::uint64_t& track, double weight) = 0;
  virtual std::vector<ScaleConstraintRecord> scaleConstraints() const = 0;
  virtual void setScaleConstraintWeight(const std::uint64_t& index, double weight) = 0;
  virtual std::vector<OrientationConstraintRecord> orientationConstraints() const = 0;
  virtual void setOrientationConstraintWeight(const std::uint64_t& index, double weight) = 0;
};

}  // namespace kwarel::calibration::bundle
