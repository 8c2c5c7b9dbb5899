#pragma once

#include <optional>
#include <utility>

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::tpautomarking {

// Per camera only the segments scored strictly above the threshold and the junctions they touch.
// A segment naming a missing junction throws std::out_of_range.
SegmentGraphs filterSegments(const SegmentGraphs& graphs, float threshold);

// Junctions on at least minJunctionDegree kept segments, one of them strong, with the far ends
// of their strong segments (completed by the best further segments) as marks.
std::pair<JunctionMap, JunctionMarkMap> junctionsFromSegmentGraphs(const SegmentGraphs& graphs,
                                                                    float strongSegmentScore,
                                                                    std::optional<float> segmentScore,
                                                                    std::optional<int64_t> minJunctionDegree);

// Keeps own observations (score 1.0) and matches with another match within two camera indices.
ScoredObservations dropIsolatedMatches(const ScoredObservations& matches);

}  // namespace kwarel::tpautomarking
