/*
 * Evaluates residuals and hand-derived Jacobians for pixel measurements, parameter bounds,
 * parameter priors, measured depths and points in the camera frame. The constructors shown here
 * declare the number of residuals and the block sizes, and the matching Evaluate() has to read its
 * parameters in that same order. Ceres passes null Jacobians when it wants residuals alone and a
 * null entry for a block held constant, so both cases are tested before writing. Jacobians are
 * stored row by row, one row per residual.
 */
#include "kwarel_calibration_bundle/CostFunctions.h"

#include <algorithm>
#include <cmath>

#include "bundleCollectionHelpers.h"

namespace kwarel::calibration::bundle {

// Declares just those blocks that are optimised, in the order externals, rig, internals, point.
// The separately passed externals and rig blocks serve as fixed values when they are not
// parameters. Sigma must not be zero: 0.5 gives a weight of 2.
CostFunctionMotionStructure::CostFunctionMotionStructure(const BundleCameraEntry& entry,
                                                         const std::array<double, 2>& pixel, float sigma,
                                                         OptimExtType externalsType, OptimIntType internalsType,
                                                         int rigType, const double* externalsBlock,
                                                         const double* rigBlock)
    : entry_(entry),
      pixel_(pixel),
      weight_(1.0 / static_cast<double>(sigma)),
      externalsType_(externalsType),
      internalsType_(internalsType),
      rigType_(rigType),
      externalsBlock_(externalsBlock),
      rigBlock_(rigBlock) {
  set_num_residuals(2);
  auto* sizes = mutable_parameter_block_sizes();
  if (externalsType_ != OptimExtType::None) {
    externalsSize_ = externalsBlockSize(entry.camera, externalsType_);
    sizes->push_back(externalsSize_);
  }
  if (rigType_ != 0) sizes->push_back(6);
  if (internalsType_ != OptimIntType::None) {
    internalsSize_ = internalsBlockSize(entry.camera.internals(), internalsType_);
    sizes->push_back(internalsSize_);
  }
  // The point is a parameter in every configuration and comes last.
  sizes->push_back(3);
}

bool CostFunctionMotionStructure::Evaluate(double const* const* parameters, double* residuals,
                                           double** jacobians) const {
  int k = 0;
  // Starting values for whatever is not optimised; the lines below replace them with the solver's
  // blocks where there are any.
  const double* externals = externalsBlock_;
  const double* relative = rigBlock_;
  const double* internals = entry_.internalsBlock;
  int externalsSlot = -1, rigSlot = -1, internalsSlot = -1;
  // A slot is the block's index in the parameter list and stays -1 for a fixed block. With fixed
  // externals, an optimised rig pose and optimised internals, the rig gets slot 0, the internals 1
  // and the point 2.
  if (externalsType_ != OptimExtType::None) externals = parameters[externalsSlot = k++];
  if (rigType_ != 0) relative = parameters[rigSlot = k++];
  if (internalsType_ != OptimIntType::None) internals = parameters[internalsSlot = k++];
  const int pointSlot = k;
  const Eigen::Vector3d X(parameters[pointSlot][0], parameters[pointSlot][1], parameters[pointSlot][2]);
  // Without an externals parameter the camera's stored pose is used unless a rig needs the
  // reference camera's block.
  const OptimExtType selection = externals == nullptr ? OptimExtType::None
                                 : externalsType_ != OptimExtType::None ? externalsType_
                                                                        : OptimExtType::All;
  const OptimIntType internalsMode = internals == nullptr ? OptimIntType::None
                                     : internalsType_ != OptimIntType::None
                                         ? internalsType_
                                         : OptimIntType::None;
  // Solvers often ask for the cost alone, and this branch then avoids the work for the
  // derivatives.
  if (jacobians == nullptr) {
    if (relative != nullptr)
      entry_.camera.projectionResidualWithRig(internals, externals, relative, X, pixel_[0], pixel_[1], weight_,
                                              residuals[0], residuals[1], internalsMode, selection);
    else
      entry_.camera.projectionResidual(internals, externals, X, pixel_[0], pixel_[1], weight_, residuals[0],
                                       residuals[1], internalsMode, selection);
    return true;
  }
  // The capacities are limits: at most 32 internal and 9 external parameters fit. A camera model
  // with a larger block needs larger arrays here.
  double dIntX[32], dIntY[32], dExtX[9], dExtY[9], dRelX[6] = {0}, dRelY[6] = {0}, dPtX[3], dPtY[3];
  entry_.camera.projectionResidualAndJacobians(internals, externals, relative, X, pixel_[0], pixel_[1], weight_,
                                               dIntX, dIntY, dExtX, dExtY, dRelX, dRelY, dPtX, dPtY, residuals[0],
                                               residuals[1], internalsMode, selection, rigType_);
  // Joins the x row and the y row into the two-row Jacobian of one block: for n = 3, elements 0 to
  // 2 belong to x and 3 to 5 to y.
  const auto copyRows = [](double* out, const double* rowX, const double* rowY, int n) {
    if (out == nullptr) return;
    std::copy(rowX, rowX + n, out);
    std::copy(rowY, rowY + n, out + n);
  };
  if (externalsSlot >= 0) copyRows(jacobians[externalsSlot], dExtX, dExtY, externalsSize_);
  if (rigSlot >= 0) copyRows(jacobians[rigSlot], dRelX, dRelY, 6);
  if (internalsSlot >= 0) copyRows(jacobians[internalsSlot], dIntX, dIntY, internalsSize_);
  copyRows(jacobians[pointSlot], dPtX, dPtY, 3);
  return true;
}

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// One residual per parameter, so the Jacobian of a derived class is square, and element k * size +
// k is the derivative of residual k by its own parameter.
CostFunctionParameterConstraint::CostFunctionParameterConstraint(int blockSize) : size_(blockSize) {
  set_num_residuals(blockSize);
  mutable_parameter_block_sizes()->push_back(blockSize);
}

// Both maps are merged by parameter index, so a lower and an upper bound on the same index form
// one two-sided record.
CostFunctionParameterBarrier::CostFunctionParameterBarrier(const Bounds& lower, const Bounds& upper, int blockSize)
    : CostFunctionParameterConstraint(blockSize) {
  for (const auto& [i, v] : lower) {
    bounds_[i].hasLower = true;
    bounds_[i].lower = v;
  }
  for (const auto& [i, v] : upper) {
    bounds_[i].hasUpper = true;  // creates a record without lower bound when needed
    bounds_[i].upper = v;
  }
}

// Each bounded parameter gets a logarithmic barrier that grows without limit towards a bound. For
// bounds 0 and 2 the residual is 0 at 1; at 1.5 it is 0.693 - 0.405 = 0.288 with derivative 2 -
// 0.667 = 1.333.
bool CostFunctionParameterBarrier::Evaluate(double const* const* parameters, double* residuals,
                                            double** jacobians) const {
  const double* x = parameters[0];
  double* jacobian = jacobians != nullptr ? jacobians[0] : nullptr;
  // Parameters without a bound keep a residual and derivative of zero. Ceres does not clear these
  // arrays itself.
  std::fill(residuals, residuals + size_, 0.0);
  if (jacobian != nullptr) std::fill(jacobian, jacobian + size_ * size_, 0.0);
  for (const auto& [i, b] : bounds_) {
    // An index past the block would write beyond the residuals.
    if (static_cast<int>(i) >= size_) continue;
    // On or outside a bound the residual is not finite, which the solver refuses as a step.
    const double l = b.lower, u = b.upper, v = x[i];
    // The residual vanishes at the midpoint, or at 0 for a one-sided barrier.
    double reference = 0.0;
    if (b.hasLower && b.hasUpper) {
      const double m = 0.5 * (u + l);
      reference = -std::log(u - m) - std::log(m - l);
    } else {
      // A one-sided barrier is measured from 0, so 0 has to lie inside it: the upper bound must be
      // positive, or the lower bound negative, for the logarithm to be finite.
      reference = b.hasUpper ? -std::log(u) : -std::log(-l);
    }
    double r = -reference;
    double d = 0.0;
    if (b.hasUpper) {
      r -= std::log(u - v);
      d += 1.0 / (u - v);
    }
    if (b.hasLower) {
      r -= std::log(v - l);
      d -= 1.0 / (v - l);
    }
    residuals[i] += r;
    if (jacobian != nullptr) jacobian[i * size_ + i] += d;
  }
  return true;
}

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// Element i of mean and divisors belongs to parameter first + i, so a prior can cover just part of
// a block.
CostFunctionParameterPrior::CostFunctionParameterPrior(Eigen::VectorXd mean, Eigen::VectorXd divisors, int blockSize,
                                                       int first)
    : CostFunctionParameterConstraint(blockSize), mean_(std::move(mean)), divisors_(std::move(divisors)), first_(first) {}

bool CostFunctionParameterPrior::Evaluate(double const* const* parameters, double* residuals,
                                          double** jacobians) const {
  std::fill(residuals, residuals + size_, 0.0);
  double* jacobian = jacobians != nullptr ? jacobians[0] : nullptr;
  if (jacobian != nullptr) std::fill(jacobian, jacobian + size_ * size_, 0.0);
  // The shorter vector sets the length and the loop also stops at the block's end. With first = 3,
  // three values and a block of 6, parameters 3 to 5 are covered and the others keep zero.
  const int n = static_cast<int>(std::min(mean_.size(), divisors_.size()));
  for (int i = 0; i < n && first_ + i < size_; ++i) {
    const int k = first_ + i;
    // A smaller divisor pulls harder, and none may be zero. A mean of 10, a value of 9 and a
    // divisor of 2 give a residual of 0.5 and a derivative of -0.5.
    residuals[k] = (mean_[i] - parameters[0][k]) / divisors_[i];
    if (jacobian != nullptr) jacobian[k * size_ + k] = -1.0 / divisors_[i];
  }
  return true;
}

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

namespace {

// Third row of Rx(ω) Ry(φ) Rz(κ) and its derivatives by the three angles.
void depthRow(const double* a, Eigen::Vector3d& row, Eigen::Matrix3d* derivatives) {
  const double so = std::sin(a[0]), co = std::cos(a[0]), sp = std::sin(a[1]), cp = std::cos(a[1]),
               sk = std::sin(a[2]), ck = std::cos(a[2]);
  // The product of this row with the offset from the camera centre is the depth. At zero angles
  // the row is (0, 0, 1), so the depth is the plain difference in z.
  row << so * sk - co * sp * ck, so * ck + co * sp * sk, co * cp;
  if (derivatives == nullptr) return;
  derivatives->col(0) << co * sk + so * sp * ck, co * ck - so * sp * sk, -so * cp;
  derivatives->col(1) << -co * cp * ck, co * cp * sk, -co * sp;
  // The last entry is zero because co * cp does not contain the third angle.
  derivatives->col(2) << so * ck + co * sp * sk, -so * sk + co * sp * ck, 0.0;
}

}  // namespace

// The offsets say where centre and angles start in the externals block; an absent one means that
// part is taken from the stored pose. The measurement is kept as a pointer and has to outlive the
// cost function.
CostFunctionDepth::CostFunctionDepth(const CalibCamera& camera, const DepthMeasurement* depth, OptimExtType type,
                                     std::optional<int> centreOffset, std::optional<int> anglesOffset,
                                     std::optional<int> zeroFromOffset)
    : camera_(camera),
      depth_(depth),
      centreOffset_(centreOffset),
      anglesOffset_(anglesOffset),
      zeroFromOffset_(zeroFromOffset) {
  set_num_residuals(1);
  mutable_parameter_block_sizes()->push_back(3);
  // With both parts fixed no externals block is declared, and Evaluate() must then not touch
  // parameters[1]; externalsSize_ is what tells it.
  if (centreOffset_ || anglesOffset_) {
    externalsSize_ = externalsBlockSize(camera, type);
    mutable_parameter_block_sizes()->push_back(externalsSize_);
  }
}

bool CostFunctionDepth::Evaluate(double const* const* parameters, double* residuals, double** jacobians) const {
  // Held in local variables because the pointers below may refer to their data until the function
  // returns.
  const Eigen::Vector3d storedAngles = camera_.externals().rotation().angles();
  const Eigen::Vector3d storedCentre = camera_.externals().position();
  const double* pose = externalsSize_ > 0 ? parameters[1] : nullptr;
  const double* angles = anglesOffset_ ? pose + *anglesOffset_ : storedAngles.data();
  const double* centre = centreOffset_ ? pose + *centreOffset_ : storedCentre.data();
  const Eigen::Vector3d x(parameters[0][0], parameters[0][1], parameters[0][2]);
  const Eigen::Vector3d offset = x - Eigen::Vector3d(centre[0], centre[1], centre[2]);
  Eigen::Vector3d row;
  Eigen::Matrix3d derivatives;
  const bool want = jacobians != nullptr;
  depthRow(angles, row, want ? &derivatives : nullptr);
  const double sigma = depth_->standardDeviation;
  // A computed depth of 10 against a measured 9.8 with a deviation of 0.1 gives a residual of 2.
  residuals[0] = (row.dot(offset) - depth_->depth) / sigma;
  if (!want) return true;
  if (jacobians[0] != nullptr)
    for (int k = 0; k < 3; ++k) jacobians[0][k] = row[k] / sigma;
  if (externalsSize_ > 0 && jacobians[1] != nullptr) {
    double* j = jacobians[1];
    // Point and centre enter only through their difference, so this is the point derivative with
    // the opposite sign.
    if (centreOffset_)
      for (int k = 0; k < 3; ++k) j[*centreOffset_ + k] = -row[k] / sigma;
    // The angles act on the row alone, so each derivative column is multiplied by the unchanged
    // offset.
    if (anglesOffset_)
      for (int k = 0; k < 3; ++k) j[*anglesOffset_ + k] = derivatives.col(k).dot(offset) / sigma;
    // Externals behind this offset do not influence the depth, but their entries still have to be
    // written, since Ceres does not preset them to zero.
    if (zeroFromOffset_)
      for (int k = *zeroFromOffset_; k < externalsSize_; ++k) j[k] = 0.0;
  }
  return true;
}

}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {

// The residual is the point in camera coordinates itself, with no measured value subtracted and no
// weight. Block 0 is the six-value pose and block 1 the point.
bool CameraExternalsError::Evaluate(double const* const* parameters, double* residuals, double** jacobians) const {
  const Eigen::Vector3d x(parameters[1][0], parameters[1][1], parameters[1][2]);
  Jacobian3xN dPose;
  Eigen::Matrix3d dPoint;
  Eigen::Vector3d cameraPoint;
  const bool want = jacobians != nullptr;
  externals_.worldToCamera(parameters[0], OptimExtType::PositionAndOrientation, x, 0.0, want ? &dPose : nullptr,
                           want ? &dPoint : nullptr, cameraPoint);
  for (int i = 0; i < 3; ++i) residuals[i] = cameraPoint[i];
  if (!want) return true;
  // Copying element by element produces the row-wise layout Ceres expects, whatever the storage
  // order of the Eigen matrix.
  if (jacobians[0] != nullptr)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 6; ++j) jacobians[0][i * 6 + j] = dPose(i, j);
  if (jacobians[1] != nullptr)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) jacobians[1][i * 3 + j] = dPoint(i, j);
  return true;
}

}  // namespace kwarel::calibration::bundle
