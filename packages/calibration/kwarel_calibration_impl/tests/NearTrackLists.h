#pragma once

#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"

namespace kwarel::calibration {

// The lists a re-matching holds by reference, empty: the phases near the tracks read none of them.
struct NearTrackLists {
  HeightMap pairTable;
  SensorModels sensors;
  GeoCorrectionMap corrections;
  IntersectionTrackVector adjustment;
  PointTrackControlVector controls;
  PointTrackStructVector third;
};

}  // namespace kwarel::calibration
