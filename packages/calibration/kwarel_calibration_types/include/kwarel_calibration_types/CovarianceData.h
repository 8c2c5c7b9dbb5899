#pragma once

// Uncertainty blocks of a calibration and the movable container that hands them over.

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kwarel::calibration {

// One uncertainty block, keyed by camera, sensor or track identifiers.
struct CovarianceData {
  std::map<uint64_t, Eigen::MatrixXd> cameraPoseCovariances;
  std::map<uint64_t, Eigen::Vector3d> cameraPositionDeviations;
  std::map<uint64_t, Eigen::Vector3d> cameraOrientationDeviations;
  std::map<uint64_t, Eigen::MatrixXd> sensorCovariances;
  std::map<uint64_t, Eigen::VectorXd> sensorDeviations;
  std::map<uint64_t, Eigen::MatrixXd> rigRelativeCovariances;
  std::map<int64_t, Eigen::Matrix3d> trackCovariances;
  std::map<uint64_t, double> cameraReprojectionErrors;
  std::vector<uint64_t> cameraIds;
  std::vector<uint64_t> sensorIds;
};

// Owns the optional relative and absolute blocks; movable, not copyable.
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
  bool hasRecord() const { return impl_ != nullptr; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kwarel::calibration
