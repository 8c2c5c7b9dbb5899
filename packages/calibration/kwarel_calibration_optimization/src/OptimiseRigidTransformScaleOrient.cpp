/*
 * Fits the rotation that turns the current directions onto the required ones, and a scale from
 * paired lengths. estimateInitialTransform sets the starting transform and optimize refines its
 * rotation from there, so the estimate goes first. Each optimize cycle solves for three angles
 * through Ceres with the noise variance held fixed, then updateNoiseAndWeights refits that
 * variance. residuals and jacobian describe the same robust cost and read the same variance and
 * outlier density, so a change to one needs the matching change in the other. The scale comes from
 * the estimate alone; optimize leaves it as it is.
 */
#include "kwarel_calibration_optimization/OptimiseRigidTransformScaleOrient.h"

#include <Eigen/Geometry>
#include <ceres/cost_function.h>

#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_optimization/RotationDerivatives.h"
#include "kwarel_calibration_optimization/SingleBlockSolve.h"

namespace kwarel::calibration {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int kCycles = 5;

// The transpose inverts the world-to-camera rotation; jacobian transposes its three derivative
// matrices to match.
Eigen::Matrix3d applied(const double* angles) { return Rotation::worldToCameraMatrix(angles[0], angles[1], angles[2]).transpose(); }

// The angle nearest `reference` among a + 2πk.
double unwrapNear(double a, double reference) {
  while (a - reference > M_PI) a -= kTwoPi;
  while (a - reference < -M_PI) a += kTwoPi;
  // The result lies within π of the reference: a = −3.1 with reference 3.1 differs by −6.2, so one
  // turn is added and about 3.183 is returned.
  return a;
}

}  // namespace

OptimiseRigidTransformScaleOrient::OptimiseRigidTransformScaleOrient(
    const std::vector<double>& requiredLengths, const std::vector<double>& currentLengths,
    const std::vector<Eigen::Vector3d>& requiredDirections, const std::vector<Eigen::Vector3d>& currentDirections)
    : requiredLengths(requiredLengths),
      currentLengths(currentLengths),
      requiredDirections(requiredDirections),
      currentDirections(currentDirections) {
  if (this->requiredLengths.size() != this->currentLengths.size() ||
      this->requiredDirections.size() != this->currentDirections.size())
    throw std::runtime_error("OptimiseRigidTransformScaleOrient length p1 / p2 is different");
  // Each direction pair starts with full weight, so the first variance is a plain mean of squared
  // errors.
  directionWeights.assign(this->requiredDirections.size(), 1.0);
  directionNoise.minVariance = 1e-6;
  directionNoise.maxVariance = 1e-3;
}

// Each component gives −2·log(exp(−d²/2v) + floor). With a zero outlier density this is d²/v;
// otherwise it levels off near −2·log(floor), so a far pair stops pulling on the angles. The pair
// weights are not used here; they act only through the variance.
void OptimiseRigidTransformScaleOrient::residuals(const double* angles, double* out) const {
  const Eigen::Matrix3d M = applied(angles);
  const double variance = directionNoise.variance(0, 0);
  // The outlier density is multiplied by the Gaussian's normalising factor, because the
  // exponential below is left without it.
  const double floor = outlierDensity * std::sqrt(kTwoPi * variance);
  for (std::size_t i = 0; i < currentDirections.size(); ++i) {
    const Eigen::Vector3d d = M * currentDirections[i] - requiredDirections[i];
    for (int j = 0; j < 3; ++j) out[3 * i + j] = -2.0 * std::log(std::exp(std::pow(d[j], 2) * (1.0 / variance) * -0.5) + floor);
  }
}

void OptimiseRigidTransformScaleOrient::jacobian(const double* angles, double* out) const {
  const Eigen::Matrix3d M = applied(angles);
  // Derivatives by the first, second and third angle, in the order of the parameter block.
  const Eigen::Matrix3d dM[3] = {rotationDOmega(angles[0], angles[1], angles[2]).transpose(),
                                 rotationDPhi(angles[0], angles[1], angles[2]).transpose(),
                                 rotationDKappa(angles[0], angles[1], angles[2]).transpose()};
  const double variance = directionNoise.variance(0, 0);
  const double floor = outlierDensity * std::sqrt(kTwoPi * variance);
  for (std::size_t i = 0; i < currentDirections.size(); ++i) {
    const Eigen::Vector3d& c = currentDirections[i];
    const Eigen::Vector3d d = M * c - requiredDirections[i];
    for (int j = 0; j < 3; ++j) {
      const double E = std::exp(-d[j] * d[j] / (2 * variance));
      // The chain rule on the residual: E/(E + floor) is the share of the inlier term, near 1 for
      // small errors and near 0 for far ones.
      const double factor = (2.0 / variance) * d[j] * E / (E + floor);
      // Ceres expects row-major storage: component j of pair i is row 3i + j, with one column per
      // angle.
      for (int k = 0; k < 3; ++k) out[(3 * i + j) * 3 + k] = factor * (dM[k] * c)[j];
    }
  }
}

void OptimiseRigidTransformScaleOrient::logState(bool /*perPair*/) const {}

// One expectation step at the current rotation: the old weights give the new variance, and that
// variance gives the new weights. The order matters, since density reads the variance just fitted.
void OptimiseRigidTransformScaleOrient::updateNoiseAndWeights() {
  const Eigen::Matrix3d& R = transform.rotation.matrix();
  double variance = 0.0;
  directionNoise.weightSum = 0.0;
  for (std::size_t i = 0; i < currentDirections.size(); ++i) {
    const Eigen::Vector3d e = R * currentDirections[i] - requiredDirections[i];
    for (int k = 0; k < 3; ++k) {
      variance += directionWeights[i] * e[k] * e[k];
      // Counted once per component, so the quotient below is a variance per axis; two pairs of
      // weight 1 sum to 6.
      directionNoise.weightSum += directionWeights[i];
    }
  }
  // When nearly all weight is gone the quotient would be meaningless, so the widest variance is
  // taken instead.
  directionNoise.variance(0, 0) =
      directionNoise.weightSum < kEpsilon ? directionNoise.maxVariance : variance / directionNoise.weightSum;
  directionNoise.normalise();
  for (std::size_t i = 0; i < currentDirections.size(); ++i) {
    const Eigen::Vector3d e = R * currentDirections[i] - requiredDirections[i];
    const double g = directionNoise.density(e.y()) * directionNoise.density(e.x()) * directionNoise.density(e.z());
    // The inlier share of the pair: the three axis densities multiply into g, and g equal to the
    // outlier density gives 0.5.
    directionWeights[i] = g / (g + outlierDensity);
  }
}

bool OptimiseRigidTransformScaleOrient::estimateInitialTransform() {
  if (this->requiredLengths.size() != this->currentLengths.size() ||
      this->requiredDirections.size() != this->currentDirections.size())
    return false;
  transform = RigidTransform::identity();
  updateNoiseAndWeights();
  if (!currentDirections.empty()) {
    // One pass per axis, using the pairs whose required direction has exactly 1.0 in that
    // component. Later passes see the directions already turned by earlier ones.
    for (int k = 0; k < 3; ++k) {
      Eigen::Vector3d sums = Eigen::Vector3d::Zero();
      Eigen::Vector3d first = Eigen::Vector3d::Zero();
      int n = 0;
      for (std::size_t i = 0; i < currentDirections.size(); ++i) {
        const Eigen::Vector3d& p = requiredDirections[i];
        const Eigen::Vector3d f = transform.apply(currentDirections[i]);
        const Eigen::Vector3d v = f.cross(p);
        const double u = v.norm();
        // Parallel or opposite directions have a zero cross product, hence no axis, and dividing
        // by u would fail.
        if (!(u > 1e-12 && p[k] == 1.0)) continue;
        const Eigen::Vector3d axis = v / u;
        Rotation turn;
        // For unit vectors f·p is the cosine and u the sine of the angle between them.
        turn.setAxisAngle(axis, f.dot(p), axis.cross(f).dot(p) >= 0 ? -u : u);
        Eigen::Vector3d angles = turn.angles();
        // ω and κ are unwrapped near the first counted pair's: a plain mean of κ = 3.1 and −3.1 is 0,
        // which would start the fit half a turn away and leave the block oriented backwards.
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
        // Multiplied on the left, so the new turn acts after those already found.
        transform = rotation * transform;
      }
    }
  }
  if (!requiredLengths.empty()) {
    double ratio = 0.0;
    for (std::size_t i = 0; i < requiredLengths.size(); ++i) ratio += requiredLengths[i] / currentLengths[i];
    // The mean of the single ratios: 3/2 and 5/2 give 2. It is set after the axis passes, which
    // work at scale 1.
    transform.scale = ratio / static_cast<double>(requiredLengths.size());
  }
  updateNoiseAndWeights();
  return true;
}

void OptimiseRigidTransformScaleOrient::LevenbergMarquardt(void* /*context*/, double* parameters, int parameterCount,
                                                           int residualCount, double tolerance, int /*maxIterations*/) {
  class CeresFunctionProxy : public ceres::CostFunction {
   public:
    CeresFunctionProxy(const OptimiseRigidTransformScaleOrient* optimiser, int residualCount, int parameterCount)
        : optimiser(optimiser) {
      set_num_residuals(residualCount);
      mutable_parameter_block_sizes()->push_back(parameterCount);
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
      optimiser->residuals(parameters[0], residuals);
      // Ceres passes null when it needs only residuals, or when the block's derivatives are not
      // wanted.
      if (jacobians != nullptr && jacobians[0] != nullptr) optimiser->jacobian(parameters[0], jacobians[0]);
      return true;
    }

   private:
    const OptimiseRigidTransformScaleOrient* optimiser;
  };
  CeresFunctionProxy proxy(this, residualCount, parameterCount);
  // A tolerance of 1e-14 becomes 1e-18 for the gradient and 1e-16 for the parameters.
  solveSingleBlock(proxy, parameters, tolerance, tolerance / 1e4, tolerance / 1e2);
}

void OptimiseRigidTransformScaleOrient::optimize() {
  if (currentDirections.empty()) return;
  const Eigen::Vector3d start = transform.rotation.angles();
  double angles[3] = {start[0], start[1], start[2]};
  const int residualCount = static_cast<int>(3 * currentDirections.size());
  // The angles carry over, so each solve starts from the previous result with the refitted
  // variance.
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    LevenbergMarquardt(this, angles, 3, residualCount, 1e-14, 0);
    transform.rotation.setAngles(angles[0], angles[1], angles[2]);
    updateNoiseAndWeights();
  }
}

}  // namespace kwarel::calibration
