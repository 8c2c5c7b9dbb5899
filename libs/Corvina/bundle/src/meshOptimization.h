#pragma once

// The driver's own callback: follows the ground under the cameras while a mesh bundle solves.

#include "bundle/Mesh.h"
#include "bundle/faceResidualGeometry.h"
#include "bundle/meshOptimization.h"
#include "bundle/planeRayCasting.h"
#include "graph/ImageGraph.h"
#include "surface/Plane.h"

#include <ceres/iteration_callback.h>

#include <chrono>
#include <cstdint>

namespace corv::bundle {

namespace {

// At most once per interval, after a successful iteration, hands every enabled camera below the
// limit the plane of the current mesh under its footprint. Reads the graph and the mesh in place, so
// the solver must update the state every iteration.
class ProjectionCallbackCeres : public ceres::IterationCallback {
public:
    ProjectionCallbackCeres(const graph::ImageGraph& graph, std::uint64_t cameraLimit, const surface::Mesh& mesh,
                            const surface::Plane& plane, const PlaneUnderCameraFunction& onPlane)
        : graph(&graph), cameraLimit(cameraLimit), mesh(&mesh), plane(&plane), onPlane(onPlane),
          lastUpdate(now() - 36'000'000'000)
    {
    }

    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override
    {
        const std::int64_t time = now();
        if (summary.iteration > 0 && summary.step_is_successful && double(time - lastUpdate) / 10'000'000.0 > interval)
            update();
        return ceres::SOLVER_CONTINUE;
    }

    void update()
    {
        for (std::uint64_t i = 0; i < cameraLimit; ++i) {
            const graph::NodePayload& node = graph->node(i);
            if (node.enabled) onPlane(i, planeUnderCamera(node));
        }
        lastUpdate = now();
    }

    // Mean plane of the mesh faces under the optical axis and four rays at 80 % of the half field
    // of view, found through the reference plane; the zero plane when a ray or a face is missing.
    surface::Plane planeUnderCamera(const graph::NodePayload& camera) const
    {
        const double a = double(camera.principalPoint.x() / camera.focalLength) * 0.8;
        const double b = double(camera.principalPoint.y() / camera.focalLength) * 0.8;
        const Eigen::Vector3d directions[5] = {{0, 0, 1}, {-a, -b, 1}, {-a, b, 1}, {a, -b, 1}, {a, b, 1}};
        Eigen::Vector3d normalSum = Eigen::Vector3d::Zero();
        double offsetSum = 0.0;
        std::uint64_t hint = 0;
        for (const Eigen::Vector3d& direction : directions) {
            Eigen::Vector3d hit;
            if (!castRayOnPlane<double>(direction, camera.position, camera.rotation.coeffs(), plane->normal,
                                        plane->distance, hit))
                return {};
            const std::uint64_t face = mesh->locateFace(hit, hint);
            if (face == 0) return {};
            hint = face;
            const surface::Triangle corners = mesh->faceCorners(face);
            const Eigen::Vector3d n = triangleNormal<double>(corners[0], corners[1], corners[2]);
            normalSum += n;
            offsetSum += n.dot(corners[0]);
        }
        surface::Plane result;
        result.normal = normalSum / 5.0;
        if (result.normal.squaredNorm() > 0.0) result.normal.normalize();
        result.distance = offsetSum / 5.0;
        return result;
    }

    double interval = 1.0; // seconds
    const graph::ImageGraph* graph;
    std::uint64_t cameraLimit;
    const surface::Mesh* mesh;
    const surface::Plane* plane;
    PlaneUnderCameraFunction onPlane;
    std::int64_t lastUpdate; // 100-ns ticks of the system clock

private:
    static std::int64_t now()
    {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

} // namespace

} // namespace corv::bundle
