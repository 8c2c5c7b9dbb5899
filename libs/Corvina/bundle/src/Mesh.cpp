/*
 * Keeps a triangulated ground surface whose faces can be split, searched and given measurements.
 * Vertices are addressed by index and faces by id, with 0 meaning no face; each vertex lists its
 * faces and each face its neighbours, and adding or extracting a face updates both sides of these
 * links. Point searches walk from face to face over the links in the xy plane, while ray queries
 * test the faces one by one. Heights normally come from the shared vertices, but a disconnected
 * face carries its own corner heights until they are averaged back.
 */
#include "bundle/Mesh.h"

#include "graph/ImageGraph.h"

#include "sys/file/Path.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace corv::surface {
namespace {

constexpr double kParallelDeterminant = 1.4210854715202004e-14; // 2^-46

// Twice the signed area of a, b, p seen from above: positive when p lies left of the line from a
// to b, zero when on it. Heights play no part.
double cross2(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

} // namespace

// Takes over the measurements and stays enabled if either face was; id, corners and neighbours
// remain those of this face.
void FacePayload::merge(const FacePayload& other)
{
    measurements.insert(measurements.end(), other.measurements.begin(), other.measurements.end());
    enabled = enabled || other.enabled;
}

// Solves for the barycentric coordinates u and v of the hit, leaving early once one is out of
// range. The distance is signed, counted in lengths of the direction vector, and written only on a
// hit.
RayTriangleResult intersectRayTriangle(const Ray& ray, const Triangle& triangle, bool cull, double& distance)
{
    const Eigen::Vector3d e1 = triangle[1] - triangle[0];
    const Eigen::Vector3d e2 = triangle[2] - triangle[0];
    const Eigen::Vector3d s = ray.direction.cross(e2);
    const double det = e1.dot(s);
    if (std::abs(det) < kParallelDeterminant)
        return RayTriangleResult::Parallel;
    // The determinant is positive when the ray runs against the normal e1 x e2. For a
    // counterclockwise face seen from above, a ray going down passes and one coming up from below
    // is culled.
    if (cull && det < 0.0)
        return RayTriangleResult::BackFaceCulled;
    const Eigen::Vector3d t = ray.origin - triangle[0];
    const double u = t.dot(s) / det;
    if (u < 0.0 || u > 1.0)
        return RayTriangleResult::Miss;
    const Eigen::Vector3d q = t.cross(e1);
    const double v = ray.direction.dot(q) / det;
    if (v < 0.0 || u + v > 1.0)
        return RayTriangleResult::Miss;
    distance = e2.dot(q) / det;
    return RayTriangleResult::Hit;
}

RayTriangleResult intersectRayTriangle(const Ray& ray, const Triangle& triangle, bool cull)
{
    double distance = 0.0;
    return intersectRayTriangle(ray, triangle, cull, distance);
}

// Starts with one triangle on the plane that covers the enabled nodes with a margin of 100 on each
// side. The plane's normal needs a nonzero z, as heights are solved from it.
Mesh::Mesh(const graph::ImageGraph& graph, std::uint64_t nodeCount, const Plane& plane)
{
    const double big = std::numeric_limits<double>::max();
    Eigen::Vector2d low(big, big), high(-big, -big);
    for (std::uint64_t i = 0; i < nodeCount; ++i)
        if (graph.node(i).enabled) {
            low = low.cwiseMin(graph.node(i).position.head<2>());
            high = high.cwiseMax(graph.node(i).position.head<2>());
        }
    low -= Eigen::Vector2d(100, 100);
    high += Eigen::Vector2d(100, 100);
    const auto onPlane = [&](double x, double y) {
        return Eigen::Vector3d(x, y, (plane.distance - plane.normal.x() * x - plane.normal.y() * y) / plane.normal.z());
    };
    addVertex(onPlane(low.x(), low.y()));
    // Legs twice as long as the box sides put the box's far corner exactly on the long edge: a box
    // from (0, 0) to (10, 10) gets corners (0, 0), (20, 0) and (0, 20).
    addVertex(onPlane(low.x() + 2 * (high.x() - low.x()), low.y()));
    addVertex(onPlane(low.x(), low.y() + 2 * (high.y() - low.y())));
    faces_.at(addFace(0, 1, 2)).enabled = true;
}

std::uint64_t Mesh::addVertex(const Eigen::Vector3d& position)
{
    vertices_.push_back({position, {}});
    return vertices_.size() - 1;
}

// Stores the corners counterclockwise seen from above, whatever order they come in, because
// findFace takes a negative cross2 to mean outside. The corners may thus be in another order than
// the arguments.
std::uint64_t Mesh::addFace(std::uint64_t v0, std::uint64_t v1, std::uint64_t v2)
{
    if (cross2(vertices_.at(v0).position, vertices_.at(v1).position, vertices_.at(v2).position) < 0.0)
        std::swap(v1, v2);
    // One above the highest id present, so ids ascend from 1 and 0 stays free for no face.
    // Extracting the last face frees its id for reuse: an id held across a removal may name a
    // different face.
    const std::uint64_t id = faces_.empty() ? 1 : faces_.rbegin()->first + 1;
    FacePayload face;
    face.id = id;
    face.vertices = {v0, v1, v2};
    // Across the edge opposite corner k lies the other face using both of its ends.
    for (int k = 0; k < 3; ++k) {
        const std::uint64_t a = face.vertices[(k + 1) % 3], b = face.vertices[(k + 2) % 3];
        for (const std::uint64_t other : vertices_[a].faces) {
            auto& neighbour = faces_.at(other);
            const auto& corners = neighbour.vertices;
            if (std::find(corners.begin(), corners.end(), b) == corners.end())
                continue;
            face.neighbours[k] = other;
            // The link is also written into the older face, in the slot of its corner that is off
            // the shared edge.
            for (int j = 0; j < 3; ++j)
                if (corners[j] != a && corners[j] != b)
                    neighbour.neighbours[j] = id;
        }
    }
    // Done after the neighbour search, which would otherwise meet the new id before it is in the
    // map and throw. Appending the highest id keeps each list ascending, as splitEdge requires.
    for (const std::uint64_t v : face.vertices)
        vertices_[v].faces.push_back(id);
    faces_.emplace(id, std::move(face));
    return id;
}

// Removes the face and clears the references to it in its vertices and neighbours, leaving a hole.
// The vertices stay, so indices remain valid, and the returned face still holds its measurements
// and former neighbour ids.
FacePayload Mesh::extractFace(std::uint64_t id)
{
    const auto found = faces_.find(id);
    if (found == faces_.end())
        throw std::out_of_range("invalid map<K, T> key");
    FacePayload face = std::move(found->second);
    faces_.erase(found);
    for (const std::uint64_t v : face.vertices) {
        auto& list = vertices_.at(v).faces;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    for (const std::uint64_t n : face.neighbours) {
        const auto neighbour = faces_.find(n);
        if (n == 0 || neighbour == faces_.end())
            continue;
        for (auto& slot : neighbour->second.neighbours)
            if (slot == id)
                slot = 0;
    }
    return face;
}

// Replaces a face by the two halves (w, a, m) and (w, b, m), where w is the corner off the split
// edge. The face must already be extracted, or addFace would link the halves to it.
void Mesh::splitFaceOnEdge(const std::array<std::uint64_t, 3>& corners, std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
    const auto w = std::find_if(corners.begin(), corners.end(), [&](std::uint64_t v) { return v != a && v != b; });
    if (w == corners.end())
        throw std::runtime_error("Mesh::splitFaceOnEdge - face has repeated vertices");
    for (const std::uint64_t end : {a, b}) {
        const std::uint64_t id = addFace(*w, end, m);
        faces_.at(id).enabled = true;
    }
}

// Splits an edge at its midpoint and returns the removed faces with the new vertex index. A border
// edge turns one face into two, an inner edge two into four. The halves start without
// measurements; the caller gets those in the removed faces. Index 0 means nothing was split, as a
// new vertex always comes after a and b.
std::pair<std::vector<FacePayload>, std::uint64_t> Mesh::splitEdge(std::uint64_t a, std::uint64_t b)
{
    std::vector<std::uint64_t> shared;
    const auto& fa = vertices_.at(a).faces;
    const auto& fb = vertices_.at(b).faces;
    // Relies on both face lists being in ascending order.
    std::set_intersection(fa.begin(), fa.end(), fb.begin(), fb.end(), std::back_inserter(shared));
    std::pair<std::vector<FacePayload>, std::uint64_t> result{{}, 0};
    if (shared.empty() || shared.size() > 2)
        return result;
    // Adding a vertex may move the vertex storage, so the references fa and fb must not be used
    // from here on.
    const std::uint64_t m = addVertex(0.5 * (vertices_[a].position + vertices_[b].position));
    for (const std::uint64_t id : shared) {
        FacePayload face = extractFace(id);
        splitFaceOnEdge(face.vertices, a, b, m);
        result.first.push_back(std::move(face));
    }
    result.second = m;
    return result;
}

Triangle Mesh::faceCorners(std::uint64_t id) const
{
    const auto found = faces_.find(id);
    if (found == faces_.end())
        throw std::out_of_range("invalid map<K, T> key");
    const auto& face = found->second;
    Triangle corners;
    for (int k = 0; k < 3; ++k) {
        corners[k] = vertices_.at(face.vertices[k]).position;
        if (face.disconnected)
            corners[k].z() = face.cornerHeights[k];
    }
    return corners;
}

// The visitor sees each face on the walk, including the final one; it cannot stop the search, as
// the wrapper always answers false.
std::uint64_t Mesh::locateFace(const Eigen::Vector3d& point, std::uint64_t start,
                               const std::function<void(std::uint64_t)>& visitor) const
{
    if (!visitor)
        return findFace(point, start);
    return findFace(point, start, [&visitor](std::uint64_t face) {
        visitor(face);
        return false;
    });
}

// Walks towards the point, crossing the first edge that has it on the outer side. Returns the
// containing face, or earlier one the predicate accepts, and 0 when the walk leaves the mesh. A
// start of 0 means the lowest id; an unknown start throws.
std::uint64_t Mesh::findFace(const Eigen::Vector3d& point, std::uint64_t start,
                             const std::function<bool(std::uint64_t)>& predicate) const
{
    if (faces_.empty())
        return 0;
    std::uint64_t current = start == 0 ? faces_.begin()->first : start;
    // The step limit ends a walk that goes round in circles, which then yields 0.
    for (std::size_t visited = 0; visited <= faces_.size(); ++visited) {
        const auto found = faces_.find(current);
        if (found == faces_.end())
            throw std::out_of_range("invalid map<K, T> key");
        const auto& face = found->second;
        if (predicate && predicate(current))
            return current;
        int failed = -1;
        for (int k = 0; k < 3 && failed < 0; ++k) {
            const auto& a = vertices_.at(face.vertices[k]).position;
            const auto& b = vertices_.at(face.vertices[(k + 1) % 3]).position;
            // A point exactly on an edge gives zero and counts as inside, so the face reached
            // first claims it.
            if (cross2(a, b, point) < 0.0)
                failed = k;
        }
        if (failed < 0)
            return current;
        // edge k -> k+1 lies opposite vertex k+2
        const std::uint64_t next = face.neighbours[(failed + 2) % 3];
        if (next == 0)
            return 0;
        current = next;
    }
    return 0;
}

// Height of the face's plane at (x, y), which may lie outside the triangle. It uses the shared
// vertex heights even for a disconnected face, and is NaN when the face has no area seen from
// above.
double Mesh::faceHeight(std::uint64_t id, double x, double y) const
{
    const auto& face = faces_.at(id);
    const auto& p0 = vertices_.at(face.vertices[0]).position;
    const auto& p1 = vertices_.at(face.vertices[1]).position;
    const auto& p2 = vertices_.at(face.vertices[2]).position;
    const Eigen::Vector3d n = (p1 - p0).cross(p2 - p0);
    if (n.z() == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return p0.z() - (n.x() * (x - p0.x()) + n.y() * (y - p0.y())) / n.z();
}

// The hint is the face where the search starts; one near the point shortens the walk. Returns 0
// and stores nothing when the point is off the mesh.
std::uint64_t Mesh::addMeasurement(const FaceMeasurement& measurement, std::uint64_t hint)
{
    const std::uint64_t id = locateFace(measurement.point, hint);
    if (id == 0)
        return 0;
    auto& face = faces_.at(id);
    face.measurements.push_back(measurement);
    face.enabled = true;
    return id;
}

void Mesh::clearFaceMeasurements()
{
    for (auto& [id, face] : faces_)
        face.measurements.clear();
}

RayHit Mesh::closestIntersection(const Ray& ray) const
{
    RayHit best;
    best.face = std::numeric_limits<std::uint64_t>::max(); // -1 while no face is hit
    best.distance = std::numeric_limits<double>::max();
    for (const auto& [id, face] : faces_) {
        const Triangle triangle = {vertices_.at(face.vertices[0]).position, vertices_.at(face.vertices[1]).position,
                                   vertices_.at(face.vertices[2]).position};
        double distance = std::numeric_limits<double>::max();
        // The strict comparison leaves a tie with the lowest id.
        if (intersectRayTriangle(ray, triangle, true, distance) == RayTriangleResult::Hit && distance < best.distance) {
            best.face = id;
            best.distance = distance;
            best.found = true;
        }
    }
    return best;
}

// Prepares connected faces for being disconnected by copying the shared heights; faces already
// disconnected keep their own.
void Mesh::initCornerHeights()
{
    for (auto& [id, face] : faces_)
        if (!face.disconnected)
            for (int k = 0; k < 3; ++k)
                face.cornerHeights[k] = vertices_.at(face.vertices[k]).position.z();
}

// Gives each vertex the mean of the heights its disconnected faces hold for it, then reconnects
// them. Corner heights of 10 and 14 make 12; a vertex with no disconnected face keeps its height.
void Mesh::mergeCornerHeights()
{
    std::vector<double> sums(vertices_.size(), 0.0);
    std::vector<int> counts(vertices_.size(), 0);
    for (auto& [id, face] : faces_) {
        if (face.disconnected)
            for (int k = 0; k < 3; ++k) {
                sums.at(face.vertices[k]) += face.cornerHeights[k];
                ++counts.at(face.vertices[k]);
            }
        face.disconnected = false;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        if (counts[i] > 0)
            vertices_[i].position.z() = sums[i] / counts[i];
}

// Each face writes its own three vertices, so height steps between disconnected faces stay
// visible. OBJ counts from 1: the second face refers to 4 5 6.
void Mesh::writeObj(const std::string& path) const
{
    std::ofstream out(kwarel::sys::file::toStdPath(kwarel::sys::file::toPath(path)), std::ios::out | std::ios::trunc);
    if (!out)
        return;
    const Eigen::IOFormat format(Eigen::FullPrecision, 0, " ", " ");
    out << "# " << faces_.size() << " faces" << std::endl;
    std::uint64_t j = 0;
    for (const auto& [id, face] : faces_) {
        for (const auto& corner : faceCorners(id))
            out << "v " << corner.transpose().format(format) << std::endl;
        out << "f " << 3 * j + 1 << " " << 3 * j + 2 << " " << 3 * j + 3 << std::endl;
        ++j;
    }
}

// Mean and standard deviation of the height differences along the edges 0-1, 1-2 and 2-0, one
// component per edge. Needs at least one face, as the sums are divided by the count.
void Mesh::edgeHeightStatistics(Eigen::Vector3d& mean, Eigen::Vector3d& deviation) const
{
    std::vector<Eigen::Vector3d> differences;
    for (const auto& [id, face] : faces()) {
        const Triangle c = faceCorners(id);
        differences.push_back({c[0].z() - c[1].z(), c[1].z() - c[2].z(), c[2].z() - c[0].z()});
    }
    mean.setZero();
    for (const auto& d : differences) mean += d;
    mean /= double(differences.size());
    deviation.setZero();
    for (const auto& d : differences) deviation += (mean - d).cwiseAbs2();
    deviation = (deviation / double(differences.size())).cwiseSqrt();
}

} // namespace corv::surface
