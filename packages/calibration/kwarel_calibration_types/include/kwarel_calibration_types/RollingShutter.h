#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CameraExternals.h"

namespace kwarel {

// Camera centre moves linearly during readout: O(t) = O + t D, D the half displacement
// (parameters 6-8), orientation fixed. Observations are moved between row poses at the
// transfer depth of 80 world units.
class RollingShutterLinear : public CameraExternals {
 public:
  RollingShutterLinear();
  RollingShutterLinear(const RollingShutterLinear&) = default;

  std::unique_ptr<CameraExternals> clone() const override;
  const double* parameters() const override { return parameters_; }
  int numberOfParameters() const override { return 9; }
  std::vector<int> parameterIds(OptimExtType which) const override;
  Eigen::Vector3d positionAt(double t) const override;
  Eigen::Vector3d readoutDisplacement() const override;
  bool poseAt(double t, Eigen::Vector3d& position, Rotation& rotation, bool ignoreMotion) const override;
  void setParameters(const double* values, OptimExtType which, bool updatePose) override;
  void applyTransform(const RigidTransform& transform) override;
  bool solveCaptureTime(const AbstractCamera& internals, const Eigen::Vector3d& X, double& t) const override;
  void rayToReference(Eigen::Vector3d& ray, double t) const override;
  void pointToReference(Eigen::Vector2d& normalisedPoint, double t) const override;
  void rayFromReference(Eigen::Vector3d& ray, double t) const override;
  void pointFromReference(Eigen::Vector2d& normalisedPoint, double t) const override;
  // Not available for rolling shutters: throws std::runtime_error("Not implemented").
  void projectNormalized(const Eigen::VectorXd* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                         Jacobian2xN* dParams, Jacobian2x3* dPoint, Eigen::Vector3d& camPoint) const override;
  void worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose, int rigKind,
                          const Eigen::Vector3d& X, double t, Jacobian3xN* dParams, Jacobian3xN* dRig,
                          Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) const override;
  void worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                     Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut, Eigen::Vector3d& camPoint) const override;
  void print(std::ostream& stream) const override;
  double* mutableParameters() override { return parameters_; }

 protected:
  // World units from the camera at which the observed scene point is taken to lie.
  static constexpr double kTransferDepth = 80.0;

  explicit RollingShutterLinear(ShutterModel model);
  // RS_x, RS_y, RS_z: half the displacement over the readout.
  Eigen::Vector3d halfDisplacement() const { return {parameters_[6], parameters_[7], parameters_[8]}; }
  void updateMotion();

  double parameters_[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// Angular-rate samples of an inertial unit turned into world-to-camera increments dA(t),
// the identity at the reference instant. Times in one unit; rates in radians per unit, camera axes.
class ImuRotationModel {
 public:
  double readoutTime = 0.0;
  double offset = 0.0;
  double sampleTime = 0.0;
  std::vector<Eigen::Vector3d> rates;
  uint64_t referenceSample = 0;
  double referenceFraction = 0.5;
  std::vector<Rotation> boundaryRotations;
  Rotation referenceBoundaryRotation;

  Rotation rotationAt(double t) const;
  Rotation rotationAtSample(uint64_t k, double f) const;
  Rotation increment(uint64_t i, double x) const;
  std::pair<uint64_t, double> samplePosition(double t) const;
  uint64_t sampleIndex(double t) const;
  double timeOfSample(uint64_t k, double f) const;
  double rowOfTime(const AbstractCamera& internals, double t) const;
  bool isEqual(const ImuRotationModel& other) const;

 private:
  friend class RollingShutterLinearIMU;
  // The same increments as world-to-camera matrices (the products are taken on matrices and
  // turned into a Rotation once).
  Eigen::Matrix3d incrementMatrix(uint64_t i, double x) const;
  Eigen::Matrix3d matrixAtSample(uint64_t k, double f) const;
  Eigen::Matrix3d matrixAt(double t) const;
};

class RollingShutterLinearIMU : public RollingShutterLinear {
 public:
  RollingShutterLinearIMU();
  RollingShutterLinearIMU(const RollingShutterLinearIMU&) = default;

  std::unique_ptr<CameraExternals> clone() const override;
  bool poseAt(double t, Eigen::Vector3d& position, Rotation& rotation, bool ignoreMotion) const override;
  bool solveCaptureTime(const AbstractCamera& internals, const Eigen::Vector3d& X, double& t) const override;
  void pointToReference(Eigen::Vector2d& normalisedPoint, double t) const override;
  void pointFromReference(Eigen::Vector2d& normalisedPoint, double t) const override;
  // The linear model's Jacobian routines with the increment of time t applied last.
  void worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose, int rigKind,
                          const Eigen::Vector3d& X, double t, Jacobian3xN* dParams, Jacobian3xN* dRig,
                          Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) const override;
  void worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                     Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut, Eigen::Vector3d& camPoint) const override;
  void print(std::ostream& stream) const override;
  bool isEqual(const CameraExternals& other) const override;

  ImuRotationModel imu;

 private:
  friend struct RollingShutterLinearIMUTestAccess;
  // Fraction of interval k inside [lo, hi] at which the point's row meets the row being read.
  static double solveCaptureFraction(const AbstractCamera& internals, const RollingShutterLinearIMU& model,
                                     const Eigen::Vector3d& P, uint64_t k, double lo, double hi, int depth);
};

}  // namespace kwarel
