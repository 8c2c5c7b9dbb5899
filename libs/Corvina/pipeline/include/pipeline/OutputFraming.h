#pragma once

// Small steps between the camera adjustment and the outputs: the raster frame shared by the
// orthomosaic and the surface model, the captures grouped for stitching, images taken out of the
// run, adjusted poses copied into the captures and a result moved into projected units.
#include "pipeline/Densification.h"
#include "pipeline/GraphModel.h"
#include "pipeline/OutputSettings.h"
#include "pipeline/StitchingSetup.h"

#include "stitching/Settings.h"

#include <map>
#include <string>
#include <vector>

namespace corv::pipeline {

// The captures by rig group (ascending capture id, running numbers from 0 within a group).
StitchingGroups groupCapturesByRig(const CameraMap& cameras, const std::map<uint64_t, rig::Rig>& rigs,
                                   const CorrectionTypes& correctionTypes);

// After a successful bundle adjustment: every node's and edge's change counters become their
// reference values.
void commitReferenceCounters(ImageGraph& graph);

// Disables the enabled nodes whose capture uses one of the files; logs "disabled node <i>: <reason>"
// at `level` when the level is at most the threshold and at most DEBUG.
void disableNodesWithImages(ImageGraph& graph, const CameraMap& cameras, const std::vector<std::string>& files,
                            int level, const std::string& reason);

// Copies every node's enabled flag and pose into its capture; a node without one (its capture
// could not be loaded) is passed over.
void updateCapturesFromGraph(const ImageGraph& graph, CameraMap& cameras);

// Moves nodes, mesh and plane from the local metric frame (origin in metres) into units of the
// projected system (`unitFactor` metres per unit).
void toProjectedFrame(const Eigen::Vector3d& origin, double unitFactor, ImageGraph& graph, surface::Mesh& mesh,
                      surface::Plane& plane);

} // namespace corv::pipeline
