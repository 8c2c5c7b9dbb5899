#pragma once

#include <ceres/cost_function.h>
#include <ceres/sized_cost_function.h>

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"

namespace kwarel::calibration::bundle {

// The reprojection residual of a track point in one camera against the measured pixel, divided
// by the observation's standard deviation. Blocks, in order, each only when its type is not
// None: externals, rig relative pose (6), internals; then the point (3). Values of blocks that
// are no parameters come from the camera entry.
class CostFunctionMotionStructure : public ceres::CostFunction {
 public:
  CostFunctionMotionStructure(const BundleCameraEntry& entry, const std::array<double, 2>& pixel, float sigma,
                              OptimExtType externalsType, OptimIntType internalsType, int rigType,
                              const double* externalsBlock, const double* rigBlock);
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  const BundleCameraEntry& entry_;
  std::array<double, 2> pixel_;
  double weight_;
  OptimExtType externalsType_;
  OptimIntType internalsType_;
  int rigType_;
  const double* externalsBlock_;
  const double* rigBlock_;
  int externalsSize_ = 0;
  int internalsSize_ = 0;
};

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// The shape shared by the constraints on one parameter block: a block of n entries and one
// residual per entry.
class CostFunctionParameterConstraint : public ceres::CostFunction {
 public:
  explicit CostFunctionParameterConstraint(int blockSize);

 protected:
  int size_;
};

// A logarithmic barrier keeping chosen entries of one block strictly within bounds: residual i is
// −ln(u − x) − ln(x − l) less its value at the midpoint; a one-sided barrier vanishes at 0;
// entries without a bound give 0.
class CostFunctionParameterBarrier : public CostFunctionParameterConstraint {
 public:
  using Bounds = std::vector<std::pair<std::uint32_t, double>>;
  CostFunctionParameterBarrier(const Bounds& lower, const Bounds& upper, int blockSize);
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  struct Bound {
    bool hasLower = false;
    double lower = 0;
    bool hasUpper = false;
    double upper = 0;
  };
  std::map<std::uint32_t, Bound> bounds_;
};

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// Residual k + i = (mean i − value k + i) / divisor i over one block; the other residuals are 0.
class CostFunctionParameterPrior : public CostFunctionParameterConstraint {
 public:
  CostFunctionParameterPrior(Eigen::VectorXd mean, Eigen::VectorXd divisors, int blockSize, int first);
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  Eigen::VectorXd mean_;
  Eigen::VectorXd divisors_;
  int first_;
};

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// ((R (X − C))_z − depth) / σ of a measured depth, R = Rx(ω) Ry(φ) Rz(κ). Blocks: the point,
// then the externals block when the centre or the angles offset is set; angles and centre come
// from the externals block at those offsets, or from the camera's stored pose. Jacobian entries
// of the externals block from the zero-from offset on are 0.
class CostFunctionDepth : public ceres::CostFunction {
 public:
  CostFunctionDepth(const CalibCamera& camera, const DepthMeasurement* depth, OptimExtType type,
                    std::optional<int> centreOffset, std::optional<int> anglesOffset,
                    std::optional<int> zeroFromOffset);
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  const CalibCamera& camera_;
  const DepthMeasurement* depth_;  // measured depth and standard deviation; not owned
  int externalsSize_ = 0;
  std::optional<int> centreOffset_;
  std::optional<int> anglesOffset_;
  std::optional<int> zeroFromOffset_;
};

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// The point in the camera frame from a pose block (6 values) and a point (3 values), through the
// camera's own externals model.
class CameraExternalsError : public ceres::SizedCostFunction<3, 6, 3> {
 public:
  explicit CameraExternalsError(const CameraExternals& externals) : externals_(externals) {}
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  const CameraExternals& externals_;
};

}  // namespace kwarel::calibration::bundle
