#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "surface/Plane.h"

namespace corv::graph {
template <class N, class E>
class Graph;
struct NodePayload;
struct EdgePayload;
using ImageGraph = Graph<NodePayload, EdgePayload>;
} // namespace corv::graph

namespace corv::surface {

class Mesh;

// A keypoint match assigned to the face under its point's (x, y).
struct FaceMeasurement {
    std::uint64_t edge = 0;
    std::uint64_t firstKeypoint = 0;
    std::uint64_t secondKeypoint = 0;
    Eigen::Vector3d point = Eigen::Vector3d::Zero();

    // Mesh::addMeasurement of this measurement, searching from startFace.
    std::uint64_t addToMesh(Mesh& mesh, std::uint64_t startFace) const;
};

struct VertexPayload {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::vector<std::uint64_t> faces; // ids of the faces using this vertex, ascending
};

struct FacePayload {
    std::uint64_t id = 0;
    std::array<std::uint64_t, 3> vertices{};
    // Neighbour k lies across the edge opposite vertex k; 0 for none.
    std::array<std::uint64_t, 3> neighbours{};
    std::vector<FaceMeasurement> measurements;
    std::array<double, 3> cornerHeights{};
    bool enabled = false;
    bool disconnected = false;

    // Appends the other's measurements; enabled when either is.
    void merge(const FacePayload& other);
};

struct Ray {
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();
    Eigen::Vector3d direction = Eigen::Vector3d::Zero(); // need not be of unit length
};

using Triangle = std::array<Eigen::Vector3d, 3>;

enum class RayTriangleResult : int { Parallel = 0, Miss = 1, Hit = 2, BackFaceCulled = 3 };

// Möller-Trumbore; distance in units of |direction|, written only on a hit, may be negative.
RayTriangleResult intersectRayTriangle(const Ray& ray, const Triangle& triangle, bool cull, double& distance);
RayTriangleResult intersectRayTriangle(const Ray& ray, const Triangle& triangle, bool cull);

struct RayHit {
    std::uint64_t face = 0;
    double distance = 0.0;
    bool found = false;
};

// A triangulated height field: faces are located by the (x, y) of a point and are
// counter-clockwise seen from above. Face ids start at 1; 0 means "no face".
class Mesh {
public:
    Mesh() = default;
    // One face on the plane covering the enabled cameras below nodeCount: their x-y box widened by
    // 100 on every side, a right triangle with legs twice the box.
    Mesh(const graph::ImageGraph& graph, std::uint64_t nodeCount, const Plane& plane);

    std::vector<VertexPayload>& vertices() { return vertices_; }
    const std::vector<VertexPayload>& vertices() const { return vertices_; }
    std::map<std::uint64_t, FacePayload>& faces() { return faces_; }
    const std::map<std::uint64_t, FacePayload>& faces() const { return faces_; }

    std::uint64_t addVertex(const Eigen::Vector3d& position);
    // Adds a face with the next free id, its corners turned counter-clockwise in x-y, and links it
    // with the faces across its edges.
    std::uint64_t addFace(std::uint64_t v0, std::uint64_t v1, std::uint64_t v2);
    // Removes a face from the face map and from its vertices' face lists; neighbours that named it
    // name no face across that edge any more.
    FacePayload extractFace(std::uint64_t face);
    // Replaces the face (its corners) by the two halves across edge a-b split at vertex m.
    void splitFaceOnEdge(const std::array<std::uint64_t, 3>& corners, std::uint64_t a, std::uint64_t b, std::uint64_t m);
    // Splits edge a-b at its midpoint when one or two faces share it: the removed faces' payloads and
    // the new vertex (0 and nothing when not split).
    std::pair<std::vector<FacePayload>, std::uint64_t> splitEdge(std::uint64_t a, std::uint64_t b);

    // Corners of a face; a disconnected face's own corner heights replace the vertices' z.
    Triangle faceCorners(std::uint64_t face) const;
    // Mean and population deviation of the faces' corner height differences (z0 - z1, z1 - z2, z2 - z0).
    void edgeHeightStatistics(Eigen::Vector3d& mean, Eigen::Vector3d& deviation) const;
    // The mesh measurements' name for faceCorners.
    Triangle faceVertices(std::uint64_t face) const { return faceCorners(face); }
    // The face containing (x, y) (edges included), walking from start (0: the first face); 0 when none.
    std::uint64_t locateFace(const Eigen::Vector3d& point, std::uint64_t start = 0,
                             const std::function<void(std::uint64_t)>& visitor = {}) const;
    // As locateFace; a predicate that holds for a visited face ends the walk there.
    std::uint64_t findFace(const Eigen::Vector3d& point, std::uint64_t start = 0,
                           const std::function<bool(std::uint64_t)>& predicate = {}) const;
    // Height of the face's plane (shared vertex positions) at (x, y).
    double faceHeight(std::uint64_t face, double x, double y) const;

    std::uint64_t addMeasurement(const FaceMeasurement& measurement, std::uint64_t hint);
    void clearFaceMeasurements();
    // The mesh refinement's name for clearFaceMeasurements.
    void resetFaceValues() { clearFaceMeasurements(); }
    // Nearest front-facing hit over all faces in ascending id (ties: lowest id).
    RayHit closestIntersection(const Ray& ray) const;
    void initCornerHeights();
    // Averages the corner heights of disconnected faces into their vertices and reconnects all faces.
    void mergeCornerHeights();
    // One "v" triple per face corner and one "f" line per face; an unopenable path is skipped.
    void writeObj(const std::string& path) const;

private:
    std::vector<VertexPayload> vertices_;
    std::map<std::uint64_t, FacePayload> faces_;
};

inline std::uint64_t FaceMeasurement::addToMesh(Mesh& mesh, std::uint64_t startFace) const
{
    return mesh.addMeasurement(*this, startFace);
}

} // namespace corv::surface
