#pragma once

// Pieces of the camera adjustment over the ground plane and the ground mesh that the pipeline's
// bundle-adjustment and graph-building states run.
#include "bundle/Mesh.h"
#include "bundle/MeshBundleSettings.h"
#include "bundle/meshMeasurements.h"
#include "bundle/meshRefinement.h"
#include "bundle/qualityAssessment.h"
#include "geocamera/Rig.h"
#include "graph/ImageGraph.h"
#include "pipeline/GraphModel.h"
#include "pipeline/BundleHelpers.h" // updateRigFocalLengths, which the mesh bundle calls
#include "pipeline/RigAlignment.h"
#include "surface/Plane.h"
#include "utils/Config.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <vector>

namespace corv::pipeline {

// acos of the dot product of two unit vectors, the product first clamped to
// [-0.9999999999, 0.9999999999].
double angleBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b);

// The first ground mesh over a box of the plane's (x, y): square cells, 10 along the longer side of
// the box widened by 0.001 on every side (10 x 10 cells of edge 1 when that is not positive in
// both directions), starting at the box's own minimum corner; each cell four triangles around its
// centre vertex, every vertex on the plane. All faces take part in the bundle.
surface::Mesh initialGroundMesh(const Eigen::Vector2d& min, const Eigen::Vector2d& max, const surface::Plane& plane);

// The mesh bundle's settings, thresholds and refinement settings from section "mesh_bundle" over
// their defaults; the bundle runs on `threads` threads.
bundle::MeshBundleSettings meshBundleSettings(const config::Config& configuration, std::uint64_t threads);
bundle::MatchesFilterParameters meshMeasurementThresholds(const config::Config& configuration);
bundle::MeshRefinementSettings meshRefinementSettings(const config::Config& configuration);
bundle::QualityAssessmentSettings cameraQualitySettings(const config::Config& configuration);

} // namespace corv::pipeline
