#include "kwarel_calibration_impl/CalibrationUtilities.h"

namespace kwarel::calibration {

double meanFeatureScale(const PointTrackStructVector& tracks) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const PointTrackStruct& track : tracks) {
    for (const PointTrackObservationBase& o : track.observations) sum += o.scale;
    count += track.observations.size();
  }
  return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

}  // namespace kwarel::calibration
