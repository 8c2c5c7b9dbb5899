/*
 * Refines a single relative rotation, focal scale and principal shift for a rig against a mesh,
 * leaving the poses in both graphs unchanged. Measurements hang on mesh faces and fall into two
 * kinds by edge id: ids below the rig's edge count join two rig nodes, the others are looked up in
 * the cross edges and join a reference node to a rig node. bundleAdjustRig counts the
 * measurements, builds one residual block per admitted measurement and solves, writing into the
 * adjustment it was given. rigResidualNorms walks the faces in the same way but only evaluates,
 * with no outlier limit and no weighting.
 */
#include "bundle/rigOptimization.h"

#include "problemOptions.h"
#include "bundle/SwitchableLoss.h"
#include "bundle/keypointBearing.h"
#include "bundle/meshMeasurements.h"
#include "utils/Log.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <stdexcept>
#include <type_traits>

namespace corv::bundle {
namespace {

// Functor records and their cost functions by value, with the loss of all of them.
template <class Functor>
struct ResidualGroup {
    // Each cost function holds a raw pointer into functors, and the problem holds raw pointers
    // into costFunctions. Both vectors must therefore be reserved to their final size before the
    // first add, since a reallocation would leave those pointers dangling.
    std::vector<Functor> functors;
    std::vector<ceres::AutoDiffCostFunction<Functor, 4, 4, 1, 2>> costFunctions;
    SwitchableLossFunction loss;

    // Keeps the record; adds its block only when its residual norm at the current values is below
    // 100 pixels (the weighted cross residual below 100 times its weight).
    static bool addRigResidual(ceres::Problem& problem, ResidualGroup& group, const Functor& functor,
                               double* relativeRotation, double* focalScale, double* principalShift)
    {
        // The limit has to follow the weight because cross residuals come out already multiplied
        // by it: with a weight of 0.25 the limit becomes 25, which still stands for 100 unweighted
        // pixels.
        double limit = 100.0;
        if constexpr (std::is_same_v<Functor, RigCrossError>)
            limit *= functor.weight;
        // Stored before the test because the cost function needs the address of the stored copy. A
        // rejected functor stays in the vector without a block, so functors can end up longer than
        // costFunctions.
        group.functors.push_back(functor);
        Eigen::Vector4d residuals;
        // Written as a negated less-than so that a NaN norm is rejected too; a plain "greater or
        // equal" would let it through.
        if (!functor(relativeRotation, focalScale, principalShift, residuals.data()) || !(residuals.norm() < limit))
            return false;
        group.costFunctions.emplace_back(&group.functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
        problem.AddResidualBlock(&group.costFunctions.back(), &group.loss, relativeRotation, focalScale,
                                 principalShift);
        return true;
    }
};

Eigen::Vector4d facePlane(const surface::Mesh& mesh, const surface::FacePayload& face)
{
    const auto& v = mesh.vertices();
    const surface::Plane plane = surface::Plane::throughPoints(
        v.at(face.vertices[0]).position, v.at(face.vertices[1]).position, v.at(face.vertices[2]).position);
    return {plane.normal.x(), plane.normal.y(), plane.normal.z(), plane.distance};
}

bool inRange(const graph::ImageGraph& graph, std::uint64_t node)
{
    return node < graph.nodeCount();
}

} // namespace

// The values in adjustment are both the starting point and the yardstick for admitting residuals,
// so a poor start can shut out good measurements. The exits before the solve return false and
// leave adjustment as it was.
bool bundleAdjustRig(const graph::ImageGraph& reference, const graph::ImageGraph& rig, const RigCrossEdges& crossEdges,
                     const surface::Mesh& mesh, RigCameraAdjustment& adjustment, const Eigen::Vector3d& offset,
                     bool optimizeInternals)
{
    const ceres::Problem::Options options = notOwningProblemOptions();
    ceres::Problem problem(options);
    ceres::EigenQuaternionManifold manifold;
    ResidualGroup<RigError> rigGroup;
    ResidualGroup<RigCrossError> crossGroup;

    // This first pass only counts: n rig measurements and m cross measurements. They are upper
    // bounds for the blocks of each group, which is what makes the reserves below sufficient.
    std::size_t n = 0, m = 0;
    for (const auto& [id, face] : mesh.faces())
        for (const surface::FaceMeasurement& measurement : face.measurements)
            (measurement.edge < rig.edgeCount() ? n : m) += 1;
    // The count is taken before the outlier limit, so fewer than ten residuals may remain in the
    // problem later on.
    if (n < 10) {
        CORV_LOG(corv::log::Notice) << "Not enough matches for rig alignment.";
        return false;
    }
    rigGroup.functors.reserve(n);
    rigGroup.costFunctions.reserve(n);
    crossGroup.functors.reserve(m);
    crossGroup.costFunctions.reserve(m);
    // Balances the two kinds, so that m times w is half of n however many cross measurements there
    // are. With n = 200 and m = 50, w is 2; with m = 400 it is 0.25. Without cross measurements
    // the 1.0 avoids a division by zero.
    const double w = m > 0 ? 0.5 * double(n) / double(m) : 1.0;

    std::size_t blocks = 0;
    for (const auto& [id, face] : mesh.faces()) {
        const Eigen::Vector4d plane = facePlane(mesh, face);
        for (const surface::FaceMeasurement& measurement : face.measurements) {
            if (measurement.edge < rig.edgeCount()) {
                const auto [i, j] = edgeNodes(rig, measurement.edge);
                // Checked before the nodes and keypoints are read, since the edge may name nodes
                // that the graph does not have.
                if (!inRange(rig, i) || !inRange(rig, j)) {
                    CORV_LOG(corv::log::Warning) << "Inconsistent indices";
                    return false;
                }
                const RigError error(rig.node(i), rig.node(j), offset, keypointBearing(rig, i, measurement.firstKeypoint),
                                     keypointBearing(rig, j, measurement.secondKeypoint), plane);
                blocks += ResidualGroup<RigError>::addRigResidual(problem, rigGroup, error, adjustment.relativeRotation.data(),
                                                                  &adjustment.focalScale,
                                                                  adjustment.principalShift.data());
            } else {
                const auto cross = crossEdges.find(measurement.edge);
                // A missing cross edge is an error here, whereas rigResidualNorms logs it and goes
                // on with the next measurement.
                if (cross == crossEdges.end()) throw std::runtime_error("cross edge for rig alignment not found");
                const std::uint64_t a = cross->second.first, b = cross->second.second;
                if (!inRange(reference, a) || !inRange(rig, b)) {
                    CORV_LOG(corv::log::Warning) << "Inconsistent indices";
                    return false;
                }
                const RigCrossError error(reference.node(a), rig.node(b), offset,
                                          keypointBearing(reference, a, measurement.firstKeypoint),
                                          keypointBearing(rig, b, measurement.secondKeypoint), plane, w);
                blocks += ResidualGroup<RigCrossError>::addRigResidual(problem, crossGroup, error,
                                                                       adjustment.relativeRotation.data(),
                                                                       &adjustment.focalScale,
                                                                       adjustment.principalShift.data());
            }
        }
    }
    // Without a block the rotation is not in the problem, and Ceres would abort on its manifold.
    if (blocks == 0) {
        CORV_LOG(corv::log::Notice) << "Not enough matches for rig alignment.";
        return false;
    }
    // The solver must move the quaternion on the unit sphere, with three degrees of freedom
    // instead of four. The Eigen variant of the manifold is needed because data() gives the
    // coefficients in the order x, y, z, w.
    problem.SetManifold(adjustment.relativeRotation.data(), &manifold);
    // Both blocks are already known from the residuals; Ceres ignores a repeated add with the same
    // pointer and size.
    problem.AddParameterBlock(&adjustment.focalScale, 1);
    problem.AddParameterBlock(adjustment.principalShift.data(), 2);
    // With the internals held constant only the rotation is solved for, while focal scale and
    // shift still enter the residuals at their given values.
    if (!optimizeInternals) {
        problem.SetParameterBlockConstant(adjustment.principalShift.data());
        problem.SetParameterBlockConstant(&adjustment.focalScale);
    }
    // The blocks refer to the loss objects by pointer, so a loss chosen after the blocks were
    // added still applies to them. The cross width is scaled by w for the same reason as the
    // outlier limit: both kinds turn from quadratic to linear at 2 unweighted pixels.
    rigGroup.loss.setLoss(LossType::Huber, 2.0);
    crossGroup.loss.setLoss(LossType::Huber, 2.0 * w);

    ceres::Solver::Options solverOptions;
    solverOptions.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    solverOptions.logging_type = ceres::SILENT;
    solverOptions.function_tolerance = 1e-12;
    solverOptions.max_num_iterations = 100;
    solverOptions.max_solver_time_in_seconds = 60.0;
    solverOptions.num_threads = 1;
    solverOptions.update_state_every_iteration = true;
    ceres::Solver::Summary summary;
    ceres::Solve(solverOptions, &problem, &summary);
    CORV_LOG(corv::log::Info) << "Bundle adjustment for rig result: " << summary.BriefReport();
    // Usable is wider than converged: a solve stopped by the iteration or time limit also returns
    // true.
    return summary.IsSolutionUsable();
}

// Gives one norm per measurement in the order of the mesh faces. Measurements whose cross edge is
// unknown leave no entry, so positions in the result match the measurements only when no cross
// edge is missing.
std::vector<double> rigResidualNorms(const graph::ImageGraph& reference, const graph::ImageGraph& rig,
                                     const RigCrossEdges& crossEdges, const surface::Mesh& mesh,
                                     const RigCameraAdjustment& adjustment, const Eigen::Vector3d& offset)
{
    std::vector<double> norms;
    for (const auto& [id, face] : mesh.faces()) {
        const Eigen::Vector4d plane = facePlane(mesh, face);
        for (const surface::FaceMeasurement& measurement : face.measurements) {
            Eigen::Vector4d residuals = Eigen::Vector4d::Zero();
            if (measurement.edge < rig.edgeCount()) {
                const auto [i, j] = edgeNodes(rig, measurement.edge);
                if (!inRange(rig, i) || !inRange(rig, j)) {
                    CORV_LOG(corv::log::Warning) << "Inconsistent indices";
                    // An inconsistent index discards the norms gathered so far, so the caller gets
                    // an empty vector, not a partial one.
                    return {};
                }
                const RigError error(rig.node(i), rig.node(j), offset, keypointBearing(rig, i, measurement.firstKeypoint),
                                     keypointBearing(rig, j, measurement.secondKeypoint), plane);
                error(adjustment.relativeRotation.data(), &adjustment.focalScale, adjustment.principalShift.data(),
                      residuals.data());
            } else {
                const auto cross = crossEdges.find(measurement.edge);
                if (cross == crossEdges.end()) {
                    CORV_LOG(corv::log::Info) << "Cross edge " << measurement.edge << " not found.";
                    continue;
                }
                const std::uint64_t a = cross->second.first, b = cross->second.second;
                if (!inRange(reference, a) || !inRange(rig, b)) {
                    CORV_LOG(corv::log::Warning) << "Inconsistent indices";
                    return {};
                }
                // Weight 1.0 keeps cross norms on the same pixel scale as the rig norms, unlike in
                // the solve.
                const RigCrossError error(reference.node(a), rig.node(b), offset,
                                          keypointBearing(reference, a, measurement.firstKeypoint),
                                          keypointBearing(rig, b, measurement.secondKeypoint), plane, 1.0);
                error(adjustment.relativeRotation.data(), &adjustment.focalScale, adjustment.principalShift.data(),
                      residuals.data());
            }
            norms.push_back(residuals.norm());
        }
    }
    return norms;
}

} // namespace corv::bundle
