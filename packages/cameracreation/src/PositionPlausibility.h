#pragma once

#include <string>

namespace kwarel::cameracreation {

// Far above any aircraft that takes mapping photos and below any ground on Earth.
constexpr double kMaxGpsAltitudeMeters = 100000.0;

// Why a GPS position cannot be true (latitude beyond +-90, longitude beyond +-180, an altitude
// farther than 100 km from the ellipsoid, a value not finite); empty when it can.
std::string impossiblePositionText(double latitude, double longitude, double altitude);

} // namespace kwarel::cameracreation
