/*
 * Evaluates the registered projection costs together, in parallel when there are enough, and
 * serves the stored results when Ceres asks for them one by one. add reserves a slot per cost,
 * PrepareForEvaluation fills the slots along with a copy of the inputs used, and lookup hands a
 * slot out only if the caller's inputs match that copy. filled_ and withJacobians_ tell whether
 * the stored values can be used at all.
 */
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
  // Offsets rather than pointers, since the vectors may move when they grow. Blocks of 6, 9 and 3
  // values take 18 inputs and 2 * 18 = 36 Jacobian values.
  Layout layout{parameters_.size(), parameters.size(), inputs_.size(), jacobians_.size()};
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
  // The new slot holds no result yet, so lookups miss until the next fill.
  filled_ = false;
  return costs_.size() - 1;
}

namespace {

// Bit for bit, as memcmp, without a library call for the three to nine values of a block.
bool sameBits(const double* a, const double* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    // Comparing the bits as integers makes 0.0 and -0.0 differ and lets a NaN match itself, unlike
    // == on doubles.
    if (x != y) return false;
  }
  return true;
}

void copyValues(const double* from, std::size_t n, double* to) {
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

void ProjectionEvaluationCache::PrepareForEvaluation(bool evaluateJacobians, bool newEvaluationPoint) {
  if (filled_ && !newEvaluationPoint && withJacobians_ == evaluateJacobians) return;
  // Stays false if an evaluation throws, so a partly filled cache is never served.
  filled_ = false;
  const auto n = static_cast<std::int64_t>(costs_.size());
  // An exception may not leave the parallel region: the first one is rethrown after it.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static) if (n >= static_cast<std::int64_t>(parallelBlocks_))
  for (std::int64_t i = 0; i < n; ++i) {
    try {
      const auto slot = static_cast<std::size_t>(i);
      const Layout& layout = layouts_[slot];
      const std::size_t blocks = layout.count;
      // A cost may have at most eight parameter blocks here.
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

// An empty result tells the caller to evaluate for itself, while false is a stored evaluation that
// failed. A request for residuals alone also misses when the cache was filled with Jacobians, and
// the reverse.
std::optional<bool> ProjectionEvaluationCache::lookup(std::size_t slot, double const* const* parameters,
                                                      double* residuals, double** jacobians) const {
  if (!filled_ || slot >= costs_.size() || (jacobians != nullptr) != withJacobians_) {
    // The counters order no other data, so relaxed increments are enough for concurrent lookups.
    misses_.fetch_add(1, std::memory_order_relaxed);
    return std::nullopt;
  }
  const Layout& layout = layouts_[slot];
  const int* sizes = blockSizes_.data() + layout.blocks;
  const double* input = inputs_.data() + layout.inputs;
  for (std::size_t b = 0; b < layout.count; ++b) {
    const auto size = static_cast<std::size_t>(sizes[b]);
    if (!sameBits(parameters[b], input, size)) {
      misses_.fetch_add(1, std::memory_order_relaxed);
      return std::nullopt;
    }
    input += size;
  }
  // Written only after all inputs have matched, so a miss leaves the caller's buffers untouched.
  residuals[0] = residuals_[kResiduals * slot];
  residuals[1] = residuals_[kResiduals * slot + 1];
  if (jacobians != nullptr) {
    const double* jacobian = jacobians_.data() + layout.jacobians;
    for (std::size_t b = 0; b < layout.count; ++b) {
      const std::size_t count = kResiduals * static_cast<std::size_t>(sizes[b]);
      // Ceres passes null for a block whose derivative it doesn't need; the read position still
      // has to move past it.
      if (jacobians[b] != nullptr) copyValues(jacobian, count, jacobians[b]);
      jacobian += count;
    }
  }
  hits_.fetch_add(1, std::memory_order_relaxed);
  return outcomes_[slot] != 0;
}

}  // namespace kwarel::calibration::bundle
