#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel {

class AbstractCamera;

enum class ShutterModel : int32_t {
  GlobalShutter = 0,
  RollingShutterLinear = 1,
  RollingShutterLinearIMU = 2,
  RollingShutterGeneral = 3,  // a value without a model
};

// Jacobian carriers: fixed room for 9 columns plus the column count; resizing allocates nothing.
using Jacobian3xN = Eigen::Matrix<double, 3, Eigen::Dynamic, Eigen::ColMajor, 3, 9>;
using Jacobian2xN = Eigen::Matrix<double, 2, Eigen::Dynamic, Eigen::ColMajor, 2, 9>;
using Jacobian2x3 = Eigen::Matrix<double, 2, 3>;

// Pose model of one image. Parameters 0-2 are omega, phi, kappa, 3-5 the camera centre at
// normalised row time 0; x_cam = M^T (X - c), M the camera-to-world matrix of `rotation`.
// Times t are normalised row times 2 row / (height - 1) - 1.
class CameraExternals {
 public:
  explicit CameraExternals(ShutterModel model);
  CameraExternals(const CameraExternals&) = default;
  CameraExternals& operator=(const CameraExternals&) = delete;
  virtual ~CameraExternals();

  virtual std::unique_ptr<CameraExternals> clone() const = 0;
  virtual const double* parameters() const = 0;
  virtual int numberOfParameters() const = 0;
  virtual std::vector<int> parameterIds(OptimExtType which) const = 0;
  virtual Eigen::Vector3d positionAt(double t) const;
  virtual Eigen::Vector3d readoutDisplacement() const;
  virtual bool poseAt(double t, Eigen::Vector3d& position, Rotation& rotation, bool ignoreMotion) const = 0;
  virtual void setParameters(const double* values, OptimExtType which, bool updatePose);
  virtual void applyTransform(const RigidTransform& transform);
  // The scene transforms' name for it: moves the pose (and a rolling shutter's readout end) by
  // the similarity transform.
  void applyRigidTransform(const RigidTransform& transform) { applyTransform(transform); }
  virtual bool solveCaptureTime(const AbstractCamera& internals, const Eigen::Vector3d& X, double& t) const;
  virtual void rayToReference(Eigen::Vector3d& ray, double t) const;
  virtual void pointToReference(Eigen::Vector2d& normalisedPoint, double t) const;
  virtual void rayFromReference(Eigen::Vector3d& ray, double t) const;
  virtual void pointFromReference(Eigen::Vector2d& normalisedPoint, double t) const;
  virtual void projectNormalized(const Eigen::VectorXd* override, OptimExtType which, const Eigen::Vector3d& X,
                                 double t, Jacobian2xN* dParams, Jacobian2x3* dPoint,
                                 Eigen::Vector3d& camPoint) const = 0;
  // rigPose: omega_r, phi_r, kappa_r and the camera's offset in the reference camera frame.
  // rigKind: 0 no rig columns, 1 three angle columns, 2 angles and offset.
  virtual void worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose, int rigKind,
                                  const Eigen::Vector3d& X, double t, Jacobian3xN* dParams, Jacobian3xN* dRig,
                                  Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) const = 0;
  virtual void worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                             Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut,
                             Eigen::Vector3d& camPoint) const = 0;
  virtual void print(std::ostream& stream) const;
  virtual bool isEqual(const CameraExternals& other) const;
  virtual double* mutableParameters() = 0;

  void updatePoseFromParameters();
  // Copy the rotation's angles or the position into the pose parameters; with `rebuild` the
  // pose follows at once.
  void setRotation(const Rotation& rotation, bool rebuild);
  void setPosition(const Eigen::Vector3d& position, bool rebuild);
  // The rig steps' names for the two.
  void setRotationParameters(const Rotation& rotation, bool rebuild) { setRotation(rotation, rebuild); }
  void setPositionParameters(const Eigen::Vector3d& position, bool rebuild) { setPosition(position, rebuild); }
  // The mirror of setParameters: the selected part of the parameter block into out.
  void getParameters(double* out, OptimExtType which) const;

  int32_t shutterModel() const { return shutterModel_; }
  bool hasMotion() const { return hasMotion_; }
  const Rotation& rotation() const { return rotation_; }
  const Eigen::Vector3d& position() const { return position_; }

 protected:
  int32_t shutterModel_;
  bool hasMotion_;
  Rotation rotation_;
  Eigen::Vector3d position_ = Eigen::Vector3d::Zero();
};

std::ostream& operator<<(std::ostream& stream, const CameraExternals& externals);

// The whole image is exposed at one instant: six parameters, no motion.
class GlobalShutter : public CameraExternals {
 public:
  GlobalShutter();
  GlobalShutter(const GlobalShutter&) = default;

  std::unique_ptr<CameraExternals> clone() const override;
  const double* parameters() const override { return parameters_; }
  int numberOfParameters() const override { return 6; }
  std::vector<int> parameterIds(OptimExtType which) const override;
  bool poseAt(double t, Eigen::Vector3d& position, Rotation& rotation, bool ignoreMotion) const override;
  void projectNormalized(const Eigen::VectorXd* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                         Jacobian2xN* dParams, Jacobian2x3* dPoint, Eigen::Vector3d& camPoint) const override;
  void worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose, int rigKind,
                          const Eigen::Vector3d& X, double t, Jacobian3xN* dParams, Jacobian3xN* dRig,
                          Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) const override;
  void worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                     Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut, Eigen::Vector3d& camPoint) const override;
  double* mutableParameters() override { return parameters_; }

 private:
  double parameters_[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace kwarel
