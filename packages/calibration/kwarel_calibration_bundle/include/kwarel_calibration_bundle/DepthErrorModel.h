/*
 * Ties measured depths to the expectation-maximisation problem as one-dimensional residual groups.
 * Each model owns its observation list, noise distribution and callback, and borrows the camera
 * and track maps that the callback also works on. The solver gets the distribution and callback as
 * raw pointers, so a model must stay alive while a problem uses it.
 */
#pragma once

// Measured depths of observations along the optical axis, one model per observation group with
// a Cauchy loss of scale 1 and robust weights recomputed between solves.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::bundle {

using DepthDistribution = optimization::ErrorDistributionGeneric<GaussNoise<double, 1>>;

class DepthExpectationCallback : public optimization::EMProblem::ExpectationCallback {
 public:
  DepthExpectationCallback(const std::vector<ObservationPair>* observations, CameraEntryMap* cameras, TrackMap* tracks,
                           OptimExtType externalsType, LoggerCallbacks logger, const std::string* name)
      : observations_(observations), cameras_(cameras), tracks_(tracks), externalsType_(externalsType),
        logger_(std::move(logger)), name_(name) {}
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  // Not a copy: the vector pointed to must outlive the callback.
  const std::vector<ObservationPair>* observations_;
  // Held by pointer because copying a BundleCameraEntry leaves its parameter block pointers null,
  // so a copied map would lose the link to the optimised values.
  CameraEntryMap* cameras_;
  // During an adjustment a track's point may live in external storage, so current values come from
  // parameters() or pointValue(), not from the point field.
  TrackMap* tracks_;
  OptimExtType externalsType_;
  LoggerCallbacks logger_;
  const std::string* name_;  // the model's, set by the adjuster after construction
};

class DepthErrorModel : public common::ErrorModel {
 public:
  DepthErrorModel(std::vector<ObservationPair> observations, double weight, double outlierFactor,
                  CameraEntryMap* cameras, OptimExtType externalsType, bool includeFixed, const IRigProvider* rigs,
                  TrackMap* tracks, const LoggerCallbacks& logger);
  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;

 private:
  std::vector<ObservationPair> observations_;
  CameraEntryMap* cameras_;
  TrackMap* tracks_;
  OptimExtType externalsType_;
  bool includeFixed_;
  const IRigProvider* rigs_;
  DepthDistribution distribution_;
  // Declared last, so it is built after the members above and destroyed before them; pointers into
  // them stay valid for its whole life.
  DepthExpectationCallback callback_;
};

std::map<std::uint64_t, std::shared_ptr<DepthErrorModel>> createDepthErrorModels(
    const LoggerCallbacks& logger, OptimExtType externalsType, bool includeFixed, double weight,
    const IRigProvider* rigs, const IProjectionInfoProvider& provider, CameraEntryMap* cameras, TrackMap* tracks);

}  // namespace kwarel::calibration::bundle
