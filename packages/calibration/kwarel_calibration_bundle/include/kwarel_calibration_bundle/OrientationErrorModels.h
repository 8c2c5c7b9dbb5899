#pragma once

// Camera orientations against the angles the inertial unit recorded, and directions between
// control points against given directions.

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/DiagonalDistribution.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/GPSErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"

namespace kwarel::calibration::bundle {

// Angles (omega, phi, kappa) of a world-to-camera matrix D = Rx Ry Rz.
template <class T>
Eigen::Matrix<T, 3, 1> anglesOfRotation(const Eigen::Matrix<T, 3, 3>& d) {
  using std::atan2;
  using std::sqrt;
  return {atan2(-d(1, 2), d(2, 2)), atan2(d(0, 2), sqrt(d(1, 2) * d(1, 2) + d(2, 2) * d(2, 2))),
          atan2(-d(0, 1), d(0, 0))};
}

// Weight of a prior's residual from its group's Cauchy loss (when set) and its inlier
// probability (when outliers are modelled).
double priorResidualWeight(const ceres::LossFunction* cauchy, double outlierProbability,
                           const optimization::ErrorDistribution& distribution, const Eigen::VectorXd& residual);

namespace IMU {

using IMUDistribution = common::ErrorDistributionRootSquared<GaussNoiseDiagonal<double, 3>>;

// Angles of D = Qᵀ R(measured), Q = R(offset) R(camera) R(bias), over the recorded accuracies
// (1 while absolute residuals are asked for). With a pose block of the centre only, the camera
// angles are its stored ones.
struct CostFunctionIMU {
  Measurement3 measurement;
  const bool* absoluteResiduals = nullptr;
  bool storedAngles = false;
  Eigen::Vector3d cameraAngles = Eigen::Vector3d::Zero();

  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    const T* c = parameters[0];
    const T* o = parameters[1];
    const T* b = parameters[2];
    const Eigen::Matrix<T, 3, 3> camera =
        storedAngles ? rotationFromAngles(T(cameraAngles[0]), T(cameraAngles[1]), T(cameraAngles[2])).transpose().eval()
                     : rotationFromAngles(c[0], c[1], c[2]).transpose().eval();
    const Eigen::Matrix<T, 3, 3> q = rotationFromAngles(o[0], o[1], o[2]).transpose() * camera *
                                     rotationFromAngles(b[0], b[1], b[2]).transpose();
    const Eigen::Matrix<T, 3, 3> measured =
        rotationFromAngles(T(measurement.mean[0]), T(measurement.mean[1]), T(measurement.mean[2])).transpose();
    const Eigen::Matrix<T, 3, 1> angles = anglesOfRotation<T>(q.transpose() * measured);
    const bool absolute = absoluteResiduals != nullptr && *absoluteResiduals;
    for (int i = 0; i < 3; ++i) residuals[i] = angles[i] / T(absolute ? 1.0 : measurement.covariance(i, i));
    return true;
  }
};

class ProbabilityCallbackIMU : public optimization::EMProblem::ExpectationCallback {
 public:
  // The externals type tells the callback how the camera's block is read, as the residuals read
  // it (a Position block holds no angles: the stored ones serve).
  ProbabilityCallbackIMU(IExternalsPriorProvider* priors, CameraEntryMap* cameras, OptimExtType extType,
                         BiasBlock* bias, BiasBlock* offset)
      : priors_(priors), cameras_(cameras), extType_(extType), bias_(bias), offset_(offset) {}
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  IExternalsPriorProvider* priors_;
  CameraEntryMap* cameras_;
  OptimExtType extType_;
  BiasBlock* bias_;
  BiasBlock* offset_;
};

class IMUErrorModel : public common::ErrorModel {
 public:
  IMUErrorModel(std::vector<std::uint64_t> cameraIds, OptimExtType extType, CameraEntryMap* cameras, BiasBlock* bias,
                BiasBlock* offset, double weight, IExternalsPriorProvider* priors);
  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;
  void setAbsoluteResiduals(bool absolute) { absoluteResiduals = absolute; }
  // The measurement screening refits this distribution on the absolute residuals.
  IMUDistribution& distribution() { return distribution_; }

 private:
  CameraEntryMap* cameras_;
  std::vector<std::uint64_t> cameraIds_;
  OptimExtType extType_;
  bool absoluteResiduals = false;
  BiasBlock* bias_;
  BiasBlock* offset_;
  IExternalsPriorProvider* priors_;
  IMUDistribution distribution_;
  ProbabilityCallbackIMU callback_;
};

CostFunctionIMU makeIMUFunctor(const Measurement3& m, const bool* absolute, const BundleCameraEntry& entry,
                               OptimExtType type);

}  // namespace IMU

namespace orientation {

// (1 − d·u) / max(σ, 0.001), d the constraint's direction and u the direction from the first
// point to the second, each normalised unless of length 0.
struct CostFunctionOrientation {
  OrientationConstraintRecord constraint;
  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    using std::sqrt;
    Eigen::Matrix<T, 3, 1> u(parameters[1][0] - parameters[0][0], parameters[1][1] - parameters[0][1],
                             parameters[1][2] - parameters[0][2]);
    const T length = sqrt(u.squaredNorm());
    if (length > T(0)) u /= length;
    Eigen::Vector3d d = constraint.direction;
    if (d.norm() > 0) d.normalize();
    residuals[0] = (T(1) - (T(d[0]) * u[0] + T(d[1]) * u[1] + T(d[2]) * u[2])) /
                   T(std::max(constraint.accuracy, 0.001));
    return true;
  }
};

struct OrientationTraits {
  using Record = OrientationConstraintRecord;
  using Functor = CostFunctionOrientation;
  static constexpr const char* kModel = "OrientationErrorModel";
  static std::vector<Record> records(const ITrackConstraintProvider& p) { return p.orientationConstraints(); }
  static void setWeight(ITrackConstraintProvider& p, std::uint64_t i, double w) {
    p.setOrientationConstraintWeight(i, w);
  }
};

using OrientationDistribution = PointPairDistribution;
using ProbabilityCallbackOrientation = PointPairCallback<OrientationTraits>;
using OrientationErrorModel = PointPairErrorModel<OrientationTraits>;

}  // namespace orientation
}  // namespace kwarel::calibration::bundle
