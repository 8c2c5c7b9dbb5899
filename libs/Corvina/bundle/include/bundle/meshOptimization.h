#pragma once

#include "bundle/Mesh.h"
#include "graph/ImageGraph.h"
#include "bundle/MeshBundleSettings.h"
#include "surface/Plane.h"

#include <ceres/iteration_callback.h>

#include <cstdint>
#include <functional>
#include <set>

namespace corv::bundle {

// What one mesh bundle adjustment frees, which face cost it uses and which priors it adds.
enum class MeshOptimizationType : int32_t {
    FixedPosePlane = 0,              // vertex heights; metres
    FixedLocationFixedMeshPixel = 1, // rotations; pixels
    FixedLocationFixedMeshPlane = 2, // rotations; metres
    FixedLocationPixel = 3,          // rotations, vertex heights; pixels
    FixedLocationWithFocalLengthPixel = 4, // rotations, a focal length per sensor, vertex heights; pixels
    FixedLocationPlane = 5,          // rotations, vertex heights; metres
    Pixel = 6,                       // rotations, positions, vertex heights; pixels
    PixelDisconnected = 7,           // rotations, positions, each face's own corner heights; pixels
    FixedXYLocationPixel = 8,        // rotations, camera heights, vertex heights; pixels
};

// Receives a camera's node index and the plane of the mesh under it (the zero plane: no estimate).
using PlaneUnderCameraFunction = std::function<void(std::uint64_t, const surface::Plane&)>;
// Receives the solve's progress in [0, 1]; false cancels.
using BundleProgressFunction = std::function<bool(float)>;

// One solve of the settings' optimisation type over the first cameraLimit nodes of the graph and
// the mesh. Poses and heights are written in place; the focal type also writes the nodes' focal
// lengths. Cameras in fixedCameras keep their poses. A type outside 0..8 solves nothing.
MeshBundleResult optimizeMesh(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh,
                              const surface::Plane& plane, const std::set<std::uint64_t>& fixedCameras,
                              const PlaneUnderCameraFunction& projectionFunction,
                              const BundleProgressFunction& progress, const MeshBundleSettings& settings);

// The vertex heights alone under fixed poses of every node, whatever type the settings name.
MeshBundleResult optimizeMeshWithFixedPoses(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                            const PlaneUnderCameraFunction& projectionFunction,
                                            const BundleProgressFunction& progress,
                                            const MeshBundleSettings& settings);

// The names the mesh refinement calls the two solves by.
inline MeshBundleResult runMeshOptimization(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh,
                                            const surface::Plane& plane, const std::set<std::uint64_t>& fixedCameras,
                                            const PlaneUnderCameraFunction& projectionFunction,
                                            const BundleProgressFunction& progress,
                                            const MeshBundleSettings& settings)
{
    return optimizeMesh(graph, cameraLimit, mesh, plane, fixedCameras, projectionFunction, progress, settings);
}
inline MeshBundleResult runMeshBundle(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                      const PlaneUnderCameraFunction& projectionFunction,
                                      const BundleProgressFunction& progress, const MeshBundleSettings& settings)
{
    return optimizeMeshWithFixedPoses(graph, mesh, plane, projectionFunction, progress, settings);
}

// Turns the solver's iteration count into progress, log-shaped so early iterations count most,
// and stops the solve when the progress function asks to cancel.
class PercentageCallbackCeres : public ceres::IterationCallback {
public:
    PercentageCallbackCeres(int maxIterations, const BundleProgressFunction& progress);
    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override;

private:
    // logf(i / m * 80 + 1) / logf(81) in single precision.
    static float fraction(int iteration, int maxIterations);

    int32_t maxIterations;
    BundleProgressFunction progress;
};

} // namespace corv::bundle
