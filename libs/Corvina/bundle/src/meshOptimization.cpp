/*
 * Runs one Ceres bundle adjustment over the cameras and the ground mesh, in the variant that the
 * settings name by number. optimizeMesh turns that run-time number into a template argument for
 * solveMeshProblem, which sets up the problem, configures the solver, attaches the callbacks and
 * solves, in that order. During the solve the callbacks report progress, let the caller cancel and
 * pass on the ground under the cameras.
 */
#include "bundle/meshOptimization.h"

#include "problemOptions.h"
#include "ceresProblemSetup.h"
#include "meshBundleProblem.h"
#include "meshOptimization.h"

#include "bundle/faceResidualGeometry.h"
#include "bundle/planeRayCasting.h"

#include "utils/Log.h"

#include <ceres/solver.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace corv::bundle {

PercentageCallbackCeres::PercentageCallbackCeres(int maxIterations, const BundleProgressFunction& progress)
    : maxIterations(maxIterations), progress(progress)
{
}

// Maps the iteration onto 0 to 1 along a logarithm, so early iterations advance the progress
// faster than late ones. With a limit of 100, iteration 0 gives log 1 / log 81 = 0, iteration 10
// gives log 9 / log 81 = 0.5 and iteration 100 gives 1. A solve that converges early ends below 1.
float PercentageCallbackCeres::fraction(int iteration, int maxIterations)
{
    return logf(float(iteration) / float(maxIterations) * 80.0f + 1.0f) / logf(81.0f);
}

// A false return from the progress function cancels the solve. Ceres then ends it as a user
// failure, so resultOf reports it as not usable, while the parameter blocks keep the state reached
// because they are updated at every iteration.
ceres::CallbackReturnType PercentageCallbackCeres::operator()(const ceres::IterationSummary& summary)
{
    return progress(fraction(summary.iteration, maxIterations)) ? ceres::SOLVER_CONTINUE : ceres::SOLVER_ABORT;
}

namespace {

MeshBundleResult resultOf(const ceres::Solver::Summary& summary)
{
    MeshBundleResult result;
    result.usable = summary.IsSolutionUsable();
    result.initialCost = summary.initial_cost;
    result.finalCost = summary.final_cost;
    result.successfulSteps = summary.num_successful_steps;
    result.unsuccessfulSteps = summary.num_unsuccessful_steps;
    return result;
}

// Decides which robust loss scale applies. It is given the settings' type, not the template
// layout, so FixedLocationFixedMeshPlane counts as metres in its own right although it is solved
// in the FixedLocationPlane layout.
bool residualsInMetres(int32_t type)
{
    return type == int32_t(MeshOptimizationType::FixedPosePlane) ||
           type == int32_t(MeshOptimizationType::FixedLocationFixedMeshPlane) ||
           type == int32_t(MeshOptimizationType::FixedLocationPlane);
}

} // namespace

// One solve of the record layout Type; the settings' type still steers the set-up.
template <MeshOptimizationType Type>
MeshBundleResult solveMeshProblem(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh,
                                  const surface::Plane& plane, const std::set<std::uint64_t>& fixedCameras,
                                  const PlaneUnderCameraFunction& projectionFunction,
                                  const BundleProgressFunction& progress, const MeshBundleSettings& settings)
{
    const ceres::Problem::Options problemOptions = notOwningProblemOptions();
    MeshBundleProblem<Type> record(problemOptions, &fixedCameras, settings);
    if (!setupCeresProblem(graph, cameraLimit, mesh, record, settings)) {
        CORV_LOG(corv::log::Critical) << "bundle adjustment: could not setup ceres";
        return {};
    }

    ceres::Solver::Options options;
    options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    options.logging_type = ceres::SILENT;
    options.function_tolerance = settings.tolerance;
    options.max_num_iterations = settings.maxIterations;
    options.max_solver_time_in_seconds = settings.maxSolverTimeSeconds;
    options.update_state_every_iteration = true;
    options.use_nonmonotonic_steps = true;
    if (settings.useDogleg) {
        CORV_LOG(corv::log::Info) << "Using DOGLEG trust region";
        options.trust_region_strategy_type = ceres::DOGLEG;
    }
    options.num_threads = settings.numThreads;

    // Ceres takes no ownership of callbacks, so both pointers are declared outside their if blocks
    // to outlive the solve. Callbacks run in the order added, so the projection still sees the
    // iteration at which the progress function cancels.
    std::unique_ptr<ProjectionCallbackCeres> projection;
    if (projectionFunction) {
        projection = std::make_unique<ProjectionCallbackCeres>(graph, cameraLimit, mesh, plane, projectionFunction);
        options.callbacks.push_back(projection.get());
    }
    std::unique_ptr<PercentageCallbackCeres> percentage;
    if (progress) {
        percentage = std::make_unique<PercentageCallbackCeres>(options.max_num_iterations, progress);
        options.callbacks.push_back(percentage.get());
    }

    CORV_LOG(corv::log::Info) << "Bundle adjustment using" << (settings.doTukey ? " tukey loss" : " huber loss");
    const double scale =
        residualsInMetres(settings.optimizationType) ? settings.robustLossMeters : settings.robustLossPixels;
    record.faceCosts.loss.setLoss(settings.doTukey ? LossType::Tukey : LossType::Huber, scale);

    ceres::Solver::Summary summary;
    ceres::Solve(options, &record.problem, &summary);
    const MeshBundleResult result = resultOf(summary);
    CORV_LOG(corv::log::Info) << "Bundle adjustment (loss " << settings.robustLossMeters
                              << ") summary: " << (settings.fullReport ? summary.FullReport() : summary.BriefReport());

    // The focal lengths are solved as doubles in the record and looked up by sensor, so nodes
    // sharing a sensor receive the same value. They must reach the nodes before the projection
    // update below, which divides by focalLength.
    if constexpr (Type == MeshOptimizationType::FixedLocationWithFocalLengthPixel) {
        for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
            graph::NodePayload& node = graph.node(i);
            if (node.enabled)
                node.focalLength = float(*focalLengthBlock(record.focalLengths, node.sensorId));
        }
    }
    // The callback is throttled during the solve, so the last steps may not have been passed on.
    // This direct call skips the interval check and delivers the end state, also after a cancelled
    // solve.
    if (settings.finalProjectionUpdate && projection) projection->update();
    return result;
}

MeshBundleResult optimizeMesh(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh,
                              const surface::Plane& plane, const std::set<std::uint64_t>& fixedCameras,
                              const PlaneUnderCameraFunction& projectionFunction,
                              const BundleProgressFunction& progress, const MeshBundleSettings& settings)
{
    using T = MeshOptimizationType;
    // Only the argument's type matters: it carries the enum constant into the template argument,
    // which must be known at compile time.
    const auto solve = [&](auto layout) {
        return solveMeshProblem<decltype(layout)::value>(graph, cameraLimit, mesh, plane, fixedCameras,
                                                         projectionFunction, progress, settings);
    };
    switch (settings.optimizationType) {
    case int32_t(T::FixedPosePlane):
        return solve(std::integral_constant<T, T::FixedPosePlane>{});
    case int32_t(T::FixedLocationFixedMeshPixel):
    case int32_t(T::FixedLocationPixel):
        return solve(std::integral_constant<T, T::FixedLocationPixel>{});
    case int32_t(T::FixedLocationFixedMeshPlane):
    case int32_t(T::FixedLocationPlane):
        return solve(std::integral_constant<T, T::FixedLocationPlane>{});
    case int32_t(T::FixedLocationWithFocalLengthPixel):
        return solve(std::integral_constant<T, T::FixedLocationWithFocalLengthPixel>{});
    case int32_t(T::Pixel):
        return solve(std::integral_constant<T, T::Pixel>{});
    case int32_t(T::PixelDisconnected):
        return solve(std::integral_constant<T, T::PixelDisconnected>{});
    case int32_t(T::FixedXYLocationPixel):
        return solve(std::integral_constant<T, T::FixedXYLocationPixel>{});
    // An unknown number solves nothing: graph and mesh stay untouched and a default result comes
    // back.
    default:
        return {};
    }
}

MeshBundleResult optimizeMeshWithFixedPoses(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                            const PlaneUnderCameraFunction& projectionFunction,
                                            const BundleProgressFunction& progress,
                                            const MeshBundleSettings& settings)
{
    // Changes a copy, so the caller's settings keep their type. The type set here also makes
    // robustLossMeters the loss scale.
    MeshBundleSettings fixedPoses = settings;
    fixedPoses.optimizationType = int32_t(MeshOptimizationType::FixedPosePlane);
    const std::set<std::uint64_t> noFixedCameras;
    return optimizeMesh(graph, graph.nodeCount(), mesh, plane, noFixedCameras, projectionFunction, progress,
                        fixedPoses);
}

} // namespace corv::bundle
