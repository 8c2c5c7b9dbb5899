/*
 * Refines camera rotations in an image graph from the homographies of its edges, while the camera
 * positions stay fixed. The edges of the free cameras are collected first, then two passes run
 * over the same set with their own thresholds and loss, the second starting from the rotations the
 * first left in the graph. Each pass builds a new Ceres problem whose parameter blocks are the
 * quaternions inside the graph nodes, so solving changes the graph directly. An unusable first
 * result stops the run before the second pass.
 */
#include "bundle/graphHomographyOptimization.h"
#include "graphHomographyOptimization.h"

#include "problemOptions.h"
#include "bundle/keypointBearing.h"

#include "flatearth/GroundPlane.h"
#include "image/Rotations.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace corv::bundle {
namespace {

using EdgeCost = ceres::AutoDiffCostFunction<RotationTranslationError, 3, 4, 4>;

// The loss named by the pass; any other text keeps the loss in force.
void configureEdgeLoss(SwitchableLossFunction& loss, const GraphHomographyPassParameters& pass)
{
    // Stays unset when the name is not recognised, so it may be read only after lossTypeFromName
    // returned true; pass.loss is then ignored too.
    LossType type;
    if (lossTypeFromName(pass.type, type)) loss.setLoss(type, pass.loss);
}

// Joins the three angles of the residual into one length in radians, evaluated with plain doubles
// and without any loss, to rank the two candidates at the current rotations.
double residualNorm(const RotationTranslationError& error, const Eigen::Vector4d& qa, const Eigen::Vector4d& qb)
{
    Eigen::Vector3d r;
    error(qa.data(), qb.data(), r.data());
    return r.norm();
}

} // namespace

std::set<std::uint64_t> collectEdgesOfNodes(const graph::ImageGraph& graph, const std::set<std::uint64_t>& freeCameras,
                                            std::uint64_t edgeLimit)
{
    // An edge between two free cameras is met twice, and the set keeps it once. With edgeLimit 10,
    // edges 4, 9 and 10 give 4 and 9.
    std::set<std::uint64_t> edges;
    for (const std::uint64_t camera : freeCameras)
        for (const std::uint64_t edge : graph.node(camera).edges)
            if (edge < edgeLimit) edges.insert(edge);
    return edges;
}

bool bundleUsingHomographyDecomposition(const std::set<std::uint64_t>& freeCameras,
                                        const std::set<std::uint64_t>& edges, graph::ImageGraph& graph,
                                        double hThreshold, double prior, SwitchableLossFunction& edgeLoss,
                                        SwitchableLossFunction& priorLoss, double tolerance, int32_t maxIter)
{
    const ceres::Problem::Options problemOptions = notOwningProblemOptions();
    ceres::Problem problem(problemOptions);
    ceres::EigenQuaternionManifold manifold;
    std::vector<RotationTranslationError> functors;
    std::vector<EdgeCost> costs;

    // No edges counts as success, so the caller carries on as after a normal pass, and the priors
    // are not applied either.
    if (edges.empty()) {
        CORV_LOG(corv::log::Info) << "Nothing to optimize during bundle adjustment. Cameras not connected.";
        return true;
    }
    // An edge adds at most two residuals. The costs point into functors and the problem points
    // into costs, so neither vector may reallocate once the loop has started.
    functors.reserve(2 * edges.size());
    costs.reserve(2 * edges.size());

    std::set<std::uint64_t> touched;
    for (const std::uint64_t edge : edges) {
        if (graph.edge(edge).measurements.empty()) continue;
        const std::vector<flatearth::HomographySolution> candidates = flatearth::decomposeHomography(graph.edge(edge).homography);
        // An edge without exactly two candidates adds nothing, and its cameras are not marked as
        // touched by it.
        if (candidates.size() != 2) continue;
        const auto [a, b] = edgeNodes(graph, edge);
        graph::NodePayload& cameraA = graph.node(a);
        graph::NodePayload& cameraB = graph.node(b);
        RotationTranslationError u(cameraA.position, cameraB.position, candidates[0].translation,
                                   Eigen::Quaterniond(candidates[0].rotation));
        RotationTranslationError v(cameraA.position, cameraB.position, candidates[1].translation,
                                   Eigen::Quaterniond(candidates[1].rotation));
        // Compares how badly v and u fit the current rotations; the small constant avoids a
        // division by zero when u fits exactly. Norms of 0.1 for u and 0.4 for v give f close to
        // 4.
        double f = residualNorm(v, cameraA.rotation.coeffs(), cameraB.rotation.coeffs()) /
                   (residualNorm(u, cameraA.rotation.coeffs(), cameraB.rotation.coeffs()) + 1e-10);
        // After this step u is the better candidate and f is about 1 or more. Norms of 0.4 for u
        // and 0.1 for v give 0.25, so the two change places and f becomes about 4.
        if (f < 1.0) {
            std::swap(u, v);
            f = 1.0 / (f + 1e-10);
        }
        const auto add = [&](const RotationTranslationError& functor) {
            functors.push_back(functor);
            costs.emplace_back(&functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
            problem.AddResidualBlock(&costs.back(), &edgeLoss, cameraA.rotation.coeffs().data(), cameraB.rotation.coeffs().data());
        };
        add(u);
        // The worse candidate joins only while the choice is still ambiguous: with f = 4, a
        // threshold of 5 adds both and a threshold of 3 adds u alone.
        if (hThreshold > f) add(v);
        // Ceres accepts a manifold only for a parameter block it already knows, so this has to
        // follow add(u).
        problem.SetManifold(cameraA.rotation.coeffs().data(), &manifold);
        problem.SetManifold(cameraB.rotation.coeffs().data(), &manifold);
        touched.insert(a);
        touched.insert(b);
    }

    // One cost object serves all free cameras, since only the parameter block differs between
    // them. It owns the functor created here and has to outlive the solve.
    ceres::AutoDiffCostFunction<CenterRayPrior, 1, 4> priorCost(new CenterRayPrior{Eigen::Vector3d(0.0, 0.0, -1.0), prior});
    for (const std::uint64_t camera : freeCameras) {
        double* rotation = graph.node(camera).rotation.coeffs().data();
        problem.AddResidualBlock(&priorCost, &priorLoss, rotation);
        // Every free rotation keeps unit length, also one that only the prior moves: without the
        // manifold the solver scales such a quaternion freely, and the non-unit result written back
        // into the graph would no longer be a rotation.
        problem.SetManifold(rotation, &manifold);
    }
    std::vector<std::uint64_t> neighbours;
    // Cameras reached by an edge but not free are held constant and anchor the free ones: touched
    // {1, 2, 5} with free {1, 2} leaves {5}. Both inputs must be sorted, which the sets guarantee,
    // and each result already has a block in the problem.
    std::set_difference(touched.begin(), touched.end(), freeCameras.begin(), freeCameras.end(),
                        std::back_inserter(neighbours));
    for (const std::uint64_t camera : neighbours)
        problem.SetParameterBlockConstant(graph.node(camera).rotation.coeffs().data());

    ceres::Solver::Options options;
    options.logging_type = ceres::SILENT;
    options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    options.function_tolerance = tolerance;
    options.max_num_iterations = maxIter;
    CORV_LOG(corv::log::Info) << "Bundle using homography decomposition starting";
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    CORV_LOG(corv::log::Info) << "Results of optimization";
    CORV_LOG(corv::log::Info) << summary.BriefReport();
    // Ceres also calls a solution usable when it ran out of iterations, so reaching maxIter does
    // not fail the pass.
    return summary.IsSolutionUsable();
}

bool runHomographyBundlePasses(const std::set<std::uint64_t>& freeCameras, const std::set<std::uint64_t>& edges,
                               graph::ImageGraph& graph, const GraphHomographyParameters& parameters)
{
    SwitchableLossFunction edgeLoss;
    SwitchableLossFunction priorLoss;
    const auto& first = parameters.first;
    CORV_LOG(corv::log::Info) << "first parameters: " << "type " << first.type << ", loss " << first.loss
                              << ", HThreshold " << first.hThreshold << ", prior " << first.prior << ", tolerance "
                              << first.tolerance << ", maxIter " << first.maxIter << ", resetRotations "
                              << first.resetRotations;
    // Replaces the rotations of the free cameras with one common start; neighbours that are not
    // free keep theirs, as they are the fixed reference during the solve.
    if (first.resetRotations) {
        const Eigen::Quaterniond nadir = quaternionFromEulerAngles(M_PI, 0.0, 0.0);
        for (const std::uint64_t camera : freeCameras) graph.node(camera).rotation = nadir;
    }
    // Only the edge loss is configured. The prior loss keeps its trivial default through both
    // passes, so the prior is not robustified.
    configureEdgeLoss(edgeLoss, first);
    bool usable;
    {
        utils::ScopedStopwatch stopwatch("First bundle adjustment");
        usable = bundleUsingHomographyDecomposition(freeCameras, edges, graph, first.hThreshold, first.prior, edgeLoss,
                                                    priorLoss, first.tolerance, first.maxIter);
    }
    if (!usable) return false;

    const auto& second = parameters.second;
    CORV_LOG(corv::log::Info) << "second parameters: " << "type " << second.type << ", loss " << second.loss
                              << ", hThreshold " << second.hThreshold << ", prior " << second.prior << ", tolerance "
                              << second.tolerance << ", maxIter " << second.maxIter;
    // The loss object is carried over from the first pass, so an unrecognised type here leaves
    // that pass's kernel and scale active.
    configureEdgeLoss(edgeLoss, second);
    utils::ScopedStopwatch stopwatch("Second bundle adjustment");
    return bundleUsingHomographyDecomposition(freeCameras, edges, graph, second.hThreshold, second.prior, edgeLoss,
                                              priorLoss, second.tolerance, second.maxIter);
}

bool graphHomographyOptimization(const std::set<std::uint64_t>& freeCameras, graph::ImageGraph& graph,
                                 std::uint64_t edgeLimit, const GraphHomographyParameters& parameters)
{
    return runHomographyBundlePasses(freeCameras, collectEdgesOfNodes(graph, freeCameras, edgeLimit), graph,
                                     parameters);
}

} // namespace corv::bundle
