#pragma once

#include "kwproject/helpers/geometry/PolygonHelpers.h"

class GDALDataset;

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Ground covered by the imagery of orthomosaic GeoTIFFs, in square metres: the valid area of one
// file and the union of several, overlaps counted once.
namespace helpers::area {

// Polygons in the easting and northing metres of one UTM zone (negative in the southern
// hemisphere); zone 0 without polygons is a failure.
struct UtmPolygons {
    int utmZone = 0;
    core::helpers::BoostMultiPolygon polygons;
};

// 0 for files that are no orthomosaics; nothing while the file's overviews are being written.
std::optional<double> calculateArea(const std::string& path, double maxMegapixels);
// Progress gets the fraction done; false cancels (result 0).
double calculateUnionArea(const std::vector<std::string>& paths, const std::function<bool(double)>& progress,
                          double maxMegapixels);
UtmPolygons polygonizeInUtm(const std::string& path, double maxMegapixels);
// The file's extent rectangle in the UTM zone of its top-left corner; zone 0 on failure.
UtmPolygons utmBoundingBoxPolygon(const std::string& path, GDALDataset& dataset);

} // namespace helpers::area

// The same two measures under the names the footprint area service calls them by.
namespace AreaHelpers {

inline std::optional<double> footprintArea(const std::string& path, double maxMegapixels)
{
    return helpers::area::calculateArea(path, maxMegapixels);
}

inline double unionFootprintArea(const std::vector<std::string>& paths, const std::function<bool(double)>& progress,
                                 double maxMegapixels)
{
    return helpers::area::calculateUnionArea(paths, progress, maxMegapixels);
}

} // namespace AreaHelpers
