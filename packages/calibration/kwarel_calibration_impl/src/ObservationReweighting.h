#pragma once

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Weight A / (A + 1e-5), A the density of the observation's scale-normalised residual at the
// track's position, for every observation in an enabled, calibrated image with a ray.
void reweightObservations(PointTrack& track, const CameraImageVector& cameras,
                          const GaussNoise<double, 2>& distribution);

}  // namespace kwarel::calibration
