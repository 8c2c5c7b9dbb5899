#pragma once

// Rating the cameras by the ground mesh's measurements and switching off those it does not support.

#include "bundle/Mesh.h"
#include "graph/ImageGraph.h"

#include <cstdint>
#include <vector>

namespace corv::bundle {

struct QualityAssessmentSettings {
    double maxPlaneTransferError = 2.0;       // metres
    double inlierThresholdPixels = 6.0;       // times the mean keypoint scale bounds the pixel transfer error
    std::uint64_t minMeasurementsPerCamera = 20;
    std::uint64_t minMeasurementsPerEdge = 10; // an edge with this many accepted measurements is viable
    std::uint64_t minViableEdges = 1;
    double maxNadirAngle = 50.0;               // degrees
};

// One per graph node.
struct CameraQuality {
    bool enabled = false;
    std::uint64_t inliers = 0;     // accepted measurements on the camera's viable edges
    std::uint64_t viableEdges = 0;
    std::uint64_t sameCameraEdges = 0; // viable edges between two images of one camera
    double meanTransferError = 0.0;    // pixels
    double meanReprojectionError = 0.0; // pixels
    double nadirAngle = 0.0;           // degrees
};

std::vector<CameraQuality> computeCameraQuality(const graph::ImageGraph& graph, const surface::Mesh& mesh,
                                                const QualityAssessmentSettings& settings);
// Disables every camera that fails a rule (logging the first failed rule) and records which stay.
void disableLowQualityCameras(graph::ImageGraph& graph, std::vector<CameraQuality>& qualities,
                              const QualityAssessmentSettings& settings);
void logDisabledCamera(std::uint64_t node, const CameraQuality& quality, const QualityAssessmentSettings& settings);

// The pipeline's names for the two steps above.
inline std::vector<CameraQuality> assessCameraQuality(const graph::ImageGraph& graph, const surface::Mesh& mesh,
                                                      const QualityAssessmentSettings& settings)
{
    return computeCameraQuality(graph, mesh, settings);
}
inline void applyCameraQuality(graph::ImageGraph& graph, std::vector<CameraQuality>& qualities,
                               const QualityAssessmentSettings& settings)
{
    disableLowQualityCameras(graph, qualities, settings);
}

} // namespace corv::bundle
