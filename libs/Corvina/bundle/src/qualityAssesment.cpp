/*
 * Rates cameras by how well their feature matches agree with the mesh, then switches off the ones
 * that fall short. Matches are tested against the plane of the face they lie on, the accepted ones
 * are averaged per edge, and edges with enough of them are summed up per camera. The resulting
 * list is indexed by node and must be computed before the disabling step, which compares it with
 * the settings and updates both the list and the graph.
 */
#include "bundle/qualityAssessment.h"

#include "bundle/CameraProjection.h"
#include "bundle/bundleGeometry.h"
#include "bundle/keypointBearing.h"
#include "bundle/meshMeasurements.h"
#include "image/Rotations.h"
#include "utils/Log.h"

#include <unordered_map>

namespace corv::bundle {
namespace {

struct EdgeStatistics {
    std::uint64_t count = 0;
    Eigen::Vector2d first = Eigen::Vector2d::Zero();  // running mean of (transfer, reprojection) in the first image
    Eigen::Vector2d second = Eigen::Vector2d::Zero(); // the same in the second image
};

// Pixel distance between the detected feature and the mesh point projected into the same camera.
double reprojectionError(const graph::NodePayload& node, std::uint64_t keypoint, const Eigen::Vector3d& point)
{
    const Eigen::Vector2d pixel =
        geocamera::projectWithFocal(geocamera::toCameraFrame(point, node.position, node.rotation.coeffs()),
                                    double(node.focalLength), node.principalPoint.cast<double>());
    return (Eigen::Vector2d(node.features[keypoint].x, node.features[keypoint].y) - pixel).norm();
}

} // namespace

std::vector<CameraQuality> computeCameraQuality(const graph::ImageGraph& graph, const surface::Mesh& mesh,
                                                const QualityAssessmentSettings& settings)
{
    // Keyed by edge because the matches of one image pair can be spread over several faces.
    std::unordered_map<std::uint64_t, EdgeStatistics> edges;
    for (const auto& [id, face] : mesh.faces()) {
        const auto& v = [&](int k) -> const Eigen::Vector3d& { return mesh.vertices().at(face.vertices[k]).position; };
        const surface::Plane plane = surface::Plane::throughPoints(v(0), v(1), v(2));
        for (const surface::FaceMeasurement& m : face.measurements) {
            const auto [a, b] = edgeNodes(graph, m.edge);
            const graph::NodePayload& first = graph.node(a);
            const graph::NodePayload& second = graph.node(b);
            const features::Feature& ka = first.features[m.firstKeypoint];
            const features::Feature& kb = second.features[m.secondKeypoint];
            const Eigen::Vector3d bearingA =
                homogeneousImagePoint({ka.x, ka.y}, first.principalPoint, first.focalLength).normalized().cast<double>();
            const Eigen::Vector3d bearingB = bearing(graph, b, m.secondKeypoint);
            Eigen::Vector3d metres;
            // The first gate works in world units: a match is dropped when the transfer cannot be
            // computed or its error exceeds the limit.
            if (!planeTransferError(first.rotation.coeffs(), first.position, second.rotation.coeffs(), second.position,
                                    plane.normal, plane.distance, bearingA, bearingB, metres) ||
                metres.norm() > settings.maxPlaneTransferError)
                continue;
            Eigen::Vector4d pixels;
            if (!pixelTransferError(first.rotation.coeffs(), first.position, first.focalLength,
                                    second.rotation.coeffs(), second.position, second.focalLength, plane.normal,
                                    plane.distance, bearingA, bearingB, pixels))
                continue;
            const float scale = (ka.scale + kb.scale) * 0.5f;
            // The pixel limit grows with the mean scale of the two features, as coarse features
            // are located less precisely. Scales 2 and 4 with a threshold of 1.5 allow 4.5 pixels,
            // measured over all four components together.
            if (pixels.norm() > scale * settings.inlierThresholdPixels) continue;
            EdgeStatistics& s = edges[m.edge];
            // The count must go up before the means are updated, or the first sample would divide
            // by zero. Samples 2 and 4 give a mean of 2, then 2 + (4 - 2) / 2 = 3.
            ++s.count;
            // The first two components are the error in the first image, the last two the error in
            // the second.
            const Eigen::Vector2d sampleA(pixels.head<2>().norm(), reprojectionError(first, m.firstKeypoint, m.point));
            const Eigen::Vector2d sampleB(pixels.tail<2>().norm(), reprojectionError(second, m.secondKeypoint, m.point));
            s.first += (sampleA - s.first) / double(s.count);
            s.second += (sampleB - s.second) / double(s.count);
        }
    }

    // Sized for the whole graph, so a camera without viable edges still has an entry, with zero
    // sums.
    std::vector<CameraQuality> qualities(graph.nodeCount());
    std::vector<Eigen::Vector2d> sums(graph.nodeCount(), Eigen::Vector2d::Zero());
    for (const auto& [edge, s] : edges) {
        // A weak edge adds nothing to either camera, not even its inliers.
        if (s.count < settings.minMeasurementsPerEdge) continue;
        const auto [a, b] = edgeNodes(graph, edge);
        const bool sameCamera = graph.node(a).cameraModel == graph.node(b).cameraModel;
        for (const auto& [node, mean] : {std::pair{a, s.first}, std::pair{b, s.second}}) {
            CameraQuality& q = qualities[node];
            ++q.viableEdges;
            q.inliers += s.count;
            // Multiplying by the count turns the edge mean back into a sum, so the final average
            // weights matches equally. Edges with 10 matches at error 1 and 30 at error 2 give 70
            // / 40 = 1.75.
            sums[node] += double(s.count) * mean;
            if (sameCamera) ++q.sameCameraEdges;
        }
    }
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
        CameraQuality& q = qualities[i];
        q.enabled = graph.node(i).enabled;
        // Without inliers the mean errors keep their initial values, so read them together with
        // the inlier count.
        if (q.inliers > 0) {
            q.meanTransferError = sums[i].x() / double(q.inliers);
            q.meanReprojectionError = sums[i].y() / double(q.inliers);
        }
        q.nadirAngle = angleFromNadir(graph.node(i).rotation);
    }
    return qualities;
}

// Cameras are switched off here but never back on: one that was already disabled stays so even if
// it passes. The list must cover all graph nodes, since at() throws on a missing entry.
void disableLowQualityCameras(graph::ImageGraph& graph, std::vector<CameraQuality>& qualities,
                              const QualityAssessmentSettings& settings)
{
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
        CameraQuality& q = qualities.at(i);
        // The angle must be strictly below its maximum, while the two counts may equal their
        // minimum.
        const bool ok = settings.maxNadirAngle > q.nadirAngle && q.inliers >= settings.minMeasurementsPerCamera &&
                        q.viableEdges >= settings.minViableEdges;
        graph::NodePayload& node = graph.node(i);
        if (node.enabled && ok) {
            q.enabled = true;
            continue;
        }
        node.enabled = false;
        q.enabled = false;
        // A camera that passes but was disabled earlier is not logged, as no limit would explain
        // it.
        if (!ok) logDisabledCamera(i, q, settings);
    }
}

// Names one reason, the first that applies in the order inliers, edges, angle. The angle is
// reported by elimination, so call this just for a camera that failed a limit.
void logDisabledCamera(std::uint64_t node, const CameraQuality& quality, const QualityAssessmentSettings& settings)
{
    if (quality.inliers < settings.minMeasurementsPerCamera)
        CORV_LOG(corv::log::Info) << "Disabled camera id " << node << " because there were " << quality.inliers
                                  << " inliers, which is less than the minimum of " << settings.minMeasurementsPerCamera
                                  << " inliers.";
    else if (quality.viableEdges < settings.minViableEdges)
        CORV_LOG(corv::log::Info) << "Disabled camera id " << node << " because there was only " << quality.viableEdges
                                  << " viable edges, which is less than the minimum of " << settings.minViableEdges
                                  << " edges.";
    else
        CORV_LOG(corv::log::Info) << "Disabled camera id " << node << " with angle from nadir " << quality.nadirAngle
                                  << "degrees ";
}

} // namespace corv::bundle
