#pragma once

// Follows the ground under the cameras while a mesh bundle solves.

#include "bundle/Mesh.h"
#include "graph/ImageGraph.h"
#include "bundle/meshOptimization.h"
#include "surface/Plane.h"

#include <ceres/iteration_callback.h>

#include <cstdint>

namespace corv::bundle {

// At most once per interval, after a successful iteration, hands every enabled camera below the
// limit the plane of the current mesh under its footprint. Reads the graph and the mesh in place, so
// the solver must update the state every iteration.
class ProjectionCallbackCeres : public ceres::IterationCallback {
public:
    ProjectionCallbackCeres(const graph::ImageGraph& graph, std::uint64_t cameraLimit, const surface::Mesh& mesh,
                            const surface::Plane& plane, const PlaneUnderCameraFunction& onPlane);
    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override;

    void update();
    // Mean plane of the mesh faces under the optical axis and four rays at 80 % of the half field
    // of view, found through the reference plane; the zero plane when a ray or a face is missing.
    surface::Plane planeUnderCamera(const graph::NodePayload& node) const;

    // 100-ns ticks of the steady clock: with the system clock a clock set back would hold the
    // updates back for as long as it went back.
    static std::int64_t now();

    double interval = 1.0; // seconds

private:
    const graph::ImageGraph* graph;
    std::uint64_t cameraLimit;
    const surface::Mesh* mesh;
    const surface::Plane* plane;
    PlaneUnderCameraFunction onPlane;

public:
    std::int64_t lastUpdate;
};

} // namespace corv::bundle
