/*
 * Re-estimates how each rig's other cameras are turned relative to its reference camera, once the
 * bundle report is there. alignRigs takes the rigs in turn, and alignRig runs one job per rig
 * camera in parallel. A job picks nodes, builds the graph of that camera's images, measures on its
 * own copy of the mesh and solves. Jobs write only to their own slot of vectors sized beforehand,
 * and the rig and its captures change only after every job has succeeded. The geometry functions
 * at the end draw the selected nodes without matching images.
 */
#include "pipeline/RigAlignment.h"

#include "../checkedLookup.h"
#include "RigRotations.h"

#include "bundle/meshMeasurements.h"
#include "bundle/transformCameraParameters.h"
#include "image/BandType.h"
#include "pipeline/BundleHelpers.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"
#include "utils/CanceledException.h"
#include "utils/Log.h"
#include "utils/parallelFor.h"

#include <Eigen/Geometry>

#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace corv::pipeline {
namespace {

// The failure of one rig camera; it ends the alignment of its rig, never the run.
class FailedException : public std::runtime_error {
public:
    explicit FailedException(const char* message) : std::runtime_error(message) {}
    explicit FailedException(const std::string& message) : std::runtime_error(message) {}
};

constexpr double kDegreesPerRadian = 57.29577951308232;

// "angle in degrees : axis", the axis one component per line.
std::string angleAndAxis(const Eigen::Vector4d& q)
{
    // The coefficients are in the order x, y, z, w, so the first three are the axis times the sine
    // of half the angle.
    const Eigen::Vector3d v = q.head<3>();
    const double length = v.norm();
    double angle = 0.0;
    Eigen::Vector3d axis = Eigen::Vector3d::UnitX();
    // A zero vector part means no rotation. The angle then stays 0 with the x axis, and nothing is
    // divided by zero.
    if (length > 0.0) {
        // q and -q are the same rotation, so |w| keeps the angle within 0 to 180 degrees and a
        // negative w flips the axis instead. With v = (0, 0, 0.5) and w = -0.866, half the angle
        // is 30 degrees, which gives 60 degrees about (0, 0, -1).
        angle = 2.0 * std::atan2(length, std::abs(q.w()));
        axis = q.w() < 0 ? Eigen::Vector3d(-v / length) : Eigen::Vector3d(v / length);
    }
    std::ostringstream text;
    text << angle * kDegreesPerRadian << " : " << axis;
    return text.str();
}

// True only if the camera asks for it and both it and the reference camera are perspective. The
// message is logged only when the camera asks and a lens kind stands in the way.
bool rigCameraInternalsOptimizable(const rig::Rig& rig, std::uint64_t index)
{
    // Comes first because at() throws on an empty camera list.
    if (rig.cameras().empty()) return false;
    const rig::RigCamera& camera = rig.cameras().at(index);
    if (!camera.optimizeInternals) return false;
    const rig::RigCamera& reference = rig.cameras().at(rig.referenceCameraIndex());
    if (reference.kind == geocamera::CameraKind::Perspective && camera.kind == geocamera::CameraKind::Perspective)
        return true;
    CORV_LOG(corv::log::Info)
        << "Disabling rig camera parameter optimization, which is currently not used for non-perspective lenses.";
    return false;
}

// The band camera records of the rig's first capture in camera-map order; nothing without one.
std::optional<std::vector<geocamera::PlacedRigCamera>> firstCaptureBands(std::uint64_t rigId, const CameraMap& cameras)
{
    // A map entry can hold no capture, hence the test before its rig is read. The records are
    // returned by value, so the caller can change them without touching the capture.
    for (const auto& [index, capture] : cameras)
        if (capture && capture->rigId() == rigId) return capture->cameras();
    return std::nullopt;
}

// Hands the solved records to the rig and to every capture of that rig, so that all of them share
// the same relatives. The records come by value because their homographies are rewritten first.
void applyRigAlignment(CameraMap& cameras, rig::Rig& rig, std::vector<geocamera::PlacedRigCamera> records,
                       std::uint64_t rigId)
{
    // The fused-frame homographies follow the new relatives, or stitching would warp by the old ones.
    for (auto& record : records) record.homography = geocamera::homographyOf(record.rotation);
    // The three lists run parallel: entry i of each belongs to rig camera i.
    std::vector<Eigen::Matrix3d> rotations;
    std::vector<Eigen::Vector3d> positions;
    std::vector<geocamera::CameraInternals> internals;
    for (const auto& record : records) {
        rotations.push_back(record.rotation);
        positions.push_back(record.translation);
        internals.push_back(record.internals);
    }
    rig.setCameraParameters(rotations, positions, internals);
    // Read after the parameters are set, so that a size depending on them is the new one. The pair
    // is width then height, while setBands is given height first.
    const auto [width, height] = rig.virtualImageSize();
    for (auto& [index, capture] : cameras)
        if (capture && capture->rigId() == rigId)
            capture->setBands(records, static_cast<std::int64_t>(height), static_cast<std::int64_t>(width));
}

// Writes two lines per rig camera, b for the residuals before the solve and a for those after it.
// Values 0.5 and 0.25 of camera 1 give "b1=[0.5 0.25 ];", and the reference camera, which is not
// solved, gives empty brackets. Both lists must have the same length, since the loop counts only
// the first.
void writeRigErrorFile(const std::string& path, const std::vector<std::vector<double>>& before,
                       const std::vector<std::vector<double>>& after)
{
    // An empty path switches the dump off. A file that cannot be opened is passed over, so
    // debugging output never changes the outcome of the alignment.
    if (path.empty()) return;
    std::ofstream file(path, std::ios::trunc);
    if (!file) return;
    const auto line = [&file](char name, std::size_t i, const std::vector<double>& values) {
        file << name << i << "=[";
        for (const double v : values) file << v << " ";
        file << "];\n";
    };
    for (std::size_t i = 0; i < before.size(); ++i) {
        line('b', i, before[i]);
        line('a', i, after[i]);
    }
}

// Measurements of the sub-graph's edges and of the cross records on a private copy of the mesh,
// then the solve; the residual norms before and after it.
bool alignRigCamera(const ImageGraph& graph, const std::vector<std::uint64_t>& nodes, const surface::Mesh& mesh,
                    const ImageGraph& sub, bundle::RigCameraParameters& parameters, const Eigen::Vector3d& offset,
                    std::vector<double>& before, std::vector<double>& after, bool optimizeInternals)
{
    // The jobs of a rig share the one const mesh and run at the same time, while the measurements
    // are written into the mesh they are given. Each job therefore needs its own copy, with the
    // face values reset before its edges are added.
    surface::Mesh copy = mesh;
    copy.resetFaceValues();
    for (const auto& edge : sub.edges())
        bundle::addEdgeMeasurements(sub.node(edge.first), sub.node(edge.second), edge, copy);
    const bundle::RigCrossEdges cross = computeCrossMatches(graph, sub, nodes);
    for (const auto& [id, record] : cross) {
        // The two ends count in different graphs: first is a node of the main graph, second a node
        // of the sub-graph. Each is checked against its own graph before it is used as an index.
        if (record.first >= graph.nodeCount() || record.second >= sub.nodeCount()) {
            CORV_LOG(corv::log::Warning) << "Inconsistent indices";
            return false;
        }
        bundle::addEdgeMeasurements(graph.node(record.first), sub.node(record.second), record, copy);
    }
    // The solve changes the parameters in place, so the earlier residuals have to be taken here.
    // The later ones are computed even when the solve reports failure.
    before = bundle::rigResidualNorms(graph, sub, cross, copy, parameters, offset);
    const bool ok = bundle::optimizeRigCamera(graph, sub, cross, copy, parameters, offset, optimizeInternals);
    after = bundle::rigResidualNorms(graph, sub, cross, copy, parameters, offset);
    return ok;
}

// Aligns one rig. An empty report, a rig without captures, cancellation or a failed camera returns
// false and leaves the rig, its captures and usedNodes as they were. Exceptions of other types
// pass through to alignRigs, also before anything has been applied.
bool alignRig(const ImageGraph& graph, const surface::Mesh& mesh, const surface::Plane& /*plane*/, CameraMap& cameras,
              const bundle::BundleReport& report, std::uint64_t rigId, rig::Rig& rig,
              const utils::ProgressCallback& progress, const std::string& debugPath, std::uint64_t threads,
              std::set<std::uint64_t>& usedNodes)
{
    if (report.nodes.empty()) {
        CORV_LOG(corv::log::Warning) << "Invalid bundle report";
        return false;
    }
    auto first = firstCaptureBands(rigId, cameras);
    if (!first) {
        CORV_LOG(corv::log::Warning) << "Rig " << rigId << " not found. Could not align it.";
        return false;
    }
    // A working copy with one record per rig camera. The jobs change it, and it reaches the rig
    // only through applyRigAlignment at the end.
    std::vector<geocamera::PlacedRigCamera> records = std::move(*first);
    const std::size_t n = records.size();
    std::vector<std::vector<double>> before(n), after(n);
    std::vector<std::vector<std::uint64_t>> nodeLists(n);
    const RigAlignmentContext context{graph, cameras, rigId, rig};
    const std::uint64_t reference = rig.referenceCameraIndex();

    const auto job = [&](std::size_t i) {
        // The other cameras are expressed relative to the reference camera, so its own record
        // stays fixed and its node and residual lists stay empty.
        if (i == reference) return;
        const rig::RigCamera& camera = rig.cameras().at(i);
        const bool thermal = camera.bands.size() == 1 && camera.bands.front().type == image::BandType::ThermalIr;
        // With 9 nodes in the graph all enabled captures of the rig are used; with 10 a selection
        // is made, unless the camera has a single thermal band.
        const bool useAll = graph.nodeCount() < 10 || thermal;
        nodeLists[i] = selectAlignmentNodes(context, report, rigId, useAll);
        const ImageGraph sub = buildRigCameraGraph(context, nodeLists[i], i);
        // Without edges there is nothing to measure. The exception leaves the job and makes the
        // whole rig fail, since relatives are not applied for only some of its cameras.
        if (sub.edgeCount() == 0) throw FailedException("empty graph during rig alignment");
        // a rig camera without a band has no band name (front() of an empty list is undefined)
        const std::string band = camera.bands.empty() ? std::string() : image::bandTypeName(camera.bands.front().type);
        geocamera::PlacedRigCamera& record = records[i];
        bundle::RigCameraParameters parameters;
        // The quaternion of the relative rotation matrix. The rig stores its relatives scaled (divided
        // by the last element), and the plain conversion of a scaled matrix gives a wrong rotation,
        // so the matrix is taken to the nearest rotation first; a true rotation comes out the same.
        parameters.relativeRotation = nearestRotation(record.rotation).coeffs();
        CORV_LOG(corv::log::Info) << "Initial rotation " << band << ": " << angleAndAxis(parameters.relativeRotation);
        // Decided once, because the same answer must free the internals in the solve and allow
        // them to be written back below.
        const bool optimize = rigCameraInternalsOptimizable(rig, i);
        if (!alignRigCamera(graph, nodeLists[i], mesh, sub, parameters, record.translation, before[i], after[i],
                            optimize))
            throw FailedException("Failed to adjust rotation, principal point and focal length for " + band);
        std::string text = "Adjusted parameters for " + band + ":\nRotation: " + angleAndAxis(parameters.relativeRotation);
        const Eigen::Vector4d& q = parameters.relativeRotation;
        // Eigen's constructor takes w first although the coefficients are stored with w last.
        // Normalizing makes sure that the matrix is a true rotation even if the solved quaternion
        // is not exactly of unit length.
        record.rotation = Eigen::Quaterniond(q.w(), q.x(), q.y(), q.z()).normalized().toRotationMatrix();
        if (optimize) {
            const double s = parameters.focalScale;
            const Eigen::Vector2d o = parameters.principalShift;
            // The old focal length is kept here because record.internals is overwritten below and
            // the log text still needs it.
            const double f = record.internals.focalLength;
            geocamera::CameraInternals guess = record.internals;
            // Start values for the refit. With f = 1000, s = 1.25, a shift of 0.01 in x and an old
            // principal point at x = 640, the guess has focal length 800 and principal point x =
            // 650.
            guess.focalLength = f / s;
            guess.principalPoint = record.internals.principalPoint + f * o;
            // Rows come before columns here.
            const std::array<std::int64_t, 2> size{record.rows, record.cols};
            record.internals = bundle::transformCameraParameters(
                record.kind, record.internals, size.data(), [s, o](const Eigen::Vector2d& p) { return Eigen::Vector2d(s * p - o); },
                guess);
            // The focal length is logged as the factor s, and the shift is multiplied by the old
            // focal length.
            std::ostringstream lines;
            lines << "\nFocal length: " << s << "\nPrincipal point: " << f * o.x() << ", " << f * o.y();
            text += lines.str();
        }
        CORV_LOG(corv::log::Info) << text;
    };
    try {
        utils::parallelForEach(progress, threads, utils::parallel_detail::IndexIterator{0},
                               utils::parallel_detail::IndexIterator{n}, job);
    } catch (const utils::CanceledException&) {
        // Cancellation ends the rig like a failure but without a warning, as nothing went wrong.
        return false;
    } catch (const FailedException& e) {
        CORV_LOG(corv::log::Warning) << e.what();
        return false;
    }
    // Reached only when every job has finished. The cameras may have chosen overlapping nodes, and
    // the set keeps each of them once, in ascending order.
    for (const auto& list : nodeLists) usedNodes.insert(list.begin(), list.end());
    applyRigAlignment(cameras, rig, std::move(records), rigId);
    writeRigErrorFile(debugPath, before, after);
    return true;
}

} // namespace

// Aligns the rigs one after another and fills the result in every case. A rig for which alignRig
// returns false does not stop the next ones, but an exception ends the loop: rigs already aligned
// keep their new relatives and the remaining ones are not tried. Without rigs the outcome is
// success with a count of 0.
bool alignRigs(const ImageGraph& graph, const surface::Mesh& mesh, const surface::Plane& plane, CameraMap& cameras,
               const bundle::BundleReport& report, std::map<std::uint64_t, rig::Rig>& rigs,
               ProcessReport::RigRelativesOptimization& result, const utils::ProgressCallback& progress,
               const std::string& debugPath, std::uint64_t threads)
{
    // Each rig gets an equal share of the progress range. With 4 rigs the share is 0.25, so the
    // second rig at half its work reports 0.25 + 0.25 * 0.5 = 0.375.
    const float step = rigs.empty() ? 0.0f : 1.0f / static_cast<float>(rigs.size());
    float done = 0.0f;
    bool aligned = true;
    try {
        for (auto& [rigId, rig] : rigs) {
            CORV_LOG(corv::log::Notice) << "Aligning rig " << rigId;
            std::set<std::uint64_t> used;
            const float start = done;
            // an empty outer callback (no progress wanted) lets the rig go on
            const utils::ProgressCallback rigProgress = [&progress, start, step](float f) {
                return !progress || progress(start + step * f);
            };
            const bool ok = alignRig(graph, mesh, plane, cameras, report, rigId, rig, rigProgress, debugPath, threads, used);
            done += step;
            // The lookup creates the entry for a failed rig too, with no nodes added to it. Nodes
            // are appended to whatever the entry already holds.
            auto& list = result.usedNodes[rigId];
            list.insert(list.end(), used.begin(), used.end());
            aligned = aligned && ok;
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "rig alignment failed: " << e.what();
        aligned = false;
    }
    result.performed = true;
    result.rigCount = rigs.size();
    result.succeeded = aligned;
    return aligned;
}

// Draws the sub-graphs as geographic geometry, or gives an empty group when there is no coordinate
// system. The nodes come from the regular selection, so they can be fewer than those solved with
// when a small graph or a thermal camera made alignRig use all of them.
geometry::GeometryGroup<coordinates::LatLng> rigAlignmentGeometry(const ImageGraph& graph, const CameraMap& cameras,
                                                                  const bundle::BundleReport& report,
                                                                  const std::map<std::uint64_t, rig::Rig>& rigs,
                                                                  const Eigen::Vector3d& origin,
                                                                  const coordinates::ProjectedCoordinates* system)
{
    geometry::GeometryGroup<coordinates::LatLng> group;
    if (!system) return group;
    for (const auto& sub : buildRigAlignmentSubGraphs(graph, cameras, report, rigs))
        addGraphToGeometry(sub, origin, *system, group);
    return group;
}

// Gathers the inputs from the pipeline's current state. A missing coordinate system is passed as a
// null pointer, which leads to an empty group.
geometry::GeometryGroup<coordinates::LatLng> rigAlignmentGeometry(Pipeline& pipeline)
{
    auto& model = pipeline.graphBuilder().model();
    return rigAlignmentGeometry(model.graph, model.geolocatedCameras, pipeline.processReport().bundleReport,
                                model.rigs(), model.origin(), model.coordinateSystem ? &*model.coordinateSystem : nullptr);
}

} // namespace corv::pipeline
