#include "kwarel_calibration_bundle/ProjectionEvaluationCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>

#include "kwarel_calibration_bundle/CostFunctions.h"

namespace kwarel::calibration::bundle {

namespace {
constexpr std::size_t kResiduals = 2;
}  // namespace

std::size_t ProjectionEvaluationCache::add(const CostFunctionMotionStructure* cost,
                                           const std::vector<double*>& parameters) {
  Layout layout{parameters_.size(), inputs_.size(), jacobians_.size()};
  const std::vector<std::int32_t>& sizes = cost->parameter_block_sizes();
  std::size_t inputs = 0;
  for (std::size_t b = 0; b < parameters.size(); ++b) {
    parameters_.push_back(parameters[b]);
    blockSizes_.push_back(sizes[b]);
    inputs += static_cast<std::size_t>(sizes[b]);
  }
  costs_.push_back(cost);
  layouts_.push_back(layout);
  inputs_.resize(layout.inputs + inputs);
  jacobians_.resize(layout.jacobians + kResiduals * inputs);
  residuals_.resize(kResiduals * costs_.size());
  outcomes_.resize(costs_.size());
  filled_ = false;
  return costs_.size() - 1;
}

std::size_t ProjectionEvaluationCache::blockCount(std::size_t slot) const {
  const std::size_t end = slot + 1 < layouts_.size() ? layouts_[slot + 1].blocks : parameters_.size();
  return end - layouts_[slot].blocks;
}

void ProjectionEvaluationCache::PrepareForEvaluation(bool evaluateJacobians, bool newEvaluationPoint) {
  if (filled_ && !newEvaluationPoint && withJacobians_ == evaluateJacobians) return;
  filled_ = false;
  const auto n = static_cast<std::int64_t>(costs_.size());
  // An exception may not leave the parallel region: the first one is rethrown after it.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static) if (n >= static_cast<std::int64_t>(parallelBlocks_))
  for (std::int64_t i = 0; i < n; ++i) {
    try {
      const auto slot = static_cast<std::size_t>(i);
      const Layout& layout = layouts_[slot];
      const std::size_t blocks = blockCount(slot);
      double* rows[8];
      double const* values[8];
      std::size_t input = layout.inputs, jacobian = layout.jacobians;
      for (std::size_t b = 0; b < blocks; ++b) {
        const auto size = static_cast<std::size_t>(blockSizes_[layout.blocks + b]);
        values[b] = parameters_[layout.blocks + b];
        std::copy_n(values[b], size, inputs_.data() + input);
        rows[b] = jacobians_.data() + jacobian;
        input += size;
        jacobian += kResiduals * size;
      }
      outcomes_[slot] =
          costs_[slot]->evaluateDirectly(values, residuals_.data() + kResiduals * slot, evaluateJacobians ? rows : nullptr);
    } catch (...) {
#pragma omp critical(kwarel_projection_cache_failure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  withJacobians_ = evaluateJacobians;
  filled_ = true;
}

std::optional<bool> ProjectionEvaluationCache::lookup(std::size_t slot, double const* const* parameters,
                                                      double* residuals, double** jacobians) const {
  if (!filled_ || slot >= costs_.size() || (jacobians != nullptr) != withJacobians_) {
    misses_.fetch_add(1, std::memory_order_relaxed);
    return std::nullopt;
  }
  const Layout& layout = layouts_[slot];
  const std::size_t blocks = blockCount(slot);
  std::size_t input = layout.inputs;
  for (std::size_t b = 0; b < blocks; ++b) {
    const auto size = static_cast<std::size_t>(blockSizes_[layout.blocks + b]);
    if (std::memcmp(parameters[b], inputs_.data() + input, size * sizeof(double)) != 0) {
      misses_.fetch_add(1, std::memory_order_relaxed);
      return std::nullopt;
    }
    input += size;
  }
  std::copy_n(residuals_.data() + kResiduals * slot, kResiduals, residuals);
  if (jacobians != nullptr) {
    std::size_t jacobian = layout.jacobians;
    for (std::size_t b = 0; b < blocks; ++b) {
      const std::size_t count = kResiduals * static_cast<std::size_t>(blockSizes_[layout.blocks + b]);
      if (jacobians[b] != nullptr) std::copy_n(jacobians_.data() + jacobian, count, jacobians[b]);
      jacobian += count;
    }
  }
  hits_.fetch_add(1, std::memory_order_relaxed);
  return outcomes_[slot] != 0;
}

}  // namespace kwarel::calibration::bundle
