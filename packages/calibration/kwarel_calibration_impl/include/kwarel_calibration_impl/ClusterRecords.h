#pragma once

// Cluster record files (".kwdrec"): one calibrated cluster of a calibration run, its images, its
// calibrated tracks and the control-point tracks behind a 25-byte header of counts. The
// calibration strategies write one per kept cluster; block georeferencing rewrites them and block
// merging reads them.

#include <cstdint>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

inline constexpr const char* kClusterRecordExtension = ".kwdrec";

// The header of a cluster record. Stored as four uint32 (low 32 bits), one uint64 and one byte.
struct ClusterSummary {
  uint64_t imageCount = 0;            // calibrated images of the cluster
  uint64_t geolocatedImageCount = 0;  // of those, geolocated ones whose position weight is above 0.1
  uint64_t gcpCount = 0;              // "3DGCP" control tracks seen in two usable images
  uint64_t mtpCount = 0;              // control tracks of any type seen in two usable images
  uint64_t trackCount = 0;
  bool constrained = false;  // set when the control points reference the cluster
};
using CameraTracksHeader = ClusterSummary;

// prefix + "_" + the index with at least three digits + ".kwdrec"; a negative index throws
// std::logic_error.
std::string clusterFileName(const std::string& prefix, int64_t index);

// Writes the record from its own copy of the images, with the header counted over the images as
// they will be written; with a mask, every image whose flag is clear is written uncalibrated.
// The file is written under a temporary name beside the target and renamed into place on success, so a failed write leaves any earlier record whole; the
// failure is logged as a warning and the result is false.
bool writeCameraTracks(const std::string& path, CameraImageVector images, const PointTrackVector& tracks,
                       const PointTrackControlVector& controls, bool constrained, const LoggerCallbacks& logger,
                       const std::vector<bool>& clusterMask = {});
bool writeCameraTracksFile(const std::string& path, const CameraImageVector& images, const PointTrackVector& tracks,
                           const PointTrackControlVector& controls, const ClusterSummary& header,
                           const LoggerCallbacks& logger);

// Reads a record after emptying the images and tracks; false with an error line for a file that
// cannot be read, is truncated ("file too small") or was written by a newer program. On false the
// containers must not be used.
bool readCameraTracks(const std::string& path, CameraImageVector& images, PointTrackVector& tracks,
                      PointTrackControlVector& controls, ClusterSummary& header, const LoggerCallbacks& logger);
void readCameraTracksHeader(CameraTracksHeader& header, BinReader& reader);

// Groups the calibrated, enabled images into camera blocks (images linked by shared tracks or
// control points, rig secondaries through their reference images) and writes every member's
// block id; images in no block keep theirs. The blocks are logged on the trace sink.
void detectCameraBlocks(const PointTrackVector& tracks, const PointTrackControlVector& controls,
                        CameraImageVector& images, const LoggerCallbacks& logger);

// Both images geolocated and their geolocations closer than the distance.
bool areGeolocationsWithin(std::size_t a, std::size_t b, double distance, const CameraImageVector& images);

// The record files (".kwdrec", nothing else) in the folder, or below it when recursive, in
// listing order.
std::vector<std::string> listClusterRecords(const std::string& folder, bool recursive = false);

}  // namespace kwarel::calibration
