#pragma once

// Uniform access to tie tracks, control tracks and intersection tie points for the operations
// they share: their observations, each observation's weight and the track's error value.

#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration::access {

inline std::vector<PointTrackObservation>& observations(PointTrack& track) { return track.observations; }
inline const std::vector<PointTrackObservation>& observations(const PointTrack& track) { return track.observations; }
inline ImageMarkSet& observations(ImageMarkSet& track) { return track; }
inline const ImageMarkSet& observations(const ImageMarkSet& track) { return track; }

inline double& weight(PointTrackObservation& o) { return o.reprojectionWeight; }
inline double weight(const PointTrackObservation& o) { return o.reprojectionWeight; }
inline double& weight(ImageMark& o) { return o.inlier; }
inline double weight(const ImageMark& o) { return o.inlier; }

inline double& error(PointTrack& track) { return track.error; }
inline double& error(ImageMarkSet& track) { return track.score; }

}  // namespace kwarel::calibration::access
