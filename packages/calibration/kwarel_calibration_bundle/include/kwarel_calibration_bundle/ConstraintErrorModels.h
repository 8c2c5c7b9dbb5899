#pragma once

// Control points, scale constraints, the scale gauge of a free block and the priors on internals,
// lever arm and rig relative translations.

#include <Eigen/Core>
#include <ceres/dynamic_autodiff_cost_function.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/DiagonalDistribution.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"

namespace kwarel::calibration::bundle {

// Smallest standard deviation a constraint residual divides by.
inline constexpr double kMinConstraintSigma = 0.001;

namespace GCP {

// Surveyed position minus the point, per axis over its standard deviation; axes whose mask bit
// (1 x, 2 y, 4 z) is clear give 0.
struct CostFunctionGCP {
  int mask = 7;
  Measurement3 measurement;
  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    const T* p = parameters[0];
    for (int i = 0; i < 3; ++i)
      residuals[i] = (mask & (1 << i)) != 0 ? (T(measurement.mean[i]) - p[i]) / T(measurement.covariance(i, i)) : T(0);
    return true;
  }
};

using GCPDistribution = common::ErrorDistributionRootSquared<GaussNoiseDiagonal<double, 3>>;

class ProbabilityCallbackGCP : public optimization::EMProblem::ExpectationCallback {
 public:
  ProbabilityCallbackGCP(ITrackConstraintProvider* provider, TrackMap* tracks) : provider_(provider), tracks_(tracks) {}
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  ITrackConstraintProvider* provider_;
  TrackMap* tracks_;
};

class GCPErrorModel : public common::ErrorModel {
 public:
  GCPErrorModel(ITrackConstraintProvider* provider, TrackMap* tracks, double weight, double outlierFactor);
  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;

 private:
  ITrackConstraintProvider* provider_;
  TrackMap* tracks_;
  GCPDistribution distribution_;
  ProbabilityCallbackGCP callback_;
};

}  // namespace GCP

// Constraints between two control-point tracks (scale, orientation): one residual per constraint
// whose two tracks are present, over both points, with one-dimensional noise; the expectation
// step writes each constraint's weight back to the provider.
using PointPairDistribution = common::ErrorDistributionRootSquared<GaussNoise<double, 1>>;

template <class Traits>
class PointPairCallback : public optimization::EMProblem::ExpectationCallback {
 public:
  PointPairCallback(ITrackConstraintProvider* provider, TrackMap* tracks) : provider_(provider), tracks_(tracks) {}
  bool operator()(optimization::ErrorDistribution* distribution) override {
    const auto records = Traits::records(*provider_);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto a = tracks_->find(records[i].first);
      const auto b = tracks_->find(records[i].second);
      if (a == tracks_->end() || b == tracks_->end()) continue;
      const typename Traits::Functor f{records[i]};
      const double* blocks[2] = {a->second.parameters(), b->second.parameters()};
      Eigen::VectorXd r(1);
      f(blocks, r.data());
      const double m = distribution->inlierProbability(r);
      Traits::setWeight(*provider_, i, m * m);
    }
    return false;
  }

 private:
  ITrackConstraintProvider* provider_;
  TrackMap* tracks_;
};

template <class Traits>
class PointPairErrorModel : public common::ErrorModel {
 public:
  PointPairErrorModel(ITrackConstraintProvider* provider, TrackMap* tracks, double weight, double outlierFactor)
      : ErrorModel(weight), provider_(provider), tracks_(tracks), callback_(provider, tracks) {
    distribution_.noise.minVariance = 0.01 / (weight * weight);
    distribution_.noise.maxVariance = 1e20;
    distribution_.setOutlierDensity(weight * outlierFactor);
  }
  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override {
    int count = 0;
    ceres::LossFunction* holder = nullptr;
    for (const auto& record : Traits::records(*provider_)) {
      const auto a = tracks_->find(record.first);
      const auto b = tracks_->find(record.second);
      if (a == tracks_->end() || b == tracks_->end()) continue;
      auto* cost = new ceres::DynamicAutoDiffCostFunction<typename Traits::Functor, 4>(
          new typename Traits::Functor{record});
      cost->AddParameterBlock(3);
      cost->AddParameterBlock(3);
      cost->SetNumResiduals(1);
      if (holder == nullptr) holder = wrapperHolder(*this);
      double* p = a->second.parameters();
      double* q = b->second.parameters();
      optimization::addWeightedResidualBlock(problem, cost, holder, group, std::sqrt(record.weight), p, q);
      // A residual linking two points must not link two eliminated blocks.
      for (double* block : {p, q}) {
        ordering.Remove(block);
        ordering.AddElementToGroup(block, kCameraEliminationGroup);
      }
      ++count;
    }
    residualCount = count;
    return count;
  }
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double x) override {
    rescaleForWeight(Traits::kModel, weight, x, distribution_.noise.minVariance, distribution_, 1);
    weight = x;
    updateLoss();
  }

 private:
  ITrackConstraintProvider* provider_;
  TrackMap* tracks_;
  PointPairDistribution distribution_;
  PointPairCallback<Traits> callback_;
};

namespace scale {

// (|Q − P| − distance) / max(σ, kMinConstraintSigma) over the two points, floored as the
// orientation residual is: an accuracy of 0 would give an infinite (or not-a-number) residual and
// spoil the whole solve, and one below the floor (or negative) would weigh a constraint past any
// accuracy a measured length can have.
struct CostFunctionScale {
  ScaleConstraintRecord constraint;
  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    using std::sqrt;
    const T dx = parameters[1][0] - parameters[0][0];
    const T dy = parameters[1][1] - parameters[0][1];
    const T dz = parameters[1][2] - parameters[0][2];
    const double sigma = std::max(constraint.accuracy, kMinConstraintSigma);
    residuals[0] = (sqrt(dx * dx + dy * dy + dz * dz) - T(constraint.distance)) / T(sigma);
    return true;
  }
};

struct ScaleTraits {
  using Record = ScaleConstraintRecord;
  using Functor = CostFunctionScale;
  static constexpr const char* kModel = "ScaleErrorModel";
  static std::vector<Record> records(const ITrackConstraintProvider& p) { return p.scaleConstraints(); }
  static void setWeight(ITrackConstraintProvider& p, std::uint64_t i, double w) { p.setScaleConstraintWeight(i, w); }
};

using ScaleDistribution = PointPairDistribution;
using ProbabilityCallbackScale = PointPairCallback<ScaleTraits>;
using ScaleErrorModel = PointPairErrorModel<ScaleTraits>;

}  // namespace scale

// The gauge residual d0 − |C2 − C1| of two camera centres read from their pose blocks.
struct CostFunctionScaleFix {
  double distance = 0;
  int centreOffset = 3;  // 0 for blocks of the centre only
  template <class T>
  bool operator()(T const* const* parameters, T* residuals) const {
    using std::sqrt;
    const T* a = parameters[0] + centreOffset;
    const T* b = parameters[1] + centreOffset;
    const T dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    residuals[0] = T(distance) - sqrt(dx * dx + dy * dy + dz * dz);
    return true;
  }
};

// Fixes the scale of a block by the stored distance of two cameras; false (nothing added) when
// the cameras share one stored position, since no distance can then be kept.
bool addScaleFixConstraint(std::uint64_t first, std::uint64_t second, OptimExtType type, std::uint32_t totalResiduals,
                           CameraEntryMap& cameras, optimization::EMProblem& problem, ParameterOrdering& ordering);

int rigOptimisationType(const IRigProvider* rigs, std::uint64_t camera);

int addLeverArmPrior(const IExternalsBiasProvider& provider, const CameraEntryMap& cameras, BiasBlock& leverArm,
                     optimization::EMProblem& problem, ParameterOrdering& ordering, double weight);
int addSensorPriors(const ISensorPriorProvider& provider, const InternalsTypes& internalsTypes,
                    const CameraEntryMap& cameras, const SensorGrouping& sensors, optimization::EMProblem& problem,
                    ParameterOrdering& ordering, double weight);
int addRigRelativePriors(const IRigProvider& rigs, const CameraEntryMap& cameras, optimization::EMProblem& problem,
                         ParameterOrdering& ordering, double weight);

}  // namespace kwarel::calibration::bundle
