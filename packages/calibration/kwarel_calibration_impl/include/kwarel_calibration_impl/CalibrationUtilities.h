#pragma once

// Small helpers shared by the calibration steps.

#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Mean scale of every observation of every track; 0 without observations.
double meanFeatureScale(const PointTrackStructVector& tracks);

}  // namespace kwarel::calibration
