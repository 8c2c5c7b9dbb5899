#pragma once

// Camera rotations refined from the homographies on the edges of the image graph, while the graph
// is being built.

#include "graph/ImageGraph.h"
#include "bundle/SwitchableLoss.h"
#include "bundle/meshBundleFunctors.h"
#include "bundle/quaternionAlgebra.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace corv::bundle {

// How well the rotations of an edge's two cameras agree with one candidate of its homography's
// decomposition: the angle of the remaining rotation, and two angles between the candidate's
// translation and the direction between the camera centres (radians). Blocks: rotation of the first
// camera, rotation of the second (4 each).
struct RotationTranslationError {
    RotationTranslationError(const Eigen::Vector3d& centerA, const Eigen::Vector3d& centerB,
                             const Eigen::Vector3d& translation, const Eigen::Quaterniond& relative)
        : centerA(centerA), centerB(centerB), translationDirection(translation),
          relativeRotation(relative.coeffs())
    {
        if (translationDirection.squaredNorm() > 0.0) translationDirection.normalize();
    }

    template <typename T>
    bool operator()(const T* qaBlock, const T* qbBlock, T* residuals) const
    {
        using std::atan2;
        const Vector4<T> qa(qaBlock), qb(qbBlock);
        const Vector4<T> qr = relativeRotation.cast<T>();
        const Vector4<T> remaining = quaternionProduct<T>(quaternionProduct<T>(qr, invertQuaternion<T>(qa)), qb);
        // The length has a zero derivative at an exact fit (the square root's would be infinite).
        residuals[0] = T(2.0) * atan2(lengthFromSquare<T>(remaining.template head<3>().squaredNorm()), remaining.w());

        const Vector3<T> t = translationDirection.cast<T>();
        const Eigen::Vector3d d = unitOrZero(centerA - centerB);
        const Vector3<T> dInB = geocamera::rotateByQuaternion<T>(invertQuaternion<T>(qb), d.cast<T>());
        residuals[1] = clampedAngle<T>(t.dot(dInB));

        const Eigen::Vector3d e = unitOrZero(centerB - centerA);
        const Vector4<T> predictedB = quaternionProduct<T>(qa, invertQuaternion<T>(qr));
        const Vector3<T> back = geocamera::rotateByQuaternion<T>(predictedB, Vector3<T>(-t));
        residuals[2] = clampedAngle<T>(e.cast<T>().dot(back));
        return true;
    }

    static Eigen::Vector3d unitOrZero(const Eigen::Vector3d& v) { return v.squaredNorm() > 0.0 ? v.normalized() : v; }

    Eigen::Vector3d centerA;
    Eigen::Vector3d centerB;
    Eigen::Vector3d translationDirection;
    Eigen::Vector4d relativeRotation; // x, y, z, w
};

// Settings of one pass; the defaults are those of the first pass.
struct GraphHomographyPassParameters {
    std::string type = "huber"; // "huber", "cauchy" or "tukey"; any other text keeps the loss in force
    double loss = 1.6;          // scale of that loss
    double hThreshold = 1e6;    // both candidates of an edge are used while the worse fits less than this much worse
    double prior = 1.0;         // weight of the nadir prior
    double tolerance = 1e-4;
    int32_t maxIter = 100;
};

struct GraphHomographyParameters {
    struct First : GraphHomographyPassParameters {
        bool resetRotations = false; // start every free camera from a nadir view
    } first;
    GraphHomographyPassParameters second = {"cauchy", 0.1, 1.0, 0.1, 1e-8, 1000};
};

// Every edge id below edgeLimit in the free cameras' edge lists.
std::set<std::uint64_t> collectEdgesOfNodes(const graph::ImageGraph& graph, const std::set<std::uint64_t>& freeCameras,
                                            std::uint64_t edgeLimit);

// One solve over the free cameras' rotations: each usable edge adds the better-fitting candidate of
// its homography's decomposition (and the other while it fits less than hThreshold times worse),
// each free camera a nadir prior; neighbours are held. True when the solution is usable or there was
// nothing to solve.
bool bundleUsingHomographyDecomposition(const std::set<std::uint64_t>& freeCameras,
                                        const std::set<std::uint64_t>& edges, graph::ImageGraph& graph,
                                        double hThreshold, double prior, SwitchableLossFunction& edgeLoss,
                                        SwitchableLossFunction& priorLoss, double tolerance, int32_t maxIter);

// A coarse robust pass and a tight pass; the second runs only when the first succeeded.
bool runHomographyBundlePasses(const std::set<std::uint64_t>& freeCameras, const std::set<std::uint64_t>& edges,
                               graph::ImageGraph& graph, const GraphHomographyParameters& parameters);

bool graphHomographyOptimization(const std::set<std::uint64_t>& freeCameras, graph::ImageGraph& graph,
                                 std::uint64_t edgeLimit, const GraphHomographyParameters& parameters);
// The ground-plane update's name for it: the chunk's initial poses from their homographies.
inline bool optimizeHomographies(const std::set<std::uint64_t>& freeCameras, graph::ImageGraph& graph,
                                 std::uint64_t edgeLimit, const GraphHomographyParameters& parameters)
{
    return graphHomographyOptimization(freeCameras, graph, edgeLimit, parameters);
}

} // namespace corv::bundle
