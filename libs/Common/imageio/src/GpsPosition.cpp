#include "imageio/GpsPosition.h"

#include "utils/Numbers.h"
#include "utils/Strings.h"

namespace corv::image {

double rationalDmsToDegrees(const std::string& text)
{
    const std::vector<double> n = utils::parseDoubles(utils::splitAtAny(text, " /"));
    // A zero denominator (Exif's 1/0 or 0/0 for "unknown") would give an infinite coordinate that
    // passes the callers' NaN test and places the photo nowhere on the map.
    if (n.size() != 6 || n[1] == 0.0 || n[3] == 0.0 || n[5] == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return n[0] / n[1] + (n[2] / n[3]) / 60.0 + (n[4] / n[5]) / 3600.0;
}

GpsPosition gpsPositionFromMetadata(const Metadata& m)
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

} // namespace corv::image
