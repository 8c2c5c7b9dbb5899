#pragma once

// Base of every measurement kind of the bundle: a model adds its residual blocks to the EM
// problem under one group number, carries its weight and robust loss, and owns the noise
// distribution and expectation callback of its group.

#include <ceres/loss_function.h>
#include <ceres/ordered_groups.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "kwarel_calibration_optimization/EMProblem.h"
#include "kwarel_calibration_optimization/ErrorDistribution.h"

namespace kwarel::calibration::bundle {

using ParameterOrdering = ceres::OrderedGroups<double*>;

// Elimination groups of the Schur solvers: points first, then the camera side.
inline constexpr int kPointEliminationGroup = 0;
inline constexpr int kCameraEliminationGroup = 1;

// Weight of a residual of squared norm s under a Cauchy loss: rho(s) / s within [0, 1], and 1
// where rho(s) is not positive (s = 0 included).
double cauchyWeight(const ceres::LossFunction& cauchy, double s);

// A model's weight change from oldWeight to newWeight keeps its noise bounds and outlier density
// consistent: the lower bound scales by (old / new)², the density by (new / old)^densityPower.
// A new weight of 0 is refused with "Cannot set a weight of 0.0 for <model>.".
void rescaleForWeight(const char* model, double oldWeight, double newWeight, double& lowerBound,
                      optimization::ErrorDistribution& distribution, int densityPower);

namespace common {
class ErrorModel;
}

// A loss the problem may own around a model's shared wrapper, which it must never own.
ceres::LossFunction* wrapperHolder(const common::ErrorModel& model);

namespace common {

class ErrorModel {
 public:
  explicit ErrorModel(double weight);
  ErrorModel(const ErrorModel&) = delete;
  ErrorModel& operator=(const ErrorModel&) = delete;

  // Rebuilds the wrapped loss w² · loss (w² · s without loss); blocks already in a problem see
  // the change at once.
  virtual void updateLoss();
  virtual void setLoss(std::shared_ptr<ceres::LossFunction> loss);
  virtual ~ErrorModel();
  virtual int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) = 0;
  virtual optimization::ErrorDistribution* errorDistribution() = 0;
  virtual optimization::EMProblem::ExpectationCallback* expectationCallback() = 0;
  virtual void setWeight(double weight);

  double weight;
  int residualCount = 0;  // residual blocks of the last addToProblem
  std::string name;       // the group name the adjuster gives the model
  std::shared_ptr<ceres::LossFunction> loss;  // empty: plain squares
  // The wrapper residual blocks refer to; it must outlive every problem that uses it, and may
  // enter a problem only inside a loss that does not own it.
  std::unique_ptr<ceres::LossFunctionWrapper> lossWrapper;
};

// Models whose measurements are image observations of tracks.
class TrackErrorModel : public ErrorModel {
 public:
  using ErrorModel::ErrorModel;
  virtual std::uint64_t numberOfOptimisedPoints() const = 0;
  virtual std::uint64_t numberOfFixedCameraObservations() const = 0;
};

// Each residual counts with the square of its weight, and the inlier probability is the square
// root of the plain one: for groups whose weights multiply the residual itself.
template <class Noise>
class ErrorDistributionRootSquared : public optimization::ErrorDistributionGeneric<Noise> {
 public:
  using optimization::ErrorDistributionGeneric<Noise>::ErrorDistributionGeneric;
  void accumulate(const Eigen::VectorXd& residual, double weight) override {
    optimization::ErrorDistributionGeneric<Noise>::accumulate(residual, weight * weight);
  }
  double inlierProbability(const Eigen::VectorXd& residual) const override {
    return std::sqrt(optimization::ErrorDistributionGeneric<Noise>::inlierProbability(residual));
  }
};

}  // namespace common
}  // namespace kwarel::calibration::bundle
