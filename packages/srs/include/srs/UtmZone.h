#pragma once

#include <proj/crs.hpp>

#include <array>
#include <cstdint>

namespace kwarel::srs {

struct UtmZone {
    std::int32_t zone = 0; // 1..60
    bool south = false;
};

// Zone of a point in degrees, with the Norway and Svalbard exceptions. Longitudes are taken
// modulo 360; +-180 belongs to zone 60. A non-finite longitude raises Error InvalidUtmZone.
UtmZone utmZone(double latitude, double longitude);

// Projected UTM system on `base` for the zone of `point` (degrees); `latitudeFirst` tells which
// coordinate is the latitude. Replaced by the registered system when the database knows it.
osgeo::proj::crs::ProjectedCRSPtr utmCrs(const osgeo::proj::crs::GeodeticCRSNNPtr& base, bool latitudeFirst,
                                         const std::array<double, 2>& point);

// Registered system matching `crs` (confidence 100 when exactOnly, else at least 70), or null.
osgeo::proj::crs::CRSPtr identify(const osgeo::proj::crs::CRS& crs, bool exactOnly);

} // namespace kwarel::srs
