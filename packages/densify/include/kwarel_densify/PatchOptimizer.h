#pragma once

// The per-patch trust-region Levenberg-Marquardt optimiser over (depth, theta, phi), driven by
// reverse communication so that the residuals and Jacobians of all patches are evaluated in
// batches, and the optimisation step of a batch of candidates.
#include <Eigen/Core>
#include <Eigen/Dense>
#include <omp.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "kwarel_densify/CameraLut.h"
#include "kwarel_patchscores/ParallelErrors.h"
#include "kwarel_patchscores/PatchCosts.h"
#include "kwarel_patchscores/ScoreDrivers.h"

namespace kwarel::densify {

using OptSettings = OptimizerParameters;

enum class PatchOptimizerStatus : uint8_t {
  GradientTolerance = 0,
  ParameterTolerance = 1,
  CostBelowEpsilon = 2,
  NoConvergence = 3,
  FunctionTolerance = 4,
};

enum class PatchOptimizerPhase : int32_t { Start = 0, TrialEvaluated = 1, AcceptedPointEvaluated = 2 };

// The optimiser of one patch. `step` consumes an evaluation and says whether, and what, to
// evaluate next.
struct PatchOptimizerState {
  using Vec3 = Eigen::Vector3d;
  using Mat3 = Eigen::Matrix3d;
  using VecX = Eigen::VectorXd;
  using Jacobian = Eigen::Matrix<double, Eigen::Dynamic, 3>;

  double gradientTolerance = 0.0;
  Vec3 parameterTolerances[2] = {Vec3::Zero(), Vec3::Zero()};
  double functionTolerance = 0.0;
  double costThreshold = 0.0;
  double initialTrustRegion = 1.0;
  int32_t maxIterations = 0;
  double finalCost = 0.0;
  double gradientNorm = 0.0;
  int32_t iteration = -1;
  PatchOptimizerStatus status = PatchOptimizerStatus::NoConvergence;
  PatchOptimizerPhase phase = PatchOptimizerPhase::Start;
  double mu = 0.0;
  double nu = 2.0;
  Vec3 acceptedParameters = Vec3::Zero();
  VecX acceptedResiduals;
  double rho = 0.0;
  Eigen::LDLT<Mat3> factorisation;
  double cost = 0.0;
  Vec3 lastStep = Vec3::Zero();
  Vec3 gradient = Vec3::Zero();
  Vec3 scale = Vec3::Ones();
  Vec3 scaledStep = Vec3::Zero();
  Mat3 normalMatrix = Mat3::Zero();
  Mat3 dampedMatrix = Mat3::Zero();

  EIGEN_MAKE_ALIGNED_OPERATOR_NEW

  void linearize(VecX& r, Jacobian& J) {
    r = -r;
    if (iteration == 0) {
      for (int i = 0; i < 3; ++i) scale[i] = 1.0 / (J.col(i).norm() + 1.0);
    }
    for (int i = 0; i < 3; ++i) J.col(i) *= scale[i];
    normalMatrix = J.transpose() * J;
    gradient = J.transpose() * r;
    gradientNorm = gradient.cwiseAbs().maxCoeff();
    cost = 0.5 * r.squaredNorm();
  }

  // The step machine's name for the damped step below.
  bool computeStep(Vec3& parameters, VecX& residuals, uint8_t& needJacobian) {
    return proposeStep(parameters, residuals, needJacobian);
  }
  bool proposeStep(Vec3& parameters, VecX& residuals, uint8_t& needJacobian) {
    ++iteration;
    if (iteration >= maxIterations) {
      // The termination reason stays as the step left it (3 unless it set another).
      finalCost = cost;
      phase = PatchOptimizerPhase::Start;
      parameters = acceptedParameters;
      residuals = acceptedResiduals;
      return false;
    }
    dampedMatrix = normalMatrix;
    for (int i = 0; i < 3; ++i) dampedMatrix(i, i) += mu * std::min(std::max(normalMatrix(i, i), 1e-6), 1e32);
    factorisation.compute(dampedMatrix);
    scaledStep = factorisation.solve(gradient);
    lastStep = scale.cwiseProduct(scaledStep);
    const Vec3& A = parameterTolerances[0];
    const Vec3& B = parameterTolerances[1];
    bool negligible = true;
    for (int i = 0; i < 3; ++i) {
      const double s = std::abs(lastStep[i]);
      negligible = negligible && (B[i] > s || (std::abs(acceptedParameters[i]) + A[i]) * A[i] > s);
    }
    if (negligible) return finish(parameters, residuals, PatchOptimizerStatus::ParameterTolerance);
    parameters = acceptedParameters + lastStep;
    needJacobian = 0;
    return true;
  }

  bool step(VecX& residuals, Jacobian& J, Vec3& parameters, uint8_t& needJacobian) {
    switch (phase) {
      case PatchOptimizerPhase::Start: {
        phase = PatchOptimizerPhase::TrialEvaluated;
        nu = 2.0;
        status = PatchOptimizerStatus::NoConvergence;
        mu = 1.0 / initialTrustRegion;
        acceptedParameters = parameters;
        acceptedResiduals = residuals;
        iteration = 0;
        linearize(residuals, J);
        finalCost = cost;
        if (converged()) return false;
        return computeStep(parameters, residuals, needJacobian);
      }
      case PatchOptimizerPhase::TrialEvaluated: {
        const double a = 2.0 * cost - residuals.squaredNorm();
        const double predicted = (2.0 * gradient - normalMatrix * scaledStep).dot(scaledStep);
        rho = a / predicted;
        const bool significant = std::abs(a) >= functionTolerance;
        if (rho > 0.0) {
          if (significant) {
            phase = PatchOptimizerPhase::AcceptedPointEvaluated;
            acceptedParameters = parameters;
            acceptedResiduals = residuals;
            needJacobian = 1;
            return true;
          }
          status = PatchOptimizerStatus::FunctionTolerance;
          phase = PatchOptimizerPhase::Start;
          cost = finalCost = 0.5 * residuals.squaredNorm();
          return false;
        }
        if (!significant) return finish(parameters, residuals, PatchOptimizerStatus::FunctionTolerance);
        mu *= nu;
        nu *= 2.0;
        return computeStep(parameters, residuals, needJacobian);
      }
      case PatchOptimizerPhase::AcceptedPointEvaluated: {
        phase = PatchOptimizerPhase::TrialEvaluated;
        linearize(residuals, J);
        if (converged()) {
          finalCost = cost;
          return false;
        }
        nu = 2.0;
        const double t = 2.0 * rho - 1.0;
        mu *= std::max(1.0 - t * t * t, 1.0 / 3.0);
        return computeStep(parameters, residuals, needJacobian);
      }
    }
    return false;
  }

 private:
  // The gradient and cost tests at an accepted point; ends the run when one holds.
  bool converged() {
    if (gradientTolerance > gradientNorm) {
      status = PatchOptimizerStatus::GradientTolerance;
    } else if (cost < costThreshold) {
      status = PatchOptimizerStatus::CostBelowEpsilon;
    } else {
      return false;
    }
    phase = PatchOptimizerPhase::Start;
    return true;
  }
  bool finish(Vec3& parameters, VecX& residuals, PatchOptimizerStatus s) {
    finalCost = cost;
    phase = PatchOptimizerPhase::Start;
    status = s;
    parameters = acceptedParameters;
    residuals = acceptedResiduals;
    return false;
  }
};

// Where one patch's entries lie in a batch array: the first entry and the count (of residuals, or
// of Jacobian rows of three).
struct OptimizerView {
  int64_t start = 0;
  int64_t count = 0;
};

// Work record of the optimisation step, reused from batch to batch: per patch the views of its
// residuals, its Jacobian rows and its three parameters, the Jacobian store (three floats per
// residual), the two evaluation flags, the patches still iterating and the optimiser states.
struct OptimizerBuffer {
  std::vector<OptimizerView> residualViews;
  std::vector<OptimizerView> jacobianViews;
  std::vector<float*> parameterViews;
  std::vector<float> jacobianStore;
  std::vector<uint8_t> needsValue;
  std::vector<uint8_t> needsDerivatives;
  std::vector<int32_t> activeList;
  std::vector<PatchOptimizerState, Eigen::aligned_allocator<PatchOptimizerState>> states;

  // Room for P patches with R residuals between them (three Jacobian entries per residual).
  void reserve(std::size_t P, std::size_t R) {
    residualViews.reserve(P);
    jacobianViews.reserve(P);
    parameterViews.reserve(P);
    jacobianStore.reserve(3 * R);
    needsValue.reserve(P);
    needsDerivatives.reserve(P);
    activeList.reserve(P);
    states.reserve(P);
  }

  uint64_t memoryUsage() const {
    return (residualViews.capacity() + jacobianViews.capacity()) * sizeof(OptimizerView) +
           parameterViews.capacity() * sizeof(float*) + jacobianStore.capacity() * 4 + needsValue.capacity() +
           needsDerivatives.capacity() + activeList.capacity() * 4 + states.capacity() * sizeof(PatchOptimizerState);
  }
};

// The state of the patches being optimised, declared in the reverse order of the named field
// list: per patch its parameters (frame), the optimised depth, yaw and pitch, the optimiser's
// termination reason and the standard deviations of depth, yaw and pitch.
struct PatchStateBuffer {
  std::vector<PatchFrame> patchParams;
  std::vector<float> depthYawPitch;
  std::vector<uint8_t> status;
  std::vector<float> sigmas;

 private:
  template <typename Self>
  static auto fieldsOf(Self& b) {
    return std::make_tuple(std::pair{"sigmas", &b.sigmas}, std::pair{"status", &b.status},
                           std::pair{"depthYawPitch", &b.depthYawPitch}, std::pair{"patchParams", &b.patchParams});
  }

 public:
  auto fieldList() const { return fieldsOf(*this); }
  auto fieldList() { return fieldsOf(*this); }

  // Sizes the arrays for n patches along the field list; new entries are zero.
  void resize(std::size_t n) {
    sigmas.resize(3 * n);
    status.resize(n);
    depthYawPitch.resize(3 * n);
    patchParams.resize(n);
  }

  // Room for P patches: three sigmas, a status, three parameters and a frame each.
  void reserve(std::size_t P) {
    const std::size_t entries[] = {3 * P, P, 3 * P, P};
    reserveFields(fieldList(), entries);
  }
  uint64_t memoryUsage() const { return fieldListBytes(fieldList()); }
};

// The batched run: every active patch is stepped, then all patches that asked for an evaluation
// are evaluated together, until no patch is active. `residualCounts` are the patches' numbers of
// residuals, laid out one after the other in `residuals` (the residual buffer); `parameters` hold
// three floats per patch and receive the results, `finalCosts` each patch's final cost,
// `terminationReasons` its termination reason and `sigmas` (when given) the standard deviations
// of its three parameters.
template <typename Evaluator>
void solvePatchBatch(int threads, Evaluator& evaluator, double costTolerance, const Eigen::Vector3d& t1,
                     const Eigen::Vector3d& t2, double gradientTolerance, int32_t maxIterations,
                     double initialTrustRegion, double costChangeTolerance, int n, const int64_t* residualCounts,
                     float* parameters, float* residuals, float* finalCosts, uint8_t* terminationReasons,
                     float* sigmas, OptimizerBuffer& b) {
  if (n == 0) return;
  const int workers = resolveThreadCount(threads);
  b.residualViews.clear();
  b.residualViews.resize(n);
  b.jacobianViews.clear();
  b.jacobianViews.resize(n);
  b.parameterViews.clear();
  b.parameterViews.resize(n);
  int64_t total = 0;
  for (int p = 0; p < n; ++p) {
    b.residualViews[p] = {total, residualCounts[p]};
    b.jacobianViews[p] = {3 * total, residualCounts[p]};
    b.parameterViews[p] = parameters + 3 * p;
    total += residualCounts[p];
  }
  b.jacobianStore.clear();
  b.jacobianStore.resize(3 * static_cast<std::size_t>(total));
  b.needsValue.clear();
  b.needsValue.resize(n);
  b.needsDerivatives.clear();
  b.needsDerivatives.resize(n);
  b.activeList.clear();
  b.activeList.resize(n);
  b.states.clear();
  b.states.resize(n);
  for (PatchOptimizerState& state : b.states) {
    state.gradientTolerance = gradientTolerance;
    state.parameterTolerances[0] = t1;
    state.parameterTolerances[1] = t2;
    state.functionTolerance = costChangeTolerance;
    state.costThreshold = costTolerance;
    state.initialTrustRegion = initialTrustRegion;
    state.maxIterations = maxIterations;
  }
  std::fill(b.needsValue.begin(), b.needsValue.end(), 1);
  std::fill(b.needsDerivatives.begin(), b.needsDerivatives.end(), 1);
  for (int p = 0; p < n; ++p) b.activeList[p] = p;
  auto evaluate = [&] {
    evaluator.evaluate(b.needsValue.data(), b.needsDerivatives.data(), parameters, residuals, b.jacobianStore.data());
  };
  evaluate();
  while (!b.activeList.empty()) {
    const int A = static_cast<int>(b.activeList.size());
    // Every patch is solved on its own: the results do not depend on the team size or the order.
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
    for (int t = 0; t < A; ++t) {
      const int p = b.activeList[t];
      const OptimizerView rv = b.residualViews[p], jv = b.jacobianViews[p];
      const int K = static_cast<int>(rv.count);
      float* xp = b.parameterViews[p];
      Eigen::VectorXd r(K);
      PatchOptimizerState::Jacobian J(K, 3);
      for (int k = 0; k < K; ++k) {
        r[k] = residuals[rv.start + k];
        for (int j = 0; j < 3; ++j) J(k, j) = b.jacobianStore[jv.start + j * K + k];
      }
      Eigen::Vector3d x(xp[0], xp[1], xp[2]);
      uint8_t needJacobian = 0;
      if (b.states[p].step(r, J, x, needJacobian)) {
        b.needsDerivatives[p] = needJacobian;
        b.needsValue[p] = needJacobian == 0 ? 1 : 0;
      } else {
        b.needsValue[p] = 0;
        b.needsDerivatives[p] = 0;
      }
      for (int k = 0; k < K; ++k)
        for (int j = 0; j < 3; ++j) b.jacobianStore[jv.start + j * K + k] = static_cast<float>(J(k, j));
      for (int j = 0; j < 3; ++j) xp[j] = static_cast<float>(x[j]);
      // A stopped patch hands back its saved residuals, which may be fewer than the view holds.
      for (int k = 0; k < K && k < r.size(); ++k) residuals[rv.start + k] = static_cast<float>(r[k]);
    }
    std::erase_if(b.activeList, [&](int p) { return b.needsValue[p] == 0 && b.needsDerivatives[p] == 0; });
    if (!b.activeList.empty()) evaluate();
  }
  if (sigmas != nullptr) {
    // Standard deviations of the three parameters from the Jacobians at the final point.
    std::fill(b.needsDerivatives.begin(), b.needsDerivatives.end(), 1);
    std::fill(b.needsValue.begin(), b.needsValue.end(), 0);
    evaluate();
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
    for (int p = 0; p < n; ++p) {
      const OptimizerView jv = b.jacobianViews[p];
      const Eigen::Map<const Eigen::Matrix<float, Eigen::Dynamic, 3>> J(b.jacobianStore.data() + jv.start,
                                                                          jv.count, 3);
      const Eigen::Matrix3f A = J.transpose() * J;
      Eigen::CompleteOrthogonalDecomposition<Eigen::Matrix3f> cod;
      cod.setThreshold(3.5762787e-7f);
      cod.compute(A);
      const Eigen::Matrix3f C = cod.pseudoInverse();
      // Rounding in single precision can leave a diagonal entry of the pseudo-inverse a hair below
      // zero; it is taken as 0 so that the deviation is never NaN.
      for (int j = 0; j < 3; ++j) sigmas[3 * p + j] = std::sqrt(std::max(0.0f, C(j, j)));
    }
  }
  for (int p = 0; p < n; ++p) {
    finalCosts[p] = static_cast<float>(b.states[p].finalCost);
    terminationReasons[p] = static_cast<uint8_t>(b.states[p].status);
  }
}

// The dispatch's name for the batched run.
template <typename Evaluator>
void runPatchOptimizer(int threads, Evaluator& evaluator, double costTolerance, const Eigen::Vector3d& t1,
                       const Eigen::Vector3d& t2, double gradientTolerance, int32_t maxIterations,
                       double initialTrustRegion, double costChangeTolerance, int n, const int64_t* residualCounts,
                       float* parameters, float* residuals, float* finalCosts, uint8_t* terminationReasons,
                       float* sigmas, OptimizerBuffer& b) {
  solvePatchBatch(threads, evaluator, costTolerance, t1, t2, gradientTolerance, maxIterations, initialTrustRegion,
                  costChangeTolerance, n, residualCounts, parameters, residuals, finalCosts, terminationReasons, sigmas,
                  b);
}

// Runs the batched optimiser of the evaluator the variant holds.
template <typename CameraSet, typename ImageSet, typename Reference>
void dispatchPatchOptimizer(int threads, PatchScoreEvaluator<CameraSet, ImageSet, Reference>& evaluator,
                            double costTolerance, const Eigen::Vector3d& t1, const Eigen::Vector3d& t2,
                            double gradientTolerance, int32_t maxIterations, double initialTrustRegion,
                            double costChangeTolerance, int n, const int64_t* residualCounts, float* parameters,
                            float* residuals, float* finalCosts, uint8_t* terminationReasons, float* sigmas,
                            OptimizerBuffer& buffers) {
  std::visit(
      [&](auto& held) {
        runPatchOptimizer(threads, held, costTolerance, t1, t2, gradientTolerance, maxIterations,
                          initialTrustRegion, costChangeTolerance, n, residualCounts, parameters, residuals,
                          finalCosts, terminationReasons, sigmas, buffers);
      },
      evaluator);
}

// Refines the planes of n patches against their camera lists: sets the patches up at their
// starting planes, runs the batched optimiser with the configured derivative form and scores
// every camera once more. Positions and normals (3 floats per patch) receive the refined planes.
// The camera list of patch i is cameraIndices[cameraOffsets[i], cameraOffsets[i + 1]).
template <typename CameraSet, typename ImageSet, typename Reference>
void optimizePatches(int threads, const OptSettings& settings, ScoreSettings score, const ImageSet& images,
                     const CameraSet& cameras, const std::vector<uint16_t>& referenceCameras,
                     const std::vector<int32_t>& cameraOffsets, const std::vector<uint16_t>& cameraIndices,
                     std::vector<float>& positions, std::vector<float>& normals, std::vector<float>& cameraScores,
                     std::vector<float>& optimizationValues, std::vector<float>* qualities,
                     JacobianBuffers& jacobianBuffers, OptimizerBuffer& buffers, PatchStateBuffer& patchStates,
                     const CameraLuts& luts, const std::vector<uint8_t>& levels,
                     const std::vector<uint8_t>& cameraLevels, ProjectionBuffers& projectionBuffers,
                     Reference& reference) {
  const int n = static_cast<int>(referenceCameras.size());
  patchStates.resize(static_cast<std::size_t>(n));
  cameraScores.resize(cameraIndices.size());
  optimizationValues.resize(positions.size() / 3);
  if (qualities != nullptr) qualities->resize(positions.size() / 3);
  std::vector<PatchFrame>& frames = patchStates.patchParams;
  std::vector<float>& parameters = patchStates.depthYawPitch;
  std::vector<int64_t> residualCounts(n);
  for (int i = 0; i < n; ++i) residualCounts[i] = cameraOffsets[i + 1] - cameraOffsets[i];
  if (n > 0) {
    grabPatchReferenceTextures(threads, score, images, cameras, luts, referenceCameras.data(), levels.data(),
                               positions.data(), normals.data(), n, frames, reference, parameters.data(),
                               projectionBuffers);
  }
  const int method = static_cast<int>(settings.diffMethod);
  if (method < 0 || method > 2) {
    throw std::logic_error("unknown differentiation method enumeration value (" + std::to_string(method) + ")");
  }
  // Nothing to optimise: the resizing and the set-up above are all an empty batch has.
  if (n == 0) return;
  const std::vector<int32_t> offsets(cameraOffsets.begin(), cameraOffsets.begin() + n + 1);
  using Variant = PatchScoreEvaluator<CameraSet, ImageSet, Reference>;
  std::unique_ptr<Variant> evaluator;
  switch (settings.diffMethod) {
    case DiffMethod::ForwardDifference:
      evaluator = std::make_unique<Variant>(std::in_place_index<0>, threads, score, settings.finiteDiffEpsilon, images,
                                            cameras, frames, reference, offsets, cameraIndices, cameraLevels,
                                            projectionBuffers);
      break;
    case DiffMethod::CentralDifference:
      evaluator = std::make_unique<Variant>(std::in_place_index<1>, threads, score, settings.finiteDiffEpsilon, images,
                                            cameras, frames, reference, offsets, cameraIndices, cameraLevels,
                                            projectionBuffers);
      break;
    default:
      evaluator = std::make_unique<Variant>(std::in_place_index<2>, threads, score, images, cameras, frames, reference,
                                            offsets, cameraIndices, cameraLevels, projectionBuffers, jacobianBuffers);
      break;
  }
  // The setting is unsigned 64-bit: a value past the 32-bit range would wrap to a negative bound
  // and end every run before its first step.
  const int32_t maxIterations = static_cast<int32_t>(std::min<uint64_t>(settings.maxIterations, INT32_MAX));
  dispatchPatchOptimizer(threads, *evaluator, settings.epsilon, Eigen::Vector3d(settings.paramDepthTolerance, 0.0, 0.0),
                         Eigen::Vector3d(0.0, settings.paramAngleTolerance, settings.paramAngleTolerance),
                         settings.gradTolerance, maxIterations, settings.initialTrustRegion,
                         settings.functionTolerance, n, residualCounts.data(), parameters.data(), cameraScores.data(),
                         optimizationValues.data(), patchStates.status.data(),
                         qualities != nullptr ? patchStates.sigmas.data() : nullptr, buffers);
  std::vector<int32_t> ids(n);
  for (int p = 0; p < n; ++p) ids[p] = p;
  evaluatePatchScores(threads, score, images, cameras, reference, n, ids.data(), frames.data(), parameters.data(),
                      offsets.data(), nullptr, cameraIndices.data(), cameraLevels.data(), cameraScores.data(),
                      nullptr, projectionBuffers);
  const int workers = resolveThreadCount(threads);
#pragma omp parallel for schedule(static) num_threads(workers)
  for (int p = 0; p < n; ++p) {
    float P[3], N[3];
    patchPlane(frames[p], parameters.data() + 3 * p, P, N);
    for (int a = 0; a < 3; ++a) {
      positions[3 * p + a] = P[a];
      normals[3 * p + a] = N[a];
    }
    if (qualities != nullptr) (*qualities)[p] = patchStates.sigmas[3 * p];
  }
  evaluator.reset();
}

}  // namespace kwarel::densify
