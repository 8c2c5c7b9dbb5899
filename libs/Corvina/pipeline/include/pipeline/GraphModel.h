#pragma once

#include "bundle/Mesh.h"
#include "coordinates/Coordinates.h"
#include "geocamera/GeolocatedCamera.h"
#include "geocamera/RigManager.h"
#include "graph/ImageGraph.h"
#include "pipeline/LeftOutImages.h"
#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/TargetExamination.h"
#include "stitching/RadiometryInfo.h"
#include "surface/Plane.h"

#include <Eigen/Core>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::pipeline {

using ImageGraph = graph::ImageGraph;

// A node added by a chunk of a graph-building pass, with the edges the chunk gave it.
struct NewNode {
    std::uint64_t node = 0;
    std::vector<std::uint64_t> edges;
};

using CameraMap = std::map<std::uint64_t, std::unique_ptr<geocamera::GeolocatedCamera>>;
using CorrectionTypes = std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::CorrectionType,
                                           geocamera::RigCameraIdHash>;

// What a processing run knows of its flight: the image graph and the ground it was placed on,
// the loaded captures keyed by graph node index, the rigs, and the per-camera radiometry choices.
// Graph node positions are metres relative to `center` in `coordinateSystem`.
struct GraphModel {
    ImageGraph graph;
    double scale = 1.0;
    surface::Plane groundPlane;
    surface::Mesh mesh;
    Eigen::Vector3d center = Eigen::Vector3d::Zero();
    // Absent until the first capture with a usable location fixes it.
    std::optional<coordinates::ProjectedCoordinates> coordinateSystem;
    // Entries are never removed; the memory limit only releases their images.
    CameraMap geolocatedCameras;
    geocamera::RigManager rigManager;
    // Node indices in the order their images were loaded, and the memory those images hold.
    std::deque<std::uint64_t> loadedOrder;
    std::uint64_t loadedMemoryKb = 0;
    // Appended by every chunk result; the pipeline's incremental bundle consumes it.
    std::deque<NewNode> newNodes;
    // Radiometric metadata of every committed image, by image identifier.
    std::unordered_map<std::uint64_t, kwarel::radiometry::optical::SensorInfo> sensorInfoByImage;
    // The same records by image file path, as stitching looks them up.
    std::unordered_map<std::string, kwarel::radiometry::optical::SensorInfo> sensorInfoByPath;
    // Thermal calibration file by camera serial number.
    std::unordered_map<std::string, std::string> thermalCalibrationFiles;
    CorrectionTypes correctionTypes;
    // Per rig camera: how its pixels load for stitching (described by the first capture of its rig).
    stitching::ImageInfos imageInfos;
    // Per rig camera: the reflectance target chosen for it among the scanned images.
    std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::ChosenTarget, geocamera::RigCameraIdHash>
        reflectanceTargets;
    // The chosen target photos as stitching evaluates them: the panel, the photo's image record and
    // where it was taken.
    std::unordered_multimap<geocamera::RigCameraId, stitching::ReflectanceTargetObservation, geocamera::RigCameraIdHash>
        targetObservations;
    // The photos set aside before or during the adjustment, with why.
    LeftOutImages leftOutImages;

    std::map<std::uint64_t, rig::Rig>& rigs() { return rigManager.rigs(); }
    const Eigen::Vector3d& origin() const { return center; }
    std::uint64_t nodeCount() const { return graph.nodeCount(); }
};

// How a chunk of a graph-building pass ended, as handed to the pass's chunk callback.
enum class ProcessChunkStatus : int32_t { ChunkAdded = 0, NoCaptures = 1, ChunkFailed = 2 };

} // namespace corv::pipeline
