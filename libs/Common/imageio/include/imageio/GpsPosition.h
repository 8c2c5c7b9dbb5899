#pragma once

#include <cmath>
#include <exception>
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

// Over any metadata record with the members gpsLatitude, gpsLatitudeRef, gpsLongitude,
// gpsLongitudeRef (texts), gpsAltitude (double) and gpsAltitudeRef (text). Never throws:
// missing or unreadable coordinates give NaN latitude and longitude and altitude 0.
template <class MetadataT>
GpsPosition gpsPositionFromMetadata(const MetadataT& m)
{
    GpsPosition position;
    if (m.gpsLatitude.empty() || m.gpsLongitude.empty())
        return position;
    try {
        double latitude = rationalDmsToDegrees(m.gpsLatitude);
        if (m.gpsLatitudeRef == "S")
            latitude = -latitude;
        double longitude = rationalDmsToDegrees(m.gpsLongitude);
        if (m.gpsLongitudeRef == "W")
            longitude = -longitude;
        double altitude = m.gpsAltitude;
        if (m.gpsAltitudeRef == "1")
            altitude = -altitude;
        position.latitude = latitude;
        position.longitude = longitude;
        position.altitude = altitude;
    } catch (...) {
        return GpsPosition{};
    }
    return position;
}

template <class MetadataT>
GpsPosition gpsPosition(const MetadataT& m)
{
    return gpsPositionFromMetadata(m);
}

} // namespace corv::image
