#pragma once

// WGS 84 latitude and longitude (degrees) to UTM zone 15N (EPSG:32615) easting and northing through
// GDAL's PROJ: the outside reference the real-photo tests hold camera positions against (the
// brighton_beach photos lie in that zone). Header-only, since only tests that link GDAL use it.
#include <ogr_spatialref.h>

#include <memory>
#include <utility>

namespace tillora::testing {

inline std::pair<double, double> utm15NOf(double latitude, double longitude)
{
    OGRSpatialReference wgs84, utm;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.importFromEPSG(32615);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&wgs84, &utm));
    double x = longitude, y = latitude;
    transform->Transform(1, &x, &y);
    return {x, y};
}

} // namespace tillora::testing
