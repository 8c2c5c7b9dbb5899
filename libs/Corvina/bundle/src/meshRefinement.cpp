#include "bundle/meshRefinement.h"

#include "bundle/bundleGeometry.h"
#include "bundle/keypointBearing.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace corv::bundle {
namespace {

// Plane residual (metres) and transfer error (pixels) of every measurement whose rays meet its
// face's plane; a failed evaluation is left out of that kind.
template <class OnMetres, class OnPixels>
void forEachMeasurementError(const graph::ImageGraph& graph, const surface::Mesh& mesh, OnMetres onMetres,
                             OnPixels onPixels)
{
    for (const auto& [id, face] : mesh.faces()) {
        if (face.measurements.empty()) continue;
        const surface::Triangle corners = mesh.faceCorners(id);
        const surface::Plane plane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
        for (const surface::FaceMeasurement& m : face.measurements) {
            const auto [a, b] = edgeNodes(graph, m.edge);
            const graph::NodePayload& first = graph.node(a);
            const graph::NodePayload& second = graph.node(b);
            const Eigen::Vector3d b1 = keypointBearing(graph, a, m.firstKeypoint);
            const Eigen::Vector3d b2 = keypointBearing(graph, b, m.secondKeypoint);
            Eigen::Vector3d metres;
            if (planeTransferError(first.rotation.coeffs(), first.position, second.rotation.coeffs(), second.position,
                                   plane.normal, plane.distance, b1, b2, metres))
                onMetres(id, metres);
            Eigen::Vector4d pixels;
            if (pixelTransferError(first.rotation.coeffs(), first.position, first.focalLength,
                                   second.rotation.coeffs(), second.position, second.focalLength, plane.normal,
                                   plane.distance, b1, b2, pixels))
                onPixels(pixels);
        }
    }
}

// Index of the longest 3-D edge of a face (edge k lies opposite corner k; ties to the lower index)
// and its length.
std::pair<int, double> longestEdge(const surface::Mesh& mesh, const surface::FacePayload& face)
{
    const auto& p = [&](int k) -> const Eigen::Vector3d& { return mesh.vertices()[face.vertices[k]].position; };
    const double e[3] = {(p(1) - p(2)).norm(), (p(2) - p(0)).norm(), (p(0) - p(1)).norm()};
    int k = 0;
    for (int j = 1; j < 3; ++j)
        if (e[j] > e[k]) k = j;
    return {k, e[k]};
}

struct VertexPairHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& pair) const
    {
        return std::hash<std::uint64_t>()(pair.first) ^ (std::hash<std::uint64_t>()(pair.second) * 0x9e3779b97f4a7c15ULL);
    }
};

struct SplitRecord {
    std::uint64_t a, b; // smaller and larger vertex id
    double length;
    std::uint64_t face;
    std::uint64_t neighbour;
};

SplitRecord recordOf(const surface::Mesh& mesh, std::uint64_t id)
{
    const surface::FacePayload& face = mesh.faces().at(id);
    const auto [k, length] = longestEdge(mesh, face);
    const std::uint64_t a = face.vertices[(k + 1) % 3], b = face.vertices[(k + 2) % 3];
    return {std::min(a, b), std::max(a, b), length, id, face.neighbours[k]};
}

// Splits an edge and puts the removed faces' measurements back into the faces under them.
void splitAndReassign(surface::Mesh& mesh, std::uint64_t a, std::uint64_t b)
{
    auto [removed, m] = mesh.splitEdge(a, b);
    if (removed.empty()) return;
    std::uint64_t start = mesh.vertices()[m].faces.front();
    for (const surface::FacePayload& face : removed)
        for (const surface::FaceMeasurement& measurement : face.measurements) {
            const std::uint64_t landed = measurement.addToMesh(mesh, start);
            if (landed != 0) start = landed;
        }
}

std::string seconds(double milliseconds)
{
    std::ostringstream out;
    out << milliseconds / 1000 << " s";
    return out.str();
}

// The disconnected-face settings of the bundles that end the refinement, at the robust loss given.
MeshBundleSettings disconnectedSettings(const MeshBundleSettings& settings, double loss)
{
    MeshBundleSettings disconnected = settings;
    disconnected.doTukey = false;
    disconnected.optimizationType = int32_t(MeshOptimizationType::PixelDisconnected);
    disconnected.tolerance = 1e-6;
    disconnected.useDogleg = false;
    disconnected.fullReport = true;
    disconnected.robustLossPixels = loss;
    return disconnected;
}

MatchesFilterParameters disconnectedCollection(const MatchesFilterParameters& thresholds)
{
    MatchesFilterParameters collection = thresholds;
    collection.epipolar_error_threshold = 5.0;
    collection.reprojection_error_threshold = 100.0;
    collection.homography_error_threshold_pixel = 500.0;
    return collection;
}

Eigen::Vector3d carried(const Eigen::Vector3d& p, const LocationPriorJudgement& similarity)
{
    Eigen::Vector3d out;
    out.head<2>() = similarity.scale * (similarity.turn * p.head<2>()) + similarity.offset;
    out.z() = similarity.scale * p.z() + similarity.heightShift;
    return out;
}

Eigen::Matrix3d turn3d(const LocationPriorJudgement& similarity)
{
    Eigen::Matrix3d turn = Eigen::Matrix3d::Identity();
    turn.topLeftCorner<2, 2>() = similarity.turn;
    return turn;
}

// After a disconnected-face bundle: it solved the corner heights of the faces with at least
// `minimum` measurements and left the others' where the ground was before (it flags them all as
// disconnected). Each vertex of a solved face takes the mean of its solved corners; each other
// vertex is raised or lowered as the solved ground around it was, the changes spreading along the
// mesh's edges (each such vertex the mean of its neighbours'); a part of the mesh the bundle did not
// reach anywhere keeps its heights. The faces it did not solve take their vertices' heights.
void moveUnsolvedGroundWithTheSolved(surface::Mesh& mesh, std::uint64_t minimum)
{
    const auto solved = [&](const surface::FacePayload& face) {
        return face.disconnected && face.measurements.size() >= minimum;
    };
    auto& vertices = mesh.vertices();
    const std::size_t n = vertices.size();
    std::vector<double> sums(n, 0.0);
    std::vector<int> counts(n, 0);
    std::vector<std::vector<std::size_t>> neighbours(n);
    for (const auto& [id, face] : mesh.faces())
        for (int k = 0; k < 3; ++k) {
            const std::size_t v = face.vertices[k];
            if (solved(face)) {
                sums[v] += face.cornerHeights[k];
                ++counts[v];
            }
            neighbours[v].push_back(face.vertices[(k + 1) % 3]);
            neighbours[v].push_back(face.vertices[(k + 2) % 3]);
        }
    std::vector<double> change(n, 0.0);
    constexpr std::size_t unreached = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> layer(n, unreached);
    std::vector<std::size_t> front;
    for (std::size_t v = 0; v < n; ++v) {
        auto& around = neighbours[v];
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
        if (counts[v] == 0) continue;
        change[v] = sums[v] / counts[v] - vertices[v].position.z();
        layer[v] = 0;
        front.push_back(v);
    }
    // Breadth first from the solved vertices: each vertex first reached takes the mean change of
    // its neighbours reached before it, then sweeps smooth the changes between the solved ones.
    std::vector<std::size_t> unsolved;
    for (std::size_t depth = 1; !front.empty(); ++depth) {
        std::vector<std::size_t> next;
        for (const std::size_t v : front)
            for (const std::size_t w : neighbours[v])
                if (layer[w] == unreached) {
                    layer[w] = depth;
                    next.push_back(w);
                }
        for (const std::size_t w : next) {
            double sum = 0.0;
            int count = 0;
            for (const std::size_t u : neighbours[w])
                if (layer[u] < depth) {
                    sum += change[u];
                    ++count;
                }
            change[w] = sum / count;
            unsolved.push_back(w);
        }
        front = std::move(next);
    }
    for (int sweep = 0; sweep < 500; ++sweep) {
        double largest = 0.0;
        for (const std::size_t v : unsolved) {
            double sum = 0.0;
            for (const std::size_t w : neighbours[v]) sum += change[w];
            const double mean = sum / double(neighbours[v].size());
            largest = std::max(largest, std::abs(mean - change[v]));
            change[v] = mean;
        }
        if (largest < 1e-3) break;
    }
    for (std::size_t v = 0; v < n; ++v) vertices[v].position.z() += change[v];
    for (auto& [id, face] : mesh.faces())
        if (!solved(face))
            for (int k = 0; k < 3; ++k) face.cornerHeights[k] = vertices[face.vertices[k]].position.z();
}

// Along and across, the disconnected-face bundle moves the cameras but not the mesh's vertices:
// with free positions the block drifts over its ground. The vertices and measured points follow
// the similarity of least squares from the enabled cameras' positions before to those after;
// nothing moves with fewer than three cameras or a fit that is not finite.
void moveGroundWithTheBlockAlong(surface::Mesh& mesh, const std::vector<Eigen::Vector3d>& before,
                                 const graph::ImageGraph& graph)
{
    std::vector<std::size_t> enabled;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (graph.node(i).enabled) enabled.push_back(i);
    if (enabled.size() < 3) return;
    Eigen::Matrix2Xd from(2, Eigen::Index(enabled.size())), to(2, Eigen::Index(enabled.size()));
    for (std::size_t k = 0; k < enabled.size(); ++k) {
        from.col(Eigen::Index(k)) = before[enabled[k]].head<2>();
        to.col(Eigen::Index(k)) = graph.node(enabled[k]).position.head<2>();
    }
    const Eigen::Matrix3d drift = Eigen::umeyama(from, to, true);
    if (!drift.allFinite()) return;
    const auto moved = [&](Eigen::Vector3d& p) {
        p.head<2>() = drift.topLeftCorner<2, 2>() * p.head<2>() + drift.topRightCorner<2, 1>();
    };
    for (auto& vertex : mesh.vertices()) moved(vertex.position);
    for (auto& [id, face] : mesh.faces())
        for (auto& measurement : face.measurements) moved(measurement.point);
}

} // namespace

void carryBlock(graph::ImageGraph& graph, surface::Mesh& mesh, const LocationPriorJudgement& similarity)
{
    // The ground goes with the block.
    for (auto& vertex : mesh.vertices()) vertex.position = carried(vertex.position, similarity);
    for (auto& [id, face] : mesh.faces()) {
        for (double& height : face.cornerHeights) height = similarity.scale * height + similarity.heightShift;
        for (auto& measurement : face.measurements) measurement.point = carried(measurement.point, similarity);
    }
    carryCameras(graph, similarity);
}

void carryCameras(graph::ImageGraph& graph, const LocationPriorJudgement& similarity)
{
    const Eigen::Quaterniond turned(turn3d(similarity));
    for (auto& node : graph.nodes()) {
        if (!node.enabled) continue;
        node.position = carried(node.position, similarity);
        node.rotation = (turned * node.rotation).normalized();
    }
}

surface::Plane carriedPlane(const surface::Plane& plane, const LocationPriorJudgement& similarity)
{
    // normal . x = distance becomes (turn normal) . x' = scale distance + (turn normal) . shift.
    surface::Plane out = plane;
    out.normal = turn3d(similarity) * plane.normal;
    const Eigen::Vector3d shift(similarity.offset.x(), similarity.offset.y(), similarity.heightShift);
    out.distance = similarity.scale * plane.distance + out.normal.dot(shift);
    return out;
}

// One bundle with the cameras free of their GPS bounds and a small share of the location prior
// weight, then the judge compares the GPS with the freed block. Judged: the block, its ground and
// its plane are carried onto the GPS by the judgement's similarity and the prior weight scale for
// the bundles that follow is returned. Not judged: cameras and ground are put back as they were.
std::optional<double> freeBlockForJudge(graph::ImageGraph& graph, surface::Mesh& mesh, surface::Plane& plane,
                                        const MeshBundleSettings& settings, const MatchesFilterParameters& thresholds,
                                        const LocationPriorJudge& judge, const BundleProgressFunction& progress)
{
    struct Saved {
        Eigen::Vector3d position;
        Eigen::Quaterniond rotation;
        Eigen::Vector3d accuracy;
    };
    std::vector<Saved> saved;
    saved.reserve(graph.nodeCount());
    std::map<std::uint64_t, std::pair<std::array<double, 3>, bool>> faces;
    for (const auto& [id, face] : mesh.faces()) faces[id] = {face.cornerHeights, face.disconnected};
    for (auto& node : graph.nodes()) {
        saved.push_back({node.position, node.rotation, node.gpsAccuracy});
        // No accuracy: no bound on how far the camera may go.
        node.gpsAccuracy.setZero();
    }
    MeshBundleSettings free = prepareGraphBundleSettings(graph, mesh, plane, disconnectedCollection(thresholds),
                                                         disconnectedSettings(settings, 1.0));
    free.locationPriorFactor *= kFreeBlockPriorShare;
    CORV_LOG(corv::log::Info) << "Bundle step with free camera positions, location prior weight "
                              << free.locationPriorFactor;
    runMeshOptimization(graph, graph.nodeCount(), mesh, plane, {}, {}, progress, free);
    for (std::size_t i = 0; i < saved.size(); ++i) graph.node(i).gpsAccuracy = saved[i].accuracy;
    const std::optional<LocationPriorJudgement> judgement = judge(graph);
    if (!judgement) {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            graph.node(i).position = saved[i].position;
            graph.node(i).rotation = saved[i].rotation;
        }
        for (auto& [id, face] : mesh.faces()) {
            const auto found = faces.find(id);
            if (found == faces.end()) continue;
            face.cornerHeights = found->second.first;
            face.disconnected = found->second.second;
        }
        return std::nullopt;
    }
    // The ground goes with the block, along and across as in height, and its plane with it: a mesh
    // left where the free block was would lie beside the cameras' view. The ground the free bundle
    // did not solve lies under the block as it was before, not the free one: carried as it stands,
    // it would sink or rise by as much as the free block's ground moved (tens of metres on a block
    // whose GPS track has not the shape of its photos), so it moves with the ground around it first;
    // and the vertices follow the free block's drift along and across.
    moveUnsolvedGroundWithTheSolved(mesh, free.minNumberOfMeasurementsDisconnectedFace);
    std::vector<Eigen::Vector3d> before;
    for (const Saved& s : saved) before.push_back(s.position);
    moveGroundWithTheBlockAlong(mesh, before, graph);
    carryBlock(graph, mesh, *judgement);
    plane = carriedPlane(plane, *judgement);
    CORV_LOG(corv::log::Info) << "The free block carried back onto its priors at scale " << judgement->scale;
    return judgement->priorWeightScale;
}

BundleProgressFunction SteppedProgress::nextStep()
{
    if (remainingSteps <= 0) {
        CORV_LOG(corv::log::Info) << "exceeded expected remaining steps for progress logging";
        remainingSteps = 1;
    }
    const float next = position + (end - position) / float(remainingSteps);
    callback.setRange(position, next);
    position = next;
    --remainingSteps;
    return callback.getFunctor();
}

double averageCostMeters(const graph::ImageGraph& graph, const surface::Mesh& mesh, double clamp)
{
    double sum = 0.0;
    double count = 0.0;
    forEachMeasurementError(
        graph, mesh,
        [&](std::uint64_t, const Eigen::Vector3d& r) {
            if (r.norm() < clamp) {
                sum += r.norm();
                count += 1;
            }
        },
        [](const Eigen::Vector4d&) {});
    return sum / count;
}

double averageCostPixels(const graph::ImageGraph& graph, const surface::Mesh& mesh, double clamp)
{
    double sum = 0.0;
    double count = 0.0;
    forEachMeasurementError(
        graph, mesh, [](std::uint64_t, const Eigen::Vector3d&) {},
        [&](const Eigen::Vector4d& e) {
            const double e1 = e.head<2>().norm(), e2 = e.tail<2>().norm();
            if (e1 < clamp && e2 < clamp) {
                sum += e1 + e2;
                count += 2;
            }
        });
    return sum / count;
}

void transferErrorStatistics(const graph::ImageGraph& graph, const surface::Mesh& mesh, Eigen::Vector4d& mean,
                             Eigen::Vector4d& deviation)
{
    std::vector<Eigen::Vector4d> errors;
    forEachMeasurementError(
        graph, mesh, [](std::uint64_t, const Eigen::Vector3d&) {}, [&](const Eigen::Vector4d& e) { errors.push_back(e); });
    mean.setZero();
    for (const auto& e : errors) mean += e;
    mean /= double(errors.size());
    deviation.setZero();
    for (const auto& e : errors) deviation += (mean - e).cwiseAbs2();
    deviation = (deviation / (double(errors.size()) - 1.0)).cwiseSqrt();
}

MeshBundleSettings prepareGraphBundleSettings(const graph::ImageGraph& graph, surface::Mesh& mesh,
                                              const surface::Plane& plane, const MatchesFilterParameters& thresholds,
                                              const MeshBundleSettings& base)
{
    mesh.resetFaceValues();
    addGraphMeasurementsToMesh(graph, mesh, plane, thresholds, "");
    Eigen::Vector4d transferMean, transferDeviation;
    transferErrorStatistics(graph, mesh, transferMean, transferDeviation);
    Eigen::Vector3d heightMean, heightDeviation;
    mesh.edgeHeightStatistics(heightMean, heightDeviation);
    MeshBundleSettings settings = base;
    // Without a usable measurement the statistics are 0 / 0: a NaN or infinite prior weight would
    // turn every residual of the next solve into NaN and wreck the poses, so the base weight stays.
    const double locationWeight = 0.2 * (transferMean.norm() + transferDeviation.norm());
    if (std::isfinite(locationWeight)) settings.locationPriorFactor = locationWeight;
    const double faceWeight = settings.locationPriorFactor / (heightMean.norm() + heightDeviation.norm());
    if (std::isfinite(faceWeight)) settings.horizontalPriorFactor = faceWeight;
    return settings;
}

std::uint64_t splitCostlyFaces(surface::Mesh& mesh, const MeshRefinementSettings& settings,
                               const graph::ImageGraph& graph)
{
    const std::size_t before = mesh.faces().size();
    // Mean plane residual per face, over the residuals below 40 m.
    std::map<std::uint64_t, std::pair<double, std::uint64_t>> residuals;
    forEachMeasurementError(
        graph, mesh,
        [&](std::uint64_t face, const Eigen::Vector3d& r) {
            if (r.norm() < 40.0) {
                auto& [sum, count] = residuals[face];
                sum += r.norm();
                ++count;
            }
        },
        [](const Eigen::Vector4d&) {});

    std::vector<SplitRecord> records;
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, VertexPairHash> queued;
    for (const auto& [id, face] : mesh.faces()) {
        const auto& p = [&](int k) -> const Eigen::Vector3d& { return mesh.vertices()[face.vertices[k]].position; };
        const double shortest = std::min({(p(1) - p(2)).norm(), (p(2) - p(0)).norm(), (p(0) - p(1)).norm()});
        const auto found = residuals.find(id);
        if (!(shortest > settings.min_face_size_meters) || !(face.measurements.size() > settings.min_measurements_per_face) ||
            found == residuals.end() || !(found->second.first / double(found->second.second) > settings.face_error_threshold))
            continue;
        const SplitRecord record = recordOf(mesh, id);
        if (queued.insert({record.a, record.b}).second) records.push_back(record);
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const SplitRecord& x, const SplitRecord& y) { return x.length < y.length; });

    // Longest-edge propagation: an edge is split once the face across it has it as its longest too.
    // The bound guards against a ring of equally long edges, which would otherwise loop forever.
    const std::size_t bound = records.size() + 2 * mesh.faces().size() + 16;
    while (!records.empty()) {
        const SplitRecord top = records.back();
        const auto neighbour = mesh.faces().find(top.neighbour);
        if (top.neighbour == 0 || neighbour == mesh.faces().end()) {
            splitAndReassign(mesh, top.a, top.b);
            records.pop_back();
            continue;
        }
        const SplitRecord across = recordOf(mesh, top.neighbour);
        if ((across.a == top.a && across.b == top.b) || records.size() > bound) {
            splitAndReassign(mesh, top.a, top.b);
            records.pop_back();
            continue;
        }
        records.push_back(across);
    }
    return mesh.faces().size() - before;
}

double refineAndOptimize(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                         const MeshBundleSettings& settings, const MeshRefinementSettings& refinement,
                         SteppedProgress& progress, MeshRefinementSummary& summary)
{
    utils::StopwatchCollection stopwatches("Refine and optimize", false);
    int cycles = 0;
    double costAfter = 0.0;
    while (!progress.callback.cancelled) {
        const std::size_t facesBefore = mesh.faces().size();
        for (int pass = 0; pass < 4; ++pass) {
            const auto lap = stopwatches.startLap("refine", false);
            if (splitCostlyFaces(mesh, refinement, graph) == 0) break;
        }
        CORV_LOG(corv::log::Info) << "inner refine " << facesBefore << " -> " << mesh.faces().size();
        double costBefore;
        MeshBundleResult result;
        {
            const auto lap = stopwatches.startLap("optimize", false);
            costBefore = averageCostMeters(graph, mesh, 20.0);
            result = runMeshBundle(graph, mesh, plane, {}, progress.nextStep(), settings);
            costAfter = averageCostMeters(graph, mesh, 20.0);
        }
        summary.meshFailedIterations += result.unsuccessfulSteps;
        summary.meshSuccessfulIterations += result.successfulSteps;
        CORV_LOG(corv::log::Info) << "Cost change " << costBefore << " -> " << costAfter << "\n";
        if (1.0 - costAfter / costBefore < refinement.min_relative_cost_change) break;
        if (++cycles >= 5) break;
    }
    summary.optimizeTime += stopwatches.totalMilliseconds("optimize");
    summary.refineTime += stopwatches.totalMilliseconds("refine");
    return costAfter;
}

bool refineMesh(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                const BundleProgressFunction& progress, const PlaneUnderCameraFunction& cameraCallback,
                const MeshBundleSettings& settings, const MatchesFilterParameters& thresholds,
                const MeshRefinementSettings& refinement, const std::string& pointsDumpPath,
                const LocationPriorJudge& judge)
{
    utils::StopwatchCollection stopwatches("Global refine", false);
    std::optional<utils::StopwatchCollection::Lap> total(stopwatches.startLap("total", false));
    MeshRefinementSummary summary;
    const double metres = thresholds.homography_error_threshold_meter;
    const double pixels = 10.0 * thresholds.reprojection_error_threshold;
    summary.initialCostMeters = averageCostMeters(graph, mesh, metres);
    summary.initialCostPixels = averageCostPixels(graph, mesh, pixels);
    summary.faceCount = std::int64_t(mesh.faces().size());
    double cost = summary.initialCostMeters;
    SteppedProgress stepped(progress);
    const std::set<std::uint64_t> noFixedCameras;
    const auto addGraphSteps = [&](const MeshBundleResult& result) {
        summary.graphFailedIterations += result.unsuccessfulSteps;
        summary.graphSuccessfulIterations += result.successfulSteps;
    };

    if (refinement.max_steps > 0) {
        for (bool done = false; !done;) {
            stepped.remainingSteps = 9;
            CORV_LOG(corv::log::Info) << "\n\nAdjusting mesh step " << summary.steps << " size " << summary.faceCount;
            MeshBundleSettings stepSettings = settings;
            stepSettings.tolerance = 1e-4;
            double graphCost;
            {
                const auto lap = stopwatches.startLap("graph", false);
                addGraphSteps(runMeshOptimization(graph, graph.nodeCount(), mesh, plane, noFixedCameras,
                                                  cameraCallback, stepped.nextStep(), stepSettings));
                graphCost = averageCostMeters(graph, mesh, metres);
                if (stepped.callback.cancelled) return false;
            }
            const double ratio = (cost - graphCost) / cost;
            CORV_LOG(corv::log::Info) << "Measurement error reduction ratio: " << ratio;
            if (ratio > refinement.min_relative_cost_change) {
                const auto lap = stopwatches.startLap("mesh", false);
                mesh.resetFaceValues();
                addGraphMeasurementsToMesh(graph, mesh, plane, thresholds, "");
                const double newCost = refineAndOptimize(graph, mesh, plane, stepSettings, refinement, stepped, summary);
                if (stepped.callback.cancelled) return false;
                ++summary.steps;
                summary.faceCount = std::int64_t(mesh.faces().size());
                done = newCost < 1.0 &&
                       (newCost < 0.5 || (graphCost - newCost) / graphCost < 10.0 * refinement.min_relative_cost_change);
                CORV_LOG(corv::log::Info) << "Average cost: " << graphCost << " -> " << newCost;
                cost = newCost;
            } else {
                done = true;
                cost = graphCost;
            }
            if (std::uint64_t(summary.steps) >= refinement.max_steps) break;
        }
    }
    CORV_LOG(corv::log::Notice) << "Finished mesh refinement with: \nSteps " << summary.steps << "\nFaces "
                                << summary.faceCount << "\nAverage cost " << cost;

    mesh.initCornerHeights();
    surface::Plane ground = plane;
    stepped.remainingSteps = judge ? 4 : 3;
    double priorScale = 1.0;
    // A GPS worse than it claims held the cameras to positions the photos contradict, and the map
    // lost the photos' shape (bent, shrunk). The judge frees the block once and weakens the GPS
    // where it errs beyond its claim; without a judge the bundles run as before.
    if (judge) {
        const auto lap = stopwatches.startLap("graph", false);
        if (const std::optional<double> scale = freeBlockForJudge(graph, mesh, ground, settings, thresholds, judge,
                                                                  stepped.nextStep()))
            priorScale = *scale;
        if (stepped.callback.cancelled) return false;
    }
    for (const double t : {10.0, 1.0}) {
        const auto lap = stopwatches.startLap("graph", false);
        MeshBundleSettings disconnected = disconnectedSettings(settings, t);
        if (t > 1.0) disconnected.maxIterations = 3;
        disconnected.finalProjectionUpdate = true;
        disconnected = prepareGraphBundleSettings(graph, mesh, ground, disconnectedCollection(thresholds), disconnected);
        disconnected.locationPriorFactor *= priorScale;
        CORV_LOG(corv::log::Info) << "Bundle step with threshold " << t;
        addGraphSteps(runMeshOptimization(graph, graph.nodeCount(), mesh, ground, noFixedCameras, cameraCallback,
                                          stepped.nextStep(), disconnected));
        if (stepped.callback.cancelled) return false;
    }

    mesh.resetFaceValues();
    mesh.mergeCornerHeights();
    MatchesFilterParameters last = thresholds;
    last.epipolar_error_threshold = 1.0;
    last.reprojection_error_threshold = 100.0;
    last.homography_error_threshold_pixel = 500.0;
    addGraphMeasurementsToMesh(graph, mesh, ground, last, pointsDumpPath);

    MeshBundleSettings finalSettings = settings;
    finalSettings.robustLossMeters = 5.0;
    runMeshBundle(graph, mesh, ground, cameraCallback, stepped.nextStep(), finalSettings);
    if (stepped.callback.cancelled) return false;

    summary.finalCostMeters = averageCostMeters(graph, mesh, metres);
    summary.finalCostPixels = averageCostPixels(graph, mesh, pixels);
    summary.faceCount = std::int64_t(mesh.faces().size());
    total.reset();
    summary.graphTime = stopwatches.totalMilliseconds("graph");
    summary.meshTime = stopwatches.totalMilliseconds("mesh");
    summary.totalTime = stopwatches.totalMilliseconds("total");
    CORV_LOG(corv::log::Notice) << "Bundle adjustment results summary " << summary.toString();
    return true;
}

std::string MeshRefinementSummary::toString() const
{
    std::ostringstream out;
    out << std::left;
    const auto line = [&](const char* label, const auto& value) { out << std::setw(30) << label << std::setw(30) << value << "\n"; };
    const auto heading = [&](const char* label) { out << std::setw(30) << label << "\n"; };
    out << "\n";
    heading("Mesh Refinement Summary:");
    out << "\n";
    heading("Mesh Bundle:");
    line("Total iterations", meshSuccessfulIterations + meshFailedIterations);
    line("Successful iterations", meshSuccessfulIterations);
    line("Failed iterations", meshFailedIterations);
    line("Refine time", seconds(refineTime));
    line("Optimize time", seconds(optimizeTime));
    out << "\n";
    heading("Graph Bundle:");
    line("Total iterations", graphFailedIterations + graphSuccessfulIterations);
    line("Successful iterations", graphSuccessfulIterations);
    line("Failed iterations", graphFailedIterations);
    line("Optimize time", seconds(graphTime));
    out << "\n";
    line("Number of steps", steps);
    line("Face count", faceCount);
    line("Initial average cost (m)", initialCostMeters);
    line("Final average cost (m)", finalCostMeters);
    line("Initial average cost (px)", initialCostPixels);
    line("Final average cost (px)", finalCostPixels);
    out << "\n";
    heading("Timing:");
    line("Mesh time", seconds(meshTime));
    line("Graph time", seconds(graphTime));
    line("Total time", seconds(totalTime));
    out << "\n";
    return out.str();
}

} // namespace corv::bundle
