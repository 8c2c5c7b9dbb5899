/*
 * Estimates the ground plane while the photo graph grows, then adjusts the cameras first on that
 * plane and afterwards on a ground mesh. During graph building, queued nodes are taken in chunks:
 * a chunk either leads to a refit of the plane under the images so far or, while the graph has
 * grown little, fits the touched cameras to the plane as it stands. The plane bundle has to run
 * before the mesh bundle, which lays its first mesh on model.groundPlane and frames it by the
 * camera positions. The steps share the graph builder's model, so the poses, enabled flags, plane
 * and mesh left by one step are the start of the next.
 */
#include "pipeline/MeshBundleSteps.h"
#include "pipeline/RigAlignment.h"

#include "bundle/PercentageCallbackBundle.h"
#include "bundle/graphHomographyOptimization.h"
#include "bundle/planeOptimization.h"
#include "bundle/writeCamerasObj.h"
#include "geometryio/ShapeFileWrapper.h"
#include "pipeline/BundleHelpers.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/GroundPlaneEstimation.h"
#include "pipeline/Pipeline.h"
#include "pipeline/RigAlignment.h"
#include "stitching/Bounds.h"
#include "utils/Log.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace corv::pipeline {

namespace {

// General switches of the run are read from this section, the limits of the mesh bundle from the
// next one.
constexpr const char* kSection = "pipeline";
constexpr const char* kMeshSection = "mesh_bundle";
// Largest tilt of a camera from nadir while the graph is built (40 degrees).
constexpr double kMaxNadirAngle = 0.698132;

// A zero normal stays zero instead of becoming NaN, so a later test for norm() > 0 still
// recognises it as "no plane yet".
void normalizeNormal(surface::Plane& plane)
{
    const double length = plane.normal.norm();
    if (length > 0.0) plane.normal /= length;
}

// Poses and enabled flags of the first nodes, to undo a solve that only estimates the plane.
struct SavedPoses {
    // Copies nodes 0 to count - 1, so count must not exceed the graph's node count. Nodes from
    // count on are neither saved nor restored.
    SavedPoses(const graph::ImageGraph& graph, std::uint64_t count)
    {
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto& node = graph.node(i);
            poses.push_back({node.position, node.rotation, node.enabled});
        }
    }
    // Restores them; a node the solve switched off comes back flagged.
    void restore(graph::ImageGraph& graph, std::vector<bool>& flags) const
    {
        // Grows the caller's flags to cover the saved nodes but never shrinks them; flags already
        // set stay set.
        flags.resize(std::max(flags.size(), poses.size()), false);
        for (std::uint64_t i = 0; i < poses.size(); ++i) {
            auto& node = graph.node(i);
            // Must come before the enabled flag is written back below, or the trace of what the
            // solve switched off is lost. A node that was already disabled when saved gets no flag
            // here.
            if (poses[i].enabled && !node.enabled) flags[i] = true;
            node.position = poses[i].position;
            node.rotation = poses[i].rotation;
            node.enabled = poses[i].enabled;
        }
    }
    struct Pose {
        Eigen::Vector3d position;
        Eigen::Quaterniond rotation;
        bool enabled;
    };
    std::vector<Pose> poses;
};

} // namespace

// Angle in radians between two unit vectors; neither is normalised here, so other lengths give a
// wrong cosine.
double angleBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b)
{
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN. The
    // clamp also means that parallel vectors give about 1.4e-5 rather than exactly 0.
    return std::acos(std::clamp(a.dot(b), -0.9999999999, 0.9999999999));
}

// Lays a grid of square cells over the box, ten along its longer side, and splits each cell into
// four triangles around its centre. All heights come from the plane, whose normal must have a z
// other than 0. A box that gives w = 30 and h = 100 has cells of edge 10, nx = 3 and ny = 10: 44
// corners, 30 centres and 120 faces.
surface::Mesh initialGroundMesh(const Eigen::Vector2d& min, const Eigen::Vector2d& max, const surface::Plane& plane)
{
    // The small addition keeps both sides above zero when all cameras share an x or a y, so the
    // divisions below stay defined and the shorter side still gets at least one cell.
    const double w = max.x() - min.x() + 0.002;
    const double h = max.y() - min.y() + 0.002;
    std::uint64_t nx = 10, ny = 10;
    double edge = 1.0;
    if (w > 0.0 && h > 0.0) {
        if (h > w) {
            edge = h / 10.0;
            // Rounded up, so the last column may reach past the box rather than leave a strip of
            // it uncovered.
            nx = static_cast<std::uint64_t>(std::ceil(10.0 * w / h));
        } else {
            edge = w / 10.0;
            ny = static_cast<std::uint64_t>(std::ceil(10.0 * h / w));
        }
    }
    // Solves normal · p = distance for z at the given x and y.
    const auto onPlane = [&](double x, double y) {
        return Eigen::Vector3d(x, y, (plane.distance - plane.normal.x() * x - plane.normal.y() * y) / plane.normal.z());
    };
    surface::Mesh mesh;
    // Index of a corner, relying on the corners being added first, row by row, and numbered from
    // 0. With nx = 3, corner(1, 2) is 2 * 4 + 1 = 9. Adding a vertex before or between the corners
    // would break the faces.
    const auto corner = [&](std::uint64_t k, std::uint64_t j) { return j * (nx + 1) + k; };
    for (std::uint64_t j = 0; j <= ny; ++j)
        for (std::uint64_t k = 0; k <= nx; ++k)
            mesh.addVertex(onPlane(min.x() + static_cast<double>(k) * edge, min.y() + static_cast<double>(j) * edge));
    for (std::uint64_t j = 0; j < ny; ++j)
        for (std::uint64_t k = 0; k < nx; ++k) {
            // Centres are added after all corners, so a centre's index is higher than that of any
            // corner.
            const std::uint64_t centre = mesh.addVertex(onPlane(min.x() + (static_cast<double>(k) + 0.5) * edge,
                                                                min.y() + (static_cast<double>(j) + 0.5) * edge));
            // The cell's sides in turn around it, each with the centre.
            const std::uint64_t ring[5] = {corner(k, j), corner(k + 1, j), corner(k + 1, j + 1), corner(k, j + 1),
                                           corner(k, j)};
            for (int side = 0; side < 4; ++side) {
                std::uint64_t v[3] = {ring[side], ring[side + 1], centre};
                // Faces are added with ascending vertex indices. The centre stays last and the two
                // corners swap on the third and fourth side, so the winding differs between faces
                // and says nothing about which way is up.
                std::sort(v, v + 3);
                const std::uint64_t face = mesh.addFace(v[0], v[1], v[2]);
                mesh.faces().at(face).enabled = true;
            }
        }
    return mesh;
}

// Settings of the mesh bundle: defaults overridden by the configuration. Marking the filled cells
// of the surface model calls this too, for minNumberOfMeasurements, so that a face counts as
// measured there by the same limit as in the bundle.
bundle::MeshBundleSettings meshBundleSettings(const config::Config& configuration, std::uint64_t threads)
{
    bundle::MeshBundleSettings s;
    // The defaults have to be set before the reads below, which pass the current value as their
    // fallback. Values without such a read, like the location prior factor or the solver time,
    // cannot be changed from the configuration.
    s.optimizationType = 3;
    s.robustLossPixels = 15.0;
    s.robustLossMeters = 15.0;
    s.tolerance = 1e-6;
    s.maxIterations = 200;
    s.minNumberOfMeasurements = 2;
    s.minNumberOfMeasurementsDisconnectedFace = 6;
    s.horizontalPriorFactor = 0.2;
    s.locationPriorFactor = 0.1;
    // In effect no time limit: the solver is left to stop by its tolerance or its number of
    // iterations.
    s.maxSolverTimeSeconds = std::numeric_limits<double>::max();
    s.doTukey = false;
    // At least one thread, also when the caller passes 0.
    s.numThreads = static_cast<int32_t>(std::max<std::uint64_t>(1, threads));
    s.centerRayPriorFactor = 0.0;
    s.robustLossPixels = configuration.get<double>(kMeshSection, "robust_loss_pixels", s.robustLossPixels);
    s.robustLossMeters = configuration.get<double>(kMeshSection, "robust_loss_meters", s.robustLossMeters);
    s.tolerance = configuration.get<double>(kMeshSection, "tolerance", s.tolerance);
    s.maxIterations = configuration.get<int>(kMeshSection, "max_iter", s.maxIterations);
    s.minNumberOfMeasurements =
        configuration.get<std::uint64_t>(kMeshSection, "min_number_of_measurements", s.minNumberOfMeasurements);
    s.minNumberOfMeasurementsDisconnectedFace = configuration.get<std::uint64_t>(
        kMeshSection, "min_number_of_measurements_disconnected_face", s.minNumberOfMeasurementsDisconnectedFace);
    s.horizontalPriorFactor =
        configuration.get<double>(kMeshSection, "horizontal_prior_factor", s.horizontalPriorFactor);
    s.doTukey = configuration.get<bool>(kMeshSection, "do_tukey", s.doTukey);
    return s;
}

// Limits on the measurements taken from the graph into the mesh. The fallbacks stand here as
// numbers, unlike in the two functions below, which keep the defaults of their structs.
bundle::MatchesFilterParameters meshMeasurementThresholds(const config::Config& configuration)
{
    bundle::MatchesFilterParameters t;
    t.epipolar_error_threshold = configuration.get<double>(kMeshSection, "epipolar_error_threshold", 5.0);
    t.reprojection_error_threshold = configuration.get<double>(kMeshSection, "reprojection_error_threshold", 100.0);
    t.homography_error_threshold_meter =
        configuration.get<double>(kMeshSection, "homography_error_threshold_meter", 20.0);
    t.homography_error_threshold_pixel =
        configuration.get<double>(kMeshSection, "homography_error_threshold_pixel", 1e6);
    return t;
}

// Missing keys leave the refinement's own defaults in place, so a change of those defaults reaches
// this step without an edit here.
bundle::MeshRefinementSettings meshRefinementSettings(const config::Config& configuration)
{
    bundle::MeshRefinementSettings r;
    r.min_relative_cost_change =
        configuration.get<double>(kMeshSection, "min_relative_cost_change", r.min_relative_cost_change);
    r.face_error_threshold = configuration.get<double>(kMeshSection, "face_error_threshold", r.face_error_threshold);
    r.min_measurements_per_face =
        configuration.get<std::uint64_t>(kMeshSection, "min_measurements_per_face", r.min_measurements_per_face);
    r.max_steps = configuration.get<std::uint64_t>(kMeshSection, "max_steps", r.max_steps);
    r.min_face_size_meters = configuration.get<double>(kMeshSection, "min_face_size_meters", r.min_face_size_meters);
    return r;
}

// Limits by which cameras are judged after the mesh bundle; the same object goes to the assessment
// and to its application, so both work with equal limits.
bundle::QualityAssessmentSettings cameraQualitySettings(const config::Config& configuration)
{
    bundle::QualityAssessmentSettings q;
    q.minMeasurementsPerCamera =
        configuration.get<std::uint64_t>(kMeshSection, "min_measurements_per_camera", q.minMeasurementsPerCamera);
    q.inlierThresholdPixels = configuration.get<double>(kMeshSection, "inlier_threshold_pixels", q.inlierThresholdPixels);
    return q;
}

// Handed to both bundles as their callback and used again once the block has been carried onto the
// GPS, so that a node's projection follows its new pose and plane.
void Pipeline::projectOnPlane(std::uint64_t node, const surface::Plane& plane)
{
    graphBuilder_->updateNodeHomography(node, plane);
}

// Adjusts the whole graph on one plane. The work is done on a copy of the plane, and
// model.groundPlane takes the result after success; when the solve fails, it keeps the plane from
// before the solve.
bool Pipeline::bundleAdjustmentFull()
{
    auto& model = graphBuilder_->model();
    auto& graph = model.graph;
    surface::Plane plane = model.groundPlane;
    if (!(plane.normal.norm() > 0.0)) {
        // Too few cameras for the updates while the graph was built: place them now; from a plane
        // without a normal the adjustment divides by zero and the run ends without a map.
        CORV_LOG(corv::log::Info) << "No ground plane yet; estimating it from " << graph.nodeCount() << " images";
        // updateGroundPlane returns early with two cameras or fewer, which is how a run can get
        // here without a plane. This call writes model.groundPlane, so the local copy has to be
        // read again after it.
        updatePlaneFromGraph(graph.nodeCount(), graph.edgeCount());
        plane = model.groundPlane;
    }
    bundle::PercentageCallbackBundle progress(progressCallback_);
    // The range starts at 0 instead of at the end of the step before, so this bundle's progress
    // also covers the share of any earlier steps.
    progress.setRange(0.0f, stepRange(PlaneBundleStep).second);
    const auto result =
        bundle::planeOptimization(graph, graph.nodeCount(), graph.edgeCount(), plane, true,
                                    [this](std::uint64_t i, const surface::Plane& p) { projectOnPlane(i, p); },
                                    progress.getFunctor());
    if (!result.success) {
        CORV_LOG(corv::log::Error) << "Bundle adjustment on plane failed";
        logTooFewCaptures(graph.nodeCount(), model.leftOutImages);
        return false;
    }
    normalizeNormal(plane);
    model.groundPlane = plane;
    return true;
}

// Adjusts the cameras together with a ground mesh, starting from the plane left by
// bundleAdjustmentFull. The order matters: build the mesh, attach the graph's measurements,
// refine, carry the block onto the GPS if it was judged, then update the focal lengths and judge
// the cameras on the final poses.
bool Pipeline::bundleAdjustMesh()
{
    auto& model = graphBuilder_->model();
    auto& graph = model.graph;
    if (graph.nodeCount() == 0) {
        CORV_LOG(corv::log::Info) << "No nodes to optimize";
        // An empty graph counts as success, so the caller goes on instead of ending in the error
        // state.
        return true;
    }
    auto settings = meshBundleSettings(configuration_, maxThreads_);
    settings.focalLengthSensors = findSecondarySensors(model.rigs(), graph);
    // The optimization type changes from 3 to 4 only when there are sensors whose focal length is
    // to be handled separately.
    if (!settings.focalLengthSensors.empty()) settings.optimizationType = 4;
    const auto thresholds = meshMeasurementThresholds(configuration_);
    const auto refinement = meshRefinementSettings(configuration_);
    const double margin = configuration_.get<double>(kSection, "boundingbox_margin_factor", 2.0);

    // A copy: model.groundPlane is replaced further down when the block is carried, while the mesh
    // and the refinement must work from the same starting plane.
    const surface::Plane plane = model.groundPlane;
    // Disabled cameras are left out, since a stray position would stretch the box and with it the
    // cells, whose number along the longer side is fixed at ten.
    std::vector<Eigen::Vector3d> positions;
    for (const auto& node : graph.nodes())
        if (node.enabled) positions.push_back(node.position);
    const auto box = stitching::normalizedBoundingBox(positions, {plane.normal, plane.distance}, margin);
    model.mesh = initialGroundMesh(box.min, box.max, plane);
    CORV_LOG(corv::log::Notice) << "Initializing ground mesh:\nnormalized bounding box [" << box.min << " | "
                                << box.max << " ]\nplane normal " << plane.normal << " and distance "
                                << plane.distance;

    const bool save3d = configuration_.get<bool>(kSection, "save_3d_files", false);
    if (save3d) {
        model.mesh.writeObj(debugPath("ground_plane.obj"));
        bundle::writeCamerasObj(graph, debugPath("cameras_after_plane.obj"));
    }
    // Needs the mesh to exist already. The refinement below gets the same thresholds, so
    // measurements are filtered alike at the start and later.
    bundle::addGraphMeasurementsToMesh(graph, model.mesh, plane, thresholds, "");

    bundle::PercentageCallbackBundle progress(progressCallback_);
    progress.setRange(stepRange(MeshBundleStep));
    // Where the photos show the GPS worse than it claims, the cameras leave it as far as it errs and
    // the map takes the photos' shape; the GPS then only places, turns and scales the block. Held to
    // such a GPS the block bent and the map came out shrunk and warped.
    gpsFromPhotos_.reset();
    const bundle::LocationPriorJudge judge =
        [this](graph::ImageGraph& adjusted) -> std::optional<bundle::LocationPriorJudgement> {
        // Kept in the member as well as returned: the code after the refinement and
        // checkGpsAgreement read it to learn whether the GPS was judged. If the judge is called
        // more than once, the last answer stands.
        gpsFromPhotos_ = judgeGpsByPhotos(adjusted);
        if (!gpsFromPhotos_) return std::nullopt;
        return takeGpsAccuracyFromPhotos(adjusted, *gpsFromPhotos_);
    };
    // The points file is written only with save_3d_files; an empty name stands for no file.
    const bool ok = bundle::meshRefinement(
        graph, model.mesh, plane, progress.getFunctor(),
        [this](std::uint64_t i, const surface::Plane& p) { projectOnPlane(i, p); }, settings, thresholds, refinement,
        save3d ? debugPath("points3d.obj") : std::string(), judge);
    if (!ok) {
        CORV_LOG(corv::log::Error) << "Bundle adjustment on mesh failed";
        return false;
    }
    if (gpsFromPhotos_)
        if (const auto after = gpsAgainstBlock(graph)) {
            // The singular values are the stretch along two perpendicular directions. Equal values
            // mean that the shape matrix scales evenly, unequal ones that one direction is
            // stretched against the other. They serve the log alone.
            const Eigen::JacobiSVD<Eigen::Matrix2d> svd(after->shape);
            CORV_LOG(corv::log::Notice) << "GPS against the adjusted block: RMS " << after->horizontalRms
                                        << " m horizontally per axis beyond a similarity of scale " << after->scale
                                        << ", its shape against the block's " << svd.singularValues()(0) << " by "
                                        << svd.singularValues()(1);
            // The loosened priors hold the block's scale and place only weakly: the last bundles let it
            // drift from the GPS again, and the map would land metres off its place; so it is carried
            // back once more, its ground with it.
            const bundle::LocationPriorJudgement similarity = similarityOntoGps(*after);
            // Cameras, mesh and plane must go through the same similarity; moving one without the
            // others would lift the cameras off their ground.
            bundle::carryBlock(graph, model.mesh, similarity);
            model.groundPlane = bundle::carriedPlane(model.groundPlane, similarity);
            normalizeNormal(model.groundPlane);
            // The projections still belong to the poses before the move, so they are made anew for
            // the enabled nodes.
            for (std::uint64_t i = 0; i < graph.nodeCount(); ++i)
                if (graph.node(i).enabled) projectOnPlane(i, model.groundPlane);
            CORV_LOG(corv::log::Notice) << "The adjusted block carried onto the GPS at scale " << after->scale;
        }
    updateRigFocalLengths(model.rigs(), graph, model.geolocatedCameras, maxThreads_);
    const auto quality = cameraQualitySettings(configuration_);
    // The assessment is stored in the report first and then applied to the graph from there, so
    // the report shows what the decisions were based on.
    processReport_.bundleReport.nodes = bundle::assessCameraQuality(graph, model.mesh, quality);
    bundle::applyCameraQuality(graph, processReport_.bundleReport.nodes, quality);
    if (save3d) {
        model.mesh.writeObj(debugPath("ground_mesh.obj"));
        bundle::writeCamerasObj(graph, debugPath("cameras_after_mesh.obj"));
    }
    return true;
}

// Works through the queue of new nodes in chunks of bundleUpdate_. Without flush a partial chunk
// stays queued for the next call; with flush it is processed too. With 19 nodes queued and chunks
// of 8, the plain call takes 8 and 8 and leaves 3, which a call with flush takes as well.
void Pipeline::updateGroundPlane(bool flush)
{
    // The queue is left untouched, so these nodes are processed once a third camera has arrived.
    if (graphBuilder_->cameraCount() <= 2) return;
    auto& model = graphBuilder_->model();
    const std::uint64_t chunk = bundleUpdate_;
    for (;;) {
        if (model.newNodes.size() < chunk && (!flush || model.newNodes.empty())) {
            utils::flushLog();
            return;
        }
        std::vector<std::uint64_t> nodes;
        std::vector<std::uint64_t> edges;
        while (!model.newNodes.empty() && nodes.size() < chunk) {
            auto& entry = model.newNodes.front();
            nodes.push_back(entry.node);
            edges.insert(edges.end(), entry.edges.begin(), entry.edges.end());
            model.newNodes.pop_front();
        }
        // i and e are counts, one past the highest index in the chunk: nodes 8 to 15 give i = 16.
        // The check at the top of the loop guarantees at least one node, but a chunk may have no
        // edges, and then e is 0.
        const std::uint64_t i = *std::max_element(nodes.begin(), nodes.end()) + 1;
        const std::uint64_t e = edges.empty() ? 0 : *std::max_element(edges.begin(), edges.end()) + 1;
        // A camera without edges has nothing to be aligned to, so it is logged and kept out of the
        // homography step, though it still counts in i.
        std::set<std::uint64_t> chunkSet;
        for (const std::uint64_t node : nodes) {
            if (model.graph.node(node).edges.empty())
                CORV_LOG(corv::log::Notice) << "Camera " << node << " has no edges";
            else
                chunkSet.insert(node);
        }
        // A full refit waits until the image count has grown by about 1.6 since the last one,
        // which keeps refits rare in large flights. After a refit at 16 images the limit is 25
        // (25.6 cut off): 24 images are fitted locally, 32 bring the next refit, and the limit
        // becomes 51.
        if (i < static_cast<std::uint64_t>(1.6 * static_cast<double>(groundPlaneImageCount_))) {
            updateGroundPlaneLocally(chunkSet, edges, e, i);
        } else {
            groundPlaneImageCount_ = i;
            updateGroundPlaneFully(chunkSet, e, i);
        }
    }
}

// Full update over the first nodeCount nodes at once, for when the chunked updates have left no
// plane. Nodes without edges are left out, as in the chunks.
void Pipeline::updatePlaneFromGraph(std::uint64_t nodeCount, std::uint64_t edgeCount)
{
    std::set<std::uint64_t> all;
    for (std::uint64_t n = 0; n < nodeCount; ++n)
        if (!graphBuilder_->model().graph.node(n).edges.empty()) all.insert(n);
    updateGroundPlaneFully(all, edgeCount, nodeCount);
}

// Finds a new ground plane under the first i images, then projects them on it. A direct estimate,
// or a plane at median height if that fails, serves to orient the chunk's cameras; the plane
// bundle then refines the plane, and its changes to the cameras are undone.
void Pipeline::updateGroundPlaneFully(const std::set<std::uint64_t>& chunk, std::uint64_t e, std::uint64_t i)
{
    auto& model = graphBuilder_->model();
    auto& graph = model.graph;
    CORV_LOG(corv::log::Info) << "Updating ground plane for image projections with " << i << " images";
    surface::Plane plane = model.groundPlane;
    if (!estimateGroundPlane(graph, e, plane)) plane = medianHeightPlane(graph, e);
    clampNadirAngles(model, i, plane, kMaxNadirAngle);
    bundle::optimizeHomographies(chunk, graph, e, bundle::GraphHomographyParameters{});
    for (const std::uint64_t node : chunk) graphBuilder_->updateNodeHomography(node, plane);
    // The plane is refitted under the cameras; their poses stay as they are.
    const SavedPoses saved(graph, i);
    // The solve changes plane in place, so the estimate is kept to fall back on if the refit tilts
    // too far.
    const surface::Plane estimated = plane;
    auto result = bundle::planeOptimization(graph, i, e, plane, false, {}, {});
    std::vector<bool> outliers = std::move(result.disconnected);
    // Undoes the solve's poses and adds the nodes it switched off to those it reported as
    // disconnected. Those nodes are enabled again in the graph but stay flagged for the projection
    // below.
    saved.restore(graph, outliers);
    // Has to precede the tilt test: the z of the normal is the cosine of the tilt only at unit
    // length. A plane tilted by 74 degrees has a z of about 0.28.
    normalizeNormal(plane);
    // A few cameras on GPS positions that err can turn the refitted plane steeply (the first
    // chunk of a compact camera's flight: 74 degrees); kept, such a plane throws the photos' live
    // footprints across the map and starts the plane bundle from a wall instead of the ground.
    if (!(std::abs(plane.normal.z()) >= std::cos(kMaxGroundPlaneTilt))) {
        CORV_LOG(corv::log::Notice) << "Ground plane refitted under " << i << " images tilts "
                                    << std::acos(std::clamp(std::abs(plane.normal.z()), 0.0, 1.0)) * 180.0 / M_PI
                                    << " degrees; the estimate stays";
        // A refit whose normal is NaN ends here as well, because the condition is a negated
        // comparison.
        plane = estimated;
        normalizeNormal(plane);
    }
    model.groundPlane = plane;
    // The graph holds nodes for images still being loaded: only the first i are projected; a node
    // beyond them has no pose yet and its footprint would be drawn at the origin.
    outliers.resize(std::max<std::uint64_t>(i, model.nodeCount()), true);
    graphBuilder_->updateNodeHomographies(outliers);
    CORV_LOG(corv::log::Notice) << "Ground plane: normal [" << plane.normal << "]"
                                << " and distance " << plane.distance;
}

// Fits new cameras and their direct neighbours to the current plane, which is const here and does
// not move. This is the cheaper path between two full updates.
void Pipeline::updateGroundPlaneLocally(const std::set<std::uint64_t>& chunk, const std::vector<std::uint64_t>& edges,
                                        std::uint64_t e, std::uint64_t i)
{
    auto& model = graphBuilder_->model();
    auto& graph = model.graph;
    std::set<std::uint64_t> touched;
    // Both ends of the chunk's edges: cameras placed earlier may shift too when a new neighbour
    // joins them, so their projections are renewed at the end.
    for (const std::uint64_t edge : edges) {
        touched.insert(graph.edge(edge).first);
        touched.insert(graph.edge(edge).second);
    }
    const surface::Plane plane = model.groundPlane;
    clampNadirAngles(model, i, plane, kMaxNadirAngle);
    bundle::optimizeHomographies(chunk, graph, e, bundle::GraphHomographyParameters{});
    bundle::localPlaneBundle(touched, graph, i, e, plane, {}, bundle::SolverLimits{1e-12, 100});
    // Clamped a second time because the bundle may have turned cameras past the limit again; the
    // projections below must use the clamped poses.
    clampNadirAngles(model, i, plane, kMaxNadirAngle);
    for (const std::uint64_t node : touched) graphBuilder_->updateNodeHomography(node, plane);
}

// Does nothing unless debug_graph is set. The bundle adjustment calls it before and after its
// work, the second time even when the adjustment failed, so the two graphs can be compared.
void Pipeline::writeDebugGraph(const std::string& name)
{
    if (!configuration_.get<bool>(kSection, "debug_graph", false)) return;
    const auto& model = graphBuilder_->model();
    // Without a coordinate system (no photo had a position) the graph has no place on the earth.
    if (!model.coordinateSystem) return;
    geometry::GeometryGroup<coordinates::LatLng> group;
    addGraphToGeometry(model.graph, model.origin(), *model.coordinateSystem, group);
    try {
        geometryio::writeGeoJson(debugPath(name), group);
    } catch (const std::exception&) {
        // A debug file that cannot be written is not reported; the run goes on.
    }
}

// Puts debug files beside the orthomosaic: with an orthomosaic at out/map.tif, "ground_mesh.obj"
// becomes out/ground_mesh.obj. An orthomosaic path without a folder gives the bare name, relative
// to the working directory.
std::string Pipeline::debugPath(const std::string& name) const
{
    return (std::filesystem::path(settings().orthomosaicPath()).parent_path() / name).string();
}

} // namespace corv::pipeline
