/*
 * Gives the adjuster a prior on a sensor's internal parameters, centred on their current values,
 * when the sensor is optimised in AllPrior mode and its model has parameters.
 */
#include "kwarel_calibration_processing/BundleSensorPriorProvider.h"

#include <stdexcept>

namespace kwarel::calibration {

bool BundleSensorPriorProvider::sensorPrior(const uint64_t& sensor, bundle::MeasurementN& prior) const {
  const auto type = internalsTypes_.find(sensor);
  if (type == internalsTypes_.end() || type->second != OptimIntType::AllPrior || !sensors_) return false;
  const AbstractCamera* model = nullptr;
  for (const auto& candidate : *sensors_)
    if (candidate && candidate->id() == sensor) {
      model = candidate.get();
      break;
    }
  if (!model || model->parameters().empty()) return false;
  // The first rig that holds the sensor decides: rig type none means no prior, and a sensor in a
  // rig without a type entry throws. A sensor in no rig keeps its prior.
  for (const CameraRig& rig : rigs_) {
    if (rig.relativeIndex(sensor) == -2) continue;
    const auto rigType = rigTypes_.find(sensor);
    if (rigType == rigTypes_.end()) throw std::out_of_range("invalid map<K, T> key");
    if (rigType->second == RigSecondaryProcType::none) return false;
    break;
  }
  const auto n = static_cast<Eigen::Index>(model->parameters().size());
  prior.mean = Eigen::Map<const Eigen::VectorXd>(model->parameters().data(), n);
  Eigen::VectorXd accuracies = Eigen::VectorXd::Zero(n);
  model->priorWeights(accuracies.data(), OptimIntType::AllPrior);
  prior.covariance = accuracies.asDiagonal();
  prior.weight = 1.0;
  return true;
}

}  // namespace kwarel::calibration
