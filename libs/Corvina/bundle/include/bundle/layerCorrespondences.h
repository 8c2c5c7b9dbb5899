#pragma once

// Keypoint matches between the bands of one capture turned into layer alignment residuals, through
// the ground points their rays meet on the alignment mesh.

#include "bundle/Mesh.h"
#include "bundle/MultiLayerGraph.h"
#include "bundle/layerAlignmentResiduals.h"
#include "surface/Plane.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::bundle {

// ((x - cx) / f, (y - cy) / f) of a node's keypoint, in double precision.
Eigen::Vector2d normalisedObservation(const graph::NodePayload& node, std::uint64_t keypoint);

// The first face a ray meets: walks from plane to plane (the start plane, then the planes of the
// faces found under the hits) and falls back to the exhaustive closest intersection.
surface::RayHit castRayOnMesh(const surface::Ray& ray, const surface::Plane& start, const surface::Mesh& mesh,
                               std::uint64_t hint);

// Records tying the capture's camera in `layer` to the ground points of its matches with each
// aligned layer, kept when their residual norm is below the threshold.
std::vector<PointResidual> makePointResiduals(const surface::Plane& alignmentPlane, const surface::Mesh& alignmentMesh,
                                              const CaptureEntry& entry, const std::vector<std::uint64_t>& alignedLayers,
                                              std::uint64_t layer, double threshold);

// Plane transfer records between the capture's cameras in layers a and b, through the face the first
// ray meets, kept when the second ray meets that face from the front and the residual norm is below
// the threshold.
std::vector<ReprojectionResidual> makeCrossPairResiduals(const surface::Plane& alignmentPlane,
                                                         const surface::Mesh& alignmentMesh, const CaptureEntry& entry,
                                                         std::uint64_t a, std::uint64_t b, double threshold);

} // namespace corv::bundle
