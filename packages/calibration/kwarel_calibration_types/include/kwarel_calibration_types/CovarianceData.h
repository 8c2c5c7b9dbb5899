#pragma once

// Uncertainty blocks of a calibration and the movable container that hands them over.

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kwarel::calibration {

struct PointCovariance {
  uint64_t position = 0;  // in the caller's list of point track ids
  Eigen::Matrix3d covariance = Eigen::Matrix3d::Zero();
};

// One uncertainty block, keyed by camera, sensor or track identifiers.
struct CovarianceData {
  // The bundle's uncertainties: internals by sensor, the parameter ids of each sensor block,
  // externals by camera, the parameter ids of each camera block, lever arm and IMU bias by
  // sensor, rig relatives by (rig, index), free and constrained points, and sensor-camera
  // cross-covariances (rows internals, columns externals).
  std::map<uint64_t, Eigen::MatrixXd> internalsCovariances;
  std::map<uint64_t, std::vector<int>> internalsParameterIds;
  std::map<uint64_t, Eigen::MatrixXd> externalsCovariances;
  std::map<uint64_t, std::vector<int>> externalsParameterIds;
  std::map<uint64_t, Eigen::MatrixXd> leverArmCovariances;
  std::map<uint64_t, Eigen::MatrixXd> imuBiasCovariances;
  std::map<std::pair<uint64_t, uint64_t>, Eigen::MatrixXd> rigCovariances;
  std::vector<PointCovariance> freePointCovariances;
  std::vector<PointCovariance> constrainedPointCovariances;
  std::map<std::pair<uint64_t, uint64_t>, Eigen::MatrixXd> sensorCameraCovariances;

  // Points of the tracks and of the control tracks (by control-track index).
  std::map<int64_t, Eigen::Matrix3d> trackCovariances;
  std::map<int64_t, Eigen::Matrix3d> controlPointCovariances;
  std::vector<uint64_t> cameraIds;
  std::vector<uint64_t> sensorIds;
};

// Owns the optional relative and absolute blocks; movable, not copyable.
struct CovarianceDataContainerTestAccess;

class CovarianceDataContainer {
 public:
  CovarianceDataContainer();
  CovarianceDataContainer(std::optional<CovarianceData>&& relative, std::optional<CovarianceData>&& absolute);
  CovarianceDataContainer(CovarianceDataContainer&&) noexcept;
  CovarianceDataContainer& operator=(CovarianceDataContainer&&) noexcept;
  CovarianceDataContainer(const CovarianceDataContainer&) = delete;
  CovarianceDataContainer& operator=(const CovarianceDataContainer&) = delete;
  ~CovarianceDataContainer();

  // Valid only while the container holds a record (not moved from).
  const std::optional<CovarianceData>& absoluteUncertainties() const;
  const std::optional<CovarianceData>& relativeUncertainties() const;
  std::optional<CovarianceData>& absoluteUncertainties();
  std::optional<CovarianceData>& relativeUncertainties();

 private:
  friend struct CovarianceDataContainerTestAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kwarel::calibration
