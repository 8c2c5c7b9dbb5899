#pragma once

// Keeping a free block in a well-conditioned frame: centred on its cameras, along their
// principal axes, at a set spread.

#include <cstdint>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

// From the centres of the listed cameras: the centroid, the principal axes and the spread (root
// mean square distance to the centroid). When |targetSpread / spread - 1| <= tolerance nothing
// changes; otherwise the similarity that centres the cameras, turns the principal axes onto the
// coordinate axes (a proper rotation) and scales the spread to targetSpread is applied to the
// listed cameras and every track point. With flipUp the block is turned 180 degrees about x when
// the cameras end up looking along +z on average. False when no transform could be made.
bool normalizeImageFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                         const LoggerCallbacks& logger, double targetSpread, double tolerance, bool flipUp = false);

}  // namespace kwarel::calibration
