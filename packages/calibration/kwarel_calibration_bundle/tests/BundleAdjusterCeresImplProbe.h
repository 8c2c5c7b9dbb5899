#pragma once

// Read access to one bundle run's state for the tests.

#include "BundleAdjusterCeresImpl.h"

namespace kwarel::calibration::bundle {

struct BundleAdjusterCeresImplProbe {
  static const std::map<int, std::shared_ptr<common::ErrorModel>>& models(const BundleAdjusterCeresImpl& impl) {
    return impl.models_;
  }
  static std::uint32_t parameterCount(const BundleAdjusterCeresImpl& impl) { return impl.parameterCount_; }
  // The linear solver of the last solve of the last minimisation; none before one has run.
  static std::optional<ceres::LinearSolverType> linearSolverUsed(const BundleAdjusterCeresImpl& impl) {
    return impl.linearSolverUsed_;
  }
  static optimization::EMProblem& problem(BundleAdjusterCeresImpl& impl) { return impl.problem(); }
  static CameraEntryMap& entries(BundleAdjusterCeresImpl& impl) { return impl.entries_; }
  static TrackMap& tracks(BundleAdjusterCeresImpl& impl) { return impl.tracks_; }
};

}  // namespace kwarel::calibration::bundle
