#pragma once

#include "radiometry/Types.h"

#include <Eigen/Core>

#include <cstdint>

namespace kwarel::radiometry::optical {

struct SunPosition {
    double azimuth = 0.0;   // radians from north towards east
    double altitude = 0.0;  // radians above the horizon, refracted for 1010 mbar and 15 degrees C
};

// Apparent topocentric position of the sun at a UTC time (whole seconds) and place;
// throws Error "Unable to compute sun position" for a place or time that is not finite.
SunPosition sunPosition(int64_t time, const Location& location);

// Unit vector towards the sun in the coordinate system's axes.
Eigen::Vector3d sunDirection(const SunPosition& sun, const CoordinateSystemInfo& system);

} // namespace kwarel::radiometry::optical
