/*
 * Tracks for each camera the box of cells it covers and the cell whose image point lies nearest to
 * the image centre. Partial maps can be filled without locking and then merged into the shared map
 * under its mutex. Entries that never got an update can be removed at the end.
 */
#include "stitching/TileData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {

void TileFootprint::update(std::int64_t row, std::int64_t col, const Eigen::Vector2d& imagePoint,
                           const Eigen::Vector2f& imageCentre)
{
    // The box grows before the finite test, so a cell without a usable image point still counts as
    // covered.
    minRow = std::min(minRow, row);
    minCol = std::min(minCol, col);
    maxRow = std::max(maxRow, row);
    maxCol = std::max(maxCol, col);
    if (!std::isfinite(imagePoint.x()) || !std::isfinite(imagePoint.y()))
        return;
    // the distance in image pixels, in double with the centre widened from float
    const double dy = imagePoint.y() - static_cast<double>(imageCentre.y());
    const double dx = imagePoint.x() - static_cast<double>(imageCentre.x());
    const double d = std::sqrt(dy * dy + dx * dx);
    // The strict comparison keeps the first cell on equal distances.
    if (d < nearestDistance) {
        nearestDistance = d;
        nearestRow = row;
        nearestCol = col;
    }
}

void CameraTileFootprints::reset()
{
    std::lock_guard lock(mutex);
    // Only the nearest cell is forgotten; the entries and their boxes stay.
    for (auto& [id, footprint] : footprints) {
        footprint.nearestDistance = std::numeric_limits<double>::max();
        footprint.nearestRow = -1;
        footprint.nearestCol = -1;
    }
}

void CameraTileFootprints::removeEmpty()
{
    std::lock_guard lock(mutex);
    const TileFootprint empty;
    std::erase_if(footprints, [&empty](const auto& entry) {
        const TileFootprint& f = entry.second;
        return f.minCol == empty.minCol && f.minRow == empty.minRow && f.maxCol == empty.maxCol &&
               f.maxRow == empty.maxRow && f.nearestDistance == empty.nearestDistance &&
               f.nearestRow == empty.nearestRow && f.nearestCol == empty.nearestCol;
    });
}

void CameraTileFootprints::merge(FootprintMap& partial)
{
    std::lock_guard lock(mutex);
    for (auto it = partial.begin(); it != partial.end();) {
        const auto shared = footprints.find(it->first);
        if (shared == footprints.end()) {
            // The node moves over without a copy, and it++ steps on before the node leaves
            // partial. Afterwards partial holds only the cameras that the shared map already had.
            footprints.insert(partial.extract(it++));
            continue;
        }
        TileFootprint& s = shared->second;
        const TileFootprint& f = it->second;
        s.minRow = std::min(s.minRow, f.minRow);
        s.minCol = std::min(s.minCol, f.minCol);
        s.maxRow = std::max(s.maxRow, f.maxRow);
        s.maxCol = std::max(s.maxCol, f.maxCol);
        // Distance, row and column describe one cell and must change together.
        if (f.nearestDistance < s.nearestDistance) {
            s.nearestDistance = f.nearestDistance;
            s.nearestRow = f.nearestRow;
            s.nearestCol = f.nearestCol;
        }
        ++it;
    }
}

} // namespace corv::stitching
