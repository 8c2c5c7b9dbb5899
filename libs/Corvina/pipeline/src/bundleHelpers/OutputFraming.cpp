#include "pipeline/OutputFraming.h"
#include "pipeline/Pipeline.h"

#include "../checkedLookup.h"
#include "pipeline/RigGrouping.h"

#include "stitching/Bounds.h"
#include "stitching/Gsd.h"
#include "utils/Log.h"

#include <iomanip>
#include <optional>
#include <unordered_set>

namespace corv::pipeline {

namespace {

// The union of the enabled cameras' image corners on the ground: a camera with dense points on a
// level plane at their mean height, one without on the ground plane (when there is one).
stitching::BoundingBox groundFootprints(const stitching::CameraMap& cameras,
                                        const std::map<uint64_t, ImageProjection>& footprints,
                                        const surface::Plane& groundPlane)
{
    const bool hasPlane = groundPlane.normal.norm() > 0.0;
    return stitching::footprintBoundingBox(cameras, [&](uint64_t id) -> std::optional<stitching::Plane> {
        const auto found = footprints.find(id);
        if (found != footprints.end() && found->second.count > 0 && found->second.mean.allFinite())
            return stitching::Plane{Eigen::Vector3d::UnitZ(), found->second.mean.z()};
        if (!hasPlane) return std::nullopt;
        const double norm = groundPlane.normal.norm();
        return stitching::Plane{groundPlane.normal / norm, groundPlane.distance / norm};
    });
}

} // namespace

// The frame of the outputs: extent and per-image GSD from the dense footprints when there are
// some, else from the captures over the ground plane and mesh; the median GSD framed under the
// settings' pixel limit and smallest GSD. Rows, columns and GSD stay 0 when no GSD is found.
GeotiffGenerationSettings Pipeline::makeGeotiffGenerationSettings(const GraphModel& model,
                                                                  const std::map<uint64_t, ImageProjection>& footprints,
                                                                  const stitching::Settings& settings)
{
    GeotiffGenerationSettings frame;
    frame.tileSize = settings.tileSize;
    if (model.coordinateSystem)
    {
        frame.coordinateSystem = model.coordinateSystem->toWkt(false);
        frame.unitFactor = model.coordinateSystem->unitFactor();
    }
    frame.origin = model.origin();
    const stitching::CameraMap cameras = stitching::toCameraPointerMap(model.geolocatedCameras);
    stitching::BoundingBox box;
    stitching::ImageGsds gsds;
    if (!footprints.empty())
    {
        stitching::ImageGroundPoints points;
        for (const auto& [id, footprint] : footprints)
        {
            box.grow(footprint.min.head<2>().cast<double>());
            box.grow(footprint.max.head<2>().cast<double>());
            points[id] = footprint.mean.cast<float>().cast<double>();
        }
        gsds = stitching::gsdFromPoints(cameras, points, Eigen::Vector2d(0.001, 0.001), 1.0);
        // A few stray points far from what the photos show would stretch the raster over empty
        // ground, and under the pixel limit coarsen the whole map: the extent stays within the
        // cameras' footprints.
        const stitching::BoundingBox seen = groundFootprints(cameras, footprints, model.groundPlane);
        const stitching::BoundingBox bounded = box.intersection(seen);
        if (!seen.empty() && !bounded.empty() && (bounded.min != box.min || bounded.max != box.max))
        {
            CORV_LOG(log::Info) << std::fixed << std::setprecision(1) << "Dense points span "
                                << (box.max - box.min).transpose() << " m, the cameras' footprints "
                                << (seen.max - seen.min).transpose() << " m: the extent is bounded to "
                                << (bounded.max - bounded.min).transpose() << " m";
            box = bounded;
        }
    }
    if (footprints.empty() || gsds.empty())
    {
        box = stitching::footprintExtent(cameras, {model.groundPlane.normal, model.groundPlane.distance});
        // Without faces the mesh measures nothing.
        gsds = model.mesh.faces().empty() ? stitching::ImageGsds{} : stitching::gsdFromMesh(cameras, model.mesh);
        if (gsds.empty()) return frame;
    }
    const double median = stitching::medianGsd(gsds, 0);
    CORV_LOG(log::Info) << "Median gsd " << median;
    const stitching::OrthoSize size =
        stitching::frameRaster(box, median, settings.maxSizeMpx * 1000000.0, settings.minGsd);
    frame.rows = size.rows;
    frame.cols = size.cols;
    frame.gsd = size.gsd;
    frame.minCorner = box.min;
    frame.maxCorner = box.max;
    CORV_LOG(log::Notice) << std::fixed << std::setprecision(12) << "Composite Image Bounding Box: " << box.min
                          << " | " << box.max;
    CORV_LOG(log::Notice) << "GSD " << frame.gsd;
    return frame;
}

StitchingGroups groupCapturesByRig(const CameraMap& cameras, const std::map<uint64_t, rig::Rig>& rigs,
                                   const CorrectionTypes& correctionTypes)
{
    const auto groupOf = groupRigs(rigs, correctionTypes);
    StitchingGroups groups;
    for (const auto& [id, camera] : cameras)
    {
        // An empty entry (a capture that could not be loaded) has no rig: read, it would crash the
        // run; it has nothing to stitch either.
        if (!camera) continue;
        auto& group = groups[groupOf.at(camera->rigId())];
        group.emplace(group.size(), camera.get());
    }
    return groups;
}

void commitReferenceCounters(ImageGraph& graph)
{
    for (auto& node : graph.nodes()) node.counterReference = node.counter;
    for (auto& edge : graph.edges()) edge.counterReferences = edge.counters;
}

void disableNodesWithImages(ImageGraph& graph, const CameraMap& cameras, const std::vector<std::string>& files,
                            int level, const std::string& reason)
{
    const std::unordered_set<std::string> set(files.begin(), files.end());
    for (auto& node : graph.nodes())
    {
        if (!node.enabled) continue;
        const auto& camera = checkedAt(cameras, node.id);
        // An empty entry (a capture that could not be loaded) has no image to match; read, it
        // would crash the run.
        if (!camera) continue;
        const auto& names = camera->fileNames();
        if (std::none_of(names.begin(), names.end(), [&set](const std::string& f) { return set.count(f) > 0; }))
            continue;
        node.enabled = false;
        if (level <= log::Debug) CORV_LOG(level) << "disabled node " << node.id << ": " << reason;
    }
}

void updateCapturesFromGraph(const ImageGraph& graph, CameraMap& cameras)
{
    for (const auto& node : graph.nodes())
    {
        // A capture that could not be loaded has no camera (no entry, or an empty one): its node is
        // passed over, since a failed lookup would end the whole run for one unreadable photo.
        const auto found = cameras.find(node.id);
        if (found == cameras.end() || !found->second) continue;
        auto& camera = found->second;
        camera->setPose(node.enabled, node.position, node.rotation);
        if (!node.enabled) camera->disable();
    }
}

void toProjectedFrame(const Eigen::Vector3d& origin, double unitFactor, ImageGraph& graph, surface::Mesh& mesh,
                      surface::Plane& plane)
{
    const auto move = [&](Eigen::Vector3d& p) { p = (p + origin) / unitFactor; };
    for (auto& node : graph.nodes()) move(node.position);
    for (auto& vertex : mesh.vertices()) move(vertex.position);
    for (auto& [id, face] : mesh.faces())
        for (auto& m : face.measurements) move(m.point);
    plane.distance = (plane.normal.dot(origin) + plane.distance) / unitFactor;
    const double norm = plane.normal.norm();
    if (norm > 0) plane.normal /= norm;
}

} // namespace corv::pipeline
