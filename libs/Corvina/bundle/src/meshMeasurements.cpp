/*
 * Attaches the two-view matches of the image graph to mesh faces as measurements. The graph-wide
 * path first filters an edge's matches against one common plane, triangulates the survivors, then
 * looks up the face of each point and tests the match again on that face's own plane. Other entry
 * points attach an edge's inliers to a face already chosen, or all its matches without these
 * filters. A grid over each image thins the matches in the filtered path and in the one for a
 * chosen face. Face number 0 means "no face", and the last face found serves as the start of the
 * next search.
 */
#include "bundle/meshMeasurements.h"

#include "bundle/CameraProjection.h"
#include "bundle/bundleGeometry.h"
#include "bundle/keypointBearing.h"
#include "cameralens/triangulation.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>

namespace corv::bundle {
namespace {

// Cells per side, so each image has 100 cells, numbered row by row from 0 to 99.
constexpr int kGrid = 10;

// Scales the bearing to depth 1: (0.2, 0.1, 2) becomes (0.1, 0.05). The z component must not be
// zero.
Eigen::Vector2d normalised(const Eigen::Vector3d& bearing) { return {bearing.x() / bearing.z(), bearing.y() / bearing.z()}; }

Eigen::Vector2d pixelOf(const graph::NodePayload& node, std::uint64_t keypoint)
{
    const features::Feature& f = node.features[keypoint];
    return {f.x, f.y};
}

// Both cameras' points of each pixel pair, triangulated with the nodes' poses and pinhole internals.
std::vector<Eigen::Vector3d> triangulatePixels(const graph::NodePayload& first, const std::vector<Eigen::Vector2d>& pixels1,
                                               const graph::NodePayload& second,
                                               const std::vector<Eigen::Vector2d>& pixels2)
{
    // Entry k of both pixel lists must belong to the same match; the callers use the same k to get
    // from a returned point back to its match.
    return surface::triangulatePoints(first.rotation.coeffs(), first.position, first.principalPoint.cast<double>(),
                                         double(first.focalLength), pixels1, second.rotation.coeffs(), second.position,
                                         second.principalPoint.cast<double>(), double(second.focalLength), pixels2);
}

// The camera's pixel of a world point; the depth is not tested.
Eigen::Vector2d projectWithFocal(const graph::NodePayload& node, const Eigen::Vector3d& point)
{
    return geocamera::projectWithFocal(geocamera::toCameraFrame(point, node.position, node.rotation.coeffs()),
                                       double(node.focalLength), node.principalPoint.cast<double>());
}

// In a box from 0 to 1 on both axes, (0.37, 0.52) falls in column 3 and row 5, cell 53. The small
// addition to the extent also avoids a division by zero when all points share a coordinate, as
// with a single match.
int cellOf(const Eigen::Vector2d& p, const Eigen::AlignedBox2d& box)
{
    const Eigen::Vector2d extent = box.max() - box.min() + Eigen::Vector2d::Constant(1e-5);
    const int column = int((p.x() - box.min().x()) / extent.x() * kGrid);
    const int row = int((p.y() - box.min().y()) / extent.y() * kGrid);
    return row * kGrid + column;
}

} // namespace

// Gives F with xB^T F xA = 0 for homogeneous pixels of the same point, so F xA is the epipolar
// line in image B. The order of the cameras matters: swapping them yields the transpose. Two
// cameras at the same position give a zero matrix.
Eigen::Matrix3d fundamentalMatrix(const Eigen::Vector4d& qA, const Eigen::Vector3d& oA, const Eigen::Vector2f& principalA,
                                  float fA, const Eigen::Vector4d& qB, const Eigen::Vector3d& oB,
                                  const Eigen::Vector2f& principalB, float fB)
{
    // The Eigen constructor takes w first, while the coefficient vector stores it last.
    const Eigen::Matrix3d rA = Eigen::Quaterniond(qA.w(), qA.x(), qA.y(), qA.z()).toRotationMatrix();
    const Eigen::Matrix3d rB = Eigen::Quaterniond(qB.w(), qB.x(), qB.y(), qB.z()).toRotationMatrix();
    // The rotations lead from camera to world, so r and t carry a point from the frame of A to
    // that of B: xB = r xA + t.
    const Eigen::Matrix3d r = rB.transpose() * rA;
    const Eigen::Vector3d t = rB.transpose() * (oA - oB);
    Eigen::Matrix3d skew;
    // Matrix form of the cross product: skew * v equals t x v.
    skew << 0, -t.z(), t.y(), t.z(), 0, -t.x(), -t.y(), t.x(), 0;
    const auto intrinsics = [](const Eigen::Vector2f& p, float f) {
        Eigen::Matrix3d k;
        k << f, 0, p.x(), 0, f, p.y(), 0, 0, 1;
        return k;
    };
    return intrinsics(principalB, fB).inverse().transpose() * skew * r * intrinsics(principalA, fA).inverse();
}

// The boxes are in normalised coordinates, not pixels, and must be built from the same matches
// that are later sorted into cells.
std::pair<Eigen::AlignedBox2d, Eigen::AlignedBox2d> matchBounds(const graph::ImageGraph& graph, std::uint64_t edge,
                                                                const std::vector<graph::IndexPair>& matches)
{
    const auto [a, b] = edgeNodes(graph, edge);
    const double big = std::numeric_limits<double>::max();
    // Inverted on purpose, so that the first point sets both corners. Without matches the boxes
    // stay inverted.
    Eigen::AlignedBox2d first(Eigen::Vector2d::Constant(big), Eigen::Vector2d::Constant(-big));
    Eigen::AlignedBox2d second = first;
    for (const auto& [k1, k2] : matches) {
        first.extend(normalised(bearing(graph, a, k1)));
        second.extend(normalised(bearing(graph, b, k2)));
    }
    return {first, second};
}

// Visits the matches in their given order and hands the callback the free flags of the two cells
// each one falls in. Nothing is skipped or marked here: the callback decides whether a taken cell
// rules a match out and must clear the flags when it accepts one. Earlier matches therefore win a
// cell over later ones.
void forEachDistributedMatch(const graph::ImageGraph& graph, std::uint64_t edge,
                             const std::vector<graph::IndexPair>& matches,
                             const std::function<void(std::size_t, bool&, bool&)>& callback)
{
    const auto [a, b] = edgeNodes(graph, edge);
    const auto [firstBox, secondBox] = matchBounds(graph, edge, matches);
    // The extent's 1e-5 keeps a box's maximum in the last cell; the clamp only guards the arrays.
    std::array<bool, kGrid * kGrid> firstFree, secondFree;
    firstFree.fill(true);
    secondFree.fill(true);
    const auto clampCell = [](int cell) { return std::clamp(cell, 0, kGrid * kGrid - 1); };
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const int c1 = clampCell(cellOf(normalised(bearing(graph, a, matches[i].first)), firstBox));
        const int c2 = clampCell(cellOf(normalised(bearing(graph, b, matches[i].second)), secondBox));
        // The flags are passed by reference into local arrays, so the callback must not keep them
        // after it returns.
        callback(i, firstFree[c1], secondFree[c2]);
    }
}

// Takes the edge's inlier measurements, not its raw matches. The face is the caller's choice: a
// match only needs both bearings to meet the face's plane, and whether they do so inside the
// triangle is not tested.
void addEdgeMeasurementInliersToFace(const graph::ImageGraph& graph, std::uint64_t edge, surface::Mesh& mesh,
                                     std::uint64_t face)
{
    const surface::Triangle corners = mesh.faceVertices(face);
    const surface::Plane plane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
    const auto [a, b] = edgeNodes(graph, edge);
    const graph::NodePayload& first = graph.node(a);
    const graph::NodePayload& second = graph.node(b);
    const auto& inliers = graph.edge(edge).measurements;
    auto& measurements = mesh.faces().at(face).measurements;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    forEachDistributedMatch(graph, edge, inliers, [&](std::size_t i, bool& free1, bool& free2) {
        // Both cells must be free, so an edge adds at most 100 measurements to the face per call.
        if (!free1 || !free2) return;
        const auto [k1, k2] = inliers[i];
        const Eigen::Vector3d n = plane.normal.squaredNorm() > 0.0 ? plane.normal.normalized() : plane.normal;
        Eigen::Vector3d hit1, hit2;
        if (!intersectBearingWithPlane(bearing(graph, a, k1), first.position, first.rotation.coeffs(), n,
                                       plane.distance, hit1) ||
            !intersectBearingWithPlane(bearing(graph, b, k2), second.position, second.rotation.coeffs(), n,
                                       plane.distance, hit2))
            return;
        // No point is triangulated here, so the position is stored as NaN; the two plane hits only
        // served as a test.
        measurements.push_back({edge, k1, k2, Eigen::Vector3d(nan, nan, nan)});
        free1 = free2 = false;
    });
}

// Runs the cheap tests first and triangulates only what passes them. On return points[k] belongs
// to match matchIndices[k] of the edge; earlier contents of both vectors are discarded.
void get3DPoints(const graph::ImageGraph& graph, std::uint64_t edge, const surface::Plane& plane,
                 std::vector<Eigen::Vector3d>& points, std::vector<std::size_t>& matchIndices,
                 const MatchesFilterParameters& thresholds)
{
    const auto [a, b] = edgeNodes(graph, edge);
    const graph::NodePayload& first = graph.node(a);
    const graph::NodePayload& second = graph.node(b);
    const Eigen::Matrix3d f = fundamentalMatrix(first.rotation.coeffs(), first.position, first.principalPoint,
                                                first.focalLength, second.rotation.coeffs(), second.position,
                                                second.principalPoint, second.focalLength);
    const auto& matches = graph.edge(edge).matches;
    std::vector<Eigen::Vector2d> pixels1, pixels2;
    std::vector<std::size_t> taken;
    forEachDistributedMatch(graph, edge, matches, [&](std::size_t i, bool& free1, bool& free2) {
        // One free cell is enough here, so that a match reaching a new part of either image still
        // counts. Each accepted match uses up at least one flag, which bounds the result at 200
        // per edge.
        if (!free1 && !free2) return;
        const auto [k1, k2] = matches[i];
        const features::Feature& f1 = first.features[k1];
        const features::Feature& f2 = second.features[k2];
        const Eigen::Vector3d line = f * Eigen::Vector3d(f1.x, f1.y, 1.0);
        // Pixel distance of the second keypoint from the epipolar line: for the line (3, 4, -10)
        // and the point (2, 3) it is |6 + 12 - 10| / 5 = 1.6.
        const double distance = std::abs(line[0] * f2.x + line[1] * f2.y + line[2]) / std::hypot(line[0], line[1]);
        // The tolerance grows with the mean feature scale: scales 2 and 4 with a threshold of 1.5
        // allow 4.5 pixels. The negated form also rejects a NaN distance, which arises when the
        // line is zero because both cameras share a position.
        if (!((f1.scale + f2.scale) / 2.0 * thresholds.epipolar_error_threshold > distance)) return;
        const Eigen::Vector3d b1 = bearing(graph, a, k1), b2 = bearing(graph, b, k2);
        Eigen::Vector3d metres;
        // The limits on this common plane are twice the configured ones;
        // addGraphMeasurementsToMesh tests again on the plane of the face itself.
        if (!planeTransferError(first.rotation.coeffs(), first.position, second.rotation.coeffs(), second.position,
                                plane.normal, plane.distance, b1, b2, metres) ||
            !(metres.norm() < 2.0 * thresholds.homography_error_threshold_meter))
            return;
        Eigen::Vector4d pixels;
        if (!pixelTransferError(first.rotation.coeffs(), first.position, first.focalLength, second.rotation.coeffs(),
                                second.position, second.focalLength, plane.normal, plane.distance, b1, b2, pixels) ||
            !(pixels.norm() < 2.0 * thresholds.homography_error_threshold_pixel))
            return;
        pixels1.push_back({f1.x, f1.y});
        pixels2.push_back({f2.x, f2.y});
        taken.push_back(i);
        // Cleared only after every test, so a rejected match leaves its cells to a later one. A
        // match whose triangulation fails below has already used them.
        free1 = free2 = false;
    });
    const std::vector<Eigen::Vector3d> triangulated =
        triangulatePixels(first, pixels1, second, pixels2);
    points.clear();
    matchIndices.clear();
    // Non-finite points are dropped together with their match index, which keeps the two outputs
    // parallel.
    for (std::size_t k = 0; k < triangulated.size(); ++k)
        if (std::isfinite(triangulated[k].norm())) {
            points.push_back(triangulated[k]);
            matchIndices.push_back(taken[k]);
        }
}

// The plane only steers the first selection in get3DPoints; what a face receives is decided on its
// own plane. An empty dumpPath writes no dump, and a file that cannot be opened is passed over
// silently.
void addGraphMeasurementsToMesh(const graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                const MatchesFilterParameters& thresholds, const std::string& dumpPath)
{
    std::ofstream dump;
    if (!dumpPath.empty()) {
        dump.open(dumpPath, std::ios::out | std::ios::trunc);
        if (dump.is_open()) dump << "#addGraphMeasurementsToMesh\n";
    }
    // Compared with the sum of both squared pixel errors, so it limits their root mean square: a
    // threshold of 3 gives 18, and errors of 4 and 1 pixels pass with 17.
    const double reprojectionLimit = 2.0 * thresholds.reprojection_error_threshold * thresholds.reprojection_error_threshold;
    std::vector<Eigen::Vector3d> points;
    std::vector<std::size_t> indices;
    for (std::uint64_t edge = 0; edge < graph.edgeCount(); ++edge) {
        const auto [a, b] = edgeNodes(graph, edge);
        const graph::NodePayload& first = graph.node(a);
        const graph::NodePayload& second = graph.node(b);
        if (!first.enabled || !second.enabled) continue;
        get3DPoints(graph, edge, plane, points, indices, thresholds);
        // Starts afresh for each edge, then follows the points from face to face.
        std::uint64_t start = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Eigen::Vector3d& x = points[k];
            const auto [k1, k2] = graph.edge(edge).matches[indices[k]];
            const std::uint64_t face = mesh.findFace(x, start);
            // Stored before the test, so a point outside the mesh resets the next search to 0.
            start = face;
            if (face == 0) continue;
            const surface::Triangle corners = mesh.faceVertices(face);
            const surface::Plane facePlane = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
            const Eigen::Vector3d b1 = bearing(graph, a, k1), b2 = bearing(graph, b, k2);
            Eigen::Vector3d metres;
            if (!planeTransferError(first.rotation.coeffs(), first.position, second.rotation.coeffs(), second.position,
                                    facePlane.normal, facePlane.distance, b1, b2, metres))
                metres = Eigen::Vector3d::Constant(1e10);
            const double halfEdge = 0.5 * (corners[1] - corners[0]).head<2>().norm();
            // Half the horizontal length of the face's first edge caps the threshold, but the
            // limit never falls below 2 m. With a threshold of 5, an edge of 8 m gives 4 and an
            // edge of 3 m gives 2.
            const double limit = std::max(2.0, std::min(halfEdge, thresholds.homography_error_threshold_meter));
            if (metres.norm() > limit) continue;
            Eigen::Vector4d pixels;
            if (!pixelTransferError(first.rotation.coeffs(), first.position, first.focalLength,
                                    second.rotation.coeffs(), second.position, second.focalLength, facePlane.normal,
                                    facePlane.distance, b1, b2, pixels))
                pixels = Eigen::Vector4d::Constant(1e10);
            if (pixels.norm() > thresholds.homography_error_threshold_pixel) continue;
            const double e1 = (projectWithFocal(first, x) - pixelOf(first, k1)).squaredNorm();
            const double e2 = (projectWithFocal(second, x) - pixelOf(second, k2)).squaredNorm();
            if (!(reprojectionLimit > e1 + e2)) continue;
            // The returned face becomes the next start; when it is 0, the point is left out of the
            // dump.
            start = surface::FaceMeasurement{edge, k1, k2, x}.addToMesh(mesh, face);
            if (start != 0 && dump.is_open()) dump << "v " << x.transpose() << "\n";
        }
    }
    if (dump.is_open()) dump << "# finished";
    dump.close();
    utils::flushLog();
}

// Adds the edge's matches without the grid, the enabled check or any error threshold. The nodes
// must come in the edge's own order, as first keypoints are looked up in `first` and second ones
// in `second`.
void addEdgeMatchesToMesh(const graph::NodePayload& first, const graph::NodePayload& second,
                          const graph::EdgePayload& edge, surface::Mesh& mesh)
{
    std::vector<Eigen::Vector2d> pixels1, pixels2;
    for (const auto& [k1, k2] : edge.matches) {
        pixels1.push_back(pixelOf(first, k1));
        pixels2.push_back(pixelOf(second, k2));
    }
    const std::vector<Eigen::Vector3d> points = triangulatePixels(first, pixels1, second, pixels2);
    std::uint64_t start = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Skipping a point leaves `start` at the last face, and k still counts matches because
        // nothing was removed from the list.
        if (!std::isfinite(points[k].norm())) continue;
        start = surface::FaceMeasurement{edge.id, edge.matches[k].first, edge.matches[k].second, points[k]}.addToMesh(mesh, start);
    }
}

} // namespace corv::bundle
