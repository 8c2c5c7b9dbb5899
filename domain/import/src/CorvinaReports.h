#pragma once

// How the engine's reports become the worker's and the scan's: the run report of a successful
// run, the metadata of a scan's import warnings and the map placement of one capture's preview.
#include "import/ProcessingPipeline.h"

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <vector>

namespace corv::geoimage {
class GeoImageTransform;
}
namespace corv::pipeline {
struct ProcessReport;
struct ImportWarning;
}

namespace import {

// The engine reports the rig alignment, the horizontal location accuracy, the raster sizes and
// the GPU attempt; corrections, discarded images, thermal files, targets and RTK it does not
// report, so they keep their empty values. `maxSizeMpx` is the run's size limit (0 for none).
RunReport runReportOf(const corv::pipeline::ProcessReport& report, double maxSizeMpx);

// Reads the metadata of the images of the engine's first warning of undistorted images (taken with
// "dewarping" on), up to the first one that a DJI drone took so: the import screen warns of it.
void readUndistortedImageMetadata(std::vector<corv::pipeline::ImportWarning>& warnings);

// A pixel-to-map homography as the map's transform of an item at zoom level 19.
QMatrix4x4 placementAtZoom19(const Eigen::Matrix3d& homography);

// Where a capture's preview goes on the map at zoom level 19; nothing (logged) when its fit fails
// or throws, as it does for a capture reaching a pole.
std::optional<WorkerItem> previewPlacement(std::uint64_t id, const corv::geoimage::GeoImageTransform& transform);

} // namespace import
