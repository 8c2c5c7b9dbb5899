#pragma once

// Merging of calibrated cluster blocks into one scene: the blocks' summaries decide which take
// part and in which order, each block is carried onto the scene built so far by a similarity
// fitted on the control points and cameras they share (or by their geolocation biases), and its
// new images, tracks and control-point positions are copied in. The merged tracks are then
// checked and filtered and the calibrated camera and track work files written.

#include <Eigen/Core>

#include <map>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using ControlPointPositions = std::map<std::string, Eigen::Vector3d>;

// A camera list with the offset of its coordinates.
struct OffsetCameras {
  CameraImageVector& cameras;
  Eigen::Vector3d offset = Eigen::Vector3d::Zero();
};

// False only for an empty block list. The scene's tracks are replaced by the merged ones; block
// images are written into the scene entries with the same path.
bool mergeClusters(const std::vector<std::string>& blocks, const std::string& camerasPath,
                   const std::string& tracksPath, bool allRigsStandard, const Eigen::Vector3d& offset,
                   CameraImageVector& cameras, PointTrackVector& tracks, const LoggerCallbacks& logger);

// The summary at the head of a cluster record, nothing else.
bool readClusterSummary(const std::string& path, ClusterSummary& summary, const LoggerCallbacks& logger);

// The similarity carrying the block onto the scene, from the control points already placed and
// the block images calibrated in the scene; with fewer than three pairs the geolocation biases
// give it and the result is false.
bool estimateBlockTransform(const OffsetCameras& scene, const OffsetCameras& block,
                            const PointTrackControlVector& blockControls,
                            const ControlPointPositions& controlPointPositions,
                            const std::vector<bool>& calibratedInScene, RigidTransform& transform,
                            const LoggerCallbacks& logger);

void addBlockToScene(const RigidTransform& transform, const Eigen::Vector3d& offset, CameraImageVector& scene,
                     PointTrackVector& sceneTracks, CameraImageVector& block, PointTrackVector& blockTracks,
                     PointTrackControlVector& blockControls, ControlPointPositions& controlPointPositions,
                     std::vector<bool>& calibratedInScene, const LoggerCallbacks& logger);

// The observation-weight model of merged tracks: covariance 0.05 I regularised to its bounds.
GaussNoise<double, 2> mergeDistribution();

}  // namespace kwarel::calibration
