/*
 * Aligns the cameras of several image layers to layers that are already aligned, by solving one
 * Ceres problem in three rounds. Point residuals tie a camera to ground points of the aligned
 * layers, pair residuals tie two captures of one layer, and cross pair residuals tie two layers of
 * one capture. The first round runs with points and pairs, then the cross pairs are added and two
 * more rounds follow with their own loss scales. Residuals are prepared in parallel, while a mutex
 * guards their insertion. The parameter blocks lie in the graph nodes, so each round starts from
 * the poses the previous one wrote there.
 */
#include "bundle/alignLayers.h"

#include "problemOptions.h"
#include "bundle/SwitchableLoss.h"
#include "bundle/layerAlignmentResiduals.h"
#include "bundle/layerCorrespondences.h"
#include "bundle/meshMeasurements.h"
#include "utils/Log.h"
#include "utils/parallelFor.h"
#include "utils/progressCallback.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <cmath>
#include <mutex>
#include <optional>

namespace corv {
namespace {

using bundle::CaptureEntry;
using bundle::PointResidual;
using bundle::ReprojectionResidual;

// A pair residual has four components, two per camera, while a point residual has two. If both
// halves have length t, the whole has length t times the square root of 2, so a limit of 3 for
// points corresponds to about 4.243 for pairs.
constexpr double kSqrt2 = 1.4142135623730951;

// The positions in this list are the indices given to steps.step(), so adding or moving an entry
// means renumbering the calls in alignLayers.
struct AlignSteps {
    static constexpr const char* name = "alignLayers";
    static constexpr std::array<utils::ProgressStep, 6> steps = {{{"create point residuals", 0.0f},
                                                                  {"create pair residuals", 0.01f},
                                                                  {"solve incomplete problem", 0.02f},
                                                                  {"create cross pair residuals", 0.1f},
                                                                  {"solve problem", 0.15f},
                                                                  {"refine solution", 0.4f}}};
};

template <class Functor>
struct CostOf;
// Two residuals from one camera: position (3), then quaternion (4). The sizes and their order must
// match the pointers passed to AddResidualBlock.
template <>
struct CostOf<PointResidual> {
    using type = ceres::AutoDiffCostFunction<PointResidual, 2, 3, 4>;
};
// Four residuals from two cameras, each given as position and then quaternion, in the same order
// as in addResidual.
template <>
struct CostOf<ReprojectionResidual> {
    using type = ceres::AutoDiffCostFunction<ReprojectionResidual, 4, 3, 4, 3, 4>;
};

// Records and their cost functions at fixed addresses while the problem refers to them.
template <class Functor>
struct ResidualGroup {
    std::vector<Functor> functors;
    std::vector<typename CostOf<Functor>::type> costFunctions;

    // Moving keeps the vectors' buffers, so every address the problem holds stays valid; a copy
    // would leave the copied cost functions pointing at the original's records.
    ResidualGroup() = default;
    ResidualGroup(ResidualGroup&&) noexcept = default;
    ResidualGroup& operator=(ResidualGroup&&) noexcept = default;
    ResidualGroup(const ResidualGroup&) = delete;
    ResidualGroup& operator=(const ResidualGroup&) = delete;

    // Belongs before the first addResidual of a group: growing the vectors later would move
    // records and cost functions that the problem already points at.
    void reserve(std::size_t n)
    {
        if (functors.capacity() < n) functors.reserve(n);
        if (costFunctions.capacity() < n) costFunctions.reserve(n);
    }

    void addResidual(ceres::Problem& problem, graph::NodePayload& camera1, graph::NodePayload& camera2,
                     const Functor& record, ceres::LossFunction* loss)
    {
        // A push past the reserved capacity would move every record and cost function the problem
        // already points at; refuse it instead of leaving the problem with dangling addresses.
        if (functors.size() == functors.capacity()) throw std::logic_error("cannot resize");
        functors.push_back(record);
        costFunctions.emplace_back(&functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
        problem.AddResidualBlock(&costFunctions.back(), loss, camera1.position.data(), camera1.rotation.coeffs().data(),
                                 camera2.position.data(), camera2.rotation.coeffs().data());
    }

    // Takes over a complete batch in place of adding to the group. It replaces the records held so
    // far, so it must not be called again on a group whose residuals are already in a problem.
    void addPointResiduals(ceres::Problem& problem, graph::NodePayload& camera, std::vector<Functor>&& records,
                           ceres::LossFunction* loss)
    {
        functors = std::move(records);
        records.clear();
        // Reserving the exact count keeps the cost functions in place while their addresses are
        // handed out in the loop.
        costFunctions.reserve(functors.size());
        for (Functor& functor : functors) {
            costFunctions.emplace_back(&functor, ceres::DO_NOT_TAKE_OWNERSHIP);
            problem.AddResidualBlock(&costFunctions.back(), loss, camera.position.data(), camera.rotation.coeffs().data());
        }
    }
};

// The result points into graph.captures, so that container must not change while the pointers are
// in use.
std::vector<const CaptureEntry*> usableCaptures(const bundle::MultiLayerGraph& graph)
{
    std::vector<const CaptureEntry*> usable;
    for (const CaptureEntry& entry : graph.captures)
        if (entry.graph != nullptr) usable.push_back(&entry);
    return usable;
}

} // namespace

// Returns true at once when there is no usable capture or no layer to align. Otherwise the result
// depends on the last solve alone. Only cameras of layersToAlign are parameters; the layers in
// alignedLayers contribute ground points and do not move unless they are listed in both.
bool alignLayers(const bundle::LayerAlignmentSettings& settings, const surface::Plane& alignmentPlane,
                 const surface::Mesh& alignmentMesh, bundle::MultiLayerGraph& graph,
                 const std::vector<std::size_t>& alignedLayers, const std::vector<std::size_t>& layersToAlign,
                 std::function<bool(float)> progress, std::size_t maxThreads)
{
    utils::ProgressSteps<AlignSteps> steps(std::move(progress));
    const std::vector<const CaptureEntry*> captures = usableCaptures(graph);
    if (captures.empty() || layersToAlign.empty()) return true;

    ceres::EigenQuaternionManifold manifold;
    const ceres::Problem::Options problemOptions = bundle::notOwningProblemOptions();
    ceres::Problem problem(problemOptions);
    const auto layerGraph = [&](std::size_t layer) -> graph::ImageGraph& {
        // The index operator does not check its range, so a bad layer number is turned into an
        // exception here.
        if (layer >= graph.layers.size()) throw std::out_of_range("invalid vector subscript");
        return graph.layers[layer].value();
    };
    for (const std::size_t layer : layersToAlign)
        for (graph::NodePayload& node : layerGraph(layer).nodes())
            if (node.enabled) {
                // Enabled cameras are registered before any residual so that their quaternions
                // have the manifold from the start. Residuals added later name the same addresses,
                // and Ceres then reuses these blocks.
                problem.AddParameterBlock(node.position.data(), 3);
                problem.AddParameterBlock(node.rotation.coeffs().data(), 4, &manifold);
            }

    bundle::ScaledSwitchableLossFunction pointLoss, pairLoss, crossPairLoss;
    std::size_t pointCount = 0, pairCount = 0, crossPairCount = 0;
    // Shares a total weight of 1 among the groups, whatever their sizes, counting a four-component
    // residual as two observations. With wc = 1, wp = 2, 100 points, 50 cross pairs and 200 pairs,
    // alpha is 0.5 and the weights are 1/300, 1/600 and 1/800. Points then add up to 1/3 and cross
    // pairs to 1/6, together alpha, and pairs make up the other 1/2. The counts are captured by
    // reference, so each call uses their current values.
    const auto setLossScales = [&](double t) {
        const double wc = settings.cross_weight, wp = settings.primary_weight;
        const double alpha = wc / (wc + 1.0);
        const double np = double(pointCount), nc = double(crossPairCount), nq = double(pairCount);
        // An empty group keeps its loss as it is, which also avoids dividing by its zero count.
        if (np > 0) pointLoss.setLoss(bundle::LossType::Cauchy, t, wp * alpha / (wp * np + 2.0 * nc));
        if (nc > 0) crossPairLoss.setLoss(bundle::LossType::Cauchy, t * kSqrt2, alpha / (wp * np + 2.0 * nc));
        if (nq > 0) pairLoss.setLoss(bundle::LossType::Cauchy, t * kSqrt2, (1.0 - alpha) / (2.0 * nq));
    };
    // Node numbers index the per-capture groups below, so the reference layer's node count must
    // cover them; at() throws for a number beyond it.
    const std::size_t nodeCount = graph.layerGraphs.at(graph.referenceLayer)->nodeCount();

    // Points: each layer's cameras against the ground points of the aligned layers.
    std::vector<std::vector<ResidualGroup<PointResidual>>> pointGroups;
    {
        const utils::ProgressCallback stepProgress = steps.step(0);
        const float share = 1.0f / float(layersToAlign.size());
        float start = 0.0f;
        for (const std::size_t layer : layersToAlign) {
            const utils::ProgressCallback layerProgress = utils::nestedProgress(stepProgress, start, start + share);
            start += share;
            // Growing the outer vector moves the inner vectors but keeps their buffers, so groups
            // of earlier layers stay where the problem expects them. The reference itself is valid
            // for this iteration only.
            auto& groups = pointGroups.emplace_back(nodeCount);
            graph::ImageGraph& layerNodes = layerGraph(layer);
            std::mutex problemMutex;
            std::size_t phaseCount = 0;
            const std::vector<std::uint64_t> aligned(alignedLayers.begin(), alignedLayers.end());
            const auto addCapturePointResiduals = [&](const CaptureEntry* entry) {
                // The records are built before the lock is taken, so threads wait for each other
                // only while inserting.
                std::vector<PointResidual> records = bundle::makePointResiduals(
                    alignmentPlane, alignmentMesh, *entry, aligned, layer, settings.first_outlier_rejection_threshold);
                auto& group = groups.at(entry->node);
                graph::NodePayload& camera = layerNodes.node(entry->node);
                // A Ceres problem must not be modified from two threads at once. The lock also
                // protects phaseCount, which has to be updated before the records are moved away.
                std::lock_guard lock(problemMutex);
                phaseCount += records.size();
                group.addPointResiduals(problem, camera, std::move(records), &pointLoss);
            };
            utils::parallelForEach(layerProgress, maxThreads, captures.begin(), captures.end(), addCapturePointResiduals);
            pointCount += phaseCount;
        }
    }

    // Pairs: two captures of one layer through the face their matches meet.
    std::vector<ResidualGroup<ReprojectionResidual>> pairGroups;
    {
        const utils::ProgressCallback stepProgress = steps.step(1);
        // Indexed by layer number, not by position in the list: layers 2 and 5 give six groups,
        // four of them unused. The size is fixed before the threads start, because a resize among
        // them would move groups in use.
        pairGroups.resize(*std::max_element(layersToAlign.begin(), layersToAlign.end()) + 1);
        std::mutex problemMutex;
        std::size_t phaseCount = 0;
        const auto addLayerPairResiduals = [&](std::size_t layer) {
            graph::ImageGraph& layerNodes = layerGraph(layer);
            // Each task collects measurements in its own copy, so tasks do not write to a shared
            // mesh and the caller's mesh stays unchanged. Clearing drops measurements that came
            // along with the copy.
            surface::Mesh mesh = alignmentMesh;
            mesh.clearFaceMeasurements();
            bundle::addGraphMeasurementsToMesh(layerNodes, mesh, alignmentPlane, {5.0, 100.0, 20.0, 1e6}, "");
            // Must count the same faces as the insertion loop below. A smaller number would leave
            // too little capacity and addResidual would throw.
            std::size_t count = 0;
            for (const auto& [id, face] : mesh.faces())
                if (face.enabled) count += face.measurements.size();
            auto& group = pairGroups.at(layer);
            group.reserve(count);
            std::lock_guard lock(problemMutex);
            phaseCount += count;
            for (const auto& [id, face] : mesh.faces()) {
                if (!face.enabled || face.measurements.empty()) continue;
                const surface::Triangle corners = alignmentMesh.faceCorners(id);
                // The plane is computed once per face and stored as plain numbers in each record,
                // as are the focal lengths, so the solver adjusts neither.
                const surface::Plane plane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
                for (const surface::FaceMeasurement& m : face.measurements) {
                    graph::NodePayload& node1 = layerNodes.node(layerNodes.edge(m.edge).first);
                    graph::NodePayload& node2 = layerNodes.node(layerNodes.edge(m.edge).second);
                    const ReprojectionResidual record{plane.normal,
                                                      plane.distance,
                                                      bundle::normalisedObservation(node1, m.firstKeypoint),
                                                      bundle::normalisedObservation(node2, m.secondKeypoint),
                                                      double(node1.focalLength),
                                                      double(node2.focalLength)};
                    group.addResidual(problem, node1, node2, record, &pairLoss);
                }
            }
        };
        utils::parallelForEach(stepProgress, maxThreads, layersToAlign.begin(), layersToAlign.end(), addLayerPairResiduals);
        pairCount += phaseCount;
    }

    steps.step(2);
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    options.num_threads = int(maxThreads);
    ceres::Solver::Summary summary;
    // There are no cross pairs yet, so the points receive the whole alpha share: with 100 points,
    // wp = 2 and alpha = 0.5 each weighs 0.005.
    setLossScales(settings.initial_loss_threshold);
    ceres::Solve(options, &problem, &summary);
    CORV_LOG(corv::log::Info) << summary.FullReport();

    // Cross pairs: two layers of one capture.
    std::vector<ResidualGroup<ReprojectionResidual>> crossPairGroups;
    {
        const utils::ProgressCallback stepProgress = steps.step(3);
        crossPairGroups.resize(nodeCount);
        std::mutex problemMutex;
        std::size_t phaseCount = 0;
        const auto addCrossLayerResiduals = [&](const CaptureEntry* entry) {
            struct Batch {
                std::vector<ReprojectionResidual> records;
                graph::NodePayload* camera1;
                graph::NodePayload* camera2;
            };
            std::vector<Batch> batches;
            // The number of unordered layer pairs, for example 6 for 4 layers.
            batches.reserve(layersToAlign.size() * (layersToAlign.size() - 1) / 2);
            std::size_t total = 0;
            for (const std::size_t i : layersToAlign)
                for (const std::size_t j : layersToAlign) {
                    // Takes each pair of different layers in ascending order, however the list is
                    // sorted: {3, 1} yields only (1, 3).
                    if (!(i < j)) continue;
                    auto records = bundle::makeCrossPairResiduals(alignmentPlane, alignmentMesh, *entry, i, j,
                                                                  kSqrt2 * settings.second_outlier_rejection_threshold);
                    total += records.size();
                    batches.push_back({std::move(records), &layerGraph(i).node(entry->node), &layerGraph(j).node(entry->node)});
                }
            auto& group = crossPairGroups.at(entry->node);
            // The batches of a capture share one group, so room for all of them is reserved before
            // the first record goes in.
            group.reserve(total);
            std::lock_guard lock(problemMutex);
            for (const Batch& batch : batches)
                for (const ReprojectionResidual& record : batch.records)
                    group.addResidual(problem, *batch.camera1, *batch.camera2, record, &crossPairLoss);
            phaseCount += total;
        };
        utils::parallelForEach(stepProgress, maxThreads, captures.begin(), captures.end(), addCrossLayerResiduals);
        crossPairCount += phaseCount;
    }
    CORV_LOG(corv::log::Info) << pointCount << " points, " << pairCount << " pairs, " << crossPairCount << " cross pairs";

    steps.step(4);
    // Now that cross pairs exist, the same call also gives them a loss and lowers the point
    // weight, so that the two still share alpha.
    setLossScales(settings.main_loss_threshold);
    // Raises the limit from the Ceres default of 50; the last solve keeps this value.
    options.max_num_iterations = 100;
    ceres::Solve(options, &problem, &summary);
    CORV_LOG(corv::log::Info) << summary.FullReport();

    const utils::ProgressCallback refine = steps.step(5);
    // The callback may be empty. When it returns false the function leaves by exception, and the
    // graph keeps the poses of the first two solves.
    if (refine && !refine(0.0f)) throw utils::CanceledException();
    setLossScales(settings.final_loss_threshold);
    // Ten times tighter than the Ceres default of 1e-6, so the last solve continues through
    // smaller improvements of the cost.
    options.function_tolerance = 1e-7;
    ceres::Solve(options, &problem, &summary);
    CORV_LOG(corv::log::Info) << summary.FullReport();
    // Stricter than a usable solution: stopping at 100 iterations returns false, although the
    // poses reached are already in the graph.
    return summary.termination_type == ceres::CONVERGENCE;
}

} // namespace corv
