#pragma once

// Aligning a secondary camera of a multi-camera rig to the rig's reference: its rotation relative to
// the rig, a factor on its normalised coordinates and a shift of them, from keypoint matches that lie
// on faces of a ground mesh.

#include "bundle/Mesh.h"
#include "bundle/faceResidualGeometry.h"
#include "bundle/quaternionAlgebra.h"
#include "graph/ImageGraph.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <vector>

namespace corv::bundle {

// The three blocks a rig alignment solves, in place.
struct RigCameraAdjustment {
    Eigen::Vector4d relativeRotation{0.0, 0.0, 0.0, 1.0}; // x, y, z, w
    double focalScale = 1.0;
    Eigen::Vector2d principalShift = Eigen::Vector2d::Zero();
};
// The rig alignment's name for the unknowns of one rig camera.
using RigCameraParameters = RigCameraAdjustment;

// Cross edges by id: first node in the reference graph, second in the rig graph.
using RigCrossEdges = std::map<std::uint64_t, graph::EdgePayload>;

namespace detail {

// A node's rig camera: rotation q (x) relative^-1, centre c - R(q) offset.
template <typename T>
void rigCamera(const Eigen::Vector4d& rotation, const Eigen::Vector3d& position, const Eigen::Vector3d& offset,
               const Vector4<T>& relative, Vector4<T>& q, Vector3<T>& c)
{
    q = quaternionProduct<T>(rotation.cast<T>(), invertQuaternion<T>(relative));
    c = (position - geocamera::rotateByQuaternion(rotation, offset)).cast<T>();
}

// focalScale (x / z, y / z) - principalShift, homogeneous again.
template <typename T>
Vector3<T> correctedObservation(const Eigen::Vector3d& observation, const T& focalScale, const T* principalShift)
{
    return {focalScale * (observation.x() / observation.z()) - principalShift[0],
            focalScale * (observation.y() / observation.z()) - principalShift[1], T(1.0)};
}

} // namespace detail

// Plane transfer between two captures of the secondary camera. Blocks: relative rotation (4), focal
// scale (1), principal shift (2); 4 residuals in pixels.
struct RigError {
    RigError(const graph::NodePayload& node1, const graph::NodePayload& node2, const Eigen::Vector3d& offset,
             const Eigen::Vector3d& observation1, const Eigen::Vector3d& observation2, const Eigen::Vector4d& plane)
        : position1(node1.position), position2(node2.position), rotation1(node1.rotation.coeffs()),
          rotation2(node2.rotation.coeffs()), scale1(node1.focalLength), scale2(node2.focalLength), offset(offset),
          observation1(observation1), observation2(observation2), planeNormal(plane.head<3>()), planeOffset(plane[3])
    {
    }

    template <typename T>
    bool operator()(const T* relativeRotation, const T* focalScale, const T* principalShift, T* residuals) const
    {
        const Vector4<T> relative(relativeRotation);
        Vector4<T> q1, q2;
        Vector3<T> c1, c2;
        detail::rigCamera<T>(rotation1, position1, offset, relative, q1, c1);
        detail::rigCamera<T>(rotation2, position2, offset, relative, q2, c2);
        return planeTransferResidual<T>(q1, c1, scale1, q2, c2, scale2, planeNormal.cast<T>(), T(planeOffset),
                                        detail::correctedObservation<T>(observation1, *focalScale, principalShift),
                                        detail::correctedObservation<T>(observation2, *focalScale, principalShift),
                                        residuals);
    }

    Eigen::Vector3d position1, position2;
    Eigen::Vector4d rotation1, rotation2;
    double scale1, scale2;
    Eigen::Vector3d offset, observation1, observation2, planeNormal;
    double planeOffset;
};

// Plane transfer between a reference camera as stored and the secondary camera of another capture,
// times a weight.
struct RigCrossError : RigError {
    RigCrossError(const graph::NodePayload& node1, const graph::NodePayload& node2, const Eigen::Vector3d& offset,
                  const Eigen::Vector3d& observation1, const Eigen::Vector3d& observation2,
                  const Eigen::Vector4d& plane, double weight)
        : RigError(node1, node2, offset, observation1, observation2, plane), weight(weight)
    {
    }

    template <typename T>
    bool operator()(const T* relativeRotation, const T* focalScale, const T* principalShift, T* residuals) const
    {
        const Vector4<T> relative(relativeRotation);
        Vector4<T> q2;
        Vector3<T> c2;
        detail::rigCamera<T>(rotation2, position2, offset, relative, q2, c2);
        if (!planeTransferResidual<T>(rotation1.cast<T>(), position1.cast<T>(), scale1, q2, c2, scale2,
                                      planeNormal.cast<T>(), T(planeOffset), Vector3<T>(observation1.cast<T>()),
                                      detail::correctedObservation<T>(observation2, *focalScale, principalShift),
                                      residuals))
            return false;
        for (int k = 0; k < 4; ++k) residuals[k] *= weight;
        return true;
    }

    double weight;
};

// Solves the adjustment from the mesh's measurements (ids below the rig graph's edge count are rig
// edges, others cross edges); the internals stay unless optimizeInternals. True for a usable solution.
bool bundleAdjustRig(const graph::ImageGraph& reference, const graph::ImageGraph& rig, const RigCrossEdges& crossEdges,
                     const surface::Mesh& mesh, RigCameraAdjustment& adjustment, const Eigen::Vector3d& offset,
                     bool optimizeInternals);
// The rig alignment's name for the solve of one rig camera: bundleAdjustRig.
inline bool optimizeRigCamera(const graph::ImageGraph& reference, const graph::ImageGraph& rig,
                              const RigCrossEdges& crossEdges, const surface::Mesh& mesh,
                              RigCameraParameters& parameters, const Eigen::Vector3d& offset, bool optimizeInternals)
{
    return bundleAdjustRig(reference, rig, crossEdges, mesh, parameters, offset, optimizeInternals);
}

// Residual norm (pixels) of every measurement at the adjustment, faces in ascending id then list order;
// empty on an index out of range.
std::vector<double> rigResidualNorms(const graph::ImageGraph& reference, const graph::ImageGraph& rig,
                                     const RigCrossEdges& crossEdges, const surface::Mesh& mesh,
                                     const RigCameraAdjustment& adjustment, const Eigen::Vector3d& offset);

} // namespace corv::bundle
