#pragma once

// Real flights and the GPS positions of their photos, projected by PROJ (through OGR) as the
// real-data tests compare them with the maps made of the photos.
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

// A flight of real photos as the tests read it: the folder, the UTM zone of its GPS positions, the
// photos' ground pixel size, the search radius around the GPS position that places a photo in an
// orthomosaic (PhotoCentres.h) and the photos' file extension. The beach's by default.
struct Flight {
    std::filesystem::path folder;
    int utmEpsg = 32615;
    double photoGsd = 0.01715;  // metres per photo pixel over the ground
    double searchMetres = 40.0;
    std::string extension = ".JPG";
};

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
