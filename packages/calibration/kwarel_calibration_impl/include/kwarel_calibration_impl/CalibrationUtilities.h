#pragma once

// Small helpers shared by the calibration steps.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/SplitByIndices.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Mean scale of every observation of every track; 0 without observations.
double meanFeatureScale(const PointTrackStructVector& tracks);

// Scales and shifts the enabled cameras and the tracks so that the pair's first camera sits on its
// geolocation and the pair's distance equals that of their geolocations. Differences below 1 %
// in scale and 0.01 in position change nothing. Without a usable scale (a geolocation missing,
// coinciding centres or geolocations) nothing changes and a warning says so.
void scaleSceneToGeolocations(CameraImageVector& images, PointTrackVector& tracks, std::pair<uint32_t, uint32_t> pair,
                              const LoggerCallbacks& logger);
// The camera addition's name for it.
inline void fixScaleFromGps(CameraImageVector& images, PointTrackVector& tracks, std::pair<uint32_t, uint32_t> pair,
                            const LoggerCallbacks& logger) {
  scaleSceneToGeolocations(images, tracks, pair, logger);
}

// The correction of the sensor of the first enabled image; the default one without such an
// image or entry.
GeoCorrection geoCorrectionOfFirstCalibratedImage(const std::map<uint64_t, GeoCorrection>& corrections,
                                                  const CameraImageVector& images);

}  // namespace kwarel::calibration
