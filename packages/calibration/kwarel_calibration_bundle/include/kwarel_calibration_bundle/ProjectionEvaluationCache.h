#pragma once

// Ceres asks a problem's residual blocks for their values one at a time on one thread (the
// bundles keep one Ceres thread so that their sums do not depend on thread timing). The image
// residuals are by far the most numerous blocks: this callback evaluates all of them on every
// thread before each Ceres evaluation, each block into its own slot, and the blocks then hand
// out their slot. A slot is used only when the block is asked at exactly (bit for bit) the
// parameter values it was filled at, so the numbers are those of the one-by-one evaluation
// whatever the thread count.

#include <ceres/evaluation_callback.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kwarel::calibration::bundle {

class CostFunctionMotionStructure;

class ProjectionEvaluationCache : public ceres::EvaluationCallback {
 public:
  // Below this many blocks waking the thread team costs about what the evaluation does.
  static constexpr std::size_t kParallelBlocks = 4096;
  explicit ProjectionEvaluationCache(std::size_t parallelBlocks = kParallelBlocks) : parallelBlocks_(parallelBlocks) {}

  // Registers a residual block by its cost function and its parameter blocks in problem order;
  // returns the block's slot.
  std::size_t add(const CostFunctionMotionStructure* cost, const std::vector<double*>& parameters);

  // Fills every slot at the parameter values the blocks hold now (Ceres writes the point to be
  // evaluated into them before calling this).
  void PrepareForEvaluation(bool evaluateJacobians, bool newEvaluationPoint) override;

  // The slot's outcome when it was filled at these parameter values with (or without) Jacobians
  // as asked; nothing otherwise, and the caller evaluates by itself.
  std::optional<bool> lookup(std::size_t slot, double const* const* parameters, double* residuals,
                             double** jacobians) const;

  std::size_t size() const { return costs_.size(); }
  // Lookups served from a slot since construction (read after a solve).
  std::uint64_t hits() const { return hits_.load(std::memory_order_relaxed); }
  // Lookups that found the slot filled for other values or another kind of request.
  std::uint64_t misses() const { return misses_.load(std::memory_order_relaxed); }

 private:
  struct Layout {
    std::size_t blocks = 0;     // index of the slot's first entry in parameters_ and blockSizes_
    std::size_t count = 0;      // its number of parameter blocks
    std::size_t inputs = 0;     // offset of its parameter copy in inputs_
    std::size_t jacobians = 0;  // offset of its Jacobians in jacobians_
  };

  std::vector<const CostFunctionMotionStructure*> costs_;
  std::vector<Layout> layouts_;
  std::vector<double*> parameters_;  // every slot's parameter blocks, in slot order
  std::vector<int> blockSizes_;      // their sizes
  std::vector<double> inputs_;       // the parameter values each slot was filled at
  std::vector<double> residuals_;    // two per slot
  std::vector<double> jacobians_;    // 2 × block size per block, row-major, in block order
  std::vector<char> outcomes_;       // the cost function's return value per slot
  std::size_t parallelBlocks_;
  bool filled_ = false;
  bool withJacobians_ = false;
  mutable std::atomic<std::uint64_t> hits_{0};
  mutable std::atomic<std::uint64_t> misses_{0};
};

}  // namespace kwarel::calibration::bundle
