/*
 * Turns image observations into two-angle residuals and ties them to one expectation-maximisation
 * group. The functor moves a point into the camera frame and compares angles there; it is
 * templated so that Ceres can differentiate it. The model owns the group's noise distribution and
 * callback, while cameras, tracks and rigs are borrowed and must outlive it. The callback reaches
 * the group's state through its pointer to the model.
 */
#pragma once

// Image observations measured as directions: the angles of the direction to the point against
// those of the observed pixel's ray, over the angle one pixel standard deviation spans there.

#include <ceres/cost_function_to_functor.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration::bundle {

std::string optimExtTypeShortName(OptimExtType type);

class CostFunctorBearingVector {
 public:
  CostFunctorBearingVector(const CalibCamera& camera, const Eigen::Vector2d& pixel, double sigma);

  template <class T>
  bool operator()(const T* pose, const T* point, T* residuals) const {
    using std::atan2;
    using std::sqrt;
    T v[3];
    // A failed transform is passed on as false, so Ceres discards this evaluation instead of using
    // an unset v.
    if (!toCamera_(pose, point, v)) return false;
    const T norm2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    // The guard avoids a division by zero for a point at the camera centre; otherwise scaling to
    // unit length leaves both angles unchanged.
    if (norm2 > T(0)) {
      const T norm = sqrt(norm2);
      for (T& c : v) c /= norm;
    }
    // With bearing (0.1, 0, 1), sigma 0.001 and a camera-frame point (0, 0, 5), this gives (π/2 −
    // atan2(1, 0.1)) / 0.001 ≈ 99.7, and the second residual is 0.
    residuals[0] = (atan2(v[2], v[0]) - T(std::atan2(bearing_.z(), bearing_.x()))) / T(sigma_);
    residuals[1] = (atan2(v[1], v[2]) - T(std::atan2(bearing_.y(), bearing_.z()))) / T(sigma_);
    return true;
  }

 private:
  Eigen::Vector3d bearing_;
  ceres::CostFunctionToFunctor<3, 6, 3> toCamera_;
  double sigma_ = 1;
};

using BearingDistribution = optimization::ErrorDistributionGeneric<GaussNoise<double, 2>>;
// Declared early because the callback points to the model, while the model holds the callback by
// value and so needs its full definition first.
class BearingVectorErrorModel;

class BearingVectorCallback : public optimization::EMProblem::ExpectationCallback {
 public:
  explicit BearingVectorCallback(BearingVectorErrorModel* model) : model_(model) {}
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  BearingVectorErrorModel* model_;
};

class BearingVectorErrorModel : public common::TrackErrorModel {
 public:
  BearingVectorErrorModel(std::vector<ObservationPair> observations, OptimExtType extType,
                          InternalsTypes internalsTypes, CameraEntryMap* cameras, TrackMap* tracks,
                          const IRigProvider* rigs);
  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;
  std::uint64_t numberOfOptimisedPoints() const override { return optimisedPoints_; }
  std::uint64_t numberOfFixedCameraObservations() const override { return fixedCameraObservations_; }

 private:
  friend class BearingVectorCallback;
  std::vector<ObservationPair> observations_;
  OptimExtType extType_;
  InternalsTypes internalsTypes_;
  CameraEntryMap* cameras_;
  TrackMap* tracks_;
  // Raw pointers that the model does not delete; they are valid only while the owner of the
  // functors lives.
  std::vector<const CostFunctorBearingVector*> functors_;
  const IRigProvider* rigs_;
  std::uint64_t optimisedPoints_ = 0;
  std::uint64_t fixedCameraObservations_ = 0;
  BearingDistribution distribution_;
  BearingVectorCallback callback_;
};

std::map<std::uint64_t, std::shared_ptr<BearingVectorErrorModel>> createBearingVectorErrorModels(
    OptimExtType extType, const InternalsTypes& internalsTypes, CameraEntryMap* cameras, TrackMap* tracks,
    const IRigProvider* rigs, const IProjectionInfoProvider& provider);

}  // namespace kwarel::calibration::bundle
