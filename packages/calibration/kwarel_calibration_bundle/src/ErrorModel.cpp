/*
 * Keeps the robust loss and weight shared by the error models, and offers helpers for reweighting.
 * Residuals reach the loss through a wrapper whose content can be exchanged while its address
 * stays the same.
 */
#include "kwarel_calibration_bundle/ErrorModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kwarel::calibration::bundle {

// Gives rho(s) / s for a squared residual s: with scale 1 and s = 3, ln(4) / 3 is about 0.46. At s
// = 0 the early return avoids 0 / 0.
double cauchyWeight(const ceres::LossFunction& cauchy, double s) {
  double rho[3];
  cauchy.Evaluate(s, rho);
  if (rho[0] <= 0.0) return 1.0;
  return std::clamp(rho[0] / s, 0.0, 1.0);
}

// Going from weight 2 to 4 with power 3 multiplies the bound by 0.25 and the density by 8.
void rescaleForWeight(const char* model, double oldWeight, double newWeight, double& lowerBound,
                      optimization::ErrorDistribution& distribution, int densityPower) {
  if (newWeight == 0.0) throw std::invalid_argument(std::string("Cannot set a weight of 0.0 for ") + model + ".");
  const double ratio = oldWeight / newWeight;
  lowerBound *= ratio * ratio;
  distribution.setOutlierDensity(distribution.outlierDensity() * std::pow(newWeight / oldWeight, densityPower));
}

// The holder does not own the wrapper, so the model must outlive it.
ceres::LossFunction* wrapperHolder(const common::ErrorModel& model) {
  return new ceres::ScaledLoss(model.lossWrapper.get(), 1.0, ceres::DO_NOT_TAKE_OWNERSHIP);
}

namespace common {

ErrorModel::ErrorModel(double weight)
    : weight(weight), lossWrapper(std::make_unique<ceres::LossFunctionWrapper>(nullptr, ceres::DO_NOT_TAKE_OWNERSHIP)) {
  ErrorModel::updateLoss();
}

ErrorModel::~ErrorModel() = default;

// A null loss is allowed: ScaledLoss then scales the squared residual by weight * weight.
void ErrorModel::updateLoss() {
  auto* scaled = new ceres::ScaledLoss(loss.get(), weight * weight, ceres::DO_NOT_TAKE_OWNERSHIP);
  lossWrapper->Reset(scaled, ceres::TAKE_OWNERSHIP);
}

void ErrorModel::setLoss(std::shared_ptr<ceres::LossFunction> newLoss) {
  loss = std::move(newLoss);
  ErrorModel::updateLoss();
}

void ErrorModel::setWeight(double newWeight) {
  weight = newWeight;
  ErrorModel::updateLoss();
}

}  // namespace common
}  // namespace kwarel::calibration::bundle
