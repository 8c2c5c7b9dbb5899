#pragma once

// The GPS positions of real photos, projected by PROJ (through OGR) as the real-data tests compare
// them with the maps made of the photos.
#include "testing/Command.h"

#include <Eigen/Core>
#include <ogr_spatialref.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pipeline_test {

// Each photo's GPS position in the flight's UTM zone, by exiftool.
inline std::map<std::string, Eigen::Vector2d> gpsPositions(const std::vector<std::string>& photos, int epsg)
{
    OGRSpatialReference wgs84, utm;
    wgs84.importFromEPSG(4326);
    utm.importFromEPSG(epsg);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    std::map<std::string, Eigen::Vector2d> positions;
    const std::filesystem::path folder = std::filesystem::path(photos.front()).parent_path();
    std::istringstream lines(
        tillora::testing::runCommand("exiftool -n -T -FileName -GPSLongitude -GPSLatitude '" + folder.string() + "'"));
    std::string name;
    double x = 0.0, y = 0.0;
    while (lines >> name >> x >> y)
        if (toUtm && toUtm->Transform(1, &x, &y)) positions[(folder / name).string()] = {x, y};
    return positions;
}

} // namespace pipeline_test
