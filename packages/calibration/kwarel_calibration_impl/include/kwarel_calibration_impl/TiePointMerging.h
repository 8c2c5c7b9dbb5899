#pragma once

// Intersection tie points that describe one ground point are merged: those sharing marks whose
// points lie within three times their combined uncertainty, the later into the earlier, and the
// tie points that absorbed others are re-triangulated and their marks re-weighted.

#include <cstdint>
#include <set>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration {

// A new list; the input is not changed.
IntersectionTrackVector mergeItps(const IntersectionTrackVector& itps, const CameraImageVector& cameras,
                                  const LoggerCallbacks& logger, std::size_t minimumSharedMarks);

void recomputeMergedItps(IntersectionTrackVector& itps, const std::set<std::size_t>& merged,
                         const CameraImageVector& cameras, const LoggerCallbacks& logger);

// Per tie point, the keys of its marks (image index and exact pixel).
std::vector<std::set<uint64_t>> computeMarkKeys(const IntersectionTrackVector& itps);

// Per tie point, the standard deviations of its point; zeros where they cannot be computed.
std::vector<Eigen::Vector3d> computeItpStandardDeviations(const IntersectionTrackVector& itps,
                                                          const CameraImageVector& cameras,
                                                          const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
