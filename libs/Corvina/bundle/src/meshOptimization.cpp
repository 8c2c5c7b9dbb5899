#include "bundle/meshOptimization.h"

#include "problemOptions.h"
#include "ceresProblemSetup.h"
#include "meshBundleProblem.h"
#include "projectionCallback.h"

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

float PercentageCallbackCeres::fraction(int iteration, int maxIterations)
{
    return logf(float(iteration) / float(maxIterations) * 80.0f + 1.0f) / logf(81.0f);
}

ceres::CallbackReturnType PercentageCallbackCeres::operator()(const ceres::IterationSummary& summary)
{
    return progress(fraction(summary.iteration, maxIterations)) ? ceres::SOLVER_CONTINUE : ceres::SOLVER_ABORT;
}

ProjectionCallbackCeres::ProjectionCallbackCeres(const graph::ImageGraph& graph, std::uint64_t cameraLimit,
                                                 const surface::Mesh& mesh, const surface::Plane& plane,
                                                 const PlaneUnderCameraFunction& onPlane)
    : graph(&graph), cameraLimit(cameraLimit), mesh(&mesh), plane(&plane), onPlane(onPlane),
      lastUpdate(now() - 36'000'000'000)
{
}

// 100-nanosecond ticks of the steady clock: on the system clock a time set back during a solve
// (a time sync) would hold every update back by as much.
std::int64_t ProjectionCallbackCeres::now()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ceres::CallbackReturnType ProjectionCallbackCeres::operator()(const ceres::IterationSummary& summary)
{
    const std::int64_t time = now();
    if (summary.iteration > 0 && summary.step_is_successful && double(time - lastUpdate) / 10'000'000.0 > interval)
        update();
    return ceres::SOLVER_CONTINUE;
}

void ProjectionCallbackCeres::update()
{
    for (std::uint64_t i = 0; i < cameraLimit; ++i) {
        const graph::NodePayload& node = graph->node(i);
        if (node.enabled) onPlane(i, planeUnderCamera(node));
    }
    lastUpdate = now();
}

surface::Plane ProjectionCallbackCeres::planeUnderCamera(const graph::NodePayload& node) const
{
    const graph::NodePayload& camera = node;
    const double a = double(camera.principalPoint.x() / camera.focalLength) * 0.8;
    const double b = double(camera.principalPoint.y() / camera.focalLength) * 0.8;
    const Eigen::Vector3d directions[5] = {{0, 0, 1}, {-a, -b, 1}, {-a, b, 1}, {a, -b, 1}, {a, b, 1}};
    Eigen::Vector3d normalSum = Eigen::Vector3d::Zero();
    double offsetSum = 0.0;
    std::uint64_t hint = 0;
    for (const Eigen::Vector3d& direction : directions) {
        Eigen::Vector3d hit;
        if (!castRayOnPlane<double>(direction, camera.position, camera.rotation.coeffs(), plane->normal, plane->distance, hit))
            return {};
        const std::uint64_t face = mesh->locateFace(hit, hint);
        if (face == 0) return {};
        hint = face;
        const surface::Triangle corners = mesh->faceCorners(face);
        const Eigen::Vector3d n = triangleNormal<double>(corners[0], corners[1], corners[2]);
        normalSum += n;
        offsetSum += n.dot(corners[0]);
    }
    surface::Plane result;
    result.normal = normalSum / 5.0;
    if (result.normal.squaredNorm() > 0.0) result.normal.normalize();
    result.distance = offsetSum / 5.0;
    return result;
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

    if constexpr (Type == MeshOptimizationType::FixedLocationWithFocalLengthPixel) {
        for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
            graph::NodePayload& node = graph.node(i);
            if (node.enabled)
                node.focalLength = float(*focalLengthBlock(record.focalLengths, node.sensorId));
        }
    }
    if (settings.finalProjectionUpdate && projection) projection->update();
    return result;
}

MeshBundleResult optimizeMesh(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh,
                              const surface::Plane& plane, const std::set<std::uint64_t>& fixedCameras,
                              const PlaneUnderCameraFunction& projectionFunction,
                              const BundleProgressFunction& progress, const MeshBundleSettings& settings)
{
    using T = MeshOptimizationType;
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
    default:
        return {};
    }
}

MeshBundleResult optimizeMeshWithFixedPoses(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                            const PlaneUnderCameraFunction& projectionFunction,
                                            const BundleProgressFunction& progress,
                                            const MeshBundleSettings& settings)
{
    MeshBundleSettings fixedPoses = settings;
    fixedPoses.optimizationType = int32_t(MeshOptimizationType::FixedPosePlane);
    const std::set<std::uint64_t> noFixedCameras;
    return optimizeMesh(graph, graph.nodeCount(), mesh, plane, noFixedCameras, projectionFunction, progress,
                        fixedPoses);
}

} // namespace corv::bundle
