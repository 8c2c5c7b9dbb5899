/*
 * Steers the bundle solve and carries its outcome back into the cameras. The solver options are
 * assembled from the settings, the stopping callback ends the iterations once one of its
 * thresholds is met, and the camera update reads the parameter blocks the solver has written. That
 * update goes in two passes, because a rig member's pose is composed from its reference camera's
 * pose, which must be up to date by then. The stopping callback is handed to Ceres as a raw
 * pointer that Ceres does not own, so it has to outlive the solve.
 */
#include "kwarel_calibration_bundle/Callbacks.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "bundleCollectionHelpers.h"
#include "kwarel_calibration_types/CameraRig.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration::bundle {

namespace {

// Pose of a rig camera: reference pose (omega, phi, kappa, centre) composed with the relative
// pose (three angles, translation) as the rig's member pose: world-to-camera rotation
// aRel * a, centre = reference centre + a^T * translation, which is where the rig projection
// places the member.
void composeRigPose(const double* reference, const double* relative, double* out) {
  // The relative block's angles and translation are those of the rig's stored relative: the
  // member follows its reference exactly as the projection places it.
  const RigPose pose = CameraRig::memberPose(
      kwarel::calibration::RigRelative(0, Rotation(relative[0], relative[1], relative[2]),
                                       Eigen::Vector3d(relative[3], relative[4], relative[5]), Eigen::Vector3d::Zero(),
                                       Eigen::Vector3d::Zero()),
      Rotation(reference[0], reference[1], reference[2]), Eigen::Vector3d(reference[3], reference[4], reference[5]));
  // The output layout is three angles followed by the centre, the order in which the reference
  // pose came in and in which setParameters() is given it.
  const Eigen::Vector3d angles = pose.rotation.angles();
  for (int k = 0; k < 3; ++k) {
    out[k] = angles[k];
    out[3 + k] = pose.position[k];
  }
}

}  // namespace

// One threshold that is met is enough to stop. The comparisons are strict, so a threshold of 0
// switches its test off.
ceres::CallbackReturnType CERESStoppingCallback::operator()(const ceres::IterationSummary& s) {
  // Iteration 0 only reports the starting cost, and a rejected step leaves the parameters where
  // they were, so neither says anything about convergence.
  if (s.iteration == 0 || !s.step_is_successful) return ceres::SOLVER_CONTINUE;
  const double p = static_cast<double>(parameterCount_);
  // With a cost of 50 and 200 parameters this is 0.5.
  const double rms = std::sqrt(s.cost / p);
  ceres::CallbackReturnType result = ceres::SOLVER_CONTINUE;
  if (rms < rmsThreshold_) result = ceres::SOLVER_TERMINATE_SUCCESSFULLY;
  // Damping is the inverse of the trust region radius: a radius of 1e6 means 1e-6, which is below
  // a threshold of 1e-5 and stops the solve.
  if (dampingThreshold_ > 1.0 / s.trust_region_radius) result = ceres::SOLVER_TERMINATE_SUCCESSFULLY;
  if (s.step_is_valid) {
    // The step is spread over the residuals: a norm of 0.02 with 10000 residuals counts as 0.0002.
    // A norm of practically zero is not taken as convergence by this test.
    if (s.step_norm > DBL_EPSILON && stepThreshold_ > s.step_norm / std::sqrt(static_cast<double>(residualCount_)))
      result = ceres::SOLVER_TERMINATE_SUCCESSFULLY;
    // Adding the change back restores the cost before the step. For a cost of 81, a change of 19
    // and 100 parameters the rms falls from 1.0 to 0.9, a relative decrease of 0.1.
    const double rmsBefore = std::sqrt((std::abs(s.cost_change) + s.cost) / p);
    if (relativeDecreaseThreshold_ > (rmsBefore - rms) / rmsBefore) return ceres::SOLVER_TERMINATE_SUCCESSFULLY;
  }
  return result;
}

void CameraUpdateCallBack::operator()() {
  // The parallel loop needs access by index, which the map does not offer. Both lists are filled
  // in map order, so position i is the same camera in each.
  std::vector<BundleCameraEntry*> list;
  list.reserve(entries_.size());
  for (auto& [id, entry] : entries_) list.push_back(&entry);
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : entries_) ids.push_back(id);
  const auto n = static_cast<std::int64_t>(list.size());
  // Exceptions must not leave the parallel region: the first one is rethrown after the loop.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static)
  for (std::int64_t i = 0; i < n; ++i) {
    try {
      BundleCameraEntry& entry = *list[static_cast<std::size_t>(i)];
      const std::uint64_t id = ids[static_cast<std::size_t>(i)];
      // Cameras whose pose follows a rig are passed over here and get theirs in the second pass.
      if (entry.externalsBlock != nullptr && (rigs_ == nullptr || rigs_->isPoseFree(id)))
        entry.camera.externals().setParameters(entry.externalsBlock, externalsType_, true);
      if (entry.internalsBlock != nullptr) {
        const OptimIntType type = lookup(internalsTypes_, entry.camera.internals().id());
        // The parameters go into a clone that then replaces the camera's model, so cameras that
        // shared one model are not written to by several threads at once.
        std::shared_ptr<AbstractCamera> model = entry.camera.internals().clone();
        model->setParameters(entry.internalsBlock, type, true);
        entry.camera.setInternals(std::move(model));
      }
    } catch (...) {
#pragma omp critical(kwarel_bundle_camera_update)
      if (!failure) failure = std::current_exception();
    }
  }
  // Rethrowing before the rig pass keeps members from being composed with references that were not
  // updated.
  if (failure) std::rethrow_exception(failure);
  if (rigs_ == nullptr) return;
  for (auto& [id, entry] : entries_) {
    if (rigs_->isPoseFree(id)) continue;
    const std::int64_t reference = rigs_->referenceCamera(id);
    // Without a reference camera or a rig block there is nothing to compose, and the member keeps
    // its stored pose.
    if (reference == -1 || entry.rigBlock == nullptr) continue;
    const BundleCameraEntry& ref = lookup(entries_, static_cast<std::uint64_t>(reference));
    double pose[6];
    // The full pose is read whatever externalsType_ is, because composeRigPose() expects three
    // angles and a centre.
    ref.camera.externals().getParameters(pose, OptimExtType::PositionAndOrientation);
    double composed[6];
    composeRigPose(pose, entry.rigBlock, composed);
    entry.camera.externals().setParameters(composed, OptimExtType::PositionAndOrientation, true);
    std::int64_t rig = 0, index = 0;
    // The relative pose also goes back to the rig provider, so that the rig and its member cameras
    // describe the same geometry.
    if (rigs_->rigPosition(id, rig, index)) {
      RigRelative relative;
      relative.angles = Eigen::Vector3d(entry.rigBlock[0], entry.rigBlock[1], entry.rigBlock[2]);
      relative.translation = Eigen::Vector3d(entry.rigBlock[3], entry.rigBlock[4], entry.rigBlock[5]);
      rigs_->setRelativePose(static_cast<std::uint64_t>(rig), static_cast<std::uint64_t>(index), relative);
    }
  }
}

optimization::EMSolver::EMOptions makeSolverOptions(const BundleSolverSettings& settings, [[maybe_unused]] int threads,
                                                    std::uint32_t parameterCount,
                                                    std::shared_ptr<ParameterOrdering> ordering,
                                                    ceres::IterationCallback* stopping,
                                                    std::function<bool(std::size_t)> progress,
                                                    std::function<void(const std::string&)> log) {
  optimization::EMSolver::EMOptions options{};
  options.solverOptions = ceres::Solver::Options();
  options.singleSolve = false;
  options.maxIterations = settings.emIterations;
  options.outlierDensity = settings.emNoiseTolerance;
  options.weightTolerance = settings.emConvergenceTolerance;
  options.minRelativeDecrease = 1e-4;
  options.initialExpectation = settings.plainSolveFirst;
  options.keepTrustRegionRadius = true;
  ceres::Solver::Options& o = options.solverOptions;
  o.max_num_iterations = settings.maxIterations;
  o.function_tolerance = 1e-6;
  o.min_lm_diagonal = 1e-6;
  o.max_lm_diagonal = 1e25;
  // Set to the iteration limit so that a run of invalid steps does not end the solve earlier than
  // that limit would.
  o.max_num_consecutive_invalid_steps = settings.maxIterations;
  // The inverse relation that the stopping callback also uses: an initial damping of 1e-4 gives a
  // radius of 1e4. The damping must be positive.
  o.initial_trust_region_radius = 1.0 / settings.initialDamping;
  o.linear_solver_ordering = std::move(ordering);
  o.preconditioner_type = ceres::JACOBI;
  // The limit itself still selects the dense solver. Both solvers eliminate the point group of the
  // ordering first.
  o.linear_solver_type = parameterCount <= kDenseSchurLimit ? ceres::DENSE_SCHUR : ceres::SPARSE_SCHUR;
  // One thread: Ceres threads add partial sums in finishing order, so the same photos would give a
  // slightly different calibration (and map) on every run.
  o.num_threads = 1;
  o.logging_type = ceres::SILENT;
  o.minimizer_progress_to_stdout = false;
  o.sparse_linear_algebra_library_type = kSparseLibrary;
  o.dense_linear_algebra_library_type = ceres::EIGEN;
  o.use_nonmonotonic_steps = false;
  o.max_consecutive_nonmonotonic_steps = 5;
  o.gradient_tolerance = 1e-10;
  o.parameter_tolerance = 1e-8;
  // The callback reads just the iteration summary, so Ceres need not refresh the parameter blocks
  // after every step for it.
  if (stopping != nullptr) o.callbacks.push_back(stopping);
  if (progress) options.progress = std::move(progress);
  if (log) options.log = std::move(log);
  return options;
}

}  // namespace kwarel::calibration::bundle
