#pragma once

// The main residual of the bundle: reprojection errors of track points, one model per
// observation group with its own two-dimensional noise model.

#include <ceres/loss_function.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration::bundle {

class BundleAdjusterCeresImpl;

// The observations of each group, with the mean outlier density of the group. A track is used
// when it has an observation in an optimised camera and at least two usable observations;
// observations in fixed cameras are usable only when points are optimised. An observation in a
// camera outside the camera map is never usable: it would not enter the problem, and a track left
// with a single known view hangs on one ray, free along it. The depth and bearing-vector models
// share this grouping for the same reason.
struct ObservationGroup {
  std::vector<ObservationPair> pairs;
  double outlierDensity = 0;
};
std::map<std::uint64_t, ObservationGroup> groupObservations(const CameraEntryMap& cameras, const TrackMap& tracks,
                                                            OptimExtType externalsType,
                                                            const InternalsTypes& internalsTypes, bool optimisePoints,
                                                            const IRigProvider* rigs,
                                                            const IProjectionInfoProvider& provider);
// The same grouping with another test of an optimised camera.
std::map<std::uint64_t, ObservationGroup> groupObservations(const CameraEntryMap& cameras, const TrackMap& tracks,
                                                            const std::function<bool(std::uint64_t)>& optimised,
                                                            bool includeFixed,
                                                            const IProjectionInfoProvider& provider);

namespace projection {

using ProjectionDistribution = optimization::ErrorDistributionGeneric<GaussNoise<double, 2>>;

class ProjectionCallback : public optimization::EMProblem::ExpectationCallback {
 public:
  ProjectionCallback(std::vector<ObservationPair> observations, CameraEntryMap* cameras, TrackMap* tracks,
                     double cauchyScale, const std::string* name);
  bool operator()(optimization::ErrorDistribution* distribution) override;

 private:
  std::vector<ObservationPair> observations_;
  CameraEntryMap* cameras_;
  TrackMap* tracks_;
  std::unique_ptr<ceres::CauchyLoss> cauchy_;
  const std::string* name_;
};

class TrackErrorModel : public common::TrackErrorModel {
 public:
  TrackErrorModel(std::vector<ObservationPair> observations, OptimExtType externalsType, InternalsTypes internalsTypes,
                  bool optimisePoints, double outlierDensity, CameraEntryMap* cameras, TrackMap* tracks,
                  const IRigProvider* rigs, double cauchyScale);

  int addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) override;
  optimization::ErrorDistribution* errorDistribution() override { return &distribution_; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return &callback_; }
  void setWeight(double weight) override;
  std::uint64_t numberOfOptimisedPoints() const override { return optimisedPoints_; }
  std::uint64_t numberOfFixedCameraObservations() const override { return fixedCameraObservations_; }

 private:
  friend class kwarel::calibration::bundle::BundleAdjusterCeresImpl;
  std::vector<ObservationPair> observations_;
  OptimExtType externalsType_;
  InternalsTypes internalsTypes_;
  bool optimisePoints_;
  CameraEntryMap* cameras_;
  TrackMap* tracks_;
  const IRigProvider* rigs_;
  std::uint64_t optimisedPoints_ = 0;
  std::uint64_t fixedCameraObservations_ = 0;
  ProjectionDistribution distribution_;
  ProjectionCallback callback_;
  double cauchyScale_;
};

std::map<std::uint64_t, std::shared_ptr<TrackErrorModel>> createProjectionErrorModels(
    OptimExtType externalsType, const InternalsTypes& internalsTypes, bool optimisePoints, CameraEntryMap* cameras,
    TrackMap* tracks, const IRigProvider* rigs, const IProjectionInfoProvider& provider);

}  // namespace projection
}  // namespace kwarel::calibration::bundle
