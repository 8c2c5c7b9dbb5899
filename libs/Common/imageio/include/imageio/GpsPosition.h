#pragma once

#include "imageio/Metadata.h"

#include <limits>
#include <string>

namespace corv::image {

// WGS 84 position of a photo: degrees (south and west negative) and metres (below sea level negative).
struct GpsPosition {
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
    double altitude = 0.0;
};

// Degrees from Exif's "d/1 m/1 s/100" text: exactly six numbers separated by single blanks and
// "/"; NaN otherwise, and NaN for a zero denominator (0/0 marks an unknown value).
double rationalDmsToDegrees(const std::string& text);

// From the metadata's Exif GPS texts. Never throws: missing or unreadable coordinates give NaN
// latitude and longitude and altitude 0.
GpsPosition gpsPositionFromMetadata(const Metadata& m);

} // namespace corv::image
