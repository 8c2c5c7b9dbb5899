#pragma once

// The tie-point phase: the caller's tie-point callback is asked for the automatic tie points of
// the image pairs, which become the run's intersection tie points with their segment graphs.

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_processing/ItpTrackExtension.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

struct ExtractedItps {
  IntersectionTrackVector itps;
  std::unordered_map<uint64_t, SegmentGraph> segmentGraphs;
};

// The callback as the run sees it: a Cancelled answer throws AbortProcessing, an Error answer
// std::runtime_error with its message. Empty when the callback is.
TiePointCallback makeTiePointAdapter(const TiePointCallback& callback);

std::vector<std::pair<uint64_t, uint64_t>> toImageIdPairs(const PairList& pairs, const CameraImageVector& cameras);
// The later image wins an identifier two images share.
std::map<uint64_t, std::size_t> imageIndicesById(const CameraImageVector& cameras);
// One tie point per automatic one, named by its id; marks of scale 2 numbered per image in the
// order they are made, two in one image kept. A mark in an unknown image throws std::out_of_range.
IntersectionTrackVector convertItpsToIntersectionTracks(const std::vector<AutomaticTiePoint>& tiePoints,
                                                        const std::map<uint64_t, std::size_t>& byId);

ExtractedItps extractItps(const PairList& pairs, const CameraImageVector& cameras,
                          const TiePointCallback& adapter, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
