#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corv::image {
class GridDefinition;
}

// Mean index (or elevation) of every zone of a zone grid over a georeferenced raster.
namespace tops::helpers {

struct ZoneSum {
    double sum = 0.0;
    std::int64_t count = 0;
};

// Sums of the raster's first band per zone value over the cells of the grid, counting values in
// [minValue, maxValue] (NaN skipped); outside (0) and obstacle (250) cells are left out. Throws
// std::runtime_error when the raster cannot be read, the run fails or `progress` returns false.
std::map<int, ZoneSum> computeStatistics(const std::string& rasterPath, const corv::image::GridDefinition& grid,
                                             const QImage& zoneImage, float minValue, float maxValue,
                                             const std::function<bool(float)>& progress);

// Mean per zone value; the no-value mark for a zone without counted values.
std::map<int, double> meanIndicesByZone(const std::map<int, ZoneSum>& sums);
// The eight zone list rows (zone value - 1; 251 is row 7), the no-value mark where nothing was computed.
std::vector<double> meanIndicesByRow(const std::map<int, double>& means);

} // namespace tops::helpers
