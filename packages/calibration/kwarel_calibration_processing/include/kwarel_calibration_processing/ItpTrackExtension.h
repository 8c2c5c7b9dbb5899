#pragma once

// Extension of intersection tie points to further calibrated images through the tie-point
// automarking: the calibration's records become the automarking's inputs, its matches come
// back as new marks with fresh feature numbers.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "ioimage/converters/PixelRangeAndWeights.h"
#include "kwarel_calibration_tpautomarking/Types.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// The segment graphs of the tie-point callback's answer, keyed by the image id of the camera
// record; the calibration passes them on as they came.
using ImageSegmentGraphs = std::unordered_map<uint64_t, SegmentGraph>;

// Per sensor id: the pixel ranges by pixel type and the band weights.
using SensorPixelRanges = std::map<uint64_t, ioimage::converters::PixelRangeAndWeightsConfig>;

// Image index -> position of the image in the list of calibrated images.
using CameraPositionMap = std::unordered_map<std::size_t, uint64_t>;
// ITP position in its vector -> camera positions that observe it already.
using ItpCameraSets = std::unordered_map<uint32_t, std::set<uint64_t>>;

struct ItpImagePoints {
  tpautomarking::TiePoints points;
  ItpCameraSets cameraSets;
};

// Finds the valid ITPs in further calibrated images and appends what is found. Does nothing
// without ITPs or without segment graphs. Marks in images outside the calibrated list stay in
// their ITP and are not searched from. A failed search logs one warning and changes nothing.
void extendItpTracks(const CameraImageVector& images, const std::vector<std::size_t>& calibratedIndices,
                     const ImageSegmentGraphs& segmentGraphs, IntersectionTrackVector& itps, uint64_t memoryLimitMiB,
                     uint64_t threadCount, const SensorPixelRanges& pixelRanges, const LoggerCallbacks& logger);

// The marks of the valid ITPs in calibrated images, keyed by the ITP's position, and the camera
// positions already observing each.
ItpImagePoints collectItpImagePoints(const IntersectionTrackVector& itps, const CameraPositionMap& cameraMap);

tpautomarking::SegmentGraph convertSegmentGraph(const SegmentGraph& graph);
tpautomarking::SegmentGraphs convertSegmentGraphs(const ImageSegmentGraphs& graphs);

// Logs debug, information, warning and error through the levels 10, 20, 30 and 40; never
// cancelled, reports no progress.
tpautomarking::ExecutionContext makeAutomarkingContext(const LoggerCallbacks& logger);

// Reads camera position k's photo (or the half-open window begin-end of it) as packed RGB
// converted with the sensor's pixel range and weights. Throws for a sensor without pixel range
// or an unreadable photo. Keeps no state: concurrent calls are safe.
tpautomarking::ImageProvider createImageRectProvider(const CameraImageVector& images,
                                                     const std::vector<std::size_t>& calibratedIndices,
                                                     const SensorPixelRanges& pixelRanges);

// Appends every match in a camera not observing its ITP yet, numbered one above the largest
// feature number used in that camera, and logs the growth of each ITP and the timing.
void mergeExtendedItps(IntersectionTrackVector& itps, const tpautomarking::MatchResults& matches,
                       const CameraImageVector& images, const std::vector<std::size_t>& calibratedIndices,
                       const CameraPositionMap& cameraMap, const ItpCameraSets& cameraSets, double elapsedMs,
                       const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
