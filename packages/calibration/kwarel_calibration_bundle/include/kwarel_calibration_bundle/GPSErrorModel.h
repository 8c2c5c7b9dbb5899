#pragma once

// Camera positions against the positions recorded by the GPS receiver, through a lever arm and
// a block-wide bias transform.

#include <ceres/jet.h>

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/DiagonalDistribution.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::bundle {

// Q = (Rx(a) Ry(b) Rz(c))ᵀ, the camera-to-world matrix of three angles; also over Jets.
template <class T>
Eigen::Matrix<T, 3, 3> rotationFromAngles(const T& a, const T& b, const T& c) {
  using std::cos;
  using std::sin;
  const T ca = cos(a), sa = sin(a), cb = cos(b), sb = sin(b), cc = cos(c), sc = sin(c);
  Eigen::Matrix<T, 3, 3> q;
  q << cb * cc, ca * sc + sa * sb * cc, sa * sc - ca * sb * cc,  //
      -cb * sc, ca * cc - sa * sb * sc, sa * cc + ca * sb * sc,  //
      sb, -sa * cb, ca * cb;
  return q;
}

namespace GPS {

using GPSDistribution = common::ErrorDistributionRootSquared<GaussNoiseDiagonal<double, 3>>;

// The recorded antenna position minus the one predicted from the pose, lever arm and bias, each
// component divided by its accuracy (by 1 while absolute residuals are asked for). A Position run's
// pose block holds the centre only: reading angles and centre from it would read past its three
// values, so the centre is read from its start and the angles are the camera's stored ones.
struct CostFunctionGPS {
  Measurement3 measurement;
  const bool* absoluteResiduals = nullptr;
  bool centreOnly = false;
  Eigen::Vector3d storedAngles = Eigen::Vector3d::Zero();

  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    const T* c = parameters[0];
    const T* lever = parameters[1];
    const T* g = parameters[2];
    Eigen::Matrix<T, 3, 1> centre;
    Eigen::Matrix<T, 3, 3> q;
    if (centreOnly) {
      centre << c[0], c[1], c[2];
      q = rotationFromAngles(T(storedAngles[0]), T(storedAngles[1]), T(storedAngles[2]));
    } else {
      centre << c[3], c[4], c[5];
      q = rotationFromAngles(c[0], c[1], c[2]);
    }
    const Eigen::Matrix<T, 3, 1> l(lever[0], lever[1], lever[2]);
    const Eigen::Matrix<T, 3, 1> antenna = centre + q * l;
    const Eigen::Matrix<T, 3, 1> p =
        g[6] * (rotationFromAngles(g[0], g[1], g[2]) * antenna) + Eigen::Matrix<T, 3, 1>(g[3], g[4], g[5]);
    const bool absolute = absoluteResiduals != nullptr && *absoluteResiduals;
    for (int i = 0; i < 3; ++i) {
      const double s = absolute ? 1.0 : measurement.covariance(i, i);
      residuals[i] = (T(measurement.mean[i]) - p[i]) / T(s);
    }
    return true;
  }
};

class ProbabilityCallbackGPS : public optimization::EMProblem::ExpectationCallback {
 public:
  ProbabilityCallbackGPS(IExternalsPriorProvider* priors, CameraEntryMap* cameras, OptimExtType extType,
                         BiasBlock* bias, BiasBlock* leverArm)
      : priors_(priors), cameras_(cameras), extType_(extType), bias_(bias), leverArm_(leverArm) {}
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  IExternalsPriorProvider* priors_;
  CameraEntryMap* cameras_;
  OptimExtType extType_;
  BiasBlock* bias_;
  BiasBlock* leverArm_;
};

class GPSErrorModel : public common::ErrorModel {
 public:
  GPSErrorModel(std::vector<std::uint64_t> cameraIds, OptimExtType extType, CameraEntryMap* cameras, BiasBlock* bias,
                BiasBlock* leverArm, double weight, IExternalsPriorProvider* priors, IExternalsBiasProvider* biasProvider);

  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;

  void setAbsoluteResiduals(bool absolute) { absoluteResiduals = absolute; }

 private:
  CameraEntryMap* cameras_;
  std::vector<std::uint64_t> cameraIds_;
  OptimExtType extType_;
  bool absoluteResiduals = false;
  BiasBlock* bias_;
  BiasBlock* leverArm_;
  IExternalsPriorProvider* priors_;
  IExternalsBiasProvider* biasProvider_;
  GPSDistribution distribution_;
  ProbabilityCallbackGPS callback_;
};

// Writes the adjusted bias, lever arm and boresight angles back to the provider.
class BiasUpdateCallBack : public optimization::EMProblem::MinimizationCallback {
 public:
  BiasUpdateCallBack(IExternalsBiasProvider* provider, const CameraEntryMap& cameras, BiasBlock* bias,
                     BiasBlock* leverArm, BiasBlock* boresight);
  void operator()() override;

 private:
  IExternalsBiasProvider* provider_;
  CameraEntryMap cameras_;
  BiasBlock* bias_;
  BiasBlock* leverArm_;
  BiasBlock* boresight_;
};

// Bits 0-2: the camera axes (rows of the world-to-camera matrix) shared, within 15°, by all but
// a tenth of the cameras.
int commonCameraAxes(const CameraEntryMap& cameras);

}  // namespace GPS

// Whether a group's present residuals, in metres (GPS) or radians (IMU), have a fitted variance
// above the threshold. One form per model class the group holds: GPS::GPSErrorModel and
// IMU::IMUErrorModel.
template <class Model>
bool hasWrongMeasurement(std::map<int, std::shared_ptr<common::ErrorModel>>& models, int group, double threshold,
                         optimization::EMProblem& problem, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration::bundle
