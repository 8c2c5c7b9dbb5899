#pragma once

#include "bundle/CameraProjection.h"
#include "geocamera/GeolocatedCamera.h"
#include "kwarel_calibration_types/CameraParameter.h"
#include "pipeline/GraphModel.h"
#include "pipeline/PointIndex.h"
#include "utils/Log.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace corv::geocamera {

// Camera-frame point of a world point for a camera at centre with the camera-to-world rotation.
inline Eigen::Vector3d toCameraFrame(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                     const Eigen::Quaterniond& rotation)
{
    return toCameraFrame(point, centre, Eigen::Vector4d(rotation.coeffs()));
}
inline Eigen::Vector3d toCameraFrame(const Eigen::Vector3d& point, const GeolocatedCamera& camera)
{
    return toCameraFrame(point, camera.position(), camera.orientation());
}

// (X.x / X.z, X.y / X.z, 1); the sign of X.z is not tested.
inline Eigen::Vector3d toNormalizedImagePoint(const Eigen::Vector3d& cameraPoint)
{
    return {cameraPoint.x() / cameraPoint.z(), cameraPoint.y() / cameraPoint.z(), 1.0};
}

} // namespace corv::geocamera

namespace corv::pipeline {

// Pixel of a world point in a posed capture: its focal length, pose and image centre, no distortion.
Eigen::Vector2d projectPinhole(const Eigen::Vector3d& point, const geocamera::GeolocatedCamera& camera);
// The pixel lies inside the image (0 <= x < width, 0 <= y < height); non-finite pixels do not.
bool cameraSees(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point);

// A sparse 3-D point and the posed cameras that see it, by consecutive posed-camera index.
struct SparseTrack {
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    std::vector<std::uint32_t> cameras; // ascending, no repeats
};

struct SparsePointCloud {
    std::vector<SparseTrack> tracks;
};

// Ids of the posed cameras in ascending order and id -> consecutive index in that order.
struct CameraIndex {
    std::vector<std::uint64_t> ids;
    std::map<std::uint64_t, std::uint32_t> index;
};
CameraIndex posedCameraIndex(const CameraMap& cameras);
// The densification step's name for it.
inline CameraIndex makeCameraIndex(const CameraMap& cameras) { return posedCameraIndex(cameras); }

// A posed camera's calibration camera record (its selected image's sensor and pose, as the
// densification package takes it) and the pair (id, centre).
struct CameraPosition {
    kwarel::camera::CameraParameter camera;
    std::pair<std::uint64_t, Eigen::Vector3d> centre;
};
// Every posed camera of `posedIds`, in id order; an id without a camera throws std::out_of_range.
std::vector<CameraPosition> cameraPositions(const CameraMap& cameras, const std::vector<std::uint64_t>& posedIds);
// The densification step's name for it.
inline std::vector<CameraPosition> makeDensifyCameras(const CameraMap& cameras,
                                                      const std::vector<std::uint64_t>& cameraIds)
{
    return cameraPositions(cameras, cameraIds);
}

std::vector<Eigen::Vector3f> trackPositions(const SparsePointCloud& cloud);
std::vector<std::vector<std::uint64_t>> trackCameraLists(const SparsePointCloud& cloud);

// Builds sparse tracks one graph measurement at a time: the two cameras of the measurement's
// edge (where its feature exists or the point projects inside the image) and those of the k
// posed cameras nearest on the ground whose image the point falls into.
class SparseCloudBuilder {
public:
    SparseCloudBuilder(const CameraMap& cameras, std::size_t neighbours);

    // nodeA/nodeB: the edge's nodes; featureInA/B: the measurement's feature index is below
    // the node's feature count. A node without a camera-map entry throws std::out_of_range;
    // a measurement with an unposed camera is skipped.
    void add(std::uint64_t nodeA, bool featureInA, std::uint64_t nodeB, bool featureInB, const Eigen::Vector3d& point);
    SparsePointCloud take() { return std::move(cloud_); }

private:
    const geocamera::GeolocatedCamera* camera(std::uint64_t node) const;

    const CameraMap& cameras_;
    std::size_t neighbours_;
    CameraIndex posed_;
    PointIndex<8> index_;
    PointIndex<8>::Searcher searcher_;
    SparsePointCloud cloud_;
    std::vector<std::uint32_t> scratch_;
};

// Adds one track per measurement handed to `add`; `forEachMeasurement(add)` walks the mesh.
template <class Walk>
SparsePointCloud sparsePointCloudOf(const CameraMap& cameras, const ImageGraph& graph, std::size_t k,
                                    const Walk& forEachMeasurement)
{
    std::uint64_t featureCount = 0;
    for (const auto& node : graph.nodes())
        featureCount += node.features.size();
    CORV_LOG(log::Debug) << "features in graph: " << featureCount;
    SparseCloudBuilder builder(cameras, k);
    forEachMeasurement([&](const auto& m) {
        const auto& edge = graph.edges().at(m.edge);
        builder.add(edge.first, m.firstKeypoint < graph.node(edge.first).features.size(), edge.second,
                    m.secondKeypoint < graph.node(edge.second).features.size(), m.point);
    });
    return builder.take();
}

// The sparse tracks of every graph measurement stored on the mesh's vertices (vertex order, then
// measurement order) whose two cameras are posed; k neighbour cameras are considered per track.
// The mesh's vertices carry `measurements` records with edge, firstKeypoint, secondKeypoint and point.
template <class MeshT>
SparsePointCloud computeSparsePointCloud(const CameraMap& cameras, const ImageGraph& graph, const MeshT& mesh,
                                         std::size_t k)
{
    return sparsePointCloudOf(cameras, graph, k, [&](const auto& add) {
        for (const auto& vertex : mesh.vertices())
            for (const auto& m : vertex.measurements)
                add(m);
    });
}

// The walk above (vertex key order, then measurement order) is this function's own definition;
// the bundle adjustment's mesh, though, keeps the graph's measurements in its faces (that is the
// mesh's own definition, and the collection fills only the faces), so walking its vertices would
// give densification no seed at all. For this mesh, tracks follow the faces in id order, then
// the measurements on each.
inline SparsePointCloud computeSparsePointCloud(const CameraMap& cameras, const ImageGraph& graph,
                                                const surface::Mesh& mesh, std::size_t k)
{
    return sparsePointCloudOf(cameras, graph, k, [&](const auto& add) {
        for (const auto& [id, face] : mesh.faces())
            for (const surface::FaceMeasurement& m : face.measurements)
                add(m);
    });
}
// The densification step's name for both forms.
template <class MeshT>
SparsePointCloud buildSparsePointCloud(const CameraMap& cameras, const ImageGraph& graph, const MeshT& mesh,
                                       std::size_t k)
{
    return computeSparsePointCloud(cameras, graph, mesh, k);
}

} // namespace corv::pipeline
