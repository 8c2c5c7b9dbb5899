#include "stitching/TileData.h"

#include <algorithm>
#include <cmath>

namespace corv::stitching {

void CameraFootprint::record(std::int64_t row, std::int64_t col, double distanceToCentre)
{
    minCol = std::min(minCol, col);
    minRow = std::min(minRow, row);
    maxCol = std::max(maxCol, col);
    maxRow = std::max(maxRow, row);
    if (std::isfinite(distanceToCentre) && distanceToCentre < smallestDistance) {
        smallestDistance = distanceToCentre;
        nearestRow = row;
        nearestCol = col;
    }
}

void CameraFootprint::merge(const CameraFootprint& other)
{
    minCol = std::min(minCol, other.minCol);
    minRow = std::min(minRow, other.minRow);
    maxCol = std::max(maxCol, other.maxCol);
    maxRow = std::max(maxRow, other.maxRow);
    if (other.smallestDistance < smallestDistance) {
        smallestDistance = other.smallestDistance;
        nearestRow = other.nearestRow;
        nearestCol = other.nearestCol;
    }
}

void CameraFootprint::resetNearest()
{
    const CameraFootprint empty;
    smallestDistance = empty.smallestDistance;
    nearestRow = empty.nearestRow;
    nearestCol = empty.nearestCol;
}

void CameraTileFootprints::merge(const FootprintMap& partial)
{
    std::lock_guard lock(mutex_);
    for (const auto& [id, footprint] : partial)
        footprints_[id].merge(footprint);
}

void CameraTileFootprints::resetNearest()
{
    std::lock_guard lock(mutex_);
    for (auto& [id, footprint] : footprints_)
        footprint.resetNearest();
}

void CameraTileFootprints::removeEmpty()
{
    std::lock_guard lock(mutex_);
    std::erase_if(footprints_, [](const auto& entry) { return entry.second.empty(); });
}

FootprintMap CameraTileFootprints::take()
{
    std::lock_guard lock(mutex_);
    return std::exchange(footprints_, {});
}

FootprintMap CameraTileFootprints::snapshot() const
{
    std::lock_guard lock(mutex_);
    return footprints_;
}

} // namespace corv::stitching
