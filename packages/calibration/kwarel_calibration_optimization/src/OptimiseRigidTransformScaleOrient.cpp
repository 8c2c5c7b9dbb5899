#include "kwarel_calibration_optimization/OptimiseRigidTransformScaleOrient.h"

#include <Eigen/Geometry>

#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_optimization/RotationDerivatives.h"
#include "kwarel_calibration_optimization/SingleBlockSolve.h"

namespace kwarel::calibration {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int kCycles = 5;

Eigen::Matrix3d applied(const double* angles) { return Rotation::worldToCameraMatrix(angles[0], angles[1], angles[2]).transpose(); }

// The angle nearest `reference` among a + 2πk.
double unwrapNear(double a, double reference) {
  while (a - reference > M_PI) a -= kTwoPi;
  while (a - reference < -M_PI) a += kTwoPi;
  return a;
}

}  // namespace

OptimiseRigidTransformScaleOrient::OptimiseRigidTransformScaleOrient(
    const std::vector<double>& requiredLengths, const std::vector<double>& currentLengths,
    const std::vector<Eigen::Vector3d>& requiredDirections, const std::vector<Eigen::Vector3d>& currentDirections)
    : requiredLengths_(requiredLengths),
      currentLengths_(currentLengths),
      requiredDirections_(requiredDirections),
      currentDirections_(currentDirections) {
  if (requiredLengths.size() != currentLengths.size() || requiredDirections.size() != currentDirections.size())
    throw std::runtime_error("OptimiseRigidTransformScaleOrient length p1 / p2 is different");
  directionWeights_.assign(requiredDirections.size(), 1.0);
  directionNoise_.minVariance = 1e-6;
  directionNoise_.maxVariance = 1e-3;
}

void OptimiseRigidTransformScaleOrient::residuals(const double* angles, double* out) const {
  const Eigen::Matrix3d M = applied(angles);
  const double variance = directionNoise_.variance(0, 0);
  const double floor = outlierDensity_ * std::sqrt(kTwoPi * variance);
  for (std::size_t i = 0; i < currentDirections_.size(); ++i) {
    const Eigen::Vector3d d = M * currentDirections_[i] - requiredDirections_[i];
    for (int j = 0; j < 3; ++j) out[3 * i + j] = -2.0 * std::log(std::exp(std::pow(d[j], 2) * (1.0 / variance) * -0.5) + floor);
  }
}

void OptimiseRigidTransformScaleOrient::jacobian(const double* angles, double* out) const {
  const Eigen::Matrix3d M = applied(angles);
  const Eigen::Matrix3d dM[3] = {rotationDOmega(angles[0], angles[1], angles[2]).transpose(),
                                 rotationDPhi(angles[0], angles[1], angles[2]).transpose(),
                                 rotationDKappa(angles[0], angles[1], angles[2]).transpose()};
  const double variance = directionNoise_.variance(0, 0);
  const double floor = outlierDensity_ * std::sqrt(kTwoPi * variance);
  for (std::size_t i = 0; i < currentDirections_.size(); ++i) {
    const Eigen::Vector3d& c = currentDirections_[i];
    const Eigen::Vector3d d = M * c - requiredDirections_[i];
    for (int j = 0; j < 3; ++j) {
      const double E = std::exp(-d[j] * d[j] / (2 * variance));
      const double factor = (2.0 / variance) * d[j] * E / (E + floor);
      for (int k = 0; k < 3; ++k) out[(3 * i + j) * 3 + k] = factor * (dM[k] * c)[j];
    }
  }
}

void OptimiseRigidTransformScaleOrient::logState(bool /*perPair*/) const {}

void OptimiseRigidTransformScaleOrient::updateNoiseAndWeights() {
  const Eigen::Matrix3d& R = transform_.rotation.matrix();
  double variance = 0.0;
  directionNoise_.weightSum = 0.0;
  for (std::size_t i = 0; i < currentDirections_.size(); ++i) {
    const Eigen::Vector3d e = R * currentDirections_[i] - requiredDirections_[i];
    for (int k = 0; k < 3; ++k) {
      variance += directionWeights_[i] * e[k] * e[k];
      directionNoise_.weightSum += directionWeights_[i];
    }
  }
  directionNoise_.variance(0, 0) =
      directionNoise_.weightSum < kEpsilon ? directionNoise_.maxVariance : variance / directionNoise_.weightSum;
  directionNoise_.normalise();
  for (std::size_t i = 0; i < currentDirections_.size(); ++i) {
    const Eigen::Vector3d e = R * currentDirections_[i] - requiredDirections_[i];
    const double g = directionNoise_.density(e.y()) * directionNoise_.density(e.x()) * directionNoise_.density(e.z());
    directionWeights_[i] = g / (g + outlierDensity_);
  }
}

bool OptimiseRigidTransformScaleOrient::estimateInitialTransform() {
  if (requiredLengths_.size() != currentLengths_.size() || requiredDirections_.size() != currentDirections_.size())
    return false;
  transform_ = RigidTransform::identity();
  updateNoiseAndWeights();
  if (!currentDirections_.empty()) {
    for (int k = 0; k < 3; ++k) {
      Eigen::Vector3d sums = Eigen::Vector3d::Zero();
      Eigen::Vector3d first = Eigen::Vector3d::Zero();
      int n = 0;
      for (std::size_t i = 0; i < currentDirections_.size(); ++i) {
        const Eigen::Vector3d& p = requiredDirections_[i];
        const Eigen::Vector3d f = transform_.apply(currentDirections_[i]);
        const Eigen::Vector3d v = f.cross(p);
        const double u = v.norm();
        if (!(u > 1e-12 && p[k] == 1.0)) continue;
        const Eigen::Vector3d axis = v / u;
        Rotation turn;
        turn.setAxisAngle(axis, f.dot(p), axis.cross(f).dot(p) >= 0 ? -u : u);
        Eigen::Vector3d angles = turn.angles();
        // ω and κ are unwrapped near the first counted pair's, so that angles on either side of
        // ±π average to ±π and not to the opposite direction.
        if (n == 0) {
          first = angles;
        } else {
          angles[0] = unwrapNear(angles[0], first[0]);
          angles[2] = unwrapNear(angles[2], first[2]);
        }
        sums += angles;
        ++n;
      }
      if (n > 0) {
        const Eigen::Vector3d meanAngles = sums / n;
        const RigidTransform rotation(Rotation(meanAngles[0], meanAngles[1], meanAngles[2]), Eigen::Vector3d::Zero(),
                                      1.0);
        transform_ = rotation * transform_;
      }
    }
  }
  if (!requiredLengths_.empty()) {
    double ratio = 0.0;
    for (std::size_t i = 0; i < requiredLengths_.size(); ++i) ratio += requiredLengths_[i] / currentLengths_[i];
    transform_.scale = ratio / static_cast<double>(requiredLengths_.size());
  }
  updateNoiseAndWeights();
  return true;
}

void OptimiseRigidTransformScaleOrient::LevenbergMarquardt(void* /*context*/, double* parameters, int parameterCount,
                                                           int residualCount, double tolerance, int /*maxIterations*/) {
  CeresFunctionProxy<OptimiseRigidTransformScaleOrient> proxy(this, residualCount, parameterCount);
  solveSingleBlock(proxy, parameters, tolerance, tolerance / 1e4, tolerance / 1e2);
}

void OptimiseRigidTransformScaleOrient::optimize() {
  if (currentDirections_.empty()) return;
  const Eigen::Vector3d start = transform_.rotation.angles();
  double angles[3] = {start[0], start[1], start[2]};
  const int residualCount = static_cast<int>(3 * currentDirections_.size());
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    LevenbergMarquardt(this, angles, 3, residualCount, 1e-14, 0);
    transform_.rotation.setAngles(angles[0], angles[1], angles[2]);
    updateNoiseAndWeights();
  }
}

}  // namespace kwarel::calibration
