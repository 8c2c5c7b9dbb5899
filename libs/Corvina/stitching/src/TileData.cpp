#include "stitching/TileData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {

void TileFootprint::record(std::int64_t row, std::int64_t col, double distanceToCentre)
{
    minCol = std::min(minCol, col);
    minRow = std::min(minRow, row);
    maxCol = std::max(maxCol, col);
    maxRow = std::max(maxRow, row);
    if (std::isfinite(distanceToCentre) && distanceToCentre < nearestDistance) {
        nearestDistance = distanceToCentre;
        nearestRow = row;
        nearestCol = col;
    }
}

void TileFootprint::update(std::int64_t row, std::int64_t col, const Eigen::Vector2d& imagePoint,
                           const Eigen::Vector2f& imageCentre)
{
    // the distance in image pixels, in double with the centre widened from float
    const double dx = imagePoint.x() - static_cast<double>(imageCentre.x());
    const double dy = imagePoint.y() - static_cast<double>(imageCentre.y());
    const double distance =
        imagePoint.allFinite() ? std::sqrt(dx * dx + dy * dy) : std::numeric_limits<double>::quiet_NaN();
    record(row, col, distance);
}

void TileFootprint::merge(const TileFootprint& other)
{
    minCol = std::min(minCol, other.minCol);
    minRow = std::min(minRow, other.minRow);
    maxCol = std::max(maxCol, other.maxCol);
    maxRow = std::max(maxRow, other.maxRow);
    if (other.nearestDistance < nearestDistance) {
        nearestDistance = other.nearestDistance;
        nearestRow = other.nearestRow;
        nearestCol = other.nearestCol;
    }
}

void TileFootprint::resetNearest()
{
    const TileFootprint empty;
    nearestDistance = empty.nearestDistance;
    nearestRow = empty.nearestRow;
    nearestCol = empty.nearestCol;
}

void CameraTileFootprints::merge(const FootprintMap& partial)
{
    std::lock_guard lock(mutex_);
    for (const auto& [id, footprint] : partial)
        footprints[id].merge(footprint);
}

void CameraTileFootprints::reset()
{
    std::lock_guard lock(mutex_);
    for (auto& [id, footprint] : footprints)
        footprint.resetNearest();
}

void CameraTileFootprints::removeEmpty()
{
    std::lock_guard lock(mutex_);
    std::erase_if(footprints, [](const auto& entry) { return entry.second.empty(); });
}

FootprintMap CameraTileFootprints::take()
{
    std::lock_guard lock(mutex_);
    return std::exchange(footprints, {});
}

FootprintMap CameraTileFootprints::snapshot() const
{
    std::lock_guard lock(mutex_);
    return footprints;
}

} // namespace corv::stitching
