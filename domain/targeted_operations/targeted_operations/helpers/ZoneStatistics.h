#pragma once

#include "kwimage/TileStatistics.h"

#include <QImage>
#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::image {
class GridDefinition;
}

// Mean index (or elevation) of every zone of a zone grid over a georeferenced raster.
namespace corv::tops {

// Sum and count of the counted raster values of one zone.
struct ZoneAccumulator {
    double sum = 0.0;
    std::uint32_t count = 0;
};

// The sums of one tile, or of the whole run, per zone value.
struct StatisticsResult : corv::image::statistics::Result {
    std::unordered_map<int, ZoneAccumulator> zones;
};

} // namespace corv::tops

namespace tops::helpers {

// One element per grid cell: the zone value, 0 for cells outside (0) and obstacles (250).
cv::Mat zoneMatrix(const QImage& zoneImage);

// Sums of the raster's first band per zone value over the cells of the grid, counting values in
// range (NaN skipped); cells whose zone matrix element is 0 are left out. counts are the grid's
// cells (N, N), tileSize the tiles the raster is read in. Throws std::invalid_argument when a tile
// cannot hold one cell and std::runtime_error when the raster cannot be read, the run fails or
// `progress` returns false.
std::shared_ptr<corv::tops::StatisticsResult>
computeStatistics(const std::string& path, std::pair<std::int64_t, std::int64_t> counts,
                  const corv::image::GridDefinition& grid, std::int32_t kernel, std::pair<float, float> range,
                  const cv::Mat& zones, const std::function<bool(float)>& progress, std::pair<int, int> tileSize);

// Mean per zone value of a result; the no-value mark for a zone without counted values.
void meanIndicesByZone(const corv::tops::StatisticsResult& result, std::unordered_map<int, double>& out);
// The eight zone list rows (zone value - 1; 251 is row 7), the no-value mark where nothing was computed.
std::vector<double> meanIndicesByRow(const std::unordered_map<int, double>& means);

} // namespace tops::helpers
