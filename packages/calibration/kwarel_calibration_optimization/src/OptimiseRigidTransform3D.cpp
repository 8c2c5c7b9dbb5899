/*
 * Fits a rigid transform with scale that maps the second point list onto the first, with outliers
 * weighted down. The constructor centres both lists, and fitting works on centred points until
 * resultTransform moves the result back. computeInitialTransform finds a start by a method chosen
 * from the point count, and optimise refines it by switching between a Ceres solve and an update
 * of noise and weights. The members transform, weights and noise carry the state between these
 * steps, so the start has to be computed before optimise relies on it.
 */
#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"

#include <Eigen/Geometry>
#include <ceres/cost_function.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_optimization/RotationDerivatives.h"
#include "kwarel_calibration_optimization/SingleBlockSolve.h"
#include "kwarel_calibration_types/NoiseEstimation.h"
#include "kwarel_calibration_types/Similarity.h"

namespace kwarel::calibration {

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kDegenerate = 1e-12;
constexpr double kNoWeight = 1e-5;

Eigen::Vector3d mean(const std::vector<Eigen::Vector3d>& points) {
  Eigen::Vector3d sum = Eigen::Vector3d::Zero();
  for (const Eigen::Vector3d& p : points) sum += p;
  return sum / static_cast<double>(points.size());
}

}  // namespace

OptimiseRigidTransform3D::OptimiseRigidTransform3D(const Points& p1, const Points& p2, const Points& pTolerance,
                                                   std::mt19937* random)
    : pointCount(p1.size()), tolerances(pTolerance), generator(random) {
  if (p2.size() != pointCount) throw std::runtime_error("OptimiseRigidTransform3D length p1 / p2 is different");
  if (tolerances.size() != pointCount)
    throw std::runtime_error("OptimiseRigidTransform3D length p1 / p_tol is different");
  // This check must come before mean, which divides by the number of points.
  if (pointCount == 0) throw std::runtime_error("OptimiseRigidTransform3D no points specified");
  weights.assign(pointCount, 1.0);
  centroid1 = mean(p1);
  centroid2 = mean(p2);
  points1.reserve(pointCount);
  points2.reserve(pointCount);
  for (std::size_t i = 0; i < pointCount; ++i) {
    points1.push_back(p1[i] - centroid1);
    points2.push_back(p2[i] - centroid2);
  }
}

OptimiseRigidTransform3D::OptimiseRigidTransform3D(const Points& p1, const Points& p2, std::mt19937* generator)
    : OptimiseRigidTransform3D(p1, p2, Points(p1.size(), Eigen::Vector3d::Ones()), generator) {}

// An error of 0.2 with tolerance 0.1 becomes 2, so tolerances must not be zero.
Eigen::Vector3d OptimiseRigidTransform3D::normalisedResidual(std::size_t i) const {
  return (points1[i] - transform.apply(points2[i])).cwiseQuotient(tolerances[i]);
}

// Scores the current transform by one ranked squared residual and, as a side effect, resets the
// weights to 1 or 0. With 10 points and trimFraction 0.25, k = 7 picks the eighth smallest value,
// so the size of the two worst errors does not matter.
double OptimiseRigidTransform3D::trimmedCost() {
  std::vector<double> rho(pointCount);
  for (std::size_t i = 0; i < pointCount; ++i) rho[i] = weights[i] = normalisedResidual(i).squaredNorm();
  if (pointCount == 0) throw std::logic_error("empty container");
  const std::size_t k =
      std::min(pointCount - 1, static_cast<std::size_t>((1.0 - trimFraction) * static_cast<double>(pointCount)));
  std::nth_element(rho.begin(), rho.begin() + static_cast<std::ptrdiff_t>(k), rho.end());
  const double c = rho[k];
  // With c = 4, points with a squared residual below 8 keep weight 1 and the score is 2. For c = 0
  // no point passes this strict test; updateWeights replaces weights with such a tiny sum by ones.
  for (double& w : weights) w = w < 2 * c ? 1.0 : 0.0;
  return std::sqrt(c);
}

void OptimiseRigidTransform3D::computeInitialTransform() {
  switch (pointCount) {
    case 1:
      estimateOnePoint();
      break;
    case 2:
      estimateTwoPoints();
      break;
    case 3:
      estimateThreePoints();
      break;
    case 4:
      estimateFourPoints();
      break;
    default:
      estimateRansac();
  }
}

bool OptimiseRigidTransform3D::estimateOnePoint() {
  transform.scale = 1.0;
  transform.rotation.setAngles(0, 0, 0);
  // A single point equals its centroid, so this difference is zero and the shift comes from the
  // centroids in resultTransform.
  transform.translation = points1[0] - points2[0];
  return true;
}

// Two points fix the scale and one direction: lengths 2 and 4 give scale 0.5. The turn about their
// joining line stays undetermined.
bool OptimiseRigidTransform3D::estimateTwoPoints() {
  const Eigen::Vector3d a = points1[1] - points1[0];
  const Eigen::Vector3d b = points2[1] - points2[0];
  if (a.norm() < kDegenerate || b.norm() < kDegenerate) {
    transform.scale = 1.0;
    transform.translation = points1[0] - points2[0];
    transform.rotation.setAngles(0, 0, 0);
    return false;
  }
  transform.scale = a.norm() / b.norm();
  const Eigen::Vector3d ah = a.normalized(), bh = b.normalized();
  const Eigen::Vector3d u = bh.cross(ah);
  // Opposite or parallel directions keep the current rotation (no half turn is invented).
  if (u.norm() > kDegenerate) transform.rotation.setAxisAngle(u, ah.dot(bh), -u.norm());
  // Needs the new scale and rotation, so it comes last; it places the first source point on its
  // target.
  transform.translation = points1[0] - transform.scale * (transform.rotation.matrix() * points2[0]);
  return true;
}

// The fit goes straight into transform, so callers that try several subsets must save the best one
// themselves.
bool OptimiseRigidTransform3D::fitSubset(const std::vector<std::size_t>& indices) {
  Points targets, sources, subsetTolerances;
  for (std::size_t i : indices) {
    targets.push_back(points1[i]);
    sources.push_back(points2[i]);
    subsetTolerances.push_back(tolerances[i]);
  }
  return fitSimilarityTransform(targets, sources, subsetTolerances, transform);
}

bool OptimiseRigidTransform3D::estimateThreePoints() {
  fitSubset({0, 1, 2});
  // Called for the weights it sets; with one candidate the score is not needed.
  trimmedCost();
  return true;
}

bool OptimiseRigidTransform3D::estimateFourPoints() {
  RigidTransform best = transform;
  double bestCost = trimmedCost();
  // Each triple leaves out one point, so a single bad point is missing from one of them. The full
  // set comes last and wins a tie through the >= below.
  const std::vector<std::vector<std::size_t>> subsets = {{0, 1, 2}, {3, 1, 2}, {0, 3, 2}, {0, 1, 3}, {0, 1, 2, 3}};
  for (const auto& subset : subsets) {
    fitSubset(subset);
    const double cost = trimmedCost();
    if (bestCost >= cost) {
      best = transform;
      bestCost = cost;
    }
  }
  transform = best;
  return true;
}

bool OptimiseRigidTransform3D::estimateRansac() {
  if (generator == nullptr)
    throw std::runtime_error("OptimiseRigidTransform3D random number generator not defined");
  if (ransacSampleSize >= pointCount) ransacSampleSize = static_cast<std::uint32_t>(pointCount);
  double c = trimmedCost();
  RigidTransform best = transform;
  int k = 0;
  // A start transform below the stop cost skips sampling. Failed fits count in k too, so the loop
  // ends even if no sample can be fitted; with a limit of 100 the break comes after draw 101.
  while (c >= ransacStopCost) {
    ++k;
    const std::vector<uint64_t> drawn = drawDistinctIndices(0, pointCount - 1, ransacSampleSize, *generator);
    if (!drawn.empty()) {
      const std::vector<std::size_t> sample(drawn.begin(), drawn.end());
      if (fitSubset(sample)) {
        const double g = trimmedCost();
        if (c >= g) {
          best = transform;
          c = g;
        }
      }
    }
    if (k > maxRansacIterations) break;
  }
  transform = best;
  return true;
}

// From p1 - c1 = s·R·(p2 - c2) + t follows the translation c1 + t - s·R·c2. Without rotation, s =
// 2, t = 0, c1 = 10 and c2 = 3 give 4, and 3 maps to 2·3 + 4 = 10.
RigidTransform OptimiseRigidTransform3D::resultTransform() const {
  RigidTransform result = transform;
  result.translation =
      centroid1 + transform.translation - transform.scale * (transform.rotation.matrix() * centroid2);
  return result;
}

void OptimiseRigidTransform3D::logState(bool perPoint) const {
  const RigidTransform result = resultTransform();
  LogMessage message = logInfo();
  message.setLocation(KWAREL_CALIBRATION_LOCATION);
  message << "Rigid transform fit: scale " << result.scale << ", inlier fraction " << inlierFraction;
  if (!perPoint) return;
  for (std::size_t i = 0; i < pointCount; ++i)
    message << "\n  point " << i << " weight " << weights[i] << " residual " << normalisedResidual(i).norm();
}

void OptimiseRigidTransform3D::residuals(const double* p, double* out) const {
  const Eigen::Matrix3d M = Rotation::worldToCameraMatrix(p[0], p[1], p[2]).transpose();
  const Eigen::Vector3d t(p[3], p[4], p[5]);
  const double s = p[6];
  for (std::size_t i = 0; i < pointCount; ++i) {
    const Eigen::Vector3d e = points1[i] - (s * (M * points2[i]) + t);
    for (int k = 0; k < 3; ++k) {
      const double r = e[k] / tolerances[i][k];
      out[3 * i + k] = weights[i] * noise.inverseVariance[k] * r * r;
    }
  }
}

void OptimiseRigidTransform3D::jacobian(const double* p, double* out) const {
  const Eigen::Matrix3d M = Rotation::worldToCameraMatrix(p[0], p[1], p[2]).transpose();
  const Eigen::Matrix3d dM[3] = {rotationDOmega(p[0], p[1], p[2]).transpose(),
                                 rotationDPhi(p[0], p[1], p[2]).transpose(),
                                 rotationDKappa(p[0], p[1], p[2]).transpose()};
  const Eigen::Vector3d t(p[3], p[4], p[5]);
  const double s = p[6];
  for (std::size_t i = 0; i < pointCount; ++i) {
    const Eigen::Vector3d Mq = M * points2[i];
    const Eigen::Vector3d e = points1[i] - (s * Mq + t);
    const Eigen::Vector3d dAngles[3] = {dM[0] * points2[i], dM[1] * points2[i], dM[2] * points2[i]};
    for (int k = 0; k < 3; ++k) {
      const double tol = tolerances[i][k];
      // d residual / d e_k, and e_k = q1 − s·(M q2)_k − t_k.
      const double factor = -2.0 * weights[i] * noise.inverseVariance[k] * e[k] / (tol * tol);
      // Rows have seven columns and are stored one after another: point 2, axis 1 is row 7 and
      // starts at 49.
      double* row = out + 7 * (3 * i + k);
      for (int a = 0; a < 3; ++a) row[a] = factor * s * dAngles[a][k];
      // A shift along one axis leaves the other two errors unchanged. For the numbers given at
      // residuals, factor is -2 · 0.5 · 0.2 / 0.01 = -20.
      for (int m = 0; m < 3; ++m) row[3 + m] = m == k ? factor : 0.0;
      row[6] = factor * Mq[k];
    }
  }
}

void OptimiseRigidTransform3D::fitNoiseModel() {
  NoiseSamples samples(pointCount);
  for (std::size_t i = 0; i < pointCount; ++i) samples[i] = normalisedResidual(i);
  const GaussMixture mixture = fitGaussMixtureModel(samples, weights);
  // The outlier density stays fixed during refinement, while updateWeights goes on changing noise.
  outlierDensity = mixture.outlierDensity;
  noise = mixture.noise;
}

void OptimiseRigidTransform3D::updateWeights(int passes) {
  const double n = static_cast<double>(pointCount);
  const auto resetWhenNoWeight = [this](double sum) {
    // With three points or fewer all weights are set to 1, so none is treated as an outlier. A sum
    // near zero is reset too, since the variance is divided by it.
    if (sum <= kNoWeight || pointCount <= 3) std::fill(weights.begin(), weights.end(), 1.0);
  };
  double expectationSum = 0.0;
  for (int pass = 0; pass < passes; ++pass) {
    double sum = 0.0;
    for (double w : weights) sum += w;
    resetWhenNoWeight(sum);

    double weightSum = 0.0;
    Eigen::Vector3d variance = Eigen::Vector3d::Zero();
    for (std::size_t i = 0; i < pointCount; ++i) {
      variance += weights[i] * normalisedResidual(i).cwiseAbs2();
      weightSum += weights[i];
    }
    if (weightSum < kEpsilon) {
      noise.setIsotropic(std::cbrt(noise.maxDeterminant));
    } else {
      noise.variance = variance / weightSum;
    }
    // Must follow the new variance and precede the loop below, which reads normalisation and
    // inverseVariance.
    noise.update();

    expectationSum = 0.0;
    for (std::size_t i = 0; i < pointCount; ++i) {
      const Eigen::Vector3d r = normalisedResidual(i);
      const double h =
          noise.normalisation * std::exp(-0.5 * (r.cwiseAbs2().cwiseProduct(noise.inverseVariance)).sum());
      // The weight is the inlier share of the total density: h = 0.09 against outlier density 0.01
      // gives 0.9.
      weights[i] = h / (h + outlierDensity);
      expectationSum += weights[i];
    }
    resetWhenNoWeight(expectationSum);
  }
  // This sum was taken before the reset, so the fraction reflects the computed probabilities even
  // where the weights became ones.
  inlierFraction = expectationSum / n;
}

// data must point to the optimiser and parameters to seven values; the unnamed integers are
// ignored. Tolerance 1e-14 becomes 1e-18 for the gradient and 1e-16 for the parameters.
void OptimiseRigidTransform3D::optimizeLevenbergMarquardt(void* data, double* parameters, int, int, double tolerance,
                                                          int) const {
  const auto* owner = static_cast<const OptimiseRigidTransform3D*>(data);
  class CeresFunctionProxy : public ceres::CostFunction {
   public:
    CeresFunctionProxy(const OptimiseRigidTransform3D* optimiser, int residualCount, int parameterCount)
        : optimiser(optimiser) {
      set_num_residuals(residualCount);
      mutable_parameter_block_sizes()->push_back(parameterCount);
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
      optimiser->residuals(parameters[0], residuals);
      // Ceres can ask for residuals alone, so either level of the Jacobian pointer may be null.
      if (jacobians != nullptr && jacobians[0] != nullptr) optimiser->jacobian(parameters[0], jacobians[0]);
      return true;
    }

   private:
    const OptimiseRigidTransform3D* optimiser;
  };
  CeresFunctionProxy proxy(owner, static_cast<int>(3 * owner->pointCount), 7);
  solveSingleBlock(proxy, parameters, tolerance, tolerance * 1e-4, tolerance * 1e-2);
}

void OptimiseRigidTransform3D::optimise() {
  fitNoiseModel();
  Eigen::VectorXd p = transform.toParameters();
  Eigen::VectorXd best = p;
  double V = 1e256;
  // Three rounds run even if maxRefineIterations is smaller; after them, a best variance product
  // below the stop value ends the loop.
  for (int l = 0; l <= 2 || (V >= varianceProductStop && l < maxRefineIterations); ++l) {
    optimizeLevenbergMarquardt(this, p.data(), 0, 0, 1e-14, 0);
    // updateWeights takes its residuals from transform, so the solved parameters must be stored
    // there first.
    transform = RigidTransform::fromParameters(p);
    updateWeights(1);
    const double W = noise.variance.prod();
    // Variances 0.1, 0.2 and 0.5 rate a round at 0.01. The next round starts from p even if it was
    // worse, while best keeps the parameters with the lowest product.
    if (V >= W) {
      best = p;
      V = W;
    }
  }
  transform = RigidTransform::fromParameters(best);
}

}  // namespace kwarel::calibration
