#pragma once

#include <ceres/iteration_callback.h>
#include <ceres/problem.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_optimization/EMSolver.h"

namespace kwarel::calibration::bundle {

// The sparse linear-algebra library of the Schur solvers above the dense limit.
inline constexpr ceres::SparseLinearAlgebraLibraryType kSparseLibrary = ceres::CX_SPARSE;
// Up to this many scalar parameters (points included) the Schur system is solved densely.
inline constexpr std::uint32_t kDenseSchurLimit = 30000;

// Ends an inner solve early: on a small RMS, a vanishing damping, a tiny step per projection
// residual, or a small relative RMS decrease.
class CERESStoppingCallback : public ceres::IterationCallback {
 public:
  CERESStoppingCallback(std::uint32_t parameterCount, std::uint32_t residualCount)
      : parameterCount_(parameterCount), residualCount_(residualCount) {}
  ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override;

  void setRmsThreshold(double v) { rmsThreshold_ = v; }
  void setDampingThreshold(double v) { dampingThreshold_ = v; }
  void setRelativeDecreaseThreshold(double v) { relativeDecreaseThreshold_ = v; }

 private:
  std::uint32_t parameterCount_;
  std::uint32_t residualCount_;
  double rmsThreshold_ = 0.001;
  double dampingThreshold_ = 1e-6;
  double stepThreshold_ = 1e-8;
  double relativeDecreaseThreshold_ = 1e-4;
};

// Writes the optimised blocks back into the cameras after each inner solve; cameras tied to a
// rig get the composition of their reference camera's pose and their relative pose.
class CameraUpdateCallBack : public optimization::EMProblem::MinimizationCallback {
 public:
  CameraUpdateCallBack(CameraEntryMap& entries, InternalsTypes internalsTypes, OptimExtType externalsType,
                       IRigProvider* rigs)
      : entries_(entries), internalsTypes_(std::move(internalsTypes)), externalsType_(externalsType), rigs_(rigs) {}
  void operator()() override;

 private:
  CameraEntryMap& entries_;
  InternalsTypes internalsTypes_;
  OptimExtType externalsType_;
  IRigProvider* rigs_;
};

// `parameterCount`: the problem's scalar parameters, points included.
optimization::EMSolver::EMOptions makeSolverOptions(const BundleSolverSettings& settings, int threads,
                                                    std::uint32_t parameterCount,
                                                    std::shared_ptr<ParameterOrdering> ordering,
                                                    ceres::IterationCallback* stopping,
                                                    std::function<bool(std::size_t)> progress,
                                                    std::function<void(const std::string&)> log);

}  // namespace kwarel::calibration::bundle
