/*
 * Turns keypoint matches between the layers of a capture into residual records by way of the
 * alignment mesh. A match is followed as a ray from its camera to a mesh face, which supplies the
 * world point or the plane that the record is built on. The record is then evaluated at the
 * cameras' current poses and kept only below the caller's threshold, so the selection depends on
 * the poses at the time of the call. The face last hit is handed on as the search hint for the
 * next match.
 */
#include "bundle/layerCorrespondences.h"

#include "bundle/meshMeasurements.h"

#include <limits>

namespace corv::bundle {
namespace {

// The observation is put at depth 1 in the camera frame, (x, y, 1), and turned into the world by
// the node's rotation.
surface::Ray cameraRay(const graph::NodePayload& node, std::uint64_t keypoint)
{
    const Eigen::Vector2d m = normalisedObservation(node, keypoint);
    return {node.position, worldRayDirection<double>(Eigen::Vector3d(m.x(), m.y(), 1.0), node.rotation.coeffs())};
}

} // namespace

// Has no unit: x = 1500 with principal point 1000 and focal length 2000 gives 0.25. The focal
// length must not be zero.
Eigen::Vector2d normalisedObservation(const graph::NodePayload& node, std::uint64_t keypoint)
{
    const features::Feature& f = node.features.at(keypoint);
    return {(double(f.x) - double(node.principalPoint.x())) / double(node.focalLength),
            (double(f.y) - double(node.principalPoint.y())) / double(node.focalLength)};
}

// Works by iteration: the ray meets the current plane, the face found at that point is tested, and
// on a miss its plane serves the next pass. Leaving the loop without a hit always ends in the
// mesh's own closest-intersection query, so a poor start plane or hint does not by itself mean
// "not found".
surface::RayHit castRayOnMesh(const surface::Ray& ray, const surface::Plane& start, const surface::Mesh& mesh,
                               std::uint64_t hint)
{
    Eigen::Vector3d normal = start.normal;
    double offset = start.distance;
    Eigen::Vector3d previous;
    double previousStep = 0.0;
    for (int pass = 0;; ++pass) {
        const double denominator = normal.dot(ray.direction);
        // Near-parallel rays stop here, before the division: with unit vectors the limit is a
        // cosine of about 0.0032.
        if (denominator * denominator < 1e-5) break;
        const double t = (offset - normal.dot(ray.origin)) / denominator;
        if (t < 0.0) break;
        const Eigen::Vector3d p = ray.origin + t * ray.direction;
        const std::uint64_t face = mesh.findFace(p, hint);
        if (face == 0) break;
        hint = face;
        const surface::Triangle corners = mesh.faceCorners(face);
        double distance = std::numeric_limits<double>::max();
        const surface::RayTriangleResult result = surface::intersectRayTriangle(ray, corners, true, distance);
        if (result == surface::RayTriangleResult::Hit) return {face, distance, true};
        if (result == surface::RayTriangleResult::BackFaceCulled) break;
        // The squared step must fall below a quarter of the last one, so the step itself must more
        // than halve: after 4 m, 1.9 m goes on and 2 m stops. This ends a search that circles
        // between faces. Pass 0 has no previous point and pass 1 no previous step to compare with.
        if (pass > 0) {
            const double step = (p - previous).squaredNorm();
            if (pass > 1 && step >= 0.25 * previousStep) break;
            previousStep = step;
        }
        previous = p;
        const surface::Plane plane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
        normal = plane.normal;
        offset = plane.distance;
    }
    return mesh.closestIntersection(ray);
}

// The match's second keypoint, seen from the aligned layer c, fixes the world point on the mesh;
// its first keypoint is the observation in `layer` that the point is compared with.
std::vector<PointResidual> makePointResiduals(const surface::Plane& alignmentPlane, const surface::Mesh& alignmentMesh,
                                              const CaptureEntry& entry, const std::vector<std::uint64_t>& alignedLayers,
                                              std::uint64_t layer, double threshold)
{
    const graph::NodePayload& eNode = entry.layerNode(layer);
    std::vector<PointResidual> records;
    std::uint64_t hint = 0;
    for (const std::uint64_t c : alignedLayers) {
        const graph::NodePayload& cNode = entry.layerNode(c);
        for (const KeypointMatch& m : entry.matchesBetween(layer, c)) {
            const features::Feature& f = cNode.features.at(m.second);
            const surface::Ray ray{cNode.position,
                                   pixelRayDirection({f.x, f.y}, cNode.focalLength, cNode.principalPoint.cast<double>(),
                                                     cNode.rotation.coeffs())};
            const surface::RayHit hit = castRayOnMesh(ray, alignmentPlane, alignmentMesh, hint);
            if (!hit.found) continue;
            hint = hit.face;
            const PointResidual record{ray.origin + hit.distance * ray.direction, normalisedObservation(eNode, m.first),
                                       double(cNode.focalLength)};
            Eigen::Vector2d residuals;
            record(eNode.position.data(), eNode.rotation.coeffs().data(), residuals.data());
            // The comparison is strict, and a NaN norm fails it, so such a record is dropped.
            if (threshold > residuals.norm()) records.push_back(record);
        }
    }
    return records;
}

// Both cameras must see the match on the same triangle: the ray of a chooses the face, the ray of
// b has to hit it too, and the face's plane then links the two observations.
std::vector<ReprojectionResidual> makeCrossPairResiduals(const surface::Plane& alignmentPlane,
                                                         const surface::Mesh& alignmentMesh, const CaptureEntry& entry,
                                                         std::uint64_t a, std::uint64_t b, double threshold)
{
    const graph::NodePayload& aNode = entry.layerNode(a);
    const graph::NodePayload& bNode = entry.layerNode(b);
    const std::vector<KeypointMatch>& matches = entry.matchesBetween(a, b);
    std::vector<ReprojectionResidual> records;
    records.reserve(matches.size());
    std::uint64_t hint = 0;
    for (const KeypointMatch& m : matches) {
        const surface::RayHit hit = castRayOnMesh(cameraRay(aNode, m.first), alignmentPlane, alignmentMesh, hint);
        if (!hit.found) continue;
        // Kept even if b misses the face below, since the hint only concerns the rays of a.
        hint = hit.face;
        const surface::Triangle corners = alignmentMesh.faceCorners(hit.face);
        if (surface::intersectRayTriangle(cameraRay(bNode, m.second), corners, true) != surface::RayTriangleResult::Hit)
            continue;
        const surface::Plane plane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
        const ReprojectionResidual record{plane.normal,
                                          plane.distance,
                                          normalisedObservation(aNode, m.first),
                                          normalisedObservation(bNode, m.second),
                                          double(aNode.focalLength),
                                          double(bNode.focalLength)};
        Eigen::Vector4d residuals;
        // A record that cannot be evaluated counts as the largest double, which no finite
        // threshold exceeds.
        const double norm = record(aNode.position.data(), aNode.rotation.coeffs().data(), bNode.position.data(),
                                   bNode.rotation.coeffs().data(), residuals.data())
                                ? residuals.norm()
                                : std::numeric_limits<double>::max();
        if (threshold > norm) records.push_back(record);
    }
    return records;
}

} // namespace corv::bundle
